#include "platform/files/RtfParagraphFormat.h"

#include "platform/files/RtfTableBuilder.h"

#include <QList>
#include <QTextOption>

#include <algorithm>
#include <vector>

namespace {

constexpr double twipsPerPixel = 15.0; // 1440 twips per inch at 96 dpi

// RTF measures tab stops from the margin, Qt from the first line's start.
// Where the first line hangs out (a list's label), the text after the label
// goes on at the paragraph's indent, as in word processors.
QList<QTextOption::Tab> tabPositions(const RtfParagraphState &paragraph, int left, int first)
{
    std::vector<double> positions;
    for (std::size_t i = 0; i < paragraph.tabStopCount; ++i) {
        const double position = (paragraph.tabStops[i] - first) / twipsPerPixel;
        if (position > 0)
            positions.push_back(position);
    }
    if (first < left)
        positions.push_back((left - first) / twipsPerPixel);
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    QList<QTextOption::Tab> tabs;
    for (const double position : positions)
        tabs.append(QTextOption::Tab(position, QTextOption::LeftTab));
    return tabs;
}

} // namespace

QTextBlockFormat blockFormat(const RtfParagraphState &paragraph)
{
    const int left = std::max(0, paragraph.leftIndent);
    const int first = std::max(0, left + paragraph.firstIndent);
    QTextBlockFormat format;
    format.setAlignment(paragraph.alignment);
    format.setLayoutDirection(paragraph.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    format.setLeftMargin(left / twipsPerPixel);
    format.setRightMargin(std::max(0, paragraph.rightIndent) / twipsPerPixel);
    format.setTextIndent((first - left) / twipsPerPixel);
    format.setTopMargin(std::max(0, paragraph.spaceBefore) / twipsPerPixel);
    format.setBottomMargin(std::max(0, paragraph.spaceAfter) / twipsPerPixel);
    if (const QList<QTextOption::Tab> tabs = tabPositions(paragraph, left, first); !tabs.isEmpty())
        format.setTabPositions(tabs);
    return format;
}

int tableLevel(const RtfParagraphState &paragraph)
{
    return paragraph.inTable ? std::clamp(paragraph.nesting, 1, RtfTableBuilder::maximumLevel) : 0;
}

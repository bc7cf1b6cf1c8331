#include "platform/files/PlainTextReader.h"

#include "platform/files/RichTextBuilder.h"
#include "platform/files/Windows1252.h"

#include <QStringDecoder>
#include <QTextBlockFormat>

namespace {

constexpr double qtTabDistance = 80.0; // pixels, Qt's own
constexpr qsizetype longestPiece = 4096; // characters kept before they go to the builder

QString decoded(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return fromWindows1252(bytes);
    return text;
}

} // namespace

void readPlainText(QTextDocument &document, const QByteArray &bytes)
{
    const QString text = decoded(bytes);
    RichTextBuilder builder(document);
    builder.setTabDistance(qtTabDistance);
    QString line;
    for (qsizetype i = 0; i <= text.size() && !builder.isFull(); ++i) {
        const QChar c = i < text.size() ? text.at(i) : QChar(u'\n');
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator) {
            builder.append(line, 0);
            line.clear();
            builder.insert(builder.takeParagraph(QTextBlockFormat(), 0));
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (RichTextBuilder::isShowable(c.unicode())) {
            line.append(c);
            // The builder counts what it holds against its budget.
            if (line.size() >= longestPiece && !c.isHighSurrogate()) {
                builder.append(line, 0);
                line.clear();
            }
        }
    }
    // A line cut off at the budget.
    builder.append(line, 0);
    if (builder.paragraphLength() > 0)
        builder.insert(builder.takeParagraph(QTextBlockFormat(), 0));
    builder.finish();
}

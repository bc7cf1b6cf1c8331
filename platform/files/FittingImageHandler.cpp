/*
 * Draws the pictures of a text document, shrunk to the width their place in the text allows.
 * install registers the handler with the document's layout, which then calls intrinsicSize to
 * reserve room and drawObject to paint into it. The two share the document's image resources:
 * drawObject replaces encoded bytes with the decoded image under the same name, so later paints
 * find it ready.
 */
#include "platform/files/FittingImageHandler.h"

#include "platform/files/RtfPicture.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace {

// The share of its table's width that a cell has, in percent.
double cellShare(const QTextTable &table, const QTextTableCell &cell)
{
    const QList<QTextLength> widths = table.format().columnWidthConstraints();
    double share = 0;
    // A column without a percentage counts as an equal part of the table. In a table of four
    // columns, a cell spanning one of 30 percent and one without a width gets 30 + 25 = 55.
    for (int column = cell.column(); column < cell.column() + cell.columnSpan(); ++column) {
        if (column < widths.size() && widths.at(column).type() == QTextLength::PercentageLength)
            share += widths.at(column).rawValue();
        else
            share += 100.0 / std::max(1, table.columns());
    }
    return share;
}

// The width the text has at position; negative where it has no limit.
double availableWidth(QTextDocument &document, int position)
{
    if (document.textWidth() < 0)
        return -1;
    double width = document.textWidth() - 2 * document.documentMargin();
    // Not through a cursor: placing one lays the line out, which asks for this.
    std::vector<QTextTable *> tables; // innermost first
    for (QTextFrame *frame = document.frameAt(position); frame && frame != document.rootFrame();
         frame = frame->parentFrame()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            tables.push_back(table);
    }
    // Outermost first, since an inner table's width depends on the cell it stands in. From 592, a
    // table with border 1 and no margins leaves 590; a cell of 50 percent has 295, and padding 2
    // with spacing 2 brings it to 289.
    for (auto table = tables.rbegin(); table != tables.rend(); ++table) {
        const QTextTableFormat format = (*table)->format();
        width -= 2 * format.border() + format.leftMargin() + format.rightMargin();
        width = width * cellShare(**table, (*table)->cellAt(position)) / 100.0;
        width -= 2 * format.cellPadding() + format.cellSpacing();
    }
    const QTextBlockFormat block = document.findBlock(position).blockFormat();
    // A negative indent does not widen the room. The result is kept at 1 or more, because
    // intrinsicSize takes a value of 0 or less as no limit.
    width -= block.leftMargin() + block.rightMargin() + std::max(0.0, block.textIndent());
    return std::max(1.0, width);
}

} // namespace

// The handler belongs to the current layout object, so a document given a new layout needs this
// call again. A handler already among the document's children is reused.
void FittingImageHandler::install(QTextDocument &document)
{
    auto *handler = document.findChild<FittingImageHandler *>(QString(), Qt::FindDirectChildrenOnly);
    if (!handler)
        handler = new FittingImageHandler(&document);
    document.documentLayout()->registerHandler(QTextFormat::ImageObject, handler);
}

QSizeF FittingImageHandler::intrinsicSize(QTextDocument *document, int position, const QTextFormat &format)
{
    const QTextImageFormat image = format.toImageFormat();
    QSizeF size(image.width(), image.height());
    // If either side is missing from the format, both are taken from the image, in pixels.
    if (size.width() <= 0 || size.height() <= 0)
        size = document->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>().size();
    const double width = availableWidth(*document, position);
    // Pictures are only made smaller, with their proportions kept: 800 by 400 in a width of 200
    // becomes 200 by 100.
    if (width > 0 && size.width() > width)
        size = QSizeF(width, size.height() * width / size.width());
    return size;
}

// A picture's data is decoded the first time it is drawn, and kept so; one
// that cannot be read shows as a grey frame.
void FittingImageHandler::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int,
                                     const QTextFormat &format)
{
    const QUrl name(format.toImageFormat().name());
    const QVariant resource = document->resource(QTextDocument::ImageResource, name);
    QImage image;
    if (resource.typeId() == QMetaType::QByteArray) {
        image = RtfPicture::decode(resource.toByteArray(), name.path().section(u'.', -1).toLatin1());
        // Stored even when the image is null, so unreadable data is not decoded again at every
        // paint. The suffix of the resource name, "png" for "a.png", tells the decoder the format.
        document->addResource(QTextDocument::ImageResource, name, image);
    } else {
        image = resource.value<QImage>();
    }
    if (image.isNull()) {
        painter->save();
        painter->setPen(QPen(Qt::gray, 1, Qt::DashLine));
        // The pen is one unit wide and centred on the line; half a unit inwards keeps the frame
        // inside the reserved rectangle.
        painter->drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
        painter->restore();
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(rect, image);
    painter->restore();
}

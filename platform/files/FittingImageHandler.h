#pragma once

#include <QObject>
#include <QSizeF>
#include <QTextObjectInterface>

class QTextDocument;

// Shows a document's pictures at the size their format gives, scaled down to
// the width the text has where they stand (the box less its margins, and the
// cells of the tables around them), never up. It draws only the pictures the
// document holds as resources and loads nothing from anywhere else; a
// picture held as its data (RichTextBuilder::appendPicture) is decoded the
// first time it is drawn, so that only the pictures shown cost the time.
class FittingImageHandler : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // Shows the document's pictures through one of these from now on.
    static void install(QTextDocument &document);

    QSizeF intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                    const QTextFormat &format) override;

private:
    explicit FittingImageHandler(QObject *parent)
        : QObject(parent)
    {
    }
};

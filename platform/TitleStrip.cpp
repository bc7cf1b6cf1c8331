/*
 * Builds a title bar from a group box and a label inside it. Qt's parent chain owns both widgets,
 * so the returned pointers are only for access, and the text rectangle is relative to the box.
 */
#include "platform/TitleStrip.h"

#include "platform/PackedColour.h"

#include <QGroupBox>
#include <QLabel>

QGroupBox *makeGroupBox(QWidget *parent, QRect geometry)
{
    auto *box = new QGroupBox(parent);
    box->setGeometry(geometry);
    return box;
}

TitleStrip makeTitleStrip(QWidget *parent, QRect box, QRect text, const QString &caption, bool alignBottom)
{
    TitleStrip strip;
    strip.box = makeGroupBox(parent, box);
    strip.text = new QLabel(caption, strip.box);
    QRect textGeometry = text;
    // Moves the label down at unchanged height, 2 pixels above the box's last row if the gap
    // exceeds 2. In a box 41 high, text bottom 30 moves to 38, but 39 moves to 40.
    if (alignBottom)
        textGeometry.moveBottom(box.height() - 1 - (box.height() - 1 - text.bottom() > 2 ? 2 : 0));
    strip.text->setGeometry(textGeometry);
    strip.text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    strip.text->setFont(font);
    setBackgroundColour(strip.text, TitelBlau);
    setTextColour(strip.text, clWhite);
    return strip;
}

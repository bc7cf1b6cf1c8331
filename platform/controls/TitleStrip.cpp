/*
 * Builds section titles from plain Qt widgets. The parent owns the box and the box owns its label,
 * so a TitleStrip only points at them and deletes nothing.
 */
#include "platform/controls/TitleStrip.h"

#include "platform/controls/PackedColour.h"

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
    // A box 30 high with a text 17 high puts the text's top at 30 - 2 - 17 = 11, whatever top was
    // passed in.
    if (alignBottom) // against the inner edge of the box's 2-pixel frame
        textGeometry.moveTop(box.height() - 2 - text.height());
    strip.text->setGeometry(textGeometry);
    strip.text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    strip.text->setFont(font);
    setBackgroundColour(strip.text, clTitleBlue);
    setTextColour(strip.text, clWhite);
    return strip;
}

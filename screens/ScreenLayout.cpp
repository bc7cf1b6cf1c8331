/*
 * Creates, places and styles the controls that the screens are made of. Each builder hands its
 * parent to the new control, so Qt deletes the control with that parent and callers keep a plain
 * pointer. Geometry counts from the parent's top-left corner.
 */
#include "screens/ScreenLayout.h"

#include "game/MediaFiles.h"
#include "platform/controls/BevelPanel.h"
#include "platform/controls/ImageControl.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

ImageControl *makeImage(QWidget *parent, QRect geometry, const QString &picture)
{
    auto *image = new ImageControl(parent);
    image->setGeometry(geometry);
    image->setSharedPicture(picture);
    return image;
}

ImageControl *makeFooter(QWidget *parent)
{
    // 553 + 48 = 601, so the strip ends at the bottom edge of a form 601 high.
    return makeImage(parent, QRect(0, 553, 800, 48), QString::fromLatin1(MediaFiles::footerPicture));
}

QLabel *makeLabel(QWidget *parent, QRect geometry, const QString &caption, Qt::Alignment horizontal, bool wordWrap)
{
    auto *label = new QLabel(caption, parent);
    label->setGeometry(geometry);
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setWordWrap(wordWrap);
    // A label's text is only ever set by the program, never taken as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void setFontOf(QWidget *widget, const QString &family, int pixelHeight, bool bold)
{
    QFont font(family);
    // Pixels rather than points, so the size does not vary with the display's DPI while the
    // geometries stay fixed.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    widget->setFont(font);
}

void widenToFitCaption(QLabel *label)
{
    // Measured in the label's current font, so set the font first. A label 53 wide whose caption
    // measures 60 becomes 61 wide; with a caption of 40 it stays at 53.
    const int captionWidth = label->fontMetrics().horizontalAdvance(label->text()) + 1;
    label->resize(std::max(label->width(), captionWidth), label->height());
}

QPushButton *makeButton(QWidget *parent, QRect geometry, const QString &caption, bool isDefault)
{
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    button->setDefault(isDefault);
    return button;
}

BevelPanel *makePanel(QWidget *parent, QRect geometry)
{
    return new BevelPanel(parent, geometry);
}

/*
 * Unpacks colours into QColor and puts them into a widget's palette, replacing only the roles
 * concerned.
 */
#include "platform/controls/PackedColour.h"

#include <QPalette>
#include <QWidget>

QColor toQColor(PackedColour colour)
{
    if (colour == clBtnFace)
        return QColor(240, 240, 240);
    // 0xFF8000 gives red 0, green 128, blue 255; the top byte is dropped.
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

void setBackgroundColour(QWidget *widget, PackedColour colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    palette.setColor(QPalette::Base, toQColor(colour));
    widget->setPalette(palette);
    // Without this a plain child widget leaves its Window colour unpainted.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, PackedColour colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    palette.setColor(QPalette::Text, toQColor(colour));
    palette.setColor(QPalette::ButtonText, toQColor(colour));
    widget->setPalette(palette);
}

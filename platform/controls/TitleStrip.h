#pragma once

#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

// A section title: a caption-less group box holding a static text with a
// leading blank, white "MS Sans Serif" (height 13 px) on the title blue.
struct TitleStrip
{
    QGroupBox *box = nullptr;
    QLabel *text = nullptr;
};

// box and text are geometries relative to their parents; alignBottom puts the
// text at the bottom of its box, as the strips over the grouped controls have it.
TitleStrip makeTitleStrip(QWidget *parent, QRect box, QRect text, const QString &caption, bool alignBottom = false);

// A caption-less group box at geometry.
QGroupBox *makeGroupBox(QWidget *parent, QRect geometry);

#pragma once

#include "platform/controls/PackedColour.h"

#include <QRect>
#include <QString>
#include <Qt>

class BevelPanel;
class ImageControl;
class QLabel;
class QPushButton;
class QWidget;

// Small builders that let each screen's constructor read like its layout
// table: parent, {left, top, width, height}, then the settings.

// A picture from the resources, unscaled at the control's top-left corner
// (its form of twice the size on displays scaled by 2).
ImageControl *makeImage(QWidget *parent, QRect geometry, const QString &picture);

// The footer every screen carries at 0, 553.
ImageControl *makeFooter(QWidget *parent);

// A label without auto size: fixed geometry, top-aligned text as the form
// designer draws it; wordWrap as the label's setting.
QLabel *makeLabel(QWidget *parent, QRect geometry, const QString &caption, Qt::Alignment horizontal = Qt::AlignLeft,
                  bool wordWrap = false);

// font family at pixelHeight on widget (the -height of the designer's fonts).
void setFontOf(QWidget *widget, const QString &family, int pixelHeight, bool bold = false);

// Widens label, never narrows it, to hold its caption on one line in its
// font: the substitute fonts run wider than the ones the layout was drawn
// with, and a caption that would wrap out of sight shows whole instead.
void widenToFitCaption(QLabel *label);

// A push button; isDefault marks the one that Enter presses.
QPushButton *makeButton(QWidget *parent, QRect geometry, const QString &caption, bool isDefault = false);

// The grey lower half of a screen, raised outer bevel.
BevelPanel *makePanel(QWidget *parent, QRect geometry);

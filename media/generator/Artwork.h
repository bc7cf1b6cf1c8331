#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QSize>

class QPainter;

// The visual language shared by every picture, clip and icon of ours.
namespace Artwork {

inline const QColor titleBlue{0, 128, 255};
inline const QColor deepBlue{0, 86, 196};
inline const QColor paleBlue{232, 242, 255};
inline const QColor ink{38, 48, 64};
inline const QColor softInk{104, 116, 134};
inline const QColor panelGrey{240, 240, 240};

// The six bands of the spectrum fan, red to violet.
QList<QColor> spectrum();

// "DejaVu Sans" (falling back on "Liberation Sans") at a pixel size.
QFont font(int pixelSize, bool bold = false);
// textFont as it is where text fits into width pixels, else a smaller size of
// it where it does: a translation may be longer than the text a place was
// drawn for.
QFont fitted(const QFont &textFont, const QString &text, qreal width);

// A canvas of size to paint on, filled with colour, with scale device pixels
// to each of its pixels: the same drawing makes the picture at twice the size
// for displays scaled by 2.
QImage canvas(QSize size, const QColor &colour, int scale = 1);
// Antialiasing for shapes and text, smooth scaling of images.
void prepare(QPainter &painter);
// The picture as PNG bytes, with its transparency (no time stamps).
QByteArray png(const QImage &picture);

// A soft drop shadow of path, blurred by radius pixels (of the picture, not
// of the device), painted under what comes next.
void dropShadow(QPainter &painter, const QPainterPath &path, QPointF offset, int radius, const QColor &colour);
// A soft glow: a radial gradient from colour to nothing.
void glow(QPainter &painter, QPointF centre, qreal radius, const QColor &colour);

// Our mark: a glass prism splitting a beam into the spectrum fan, fitted into box.
// onBlue draws the outline and the beam in white for a blue ground.
void drawLogo(QPainter &painter, const QRectF &box, bool onBlue = false);
// The word "Spektrolino" in blue with its baseline at baseline; returns the text's width.
qreal drawWordmark(QPainter &painter, QPointF baseline, int pixelSize, const QColor &colour = titleBlue);
// A short rounded rule in the spectrum colours.
void drawSpectrumRule(QPainter &painter, const QRectF &rect);
// Text with its baseline at baseline; returns its advance.
qreal drawText(QPainter &painter, QPointF baseline, const QString &text, const QFont &font, const QColor &colour);

} // namespace Artwork

/*
 * Provides the shared pieces for painting pictures: palette, font, canvases, PNG bytes, shadows,
 * glows, the prism logo, the wordmark and the spectrum rule. The drawing functions work in the
 * current coordinates of the caller's painter, and where they change its pen, brush, clip or
 * transform they do so between save() and restore(). The hints set by prepare() do stay on the
 * painter. spectrum() feeds both the logo's fan and the rule, so a change of colours shows in
 * both.
 */
#include "media/generator/Artwork.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QRadialGradient>

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Artwork {

namespace {

// One pass of a box blur along rows (horizontal) or columns over premultiplied pixels.
void boxBlurPass(QImage &image, int radius, bool horizontal)
{
    const int width = image.width();
    const int height = image.height();
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    const int window = 2 * radius + 1;
    // The line is copied first because the blurred pixels are written back over it while the
    // window still needs the old values.
    std::vector<QRgb> source(static_cast<size_t>(length));
    for (int line = 0; line < lines; ++line) {
        auto pixel = [&](int i) -> QRgb & {
            const int x = horizontal ? i : line;
            const int y = horizontal ? line : i;
            return reinterpret_cast<QRgb *>(image.scanLine(y))[x];
        };
        for (int i = 0; i < length; ++i)
            source[size_t(i)] = pixel(i);
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= length)
                return;
            const QRgb p = source[size_t(i)];
            sum[0] += sign * qAlpha(p);
            sum[1] += sign * qRed(p);
            sum[2] += sign * qGreen(p);
            sum[3] += sign * qBlue(p);
        };
        // The window is summed once and then slides, one pixel leaving and one entering, so the
        // cost per pixel does not grow with the radius.
        for (int i = -radius; i <= radius; ++i)
            add(i, 1);
        for (int i = 0; i < length; ++i) {
            // The divisor stays the full window at the ends too, so pixels outside the image count
            // as transparent. With radius 1 an alpha row of 0, 255, 0 becomes 85, 85, 85.
            // Premultiplied channels can be averaged separately, and none can end up above alpha,
            // because all four sums are divided alike.
            pixel(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            add(i - radius, -1);
            add(i + radius + 1, 1);
        }
    }
}

} // namespace

QList<QColor> spectrum()
{
    return {QColor(232, 48, 72), QColor(250, 140, 36), QColor(250, 206, 44),
            QColor(62, 182, 92), QColor(0, 128, 255),  QColor(124, 72, 206)};
}

QFont font(int pixelSize, bool bold)
{
    QFont result(QStringLiteral("DejaVu Sans"));
    result.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    result.setPixelSize(pixelSize);
    result.setBold(bold);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::PreferAntialias);
    return result;
}

// Shrinks the font a pixel at a time until the text fits. Text 210 wide at 20 pixels, with 200
// allowed, comes to about 199.5 at 19 and stops there. At 8 pixels the loop ends even if the text
// is still too wide, and a font that starts at 8 or below is returned unchanged.
QFont fitted(const QFont &textFont, const QString &text, qreal width)
{
    constexpr int smallest = 8;
    QFont result = textFont;
    while (result.pixelSize() > smallest && QFontMetricsF(result).horizontalAdvance(text) > width)
        result.setPixelSize(result.pixelSize() - 1);
    return result;
}

QImage canvas(QSize size, const QColor &colour, int scale)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    // Lets callers paint in the unscaled size: a 400 x 300 canvas at scale 2 holds 800 x 600
    // pixels but still takes coordinates up to 400 x 300.
    image.setDevicePixelRatio(scale);
    image.fill(colour);
    return image;
}

void prepare(QPainter &painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QByteArray png(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The choice follows the pixel format, not the content, so an image from canvas() is written
    // with alpha even when it is opaque.
    picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32)
        .save(&buffer, "PNG");
    return bytes;
}

void dropShadow(QPainter &painter, const QPainterPath &path, QPointF offset, int radius, const QColor &colour)
{
    // Each of the three blur passes spreads the shape by radius, so it needs 3 * radius of room,
    // with 2 to spare for soft edges and rounding. A radius of 4 spreads by 12 and gets 14.
    const int margin = 3 * radius + 2;
    const QRect bounds = path.boundingRect().translated(offset).toAlignedRect().adjusted(-margin, -margin, margin,
                                                                                         margin);
    // Blurred in the device's pixels: as soft on a picture drawn at twice the size.
    const qreal scale = painter.device()->devicePixelRatio();
    QImage shadow(bounds.size() * scale, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(scale);
    shadow.fill(Qt::transparent);
    {
        // The block ends this painter before the blur starts writing to the image's pixels
        // directly.
        QPainter shadowPainter(&shadow);
        prepare(shadowPainter);
        shadowPainter.translate(-bounds.topLeft() + offset);
        shadowPainter.fillPath(path, colour);
    }
    const int deviceRadius = qRound(radius * scale);
    // Three box blurs in a row come close to a Gaussian, without the boxy look of a single one.
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurPass(shadow, deviceRadius, true);
        boxBlurPass(shadow, deviceRadius, false);
    }
    painter.drawImage(bounds.topLeft(), shadow);
}

void glow(QPainter &painter, QPointF centre, qreal radius, const QColor &colour)
{
    QRadialGradient gradient(centre, radius);
    // The same colour at alpha 0, so only the opacity falls off towards the rim; the alpha passed
    // in is the strength at the centre.
    QColor clear = colour;
    clear.setAlpha(0);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, clear);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void drawLogo(QPainter &painter, const QRectF &box, bool onBlue)
{
    // Drawn on a 100 x 100 grid, centred in box.
    const qreal scale = std::min(box.width(), box.height()) / 100.0;
    painter.save();
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-50, -50);

    const QPointF top(40, 16), bottomLeft(6, 78), bottomRight(74, 78);
    // Points on the two slanted faces, as fractions of their length: entry is about (20.3, 52.0)
    // and exit about (57.7, 48.2). Moving a corner of the prism moves the beam and the fan with
    // it.
    const QPointF entry = bottomLeft + 0.42 * (top - bottomLeft);
    const QPointF exit = top + 0.52 * (bottomRight - top);

    // The white beam coming in from the left.
    QPen beamPen(onBlue ? QColor(255, 255, 255) : QColor(150, 162, 180), 3.6, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(beamPen);
    painter.drawLine(QPointF(-4, 66), entry);

    // The fan of the spectrum leaving the right face, cut to an arc.
    const QList<QColor> bands = spectrum();
    const qreal reach = 46;
    QPainterPath arc;
    arc.addEllipse(exit, reach, reach);
    painter.save();
    painter.setClipPath(arc);
    painter.setPen(Qt::NoPen);
    const QPointF faceDirection = (bottomRight - top) / 100.0;
    for (int i = 0; i < bands.size(); ++i) {
        // The bands start side by side along the right face, from -6.6 to 6.6 around exit. The 3
        // is half of the six colours in spectrum(), so another number of colours would put the fan
        // off centre.
        const qreal startA = (i - 3.0) * 2.2, startB = (i - 2.0) * 2.2;
        // Equal wedges from 16 degrees above the horizontal downwards.
        const qreal angleA = qDegreesToRadians(-16.0 + i * 10.5);
        const qreal angleB = qDegreesToRadians(-16.0 + (i + 1) * 10.5);
        // The wedges are drawn past the arc and cut by the clip. Their straight outer edges come
        // no nearer to exit than about 51.8, so the rim at 46 is a clean curve.
        const qreal far = reach + 6;
        QPolygonF band;
        band << exit + faceDirection * startA << exit + far * QPointF(std::cos(angleA), std::sin(angleA))
             << exit + far * QPointF(std::cos(angleB), std::sin(angleB)) << exit + faceDirection * startB;
        QLinearGradient shade(exit, QPointF(exit.x() + reach, exit.y()));
        shade.setColorAt(0, bands[i].lighter(118));
        shade.setColorAt(1, bands[i]);
        painter.setBrush(shade);
        painter.drawPolygon(band);
    }
    painter.restore();

    // The glass prism over the start of the fan.
    QPainterPath prism;
    prism.moveTo(top);
    prism.lineTo(bottomRight);
    prism.lineTo(bottomLeft);
    prism.closeSubpath();
    QLinearGradient glass(QPointF(20, 20), QPointF(70, 80));
    if (onBlue) {
        glass.setColorAt(0, QColor(255, 255, 255, 120));
        glass.setColorAt(1, QColor(255, 255, 255, 40));
    } else {
        glass.setColorAt(0, QColor(255, 255, 255));
        glass.setColorAt(1, QColor(206, 228, 255));
    }
    painter.setPen(Qt::NoPen);
    painter.fillPath(prism, glass);
    // The beam seen through the glass.
    painter.setPen(QPen(onBlue ? QColor(255, 255, 255, 170) : QColor(170, 190, 215), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(entry, exit);
    // A highlight along the left face.
    painter.setPen(QPen(QColor(255, 255, 255, 220), 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(bottomLeft + QPointF(9, -4), top + QPointF(1.5, 11));
    painter.setPen(QPen(onBlue ? QColor(255, 255, 255) : titleBlue, 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this the outline would also be filled with whatever brush the caller had set,
    // covering the glass.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(prism);
    painter.restore();
}

qreal drawText(QPainter &painter, QPointF baseline, const QString &text, const QFont &textFont, const QColor &colour)
{
    painter.save();
    painter.setFont(textFont);
    painter.setPen(colour);
    painter.drawText(baseline, text);
    painter.restore();
    // The advance width, so that a caller can place further text right after this one.
    return QFontMetricsF(textFont).horizontalAdvance(text);
}

qreal drawWordmark(QPainter &painter, QPointF baseline, int pixelSize, const QColor &colour)
{
    const QFont wordFont = font(pixelSize, true);
    const QString word = QStringLiteral("Spektrolino");
    QPainterPath path;
    // Outlines instead of drawn text, so that one gradient can run over the whole word, from the
    // top of its tallest letter to the bottom of its lowest.
    path.addText(baseline, wordFont, word);
    const QRectF bounds = path.boundingRect();
    QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
    fill.setColorAt(0, colour.lighter(112));
    fill.setColorAt(1, colour.darker(112));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillPath(path, fill);
    painter.restore();
    return QFontMetricsF(wordFont).horizontalAdvance(word);
}

void drawSpectrumRule(QPainter &painter, const QRectF &rect)
{
    const QList<QColor> bands = spectrum();
    QLinearGradient gradient(rect.topLeft(), rect.topRight());
    // Six colours give stops at 0, 0.2, 0.4, 0.6, 0.8 and 1. The division needs at least two
    // colours.
    for (int i = 0; i < bands.size(); ++i)
        gradient.setColorAt(qreal(i) / (bands.size() - 1), bands[i]);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    painter.restore();
}

} // namespace Artwork

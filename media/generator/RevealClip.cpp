// The reveal clip: a camera iris over the patch opens and leaves a few glints.
#include "media/generator/Artwork.h"
#include "media/generator/Clips.h"
#include "media/generator/Keying.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

using namespace Artwork;

namespace {

const QSize revealSize(75, 75);
const int revealFrameCount = 13;
const int bladeCount = 6;

qreal easeInOut(qreal t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// How far the iris is open in frame (0-based): its aperture radius in pixels.
qreal apertureRadius(int frame)
{
    const qreal fullyOpen = 60; // beyond the corners of the patch
    return fullyOpen * easeInOut((frame - 1) / 10.0);
}

// A four-pointed glint.
QPainterPath glint(QPointF centre, qreal size)
{
    QPainterPath path;
    const qreal waist = size * 0.22;
    path.moveTo(centre + QPointF(0, -size));
    path.quadTo(centre + QPointF(waist, -waist), centre + QPointF(size, 0));
    path.quadTo(centre + QPointF(waist, waist), centre + QPointF(0, size));
    path.quadTo(centre + QPointF(-waist, waist), centre + QPointF(-size, 0));
    path.quadTo(centre + QPointF(-waist, -waist), centre + QPointF(0, -size));
    path.closeSubpath();
    return path;
}

void drawGlint(QPainter &painter, QPointF centre, qreal size, const QColor &colour)
{
    if (size < 1.5)
        return;
    painter.fillPath(glint(centre, size), colour);
    painter.fillPath(glint(centre, size * 0.5), Qt::white);
}

// The blades around a hexagonal aperture of the given radius: each blade is
// the wedge outside the hexagon between the extensions of two of its edges.
void drawIris(QPainter &painter, qreal radius)
{
    const QPointF centre(37.5, 37.5);
    QPainterPath housing;
    housing.addRoundedRect(QRectF(0.5, 0.5, 74, 74), 11, 11);
    painter.save();
    painter.setClipPath(housing);

    const qreal turn = 30 + radius * 1.6; // the blades turn as they open
    QPointF corner[bladeCount];
    for (int i = 0; i < bladeCount; ++i) {
        const qreal angle = qDegreesToRadians(turn + i * 360.0 / bladeCount);
        corner[i] = centre + radius * QPointF(std::cos(angle), std::sin(angle));
    }
    const qreal far = 200;
    for (int i = 0; i < bladeCount; ++i) {
        const QPointF here = corner[i];
        const QPointF next = corner[(i + 1) % bladeCount];
        const QPointF previous = corner[(i + bladeCount - 1) % bladeCount];
        QPointF along = next - here;
        QPointF back = here - previous;
        if (radius < 0.5) { // closed: the blades meet in the middle
            const qreal a = qDegreesToRadians(turn + i * 60.0 + 120);
            const qreal b = qDegreesToRadians(turn + i * 60.0 + 60);
            along = QPointF(std::cos(a), std::sin(a));
            back = QPointF(std::cos(b), std::sin(b));
        }
        const qreal alongLength = std::hypot(along.x(), along.y());
        const qreal backLength = std::hypot(back.x(), back.y());
        QPolygonF blade;
        blade << here << here + along / alongLength * far << here + back / backLength * far;
        const QColor light = i % 2 == 0 ? QColor(40, 150, 255) : QColor(16, 122, 236);
        QLinearGradient shade(centre, centre + (back / backLength + along / alongLength) * 40);
        shade.setColorAt(0, light.darker(135));
        shade.setColorAt(1, light);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawPolygon(blade);
        painter.setPen(QPen(QColor(0, 64, 150), 1.1));
        painter.drawLine(here, here + back / backLength * far);
    }
    painter.restore();
}

QImage revealFrame(int frame)
{
    QImage art(revealSize, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    QPainter painter(&art);
    prepare(painter);
    const qreal radius = apertureRadius(frame);
    const QPointF centre(37.5, 37.5);
    if (radius < 58)
        drawIris(painter, radius);
    // A glint blooms in the opening, then glints flash where the blades withdraw.
    if (frame >= 1 && frame <= 8) {
        const qreal bloom = frame <= 5 ? frame : 10 - frame;
        drawGlint(painter, centre, 4 + 3.4 * bloom, QColor(255, 214, 90));
    }
    const QList<QColor> bands = spectrum();
    const struct
    {
        QPointF place;
        int from;
    } sparks[] = {{{15, 17}, 7}, {{59, 14}, 8},  {{61, 58}, 7}, {{17, 59}, 8},
                  {{38, 36}, 9}, {{50, 27}, 10}, {{27, 48}, 10}};
    for (int i = 0; i < 7; ++i) {
        const int age = frame - sparks[i].from;
        if (age < 0)
            continue;
        const qreal size = age == 0 ? 6 : 10 - 2.0 * age;
        drawGlint(painter, sparks[i].place, size, bands[(i * 2 + 1) % bands.size()]);
    }
    painter.end();
    return keyedFrame(art, Clips::keyColour, panelGrey);
}

} // namespace

namespace Clips {

QList<QImage> revealFrames()
{
    QList<QImage> frames;
    for (int frame = 0; frame < revealFrameCount; ++frame)
        frames.append(revealFrame(frame));
    return frames;
}

} // namespace Clips

// The stopwatch: the clock clip, whose dial empties in one turn of the hand,
// and the small icon that stands for one clock left in the turn.
#include "game/MediaFiles.h"
#include "media/generator/Artwork.h"
#include "media/generator/Clips.h"
#include "media/generator/Keying.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

using namespace Artwork;

namespace {

const QSize clockSize(119, 99);

// Angles run clockwise from twelve, as y grows downwards on the canvas: 0 gives the point (0,
// -radius) above centre, 90 gives (radius, 0) to its right. A negative radius yields the opposite
// point, which drawHand() uses for the hand's tail.
QPointF onCircle(QPointF centre, qreal radius, qreal degreesFromTwelve)
{
    const qreal angle = qDegreesToRadians(degreesFromTwelve - 90);
    return centre + radius * QPointF(std::cos(angle), std::sin(angle));
}

// Case, crown and side button of a stopwatch whose face has the given radius.
void drawWatchCase(QPainter &painter, QPointF centre, qreal radius, qreal ring)
{
    const qreal crownWidth = radius * 0.34;
    QPainterPath crown;
    crown.addRoundedRect(QRectF(centre.x() - crownWidth / 2, centre.y() - radius - ring - radius * 0.28, crownWidth,
                                radius * 0.2),
                         2, 2);
    crown.addRect(QRectF(centre.x() - crownWidth * 0.22, centre.y() - radius - ring - radius * 0.12, crownWidth * 0.44,
                         radius * 0.16));
    QPainterPath button;
    painter.save();
    painter.translate(centre);
    painter.rotate(45);
    button.addRoundedRect(QRectF(-crownWidth * 0.3, -radius - ring - radius * 0.14, crownWidth * 0.6, radius * 0.18),
                          1.5, 1.5);
    // The button was laid out around the origin in the turned system; mapping it gives picture
    // coordinates, as crown and body have, so the three can be united. The caller's painter must
    // have no transform of its own, or fillPath() would apply that a second time.
    const QPainterPath sideButton = painter.transform().map(button);
    painter.restore();

    QPainterPath body;
    body.addEllipse(centre, radius + ring, radius + ring);
    const QPainterPath whole = body.united(crown).united(sideButton);
    QLinearGradient metal(centre - QPointF(0, radius + ring), centre + QPointF(0, radius + ring));
    metal.setColorAt(0, QColor(56, 160, 255));
    metal.setColorAt(1, deepBlue);
    painter.fillPath(whole, metal);
}

void drawFace(QPainter &painter, QPointF centre, qreal radius)
{
    QRadialGradient face(centre - QPointF(radius * 0.3, radius * 0.4), radius * 1.4);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(226, 234, 244));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

// The part of the turn still left: a blue sector from the hand on round to twelve.
void drawRemaining(QPainter &painter, QPointF centre, qreal radius, qreal elapsedDegrees)
{
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath sector;
    sector.moveTo(centre);
    // Qt counts arc angles anticlockwise from three o'clock, so twelve is 90 and a negative sweep
    // runs clockwise. With 90 degrees elapsed the arc starts at 0, three o'clock, and sweeps -270
    // to twelve; with none elapsed it is the full circle.
    sector.arcTo(box, 90 - elapsedDegrees, -(360 - elapsedDegrees));
    sector.closeSubpath();
    QRadialGradient fill(centre, radius);
    fill.setColorAt(0, QColor(150, 204, 255));
    fill.setColorAt(1, QColor(92, 172, 255));
    painter.fillPath(sector, fill);
}

void drawTicks(QPainter &painter, QPointF centre, qreal radius, int count, qreal width)
{
    painter.save();
    for (int i = 0; i < count; ++i) {
        // Each quarter gets a longer, thicker tick: of 12 those are 0, 3, 6 and 9, of 4 all. A
        // count below 4 would make count / 4 zero, and the remainder a division by zero.
        const bool major = i % (count / 4) == 0;
        painter.setPen(QPen(ink, major ? width * 1.5 : width, Qt::SolidLine, Qt::RoundCap));
        const qreal inner = radius * (major ? 0.76 : 0.84);
        painter.drawLine(onCircle(centre, inner, i * 360.0 / count),
                         onCircle(centre, radius * 0.93, i * 360.0 / count));
    }
    painter.restore();
}

void drawHand(QPainter &painter, QPointF centre, qreal length, qreal degrees, qreal width, const QColor &colour)
{
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(onCircle(centre, -length * 0.18, degrees), onCircle(centre, length, degrees));
    painter.restore();
}

void drawHub(QPainter &painter, QPointF centre, qreal radius)
{
    painter.save();
    // The pen straddles the outline: for radius 3.6 it is 1.8 wide, so red shows out to 2.7 and
    // white from there to 4.5.
    painter.setPen(QPen(Qt::white, radius * 0.5));
    painter.setBrush(QColor(232, 48, 72));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

QImage clockFrame(int frame)
{
    QImage art(clockSize, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    QPainter painter(&art);
    prepare(painter);
    // Leaves room for the whole watch: the crown's top is at 56 - 35 - 5 - 9.8 = 6.2 and the case
    // ends at 96, within the 99 rows.
    const QPointF centre(59.5, 56);
    const qreal radius = 35;
    drawWatchCase(painter, centre, radius, 5);
    drawFace(painter, centre, radius);
    // The last frame stops one step short of 360, so the hand moves on evenly when the clip starts
    // over at frame 0.
    const qreal elapsed = frame * 360.0 / MediaFiles::clockFrames;
    drawRemaining(painter, centre, radius * 0.9, elapsed);
    drawTicks(painter, centre, radius, 12, 1.6);
    drawHand(painter, centre, radius * 0.86, elapsed, 2.6, QColor(232, 48, 72));
    drawHub(painter, centre, 3.6);
    // Painting has to end before keyedFrame() reads the coverage from the alpha channel.
    painter.end();
    return keyedFrame(art, Clips::keyColour, panelGrey);
}

} // namespace

namespace Clips {

QList<QImage> clockFrames()
{
    QList<QImage> frames;
    for (int frame = 0; frame < MediaFiles::clockFrames; ++frame)
        frames.append(clockFrame(frame));
    return frames;
}

QImage clockIcon()
{
    QImage art(32, 32, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    QPainter painter(&art);
    prepare(painter);
    // A full dial, like the first frame of the clip: a whole clock still to go.
    const QPointF centre(16, 18);
    // With its ring the case reaches 13.5 from the centre, so the lower left corner, some 20
    // pixels away, stays transparent and becomes the key colour.
    const qreal radius = 11;
    drawWatchCase(painter, centre, radius, 2.5);
    drawFace(painter, centre, radius);
    drawRemaining(painter, centre, radius * 0.86, 0);
    drawTicks(painter, centre, radius, 4, 1.2);
    drawHand(painter, centre, radius * 0.8, 0, 1.8, QColor(232, 48, 72));
    drawHub(painter, centre, 1.8);
    painter.end();
    return keyedFrame(art, keyColour, panelGrey);
}

} // namespace Clips

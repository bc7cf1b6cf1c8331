// The decorative fan of colour sample cards.
#include "media/generator/Artwork.h"
#include "media/generator/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

using namespace Artwork;

namespace {

const qreal cardWidth = 44;
const qreal cardLength = 194;
const int swatchesPerCard = 5;

// One card standing up from the pivot at the origin: five shades of a hue
// from light at the tip to dark, and a label field above the pivot.
void drawCard(QPainter &painter, qreal hue)
{
    QPainterPath outline;
    outline.addRoundedRect(QRectF(-cardWidth / 2, -cardLength, cardWidth, cardLength + 18), 6, 6);
    dropShadow(painter, outline, QPointF(2, 3), 4, QColor(40, 40, 60, 70));
    painter.fillPath(outline, Qt::white);

    const qreal inset = 4;
    const qreal swatchHeight = 28;
    for (int i = 0; i < swatchesPerCard; ++i) {
        const qreal lightness = 0.84 - i * 0.12;
        const QColor shade = QColor::fromHslF(float(hue), 0.68f, float(lightness));
        QPainterPath swatch;
        swatch.addRoundedRect(QRectF(-cardWidth / 2 + inset, -cardLength + inset + i * (swatchHeight + 2),
                                     cardWidth - 2 * inset, swatchHeight),
                              3, 3);
        painter.fillPath(swatch, shade);
    }
    // Printed name and number of the colour, suggested by two grey lines.
    painter.fillRect(QRectF(-cardWidth / 2 + 7, -44, 26, 3), QColor(196, 200, 208));
    painter.fillRect(QRectF(-cardWidth / 2 + 7, -36, 18, 3), QColor(214, 218, 224));
}

void drawRivet(QPainter &painter, QPointF centre)
{
    QRadialGradient metal(centre + QPointF(-2, -2), 9);
    metal.setColorAt(0, QColor(250, 250, 252));
    metal.setColorAt(0.6, QColor(186, 192, 202));
    metal.setColorAt(1, QColor(128, 136, 150));
    painter.save();
    painter.setPen(QPen(QColor(110, 118, 132), 1));
    painter.setBrush(metal);
    painter.drawEllipse(centre, 8, 8);
    painter.restore();
}

// The game in a nutshell: two close colours and a pointer choosing one.
void drawPatchQuestion(QPainter &painter, QPointF topLeft)
{
    const qreal side = 68;
    const QColor colours[2] = {QColor(60, 168, 112), QColor(60, 184, 112)};
    for (int i = 0; i < 2; ++i) {
        QPainterPath patch;
        patch.addRoundedRect(QRectF(topLeft + QPointF(i * (side + 14), 0), QSizeF(side, side)), 12, 12);
        dropShadow(painter, patch, QPointF(1, 3), 4, QColor(40, 40, 60, 70));
        painter.fillPath(patch, colours[i]);
    }
    // A mouse pointer resting on the brighter one.
    QPolygonF arrow;
    arrow << QPointF(0, 0) << QPointF(0, 30) << QPointF(7.5, 23) << QPointF(13, 35) << QPointF(18, 33)
          << QPointF(12.5, 21.5) << QPointF(22, 21.5);
    arrow.translate(topLeft + QPointF(side + 14 + 40, 40));
    QPainterPath pointer;
    pointer.addPolygon(arrow);
    pointer.closeSubpath();
    dropShadow(painter, pointer, QPointF(1, 2), 2, QColor(0, 0, 0, 90));
    painter.save();
    painter.setPen(QPen(QColor(30, 34, 44), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(pointer);
    painter.restore();
}

} // namespace

namespace Pictures {

QImage cards(int scale)
{
    QImage image = canvas(QSize(800, 255), panelGrey, scale);
    QPainter painter(&image);
    prepare(painter);

    // Buttons sit in the lower right corner: the fan stays left of them.
    const QPointF pivot(330, 214);
    const int count = 12;
    for (int i = 0; i < count; ++i) {
        const qreal angle = -76 + i * (152.0 / (count - 1));
        painter.save();
        painter.translate(pivot);
        painter.rotate(angle);
        drawCard(painter, qreal(i) / count);
        painter.restore();
    }
    drawRivet(painter, pivot);
    drawPatchQuestion(painter, QPointF(584, 58));
    return image;
}

} // namespace Pictures

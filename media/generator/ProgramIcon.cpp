// The program's icon for the desktop and the windows: the mark on a white
// tile, square on a transparent ground, drawn anew at each size.
#include "media/generator/Artwork.h"
#include "media/generator/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Artwork;

namespace Pictures {

QList<int> programIconSizes()
{
    return {16, 32, 48, 64, 128, 256};
}

QList<int> programIconWindowOnlySizes()
{
    // On displays scaled by 2 the windows' 16, 32, 48, 64 and 128 pixels are
    // wanted at twice the size: all but 96 are sizes of the desktop's already.
    return {96};
}

QImage programIcon(int size)
{
    QImage image(QSize(size, size), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    prepare(painter);

    // Laid out on a 256 grid. Small sizes get no shadow and a thicker rim:
    // every pixel goes to the tile and the mark.
    const qreal unit = size / 256.0;
    const bool small = size < 48;
    const qreal margin = small ? 0.5 : 14 * unit;
    const QRectF tile(margin, margin - (small ? 0 : 4 * unit), size - 2 * margin, size - 2 * margin);
    const qreal corner = tile.width() * 0.22;
    QPainterPath outline;
    outline.addRoundedRect(tile, corner, corner);
    if (!small)
        dropShadow(painter, outline, QPointF(0, 5 * unit), std::max(1, qRound(6 * unit)), QColor(0, 30, 80, 90));

    QLinearGradient ground(tile.topLeft(), tile.bottomLeft());
    ground.setColorAt(0, Qt::white);
    ground.setColorAt(1, paleBlue);
    painter.fillPath(outline, ground);
    const qreal rim = small ? 1.0 : std::max(1.0, 5 * unit);
    painter.setPen(QPen(titleBlue, rim));
    painter.setBrush(Qt::NoBrush);
    const qreal half = rim / 2;
    painter.drawRoundedRect(tile.adjusted(half, half, -half, -half), corner - half, corner - half);

    const qreal inset = tile.width() * (small ? 0.04 : 0.08);
    drawLogo(painter, tile.adjusted(inset, inset, -inset, -inset));
    return image;
}

} // namespace Pictures

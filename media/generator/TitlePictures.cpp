// The three large title pictures of the screens.
#include "media/generator/Artwork.h"
#include "media/generator/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

using namespace Artwork;

namespace {

const QSize titleSize(800, 300);
// The room between a text and the artwork to its right.
const qreal gapBeforeArt = 16;

// A white ground with a faint blue haze behind the mark.
void paintGround(QPainter &painter, QPointF hazeCentre)
{
    glow(painter, hazeCentre, 190, QColor(222, 236, 255));
}

// Two colour patches of the game, the right one a little brighter.
void drawPatchPair(QPainter &painter, QPointF topLeft, qreal side, qreal gap)
{
    // The two colours differ in green alone, 128 against 146.
    const QColor base(236, 128, 56);
    const QColor brighter(236, 146, 56);
    for (int i = 0; i < 2; ++i) {
        // The pair takes 2 * side + gap in width: with side 44 and gap 8 that is 96, so from x =
        // 664 it ends at 760.
        const QRectF rect(topLeft + QPointF(i * (side + gap), 0), QSizeF(side, side));
        QPainterPath patch;
        patch.addRoundedRect(rect, side * 0.18, side * 0.18);
        dropShadow(painter, patch, QPointF(0, 3), 4, QColor(20, 40, 80, 70));
        painter.fillPath(patch, i == 0 ? base : brighter);
    }
}

// The mark, the name and a heading in the upper left, the heading ending
// before artLeft; the lower band stays plain white because the screens lay
// their labels over it.
void drawSecondaryHeading(QPainter &painter, const QString &heading, qreal artLeft)
{
    glow(painter, QPointF(92, 84), 150, QColor(222, 236, 255));
    drawLogo(painter, QRectF(30, 30, 124, 124));
    const qreal left = 172;
    const qreal wordWidth = drawWordmark(painter, QPointF(left - 3, 96), 54);
    drawSpectrumRule(painter, QRectF(left, 114, wordWidth - 6, 5));
    // The heading's room runs from left to gapBeforeArt short of the artwork: an artLeft of 548
    // leaves 548 - 16 - 172 = 360, one of 520 leaves 332. Moving the artwork's box therefore
    // changes the room for the heading too.
    drawText(painter, QPointF(left, 160), heading, fitted(font(28), heading, artLeft - gapBeforeArt - left), ink);
}

QPainterPath roundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A trophy on the winners' podium with a little confetti.
void drawPodium(QPainter &painter, const QRectF &box)
{
    const qreal step = box.width() / 3;
    const qreal floor = box.bottom();
    // Listed from left to right as they stand, not by place: second, first, third. The heights are
    // measured up from the floor.
    const struct
    {
        int place;
        qreal height;
        QColor colour;
    } blocks[] = {{2, 82, QColor(92, 170, 255)}, {1, 118, titleBlue}, {3, 58, QColor(150, 198, 255)}};
    for (int i = 0; i < 3; ++i) {
        const QRectF rect(box.left() + i * step, floor - blocks[i].height, step, blocks[i].height);
        // One unit off each side leaves a gap of 2 between neighbours. The 8 added below push the
        // lower rounded corners, of radius 6, under the floor, where the clip cuts them off and
        // the block gets a flat foot.
        const QPainterPath block = roundedRect(rect.adjusted(1, 0, -1, 8), 6);
        painter.save();
        // The clip ends at the floor but reaches 20 beyond the box on both sides, which leaves
        // room for the shadows of the outer blocks. The restore() below lifts it again before the
        // number is drawn.
        painter.setClipRect(QRectF(box.left() - 20, box.top(), box.width() + 40, box.height()));
        dropShadow(painter, block, QPointF(0, 4), 5, QColor(20, 50, 100, 60));
        QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
        shade.setColorAt(0, blocks[i].colour.lighter(108));
        shade.setColorAt(1, blocks[i].colour.darker(108));
        painter.fillPath(block, shade);
        painter.restore();
        QFont number = font(34, true);
        painter.save();
        painter.setFont(number);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(rect.left(), rect.top() + 8, rect.width(), 44), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(blocks[i].place));
        painter.restore();
    }
    painter.fillRect(QRectF(box.left() - 10, floor, box.width() + 20, 2), QColor(200, 212, 228));

    // The cup on the highest block.
    const qreal cx = box.left() + 1.5 * step;
    // The top of the middle block: 118 repeats the height of place 1 in blocks, and the two must
    // change together or the cup floats or sinks.
    const qreal base = floor - 118;
    // Both points share y = 0, so the colour changes only from left to right. The handles reach to
    // cx - 50 and cx + 50, past the ends of the gradient, and take its end colours there.
    QLinearGradient gold(QPointF(cx - 40, 0), QPointF(cx + 40, 0));
    gold.setColorAt(0, QColor(236, 170, 24));
    gold.setColorAt(0.45, QColor(255, 222, 96));
    gold.setColorAt(1, QColor(222, 150, 18));
    // The outline starts at the left of the rim, runs down the right side over bowl, stem and
    // foot, and comes back up the left side as its mirror image about cx. A change to one side
    // needs the same change on the other.
    QPainterPath cup;
    cup.moveTo(cx - 34, base - 112);
    cup.lineTo(cx + 34, base - 112);
    cup.cubicTo(cx + 34, base - 70, cx + 20, base - 52, cx + 6, base - 48);
    cup.lineTo(cx + 6, base - 26);
    cup.lineTo(cx + 20, base - 14);
    cup.lineTo(cx + 20, base - 4);
    cup.lineTo(cx - 20, base - 4);
    cup.lineTo(cx - 20, base - 14);
    cup.lineTo(cx - 6, base - 26);
    cup.lineTo(cx - 6, base - 48);
    cup.cubicTo(cx - 20, base - 52, cx - 34, base - 70, cx - 34, base - 112);
    cup.closeSubpath();
    QPainterPath handles;
    handles.addEllipse(QPointF(cx - 36, base - 92), 14, 16);
    handles.addEllipse(QPointF(cx + 36, base - 92), 14, 16);
    QPainterPath holes;
    holes.addEllipse(QPointF(cx - 36, base - 92), 8, 10);
    holes.addEllipse(QPointF(cx + 36, base - 92), 8, 10);
    // The holes are taken from the handles before these join the cup. Taken from the finished
    // union they would also bite into the bowl, since they reach inwards to 28 from cx and the
    // bowl is wider than that at their height.
    const QPainterPath trophy = cup.united(handles.subtracted(holes));
    dropShadow(painter, trophy, QPointF(0, 4), 5, QColor(120, 80, 0, 70));
    painter.fillPath(trophy, gold);
    // The plate runs from base - 6 to base + 2, so it covers the lower edge of the foot and
    // overlaps the block by 2.
    painter.fillPath(roundedRect(QRectF(cx - 24, base - 6, 48, 8), 2), QColor(196, 132, 14));
    // A star on the cup and a shine along its left side.
    QPainterPath star;
    // Ten corners 36 degrees apart, the even ones on the outer radius 13 and the odd ones on the
    // inner radius 5.5, make five points. The start at -90 degrees puts the first point at the
    // top, as y grows downwards.
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? 13 : 5.5;
        const qreal angle = qDegreesToRadians(-90.0 + i * 36);
        const QPointF point(cx + radius * std::cos(angle), base - 84 + radius * std::sin(angle));
        // The first corner has to open the path; a lineTo() on the empty path would draw a line
        // from the origin.
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    painter.fillPath(star, Qt::white);
    QPainterPath shine;
    shine.moveTo(cx - 25, base - 104);
    shine.quadTo(cx - 26, base - 80, cx - 14, base - 64);
    painter.setPen(QPen(QColor(255, 246, 200, 170), 3.5, Qt::SolidLine, Qt::RoundCap));
    // Without this a brush still set on the painter would fill the area between the open curve and
    // its chord.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shine);

    // Confetti in the spectrum colours, at fixed places.
    const QList<QColor> bands = spectrum();
    // Offsets from the cup's middle and the floor, negative y being above it. In the box of
    // highscoreTitle(), with cx = 658 and floor = 280, the first piece lies at (562, 80).
    const struct
    {
        qreal x, y, angle;
    } bits[] = {{-96, -200, 20}, {-62, -232, -30}, {70, -214, 40}, {104, -178, -15}, {-110, -150, 60},
                {52, -246, 10},  {-20, -250, -50}, {92, -132, 70}, {-84, -110, -20}, {120, -230, 30}};
    int colour = 0;
    // Drops the wide pen of the shine, which would otherwise outline each piece.
    painter.setPen(Qt::NoPen);
    for (const auto &bit : bits) {
        painter.save();
        painter.translate(cx + bit.x, floor + bit.y);
        painter.rotate(bit.angle);
        // The modulo starts the colours over when there are fewer bands than pieces; spectrum()
        // must give at least one.
        painter.setBrush(bands[colour++ % bands.size()]);
        painter.drawRoundedRect(QRectF(-5, -2.5, 10, 5), 1.5, 1.5);
        painter.restore();
    }
}

// A player figure: head and shoulders.
QPainterPath figure(QPointF headCentre, qreal size)
{
    // Sizes follow from size: at 70 the head has a radius of 25.2 and the shoulders begin 32.2
    // below its centre, which leaves a gap of about 7 between them.
    QPainterPath path;
    path.addEllipse(headCentre, size * 0.36, size * 0.36);
    QPainterPath body;
    const QRectF shoulders(headCentre.x() - size * 0.62, headCentre.y() + size * 0.46, size * 1.24, size * 0.9);
    body.addRoundedRect(shoulders, size * 0.5, size * 0.5);
    // Cuts the rounded lower end of the body to a flat edge, at 1.12 * size below the head's
    // centre, while the body itself would reach 1.36 * size. The cut is 1 wider on both sides so
    // that it covers the body's full width.
    QPainterPath cut;
    cut.addRect(QRectF(shoulders.left() - 1, headCentre.y() + size * 1.12, shoulders.width() + 2, size));
    return path.united(body.subtracted(cut));
}

// The turn passing from one player to the other.
void drawHandOver(QPainter &painter, const QRectF &box)
{
    const qreal size = 70;
    // The heads lie 52 in from the box's sides, which leaves room for shoulders reaching 0.62 * 70
    // = 43.4 from the centre.
    const QPointF first(box.left() + 52, box.top() + 104);
    const QPointF second(box.right() - 52, box.top() + 104);
    const QPainterPath waiting = figure(first, size);
    const QPainterPath active = figure(second, size);
    glow(painter, second + QPointF(0, 22), 88, QColor(210, 230, 255));
    dropShadow(painter, waiting, QPointF(0, 4), 5, QColor(20, 50, 100, 50));
    dropShadow(painter, active, QPointF(0, 4), 5, QColor(20, 50, 100, 70));
    // The span from 30 above to 90 below the head's centre covers the whole figure, which reaches
    // from -25.2 to 78.4.
    QLinearGradient pale(first + QPointF(0, -30), first + QPointF(0, 90));
    pale.setColorAt(0, QColor(196, 208, 224));
    pale.setColorAt(1, QColor(168, 182, 202));
    painter.fillPath(waiting, pale);
    QLinearGradient blue(second + QPointF(0, -30), second + QPointF(0, 90));
    blue.setColorAt(0, QColor(40, 150, 255));
    blue.setColorAt(1, deepBlue);
    painter.fillPath(active, blue);

    // An arc from the one to the other, in the spectrum colours.
    QPainterPath arc;
    // Both ends lie 44 above the heads' centres. The control points are another 58 higher, and a
    // curve of this form rises to three quarters of that, so its top is 43.5 above the ends.
    const QPointF from = first + QPointF(18, -44);
    const QPointF to = second + QPointF(-22, -44);
    arc.moveTo(from);
    arc.cubicTo(from + QPointF(28, -58), to + QPointF(-28, -58), to);
    const QList<QColor> bands = spectrum();
    QLinearGradient rainbow(from, to);
    // Spreads the colours evenly from 0 to 1, the first at the left end and the last at the arrow
    // head. It takes at least two colours, as one alone would make the divisor zero.
    for (int i = 0; i < bands.size(); ++i)
        rainbow.setColorAt(qreal(i) / (bands.size() - 1), bands[i]);
    painter.setPen(QPen(QBrush(rainbow), 7, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
    // The tip lies a little beyond the end of the arc and the other two corners up and to the left
    // of it, so the head points down to the right and covers the arc's round cap.
    const QPointF tip = to + QPointF(4, 6);
    QPolygonF head;
    head << tip << tip + QPointF(-20, -4) << tip + QPointF(-4, -21);
    // The last colour is also the one the gradient ends on, so the head joins the arc without a
    // step. The round joins soften its corners.
    painter.setPen(QPen(bands.last(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(bands.last());
    painter.drawPolygon(head);
}

} // namespace

namespace Pictures {

QImage title(int scale, const Language &language)
{
    QImage image = canvas(titleSize, Qt::white, scale);
    QPainter painter(&image);
    prepare(painter);
    // The haze is centred on the logo below: 44 + 212 / 2 = 150 in both directions.
    paintGround(painter, QPointF(150, 150));

    drawLogo(painter, QRectF(44, 44, 212, 212));

    const qreal left = 296;
    const qreal wordWidth = drawWordmark(painter, QPointF(left - 4, 150), 70);
    drawSpectrumRule(painter, QRectF(left, 172, wordWidth - 8, 6));
    // Placed before the text because its left edge bounds the question: 664 - 16 - 296 = 352 units
    // of room.
    const QPointF patches(664, 196);
    const QString words = text(language, question);
    drawText(painter, QPointF(left, 232), words, fitted(font(30), words, patches.x() - gapBeforeArt - left), ink);
    drawPatchPair(painter, patches, 44, 8);
    return image;
}

QImage highscoreTitle(int scale, const Language &language)
{
    QImage image = canvas(titleSize, Qt::white, scale);
    QPainter painter(&image);
    prepare(painter);
    // One box for both parts: its left edge limits the heading, and its bottom, at 280, is the
    // podium's floor.
    const QRectF podium(548, 24, 220, 256);
    //: The high score screen's title picture: the heading of the list of the best
    drawSecondaryHeading(painter, text(language, QT_TRANSLATE_NOOP("Pictures", "Die Bestenliste")), podium.left());
    drawPodium(painter, podium);
    return image;
}

QImage nextPlayerTitle(int scale, const Language &language)
{
    QImage image = canvas(titleSize, Qt::white, scale);
    QPainter painter(&image);
    prepare(painter);
    // Its left edge also limits the heading, and drawHandOver() places both figures from its sides
    // and top.
    const QRectF handOver(520, 20, 256, 214);
    //: The next-player screen's title picture: the turn passes to the other player
    drawSecondaryHeading(painter, text(language, QT_TRANSLATE_NOOP("Pictures", "Spielerwechsel")), handOver.left());
    drawHandOver(painter, handOver);
    return image;
}

} // namespace Pictures

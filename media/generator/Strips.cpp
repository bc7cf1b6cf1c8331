// The narrow strips: the footer of every screen and the top of the game screen.
#include "media/generator/Artwork.h"
#include "media/generator/Pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

using namespace Artwork;

namespace {

const QSize stripSize(800, 45);

} // namespace

namespace Pictures {

QImage footer(int scale)
{
    QImage image = canvas(stripSize, Qt::white, scale);
    QPainter painter(&image);
    prepare(painter);
    // The top rows lie under the panels' lower edge on most screens: keep them empty.
    QLinearGradient fade(QPointF(0, 4), QPointF(0, 45));
    fade.setColorAt(0, Qt::white);
    fade.setColorAt(1, QColor(244, 248, 255));
    painter.fillRect(QRectF(0, 4, 800, 41), fade);

    const QFont word = font(17, true);
    const QFont slogan = font(17);
    const QString rest = QStringLiteral(" \u2013 das Auge entscheidet");
    const qreal width = QFontMetricsF(word).horizontalAdvance(QStringLiteral("Spektrolino"))
                        + QFontMetricsF(slogan).horizontalAdvance(rest);
    const qreal logo = 34;
    const qreal left = (800 - width - logo - 10) / 2;
    drawLogo(painter, QRectF(left, 7, logo, logo));
    qreal x = left + logo + 10;
    x += drawText(painter, QPointF(x, 31), QStringLiteral("Spektrolino"), word, titleBlue);
    drawText(painter, QPointF(x, 31), rest, slogan, softInk);
    return image;
}

QImage gameStrip(int scale)
{
    QImage image = canvas(stripSize, Qt::white, scale);
    QPainter painter(&image);
    prepare(painter);
    QLinearGradient fade(QPointF(0, 0), QPointF(0, 45));
    fade.setColorAt(0, Qt::white);
    fade.setColorAt(1, QColor(240, 246, 255));
    painter.fillRect(QRect(QPoint(0, 0), stripSize), fade);

    drawLogo(painter, QRectF(14, 3, 40, 40));
    const qreal wordWidth = drawWordmark(painter, QPointF(62, 30), 26);
    drawSpectrumRule(painter, QRectF(64, 36, wordWidth - 4, 3));
    const QFont question = font(16);
    const QString text = QStringLiteral("Welches Feld ist heller?");
    const qreal textWidth = QFontMetricsF(question).horizontalAdvance(text);
    drawText(painter, QPointF(784 - textWidth, 29), text, question, softInk);
    return image;
}

} // namespace Pictures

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

QImage footer(int scale, const Language &language)
{
    // Everything below is laid out in the 800 x 45 units of stripSize; scale is only handed to
    // canvas().
    QImage image = canvas(stripSize, Qt::white, scale);
    QPainter painter(&image);
    prepare(painter);
    // The top rows lie under the panels' lower edge on most screens: keep them empty.
    QLinearGradient fade(QPointF(0, 4), QPointF(0, 45));
    fade.setColorAt(0, Qt::white);
    fade.setColorAt(1, QColor(244, 248, 255));
    painter.fillRect(QRectF(0, 4, 800, 41), fade);

    const QFont word = font(17, true);
    //: The footer's slogan, drawn after "Spektrolino – "
    const QString rest = QStringLiteral(" \u2013 ")
                         + text(language, QT_TRANSLATE_NOOP("Pictures", "das Auge entscheidet"));
    const qreal logo = 34;
    const qreal margin = 16;
    const qreal wordWidth = QFontMetricsF(word).horizontalAdvance(QStringLiteral("Spektrolino"));
    // The logo, the gap of 10 and the name keep their size, so only the slogan's font gives way:
    // it is fitted to 800 - 32 - 34 - 10 = 724 less the name's width.
    const QFont slogan = fitted(font(17), rest, 800 - 2 * margin - logo - 10 - wordWidth);
    const qreal width = wordWidth + QFontMetricsF(slogan).horizontalAdvance(rest);
    // Centres logo, gap and both texts as one group: texts 400 wide together give (800 - 400 - 44)
    // / 2 = 178.
    const qreal left = (800 - width - logo - 10) / 2;
    drawLogo(painter, QRectF(left, 7, logo, logo));
    qreal x = left + logo + 10;
    x += drawText(painter, QPointF(x, 31), QStringLiteral("Spektrolino"), word, titleBlue);
    drawText(painter, QPointF(x, 31), rest, slogan, softInk);
    return image;
}

QImage gameStrip(int scale, const Language &language)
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
    // Starts 2 to the right of the wordmark's origin and ends 2 before its measured end.
    drawSpectrumRule(painter, QRectF(64, 36, wordWidth - 4, 3));
    const qreal right = 784;
    const QString words = text(language, question);
    // The room is what the wordmark leaves, with a gap of 24 before the question: 784 - 24 - 62 =
    // 698 less wordWidth.
    const QFont wordsFont = fitted(font(16), words, right - 24 - (62 + wordWidth));
    // Measured in the fitted font, not the wished one, so that the text drawn below ends exactly
    // at right.
    const qreal textWidth = QFontMetricsF(wordsFont).horizontalAdvance(words);
    drawText(painter, QPointF(right - textWidth, 29), words, wordsFont, softInk);
    return image;
}

} // namespace Pictures

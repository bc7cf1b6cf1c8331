/*
 * Shows one trial and turns a click or an arrow key into the position answered. showTrial()
 * renders each patch's dither tile once, and paintEvent() repeats those tiles over the rectangles
 * from patchRect(), which also decides what a click hits, so drawing and hit testing cannot drift
 * apart. Until the first trial arrives only the surround is painted and no answer is emitted.
 */
#include "measurement/MeasurementView.h"

#include <QBrush>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

MeasurementView::MeasurementView(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the background with this set, so paintEvent() has to fill the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MeasurementView::setSurround(QColor surround)
{
    m_surround = surround;
    update();
}

void MeasurementView::showTrial(const MeasurementTrial &trial)
{
    for (std::size_t p = 0; p < m_tiles.size(); ++p) {
        QImage tile(DitheredColour::Tile, DitheredColour::Tile, QImage::Format_RGB32);
        for (int y = 0; y < DitheredColour::Tile; ++y) {
            auto *line = reinterpret_cast<QRgb *>(tile.scanLine(y));
            for (int x = 0; x < DitheredColour::Tile; ++x)
                line[x] = trial.patches[p].pixel(x, y);
        }
        m_tiles[p] = tile;
    }
    m_hasTrial = true;
    update();
}

QRect MeasurementView::patchRect(int position) const
{
    // Indexed by position, in the same order as the arrow keys in keyPressEvent(). The layout does
    // not scale: with the centre at (200, 200), position 1 is centred at (312, 200) and its
    // rectangle starts at (264, 152). All four patches need 112 + 48 = 160 pixels on each side of
    // the centre.
    static constexpr std::array<QPoint, MeasurementTrial::Positions> offsets = {QPoint(0, -Spread), QPoint(Spread, 0),
                                                                                QPoint(0, Spread), QPoint(-Spread, 0)};
    const QPoint centre = rect().center() + offsets[std::size_t(position)];
    return {centre.x() - PatchSize / 2, centre.y() - PatchSize / 2, PatchSize, PatchSize};
}

void MeasurementView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_surround);
    if (!m_hasTrial)
        return;
    for (int p = 0; p < MeasurementTrial::Positions; ++p) {
        const QRect patch = patchRect(p);
        // The pattern starts at the patch's corner, so each tile is whole.
        QBrush brush(m_tiles[std::size_t(p)]);
        brush.setTransform(QTransform::fromTranslate(patch.x(), patch.y()));
        painter.fillRect(patch, brush);
    }
}

void MeasurementView::mousePressEvent(QMouseEvent *event)
{
    for (int p = 0; p < MeasurementTrial::Positions; ++p) {
        if (m_hasTrial && patchRect(p).contains(event->position().toPoint())) {
            emit answered(p);
            return;
        }
    }
}

void MeasurementView::keyPressEvent(QKeyEvent *event)
{
    int position = -1;
    switch (event->key()) {
    case Qt::Key_Up:
        position = 0;
        break;
    case Qt::Key_Right:
        position = 1;
        break;
    case Qt::Key_Down:
        position = 2;
        break;
    case Qt::Key_Left:
        position = 3;
        break;
    default:
        // Other keys go to the base class, which ignores them so that a parent widget can still
        // act on them.
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_hasTrial)
        emit answered(position);
}

#include "platform/controls/ShapeControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <algorithm>

namespace {

bool isSquareForm(ShapeType shape)
{
    return shape == stSquare || shape == stRoundSquare || shape == stCircle;
}

// The area the outline takes: the whole control, or for the square forms a
// square of the smaller side centred in it.
QRect outlineArea(const QRect &control, ShapeType shape)
{
    if (!isSquareForm(shape))
        return control;
    const int side = std::min(control.width(), control.height());
    QRect square(0, 0, side, side);
    square.moveCenter(control.center());
    return square;
}

} // namespace

ShapeControl::ShapeControl(QWidget *parent)
    : QWidget(parent)
{
}

void ShapeControl::setShape(ShapeType shape)
{
    if (m_shape == shape)
        return;
    m_shape = shape;
    update();
}

void ShapeControl::setBrushColour(PackedColour colour)
{
    if (m_brushColour == colour)
        return;
    m_brushColour = colour;
    update();
}

QSize ShapeControl::sizeHint() const
{
    return {65, 65};
}

void ShapeControl::paintEvent(QPaintEvent *)
{
    const QRect area = outlineArea(rect(), m_shape);
    if (area.width() < 1 || area.height() < 1)
        return;

    QPainter painter(this);
    painter.save();
    QPen pen(Qt::black);
    pen.setWidth(1);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(toQColor(m_brushColour));

    // An antialiased one-pixel pen is centred on its path: half a pixel in
    // from the edge keeps the whole outline inside the control.
    const QRectF outline = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(area.width(), area.height()) / 4.0;
    switch (m_shape) {
    case stRectangle:
    case stSquare:
        // Aliased integer rectangles draw their pen on the last row and column.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        break;
    case stRoundRect:
    case stRoundSquare:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(outline, radius, radius);
        break;
    case stEllipse:
    case stCircle:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(outline);
        break;
    }
    painter.restore();
}

void ShapeControl::mousePressEvent(QMouseEvent *event)
{
    // The whole control takes presses, also beside a rounded or square outline.
    event->accept();
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}

/*
 * Stores a shape and a brush colour, repaints when either is set, and passes mouse presses on as a
 * signal.
 */
#include "platform/ShapeControl.h"

#include <QMouseEvent>
#include <QPainter>

// Placeholder until the painted shapes land.
ShapeControl::ShapeControl(QWidget *parent) : QWidget(parent) {}
void ShapeControl::setShape(ShapeType shape) { m_shape = shape; update(); }
void ShapeControl::setBrushColour(PackedColour colour) { m_brushColour = colour; update(); }
QSize ShapeControl::sizeHint() const { return {65, 65}; }
void ShapeControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setBrush(toQColor(m_brushColour));
    // The outline extends one pixel beyond the rectangle's size, so a 65 pixel wide control needs
    // width 64 to keep its right edge visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
void ShapeControl::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}

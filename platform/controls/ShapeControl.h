#pragma once

#include "platform/controls/PackedColour.h"
#include "platform/controls/ShapeType.h"

#include <QWidget>

// A filled outline with a plain one-pixel black pen. The square forms use the
// smaller side, centred in the control. Reports presses of any mouse button.
class ShapeControl : public QWidget
{
    Q_OBJECT
public:
    explicit ShapeControl(QWidget *parent = nullptr);

    void setShape(ShapeType shape);
    ShapeType shape() const { return m_shape; }

    void setBrushColour(PackedColour colour);
    PackedColour brushColour() const { return m_brushColour; }

    QSize sizeHint() const override;

signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    ShapeType m_shape = stRectangle;
    PackedColour m_brushColour = clWhite;
};

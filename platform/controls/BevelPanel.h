#pragma once

#include "platform/controls/PackedColour.h"

#include <QFrame>

// A grey panel with a raised bevel, the base of every screen's lower half.
class BevelPanel : public QFrame
{
    Q_OBJECT
public:
    explicit BevelPanel(QWidget *parent, QRect geometry, PackedColour colour = clBtnFace, bool raisedInner = false);
};

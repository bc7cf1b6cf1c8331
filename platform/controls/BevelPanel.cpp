/*
 * Sets up a raised panel with fixed geometry and background colour; raisedInner widens the bevel
 * from 1 to 2 pixels.
 */
#include "platform/controls/BevelPanel.h"

BevelPanel::BevelPanel(QWidget *parent, QRect geometry, PackedColour colour, bool raisedInner)
    : QFrame(parent)
{
    setGeometry(geometry);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(raisedInner ? 2 : 1);
    setBackgroundColour(this, colour);
}

#pragma once

#include <QWidget>

// Hides a control of a game now and leaves its deletion to the event loop:
// the control may be the one whose event is being handled further up the stack.
inline void hideAndDeleteLater(QWidget *control)
{
    if (!control)
        return;
    control->hide();
    control->deleteLater();
}

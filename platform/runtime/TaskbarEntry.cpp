#include "platform/runtime/TaskbarEntry.h"

#include "platform/runtime/WindowProperty.h"

#include <QWindow>

void TaskbarEntry::leaveOut(QWindow &window)
{
    // The window is withdrawn, so nothing the window manager keeps is lost;
    // Qt adds its own states to these when it maps the window.
    if (!WindowProperty::setAtoms(window, "_NET_WM_STATE", {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}))
        return;
    // A normal window's type, as Qt writes it for a frameless window; Qt
    // wrote a dialog's when it made the window and does not write it again.
    WindowProperty::setAtoms(window, "_NET_WM_WINDOW_TYPE",
                             {"_KDE_NET_WM_WINDOW_TYPE_OVERRIDE", "_NET_WM_WINDOW_TYPE_NORMAL"});
}

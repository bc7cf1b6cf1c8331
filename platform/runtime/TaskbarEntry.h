#pragma once

class QWindow;

// One taskbar entry for the whole program: a box it shows over its window
// stays out of the taskbar, the pager and the window switcher.
//
// On X11 that is _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER in
// the window's _NET_WM_STATE, and a normal window's type. Qt has no window
// flag for the states: Qt::Tool would make the box a utility window, which
// window managers stack and focus as a palette. Qt's xcb plugin writes that
// property just before it maps a window, merging its own states into what it
// finds there, so ours are put there before each showing. The type: window
// managers keep a dialog in their window switcher whatever its states
// (openbox honours skip-taskbar for normal windows only), so the box is typed
// as a normal window; it stays transient for the program's window, which
// keeps it above it. Wayland has no such hint; docks there group the windows
// by the program's app id.
class TaskbarEntry
{
public:
    // Call while window is hidden, its native window made.
    static void leaveOut(QWindow &window);
};

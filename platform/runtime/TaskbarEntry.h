#pragma once

class QWindow;

// One taskbar entry for the whole program: its other windows stay out of the
// taskbar, the pager and the window switcher.
//
// On X11 that is _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER in
// the window's _NET_WM_STATE, and a normal window's type. Qt has no window
// flag for the states: Qt::Tool would make the screens utility windows (a tool
// palette's _NET_WM_WINDOW_TYPE instead of a dialog's), which window managers
// stack and focus as palettes, and which Qt counts as active whenever their
// parent is. Qt's xcb plugin writes that property just before it maps a
// window, merging its own states into what it finds there, so ours are put
// there before each showing: the window manager clears the property whenever
// a window is hidden. The type: window managers keep a dialog in their window
// switcher whatever its states (openbox honours skip-taskbar for normal
// windows only), so the window is typed as the main window is, a normal
// window; it stays transient for the main window, which keeps it above it.
// Wayland has no such hint; docks there group the windows by the program's
// app id.
class TaskbarEntry
{
public:
    // Call while window is hidden, its native window made.
    static void leaveOut(QWindow &window);
};

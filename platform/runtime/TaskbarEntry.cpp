#include "platform/runtime/TaskbarEntry.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr std::array atomNames = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                                  "_NET_WM_WINDOW_TYPE", "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE",
                                  "_NET_WM_WINDOW_TYPE_NORMAL"};

struct Atoms
{
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t skipPager = XCB_ATOM_NONE;
    xcb_atom_t type = XCB_ATOM_NONE;
    xcb_atom_t noDecorationType = XCB_ATOM_NONE; // what Qt adds for a frameless window
    xcb_atom_t normalType = XCB_ATOM_NONE;

    bool complete() const
    {
        return state != XCB_ATOM_NONE && skipTaskbar != XCB_ATOM_NONE && skipPager != XCB_ATOM_NONE
               && type != XCB_ATOM_NONE && noDecorationType != XCB_ATOM_NONE && normalType != XCB_ATOM_NONE;
    }
};

// The requests go out together and cost one round trip, once.
Atoms internAtoms(xcb_connection_t *connection)
{
    std::array<xcb_intern_atom_cookie_t, atomNames.size()> cookies = {};
    for (std::size_t i = 0; i < atomNames.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(atomNames[i])),
                                     atomNames[i]);
    std::array<xcb_atom_t, atomNames.size()> atoms = {};
    for (std::size_t i = 0; i < cookies.size(); ++i) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        if (reply)
            atoms[i] = reply->atom;
    }
    return {atoms[0], atoms[1], atoms[2], atoms[3], atoms[4], atoms[5]};
}

// Qt keeps one connection to the X server for the whole run.
const Atoms &atomsOf(xcb_connection_t *connection)
{
    static xcb_connection_t *internedFor = nullptr;
    static Atoms atoms;
    if (internedFor != connection) {
        atoms = internAtoms(connection);
        internedFor = connection;
    }
    return atoms;
}

} // namespace

void TaskbarEntry::leaveOut(QWindow &window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || window.handle() == nullptr)
        return;
    xcb_connection_t *connection = x11->connection();
    const Atoms &atoms = atomsOf(connection);
    if (!atoms.complete())
        return;
    // The window is withdrawn, so nothing the window manager keeps is lost;
    // Qt adds its own states to these when it maps the window. Through Qt's
    // own connection, so that they are there before Qt reads them.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::array<xcb_atom_t, 2> states = {atoms.skipTaskbar, atoms.skipPager};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms.state, XCB_ATOM_ATOM, 32, states.size(),
                        states.data());
    // The main window's type, as Qt writes it for a frameless window; Qt
    // wrote a dialog's when it made the window and does not write it again.
    const std::array<xcb_atom_t, 2> types = {atoms.noDecorationType, atoms.normalType};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms.type, XCB_ATOM_ATOM, 32, types.size(),
                        types.data());
}

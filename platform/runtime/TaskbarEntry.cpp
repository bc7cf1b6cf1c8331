#include "platform/runtime/TaskbarEntry.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct Atoms
{
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t skipPager = XCB_ATOM_NONE;
};

// The three requests go out together and cost one round trip, once.
Atoms internAtoms(xcb_connection_t *connection)
{
    const auto request = [connection](const char *name) {
        return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    };
    const std::array cookies = {request("_NET_WM_STATE"), request("_NET_WM_STATE_SKIP_TASKBAR"),
                                request("_NET_WM_STATE_SKIP_PAGER")};
    std::array<xcb_atom_t, 3> atoms = {};
    for (std::size_t i = 0; i < cookies.size(); ++i) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        if (reply)
            atoms[i] = reply->atom;
    }
    return {atoms[0], atoms[1], atoms[2]};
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
    if (atoms.state == XCB_ATOM_NONE || atoms.skipTaskbar == XCB_ATOM_NONE || atoms.skipPager == XCB_ATOM_NONE)
        return;
    // The window is withdrawn, so nothing the window manager keeps is lost;
    // Qt adds its own states to these when it maps the window. Through Qt's
    // own connection, so that they are there before Qt reads them.
    const std::array<xcb_atom_t, 2> states = {atoms.skipTaskbar, atoms.skipPager};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atoms.state,
                        XCB_ATOM_ATOM, 32, states.size(), states.data());
}

/*
 * Writes text and atom lists into properties of a native X11 window over the connection Qt holds.
 * Both setters get the connection from connectionOf(), turn names into atoms through atomsNamed()
 * and replace what the property held. A null connection or an unresolved atom ends the call before
 * anything is written. Resolved atoms are kept for later calls.
 */
#include "platform/runtime/WindowProperty.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

xcb_connection_t *connectionOf(QWindow &window)
{
    // The interface is null when Qt runs on a platform other than X11, and the handle is null
    // until the native window exists. Checking the handle also keeps winId() in the setters from
    // creating that window as a side effect.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || window.handle() == nullptr)
        return nullptr;
    return x11->connection();
}

// Each name is asked for once: Qt keeps one connection for the whole run.
std::vector<xcb_atom_t> atomsNamed(xcb_connection_t *connection, const std::vector<const char *> &names)
{
    static xcb_connection_t *internedFor = nullptr;
    static QHash<QByteArray, xcb_atom_t> known;
    // Atom numbers are only valid on the server that gave them out, so another connection starts
    // with an empty cache.
    if (internedFor != connection) {
        known.clear();
        internedFor = connection;
    }
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (const char *name : names) {
        if (!known.contains(name))
            cookies.push_back(xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name));
    }
    // The requests go out together and cost one round trip.
    auto cookie = cookies.begin();
    for (const char *name : names) {
        if (known.contains(name))
            continue;
        // xcb allocates replies with malloc(), hence free() as the deleter. Cookies carry no name,
        // so replies are collected in the order of the requests. A failed one is not cached: the
        // name yields XCB_ATOM_NONE now and is asked for again next time.
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, *cookie++, nullptr), &std::free);
        if (reply)
            known.insert(name, reply->atom);
    }
    std::vector<xcb_atom_t> atoms;
    for (const char *name : names)
        atoms.push_back(known.value(name, XCB_ATOM_NONE));
    return atoms;
}

} // namespace

void WindowProperty::setText(QWindow &window, const char *property, const QByteArray &text)
{
    xcb_connection_t *connection = connectionOf(window);
    if (connection == nullptr)
        return;
    const xcb_atom_t name = atomsNamed(connection, {property}).front();
    if (name == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), name,
                        XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(text.size()), text.constData());
    // xcb buffers requests; without the flush the change could wait until something else is sent.
    xcb_flush(connection);
}

bool WindowProperty::setAtoms(QWindow &window, const char *property, std::initializer_list<const char *> atoms)
{
    xcb_connection_t *connection = connectionOf(window);
    if (connection == nullptr)
        return false;
    std::vector<const char *> names{property};
    names.insert(names.end(), atoms);
    const std::vector<xcb_atom_t> found = atomsNamed(connection, names);
    // All or nothing: one unresolved name leaves the property as it was.
    for (const xcb_atom_t atom : found) {
        if (atom == XCB_ATOM_NONE)
            return false;
    }
    // The property's own atom is at the front and is not part of the value: with two atoms given,
    // found holds three, and the last two are written.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), found.front(),
                        XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(found.size() - 1), found.data() + 1);
    // The server's verdict is not awaited, so true means the request was queued.
    return true;
}

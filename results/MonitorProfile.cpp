/*
 * Fetches the colour profile bytes that the desktop publishes on the X root window. indexOf turns
 * a QScreen into the number read takes, propertyName turns that number into a property name, and
 * read resolves the name to an atom and asks the server for its value. A failed step ends in an
 * empty array, so a caller can't tell an absent profile from an unusable one.
 */
#include "results/MonitorProfile.h"

#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// xcb allocates replies with malloc, so the owner releases them with std::free, not delete.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t profileAtom(xcb_connection_t *connection, const QByteArray &name)
{
    // Only if it exists: a desktop without a colour manager never made it.
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::uint16_t(name.size()), name.constData()),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

QByteArray MonitorProfile::propertyName(int screen)
{
    QByteArray name = "_ICC_PROFILE";
    // Index 0 gives _ICC_PROFILE, index 2 gives _ICC_PROFILE_2.
    if (screen > 0)
        name += '_' + QByteArray::number(screen);
    return name;
}

int MonitorProfile::indexOf(const QScreen *screen)
{
    const int index = qGuiApp && screen ? int(QGuiApplication::screens().indexOf(const_cast<QScreen *>(screen))) : 0;
    // A screen missing from the list yields -1, which becomes 0 here.
    return std::max(index, 0);
}

QByteArray MonitorProfile::read(int screenIndex)
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return {};
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t atom = profileAtom(connection, propertyName(screenIndex));
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (atom == XCB_ATOM_NONE || !screen)
        return {};
    // Asks for one unit more than the largest accepted, in 32-bit units.
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, screen->root, atom, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                                LargestBytes / 4 + 1),
                               nullptr),
        &std::free);
    // bytes_after above 0 means the value was cut off, so no partial profile gets through; an
    // absent property has format 0.
    if (!reply || reply->format != 8 || reply->bytes_after != 0)
        return {};
    const int length = xcb_get_property_value_length(reply.get());
    if (length <= 0 || length > LargestBytes)
        return {};
    // Copies the bytes, since reply frees its buffer on return.
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())), length);
}

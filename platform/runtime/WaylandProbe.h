#pragma once

#include <QByteArray>

#include <chrono>

// Whether the Wayland compositor a display name (as in WAYLAND_DISPLAY: a
// socket name in the runtime directory, or an absolute path) answers a round
// trip within the deadline. Spoken on the socket directly: Qt's Wayland
// plugin and its library are loaded only when they are used.
class WaylandProbe
{
public:
    static bool answers(const QByteArray &display, const QByteArray &runtimeDirectory,
                        std::chrono::milliseconds deadline);
};

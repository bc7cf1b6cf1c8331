#pragma once

#include <QByteArray>

#include <chrono>

// Whether the X server a display name (as in DISPLAY) names lets the program
// in: connection, authorisation and the server's setup, as Qt's xcb plugin
// will go through them right after. A server that does not answer in time
// counts as none, so that the program never hangs before its first window.
class XServerProbe
{
public:
    static bool answers(const QByteArray &display, std::chrono::milliseconds deadline);
};

#pragma once

#include <QByteArray>

// The monitor's colour profile as the desktop names it: the X root window's
// _ICC_PROFILE property, which colour managers set (the first monitor's).
// Its bytes are the desktop's, not checked here (ColourDifference does).
class MonitorProfile
{
public:
    // Larger profiles are taken as none: display profiles are tens of
    // kilobytes, a few with large tables some hundreds.
    static constexpr int LargestBytes = 4 * 1024 * 1024;

    // The profile's bytes; empty without an X server, without the property,
    // or when it is not 8-bit data or larger than LargestBytes.
    static QByteArray read();
};

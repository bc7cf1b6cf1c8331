#pragma once

#include <QByteArray>

class QScreen;

// A monitor's colour profile as the desktop names it: colour managers set
// _ICC_PROFILE on the X root window for the first monitor and
// _ICC_PROFILE_n for the monitor of index n (in Xinerama's order, which is
// the order Qt lists the screens in: the primary one first). Its bytes are
// the desktop's, not checked here (ColourDifference does).
class MonitorProfile
{
public:
    // Larger profiles are taken as none: display profiles are tens of
    // kilobytes, a few with large tables some hundreds.
    static constexpr int LargestBytes = 4 * 1024 * 1024;

    // The profile's bytes of the monitor of that index; empty without an X
    // server, without the property (no other monitor's is taken instead),
    // or when it is not 8-bit data or larger than LargestBytes.
    static QByteArray read(int screen = 0);
    // The property's name for the monitor of that index.
    static QByteArray propertyName(int screen);
    // The index of a screen among the desktop's; 0 for none.
    static int indexOf(const QScreen *screen);
};

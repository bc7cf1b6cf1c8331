#pragma once

#include <QByteArray>

// One decoded sound: interleaved little-endian samples, whole frames only.
// Integers of 8 bits (unsigned), 16, 24 (three bytes) or 32 bits (signed),
// or 32-bit IEEE floats, finite and within full scale (-1 to 1).
struct PcmSound
{
    int rate = 0;
    int channels = 0;
    int bits = 0;
    bool floating = false;
    QByteArray samples;
};

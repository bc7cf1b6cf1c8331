#pragma once

#include <QByteArray>

// One decoded sound: interleaved little-endian PCM, 8-bit unsigned or 16-bit
// signed, whole frames only.
struct PcmSound
{
    int rate = 0;
    int channels = 0;
    int bits = 0;
    QByteArray samples;
};

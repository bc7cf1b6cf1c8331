#pragma once

#include "platform/files/PcmSound.h"

#include <QtEndian>

#include <cmath>

// A tone of the given length, 16-bit mono, at 22050 Hz unless told.
inline PcmSound tone(int milliseconds, double hertz = 440, int rate = 22050)
{
    PcmSound sound{rate, 1, 16, false, {}};
    const int frames = int(qint64(sound.rate) * milliseconds / 1000);
    sound.samples.resize(frames * 2);
    for (int i = 0; i < frames; ++i) {
        const auto value = qint16(8000 * std::sin(2 * M_PI * hertz * i / sound.rate));
        qToLittleEndian(value, sound.samples.data() + 2 * i);
    }
    return sound;
}

#pragma once

#include "platform/files/PcmSound.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

// Reads a sound file whole: an uncompressed WAV, mono or stereo, of 8, 16,
// 24 or 32-bit integers or 32-bit floats, with the plain or the extensible
// format header. Opening never blocks, and nothing but a regular file of a
// sound's size is read.
class WavFile
{
    Q_DECLARE_TR_FUNCTIONS(WavFile)
public:
    // Far above any cue: about three minutes of CD-quality stereo.
    static constexpr qint64 largestFile = 32 * 1024 * 1024;

    // The sound, or nothing with the reason in why (in the player's language, no full stop).
    static std::optional<PcmSound> read(const QString &fileName, QString &why);
    // The parser behind read: never crashes on malformed input.
    static std::optional<PcmSound> parse(const QByteArray &file, QString &why);
};

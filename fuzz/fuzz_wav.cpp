// Feeds arbitrary bytes to the WAV reader: it must refuse them with a reason
// or return a sound the sound plugin can play, never crash or read out of
// bounds. The samples are whole frames taken from the input; floats may be
// changed, but only to finite values within full scale.
#include "platform/files/WavFile.h"

#include <QtEndian>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

// The smallest file with a sound: RIFF header, format and data chunk heads.
constexpr qsizetype smallestHeader = 12 + 8 + 16 + 8;

bool playableFormat(const PcmSound &sound)
{
    if (sound.channels != 1 && sound.channels != 2)
        return false;
    if (sound.floating ? sound.bits != 32 : sound.bits != 8 && sound.bits != 16 && sound.bits != 24 && sound.bits != 32)
        return false;
    return sound.rate >= 1000 && sound.rate <= 192000;
}

bool floatsWithinFullScale(const QByteArray &samples)
{
    for (qsizetype at = 0; at + 4 <= samples.size(); at += 4) {
        const float value = std::bit_cast<float>(qFromLittleEndian<quint32>(samples.constData() + at));
        if (!std::isfinite(value) || std::fabs(value) > 1.0f)
            return false;
    }
    return true;
}

bool playable(const PcmSound &sound, const QByteArray &file)
{
    if (!playableFormat(sound))
        return false;
    const qsizetype frame = sound.channels * sound.bits / 8;
    if (sound.samples.isEmpty() || sound.samples.size() % frame != 0
        || sound.samples.size() > file.size() - smallestHeader)
        return false;
    return sound.floating ? floatsWithinFullScale(sound.samples) : file.contains(sound.samples);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A copy of exactly the input's length, so any read past it is caught.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString why;
    const std::optional<PcmSound> sound = WavFile::parse(bytes, why);
    if (sound ? !why.isEmpty() || !playable(*sound, bytes) : why.isEmpty())
        std::abort();
    return 0;
}

// Feeds arbitrary bytes to the WAV reader: it must refuse them with a reason
// or return a sound the sound plugin can play, never crash or read out of
// bounds; the samples are whole frames taken from the input.
#include "platform/files/WavFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

// The smallest file with a sound: RIFF header, format and data chunk heads.
constexpr qsizetype smallestHeader = 12 + 8 + 16 + 8;

bool playable(const PcmSound &sound, const QByteArray &file)
{
    if ((sound.channels != 1 && sound.channels != 2) || (sound.bits != 8 && sound.bits != 16))
        return false;
    if (sound.rate < 1000 || sound.rate > 192000)
        return false;
    const qsizetype frame = sound.channels * sound.bits / 8;
    return !sound.samples.isEmpty() && sound.samples.size() % frame == 0
           && sound.samples.size() <= file.size() - smallestHeader && file.contains(sound.samples);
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

// Feeds arbitrary bytes to the AVI reader and keeps the clip as the animation
// control does: it must be refused with a PlatformError or read, never crash,
// hang or read out of bounds, and what is kept stays within the budget.
#include "platform/files/AviClip.h"
#include "platform/files/SharedClip.h"
#include "platform/runtime/PlatformError.h"

#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The bytes of the distinct images a clip keeps.
qint64 keptBytes(const SharedClip &clip)
{
    QSet<qint64> seen;
    qint64 bytes = 0;
    for (const QImage &frame : clip.frames()) {
        if (!seen.contains(frame.cacheKey()))
            bytes += frame.sizeInBytes();
        seen.insert(frame.cacheKey());
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A copy of exactly the input's length, so any read past it is caught.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const auto clip = SharedClip::fromClip(AviClip::parse(bytes, QStringLiteral("fuzz.avi")));
        if (keptBytes(*clip) > AviClip::MaxDecodedBytes)
            std::abort();
    } catch (const PlatformError &) {
    }
    return 0;
}

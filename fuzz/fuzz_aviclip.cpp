// Feeds arbitrary bytes to the AVI reader: it must refuse them with a
// PlatformError or read them, and never crash, hang or read out of bounds.
#include "platform/AviClip.h"
#include "platform/PlatformError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A copy of exactly the input's length, so any read past it is caught.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        AviClip::parse(bytes, QStringLiteral("fuzz.avi"));
    } catch (const PlatformError &) {
    }
    return 0;
}

// Feeds arbitrary bytes to the AVI reader and keeps the clip as the animation
// control does: it must be refused with a PlatformError or read, never crash,
// hang or read out of bounds, and what is kept stays within the budget. The
// same bytes read from a file, through the larger window a file is read
// through, give the same clip or the same refusal.
#include "platform/files/AviClip.h"
#include "platform/files/SharedClip.h"
#include "platform/runtime/PlatformError.h"

#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <variant>

#include <sys/mman.h>
#include <unistd.h>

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

// The clip, or the message it was refused with.
using Outcome = std::variant<AviClip, QString>;

template <typename Read>
Outcome outcomeOf(Read read)
{
    try {
        return read();
    } catch (const PlatformError &error) {
        return error.message();
    }
}

bool sameOutcome(const Outcome &fromMemory, const Outcome &fromFile)
{
    if (fromMemory.index() != fromFile.index())
        return false;
    if (const auto *message = std::get_if<QString>(&fromMemory))
        return *message == std::get<QString>(fromFile);
    const AviClip &a = std::get<AviClip>(fromMemory);
    const AviClip &b = std::get<AviClip>(fromFile);
    return a.frameSize == b.frameSize && a.microsecondsPerFrame == b.microsecondsPerFrame && a.frames == b.frames;
}

// The bytes as a file: an anonymous one, named through /proc.
std::optional<int> asFile(const QByteArray &bytes)
{
    const int fd = ::memfd_create("fuzz.avi", MFD_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    if (::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size()) {
        ::close(fd);
        return std::nullopt;
    }
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A copy of exactly the input's length, so any read past it is caught.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<int> file = asFile(bytes);
    if (!file)
        std::abort();
    const QString path = QStringLiteral("/proc/self/fd/%1").arg(*file);
    const Outcome fromMemory = outcomeOf([&] { return AviClip::parse(bytes, path); });
    const Outcome fromFile = outcomeOf([&] { return AviClip::read(path); });
    ::close(*file);
    if (!sameOutcome(fromMemory, fromFile))
        std::abort();
    if (const auto *clip = std::get_if<AviClip>(&fromMemory)) {
        if (keptBytes(*SharedClip::fromClip(*clip)) > AviClip::MaxDecodedBytes)
            std::abort();
    }
    return 0;
}

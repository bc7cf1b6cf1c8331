#include "platform/runtime/ResourceBitmap.h"

#include <QByteArray>
#include <QResource>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <zstd.h>
#if defined(Q_OS_UNIX)
#include <sys/mman.h>
#endif

namespace {

constexpr quint32 BiRgb = 0;
constexpr quint32 BiBitFields = 3;
constexpr quint32 BiAlphaBitFields = 6;

// The pixel format of a header's rows, or Format_Invalid for one not shown in place.
QImage::Format formatOf(const uchar *data, qint64 size, quint32 infoSize)
{
    const auto bits = qFromLittleEndian<quint16>(data + 28);
    const auto compression = qFromLittleEndian<quint32>(data + 30);
    if (bits == 24 && compression == BiRgb)
        return QImage::Format_BGR888;
    if (bits != 32)
        return QImage::Format_Invalid;
    if (compression == BiRgb)
        return QImage::Format_RGB32; // the writer sets the fourth byte to 255
    // The masks follow the 40-byte header, in it from version 4 on.
    const bool bitFields = compression == BiBitFields || compression == BiAlphaBitFields;
    if (!bitFields || infoSize < 56 || size < 14 + 56)
        return QImage::Format_Invalid;
    const bool argb = qFromLittleEndian<quint32>(data + 54) == 0x00FF0000u
                      && qFromLittleEndian<quint32>(data + 58) == 0x0000FF00u
                      && qFromLittleEndian<quint32>(data + 62) == 0x000000FFu
                      && qFromLittleEndian<quint32>(data + 66) == 0xFF000000u;
    return argb ? QImage::Format_ARGB32 : QImage::Format_Invalid;
}

// The picture over a bitmap file's bytes, which must outlive it; null for a
// bitmap not shown this way. Bytes of its own the picture may change in place
// (a device pixel ratio set copies nothing); the program's are read-only.
QImage over(const uchar *data, qint64 size, bool ownBytes, QImageCleanupFunction cleanup, void *cleanupInfo)
{
    constexpr qint64 headers = 14 + 40;
    if (!data || size < headers || data[0] != 'B' || data[1] != 'M')
        return {};
    const auto offset = qFromLittleEndian<quint32>(data + 10);
    const auto infoSize = qFromLittleEndian<quint32>(data + 14);
    const auto width = qFromLittleEndian<qint32>(data + 18);
    const auto height = qFromLittleEndian<qint32>(data + 22);
    const auto planes = qFromLittleEndian<quint16>(data + 26);
    constexpr qint32 largest = 32767;
    if (infoSize < 40 || planes != 1 || width <= 0 || width > largest || height >= 0 || height < -largest)
        return {};
    const QImage::Format format = formatOf(data, size, infoSize);
    if (format == QImage::Format_Invalid)
        return {};
    const qint64 rows = -qint64(height);
    const qint64 bytesPerPixel = format == QImage::Format_BGR888 ? 3 : 4;
    const qint64 stride = (qint64(width) * bytesPerPixel + 3) / 4 * 4;
    if (offset < 14 + infoSize || offset > size || stride * rows > size - offset)
        return {};
    const uchar *pixels = data + offset;
    if (reinterpret_cast<std::uintptr_t>(pixels) % 4 != 0) // a picture's rows must be aligned
        return {};
    if (ownBytes)
        return QImage(const_cast<uchar *>(pixels), width, int(rows), stride, format, cleanup, cleanupInfo);
    return QImage(pixels, width, int(rows), stride, format, cleanup, cleanupInfo);
}

void freeBytes(void *bytes)
{
    delete static_cast<QByteArray *>(bytes);
}

// Memory of an unpacked picture, mapped for it alone where the system allows:
// given back whole when the picture goes. From the heap, a freed picture
// would leave the allocator keeping blocks of its size in the heap from then
// on, where they stay resident.
struct PictureMemory
{
    void *bytes = nullptr;
    std::size_t size = 0;
};

PictureMemory *allocatePicture(std::size_t size)
{
#if defined(Q_OS_UNIX)
    void *bytes = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (bytes == MAP_FAILED)
        return nullptr;
#else
    void *bytes = std::malloc(size);
    if (bytes == nullptr)
        return nullptr;
#endif
    return new PictureMemory{bytes, size};
}

void freePicture(void *memory)
{
    auto *picture = static_cast<PictureMemory *>(memory);
#if defined(Q_OS_UNIX)
    munmap(picture->bytes, picture->size);
#else
    std::free(picture->bytes);
#endif
    delete picture;
}

// zstd's state for unpacking, made once for all pictures.
ZSTD_DCtx *decompressor()
{
    static const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), &ZSTD_freeDCtx);
    return context.get();
}

// A resource packed with zstd, as rcc packs the screens' pictures, unpacked
// into memory of the picture's own.
QImage unpacked(const QResource &resource)
{
    constexpr qint64 largest = qint64(256) * 1024 * 1024;
    const qint64 size = resource.uncompressedSize();
    if (size < 14 + 40 || size > largest || decompressor() == nullptr)
        return {};
    PictureMemory *memory = allocatePicture(std::size_t(size));
    if (memory == nullptr)
        return {};
    const std::size_t unpackedSize = ZSTD_decompressDCtx(decompressor(), memory->bytes, memory->size, resource.data(),
                                                         std::size_t(resource.size()));
    QImage picture;
    if (!ZSTD_isError(unpackedSize) && unpackedSize == memory->size)
        picture = over(static_cast<const uchar *>(memory->bytes), size, true, freePicture, memory);
    if (picture.isNull())
        freePicture(memory);
    return picture;
}

} // namespace

namespace ResourceBitmap {

QImage load(const QString &resourceName, const QLocale &locale)
{
    const QResource resource(resourceName, locale);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return over(resource.data(), resource.size(), false, nullptr, nullptr);
    if (resource.compressionAlgorithm() == QResource::ZstdCompression)
        return unpacked(resource);
    auto *bytes = new QByteArray(resource.uncompressedData());
    QImage picture = over(reinterpret_cast<const uchar *>(bytes->constData()), bytes->size(), true, freeBytes, bytes);
    if (picture.isNull())
        delete bytes;
    return picture;
}

} // namespace ResourceBitmap

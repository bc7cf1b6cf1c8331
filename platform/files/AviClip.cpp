#include "platform/files/AviClip.h"

#include "platform/files/ByteWindow.h"
#include "platform/files/RegularFile.h"
#include "platform/runtime/PlatformError.h"

#include <QCoreApplication>

#include <cstring>
#include <limits>
#include <optional>
#include <vector>

// Every size and offset read from the file is checked in 64-bit arithmetic
// against the bytes that are really there before it is used, so a forged or
// cut-off file ends in a PlatformError, never in a crash or a huge allocation.
// The file is read through a window: the headers and the frames' chunk heads
// first, and every check that can refuse the clip is made before a frame is
// kept, so a refused clip costs little more than its headers.
namespace {

constexpr qint64 MaxSide = 4096;
// Our clips decode to well under a megabyte. RLE8 lets a few bytes ask for a
// whole frame, so AviClip::MaxDecodedBytes alone limits the work a small
// forged file causes.
constexpr qint64 MaxFileBytes = qint64(256) * 1024 * 1024;
constexpr qint64 MaxFrames = 100000;
constexpr qint64 FrameOverheadBytes = 256; // what a repeated frame costs besides its pixels
constexpr int MaxListDepth = 8;
constexpr int MaxStreams = 100; // stream numbers are two decimal digits
constexpr quint32 BiRgb = 0;
constexpr quint32 BiRle8 = 1;
constexpr quint32 MaxPaletteSize = 256;
// A file is read ahead a few rows of a large frame at a time.
constexpr qint64 FileWindowBytes = 256 * 1024;
// Bytes in memory go through a small window, so the tests and the fuzzer
// make the window's moves that reading a large file makes.
constexpr qint64 MemoryWindowBytes = 8 * 1024;

constexpr quint32 fourcc(const char (&code)[5])
{
    return quint32(quint8(code[0])) | quint32(quint8(code[1])) << 8 | quint32(quint8(code[2])) << 16
           | quint32(quint8(code[3])) << 24;
}

[[noreturn]] void fail(const QString &fileName, const QString &reason)
{
    //: %1 is the file, %2 the reason, e.g. "die Datei ist keine AVI-Datei"
    const QString message = QCoreApplication::translate("AviClip",
                                                        "Die Animation \"%1\" kann nicht geöffnet werden: %2.");
    throw PlatformError(message.arg(fileName, reason));
}

QString describeFourcc(quint32 code)
{
    QString text;
    for (int i = 0; i < 4; ++i) {
        const char c = char((code >> (8 * i)) & 0xff);
        if (c < 0x20 || c > 0x7e)
            return QString::number(code);
        text.append(QLatin1Char(c));
    }
    return QStringLiteral("\"%1\"").arg(text);
}

struct Chunk
{
    quint32 id = 0;
    qint64 data = 0; // offset of the chunk's data
    qint64 size = 0; // size of the data, without the pad byte
};

struct VideoStream
{
    int number = -1;
    quint32 scale = 0;
    quint32 rate = 0;
    Chunk format;
};

struct FrameFormat
{
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    int bitCount = 0;
    quint32 compression = BiRgb;
    QList<QRgb> palette;
};

class ClipParser
{
    Q_DECLARE_TR_FUNCTIONS(AviClip)
public:
    ClipParser(ByteWindow &window, const QString &fileName)
        : m_window(window)
        , m_fileName(fileName)
    {
    }

    AviClip parse();

private:
    [[noreturn]] void fail(const QString &reason) const { ::fail(m_fileName, reason); }
    [[noreturn]] void failTruncated(quint32 chunkId) const
    {
        fail(tr("die Datei ist unvollständig (Abschnitt %1)").arg(describeFourcc(chunkId)));
    }

    // The length bytes at offset, valid until the next call.
    const uchar *take(qint64 offset, qint64 length) const
    {
        const uchar *bytes = m_window.bytes(offset, length);
        if (!bytes)
            fail(tr("die Datei ist unvollständig"));
        return bytes;
    }
    quint16 u16(qint64 offset) const
    {
        const uchar *p = take(offset, 2);
        return quint16(p[0] | p[1] << 8);
    }
    quint32 u32(qint64 offset) const
    {
        const uchar *p = take(offset, 4);
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    }
    qint32 i32(qint64 offset) const { return qint32(u32(offset)); }

    template <typename Visit>
    void forEachChunk(qint64 begin, qint64 end, Visit visit) const;
    bool isList(const Chunk &chunk, quint32 listType) const;
    void readHeaderList(const Chunk &hdrl);
    void readStreamList(const Chunk &strl, int streamNumber);
    void readMainHeader(const Chunk &avih);
    FrameFormat readFormat() const;
    int frameTime() const;
    void collectFrames(const Chunk &list, int depth, QList<Chunk> &frames) const;
    bool isFrameChunk(quint32 id) const;
    void checkDecodedSize(const QList<Chunk> &chunks, const FrameFormat &format) const;
    void checkFrames(const QList<Chunk> &chunks, const FrameFormat &format) const;
    void checkDibIndices(const Chunk &chunk, const FrameFormat &format) const;
    QList<QImage> decodeFrames(const QList<Chunk> &chunks, const FrameFormat &format) const;
    QImage decodeDib(const Chunk &chunk, const FrameFormat &format) const;
    void decodeRle8(const Chunk &chunk, const FrameFormat &format, std::vector<uchar> &indices) const;
    QImage imageFromIndices(const std::vector<uchar> &indices, const FrameFormat &format) const;
    uchar checkedIndex(uchar index, const FrameFormat &format) const;

    ByteWindow &m_window;
    QString m_fileName;
    bool m_haveMainHeader = false;
    quint32 m_microsecondsPerFrame = 0;
    quint32 m_totalFrames = 0;
    VideoStream m_video;
};

// Visits the chunks between begin and end one by one (a list is never
// copied, however many chunks a forged file holds); a chunk reaching past
// end means the file was cut off. A few stray bytes at the end are ignored.
template <typename Visit>
void ClipParser::forEachChunk(qint64 begin, qint64 end, Visit visit) const
{
    qint64 position = begin;
    while (end - position >= 8) {
        const Chunk chunk{u32(position), position + 8, qint64(u32(position + 4))};
        if (chunk.data + chunk.size > end)
            failTruncated(chunk.id);
        visit(chunk);
        position = chunk.data + chunk.size + (chunk.size & 1);
    }
}

bool ClipParser::isList(const Chunk &chunk, quint32 listType) const
{
    return chunk.id == fourcc("LIST") && chunk.size >= 4 && u32(chunk.data) == listType;
}

AviClip ClipParser::parse()
{
    if (m_window.size() < 12 || u32(0) != fourcc("RIFF") || u32(8) != fourcc("AVI "))
        fail(tr("die Datei ist keine AVI-Datei"));
    const qint64 riffEnd = 8 + qint64(u32(4));
    if (riffEnd < 12)
        fail(tr("die Datei ist keine AVI-Datei"));
    if (riffEnd > m_window.size())
        failTruncated(fourcc("RIFF"));

    bool haveMovie = false;
    Chunk movi;
    forEachChunk(12, riffEnd, [&](const Chunk &chunk) {
        if (isList(chunk, fourcc("hdrl"))) {
            readHeaderList(chunk);
        } else if (isList(chunk, fourcc("movi")) && !haveMovie) {
            movi = chunk;
            haveMovie = true;
        }
    });
    if (!m_haveMainHeader)
        fail(tr("der Kopf der Datei fehlt"));
    if (m_video.number < 0)
        fail(tr("die Datei enthält keinen Film"));
    if (m_totalFrames == 0 || !haveMovie)
        fail(tr("die Datei enthält keine Bilder"));

    const FrameFormat format = readFormat();
    AviClip clip;
    clip.frameSize = QSize(format.width, format.height);
    clip.microsecondsPerFrame = frameTime();

    QList<Chunk> frameChunks;
    collectFrames(movi, 0, frameChunks);
    if (frameChunks.isEmpty())
        fail(tr("die Datei enthält keine Bilder"));
    if (frameChunks.size() > MaxFrames)
        fail(tr("die Animation hat zu viele Bilder"));
    clip.frames = decodeFrames(frameChunks, format);
    return clip;
}

void ClipParser::readHeaderList(const Chunk &hdrl)
{
    int streamNumber = 0;
    forEachChunk(hdrl.data + 4, hdrl.data + hdrl.size, [&](const Chunk &chunk) {
        if (chunk.id == fourcc("avih"))
            readMainHeader(chunk);
        else if (isList(chunk, fourcc("strl")))
            readStreamList(chunk, streamNumber++);
    });
}

void ClipParser::readMainHeader(const Chunk &avih)
{
    if (avih.size < 40)
        failTruncated(avih.id);
    m_haveMainHeader = true;
    m_microsecondsPerFrame = u32(avih.data);
    m_totalFrames = u32(avih.data + 16);
}

// The first video stream is the clip; its number names its frame chunks.
void ClipParser::readStreamList(const Chunk &strl, int streamNumber)
{
    if (m_video.number >= 0 || streamNumber >= MaxStreams)
        return;
    bool isVideo = false;
    VideoStream stream;
    stream.number = streamNumber;
    bool haveFormat = false;
    forEachChunk(strl.data + 4, strl.data + strl.size, [&](const Chunk &chunk) {
        if (chunk.id == fourcc("strh")) {
            if (chunk.size < 36)
                failTruncated(chunk.id);
            isVideo = u32(chunk.data) == fourcc("vids");
            stream.scale = u32(chunk.data + 20);
            stream.rate = u32(chunk.data + 24);
        } else if (chunk.id == fourcc("strf") && !haveFormat) {
            stream.format = chunk;
            haveFormat = true;
        }
    });
    if (!isVideo)
        return;
    if (!haveFormat)
        fail(tr("das Bildformat fehlt"));
    m_video = stream;
}

FrameFormat ClipParser::readFormat() const
{
    const Chunk &strf = m_video.format;
    if (strf.size < 40)
        failTruncated(strf.id);
    const qint64 headerSize = u32(strf.data);
    if (headerSize < 40 || headerSize > strf.size)
        fail(tr("das Bildformat ist ungültig"));
    const qint64 width = i32(strf.data + 4);
    const qint64 height = i32(strf.data + 8);
    FrameFormat format;
    format.bitCount = u16(strf.data + 14);
    format.compression = u32(strf.data + 16);
    const quint32 coloursUsed = u32(strf.data + 32);

    if (format.compression != BiRgb && format.compression != BiRle8)
        fail(tr("die Kompression %1 wird nicht unterstützt").arg(describeFourcc(format.compression)));
    const bool depthSupported = format.compression == BiRle8
                                    ? format.bitCount == 8
                                    : (format.bitCount == 8 || format.bitCount == 24 || format.bitCount == 32);
    if (!depthSupported)
        fail(tr("die Farbtiefe von %1 Bit wird nicht unterstützt").arg(format.bitCount));
    if (width <= 0 || height == 0)
        fail(tr("die Bildgröße %1 × %2 ist ungültig").arg(width).arg(height));
    if (width > MaxSide || qAbs(height) > MaxSide)
        fail(tr("die Bildgröße %1 × %2 ist zu groß").arg(width).arg(qAbs(height)));
    if (height < 0 && format.compression == BiRle8)
        fail(tr("RLE8-Bilder müssen von unten nach oben gespeichert sein"));
    format.width = int(width);
    format.height = int(qAbs(height));
    format.bottomUp = height > 0;

    if (format.bitCount == 8) {
        if (coloursUsed > MaxPaletteSize)
            fail(tr("die Farbpalette hat mehr als %1 Einträge").arg(MaxPaletteSize));
        const qint64 available = (strf.size - headerSize) / 4;
        qint64 count = coloursUsed == 0 ? qint64(MaxPaletteSize) : qint64(coloursUsed);
        if (count > available) {
            if (coloursUsed != 0)
                fail(tr("die Farbpalette ist unvollständig"));
            count = available; // "all 256" but fewer stored: take what is there
        }
        if (count == 0)
            fail(tr("die Farbpalette fehlt"));
        for (qint64 i = 0; i < count; ++i) {
            const uchar *entry = take(strf.data + headerSize + 4 * i, 4);
            format.palette.append(qRgb(entry[2], entry[1], entry[0]));
        }
    }
    return format;
}

// The main header's frame time; without one, the stream's rate.
int ClipParser::frameTime() const
{
    qint64 microseconds = m_microsecondsPerFrame;
    if (microseconds == 0) {
        if (m_video.rate == 0 || m_video.scale == 0)
            fail(tr("die Bildrate fehlt"));
        microseconds = (qint64(m_video.scale) * 1000000 + m_video.rate / 2) / m_video.rate;
        microseconds = qMax<qint64>(microseconds, 1);
    }
    if (microseconds > std::numeric_limits<int>::max())
        fail(tr("die Bildrate ist ungültig"));
    return int(microseconds);
}

bool ClipParser::isFrameChunk(quint32 id) const
{
    const char tens = char('0' + m_video.number / 10);
    const char ones = char('0' + m_video.number % 10);
    const quint32 stream = quint32(quint8(tens)) | quint32(quint8(ones)) << 8;
    const quint32 kind = id >> 16;
    return (id & 0xffff) == stream && (kind == (fourcc("00db") >> 16) || kind == (fourcc("00dc") >> 16));
}

// Frames in the order of the movie list; other streams, padding and index
// chunks are passed over, 'rec ' lists are looked into.
void ClipParser::collectFrames(const Chunk &list, int depth, QList<Chunk> &frames) const
{
    if (depth > MaxListDepth)
        fail(tr("die Datei ist zu tief verschachtelt"));
    forEachChunk(list.data + 4, list.data + list.size, [&](const Chunk &chunk) {
        if (isList(chunk, fourcc("rec ")))
            collectFrames(chunk, depth + 1, frames);
        else if (isFrameChunk(chunk.id))
            frames.append(chunk);
        if (frames.size() > MaxFrames)
            fail(tr("die Animation hat zu viele Bilder"));
    });
}

// The whole decoded size is checked before anything is decoded.
void ClipParser::checkDecodedSize(const QList<Chunk> &chunks, const FrameFormat &format) const
{
    const qint64 frameBytes = qint64(format.width) * format.height * 4;
    qint64 decodedBytes = format.compression == BiRle8 ? qint64(format.width) * format.height : 0;
    for (const Chunk &chunk : chunks) {
        // An empty chunk repeats the frame before it and shares its pixels.
        decodedBytes += FrameOverheadBytes + (chunk.size == 0 ? 0 : frameBytes);
        if (decodedBytes > AviClip::MaxDecodedBytes)
            fail(tr("die Animation ist zu groß"));
    }
}

// Whatever in a frame can refuse the clip, found before any frame is kept:
// an empty first frame, a frame too short, a colour beyond the palette, an
// RLE8 frame that leaves the picture. Frames of 24 and 32 bits need only
// their size, which the chunk heads tell.
void ClipParser::checkFrames(const QList<Chunk> &chunks, const FrameFormat &format) const
{
    if (chunks.first().size == 0)
        fail(tr("das erste Bild ist leer"));
    const qint64 stride = (qint64(format.width) * format.bitCount + 31) / 32 * 4;
    std::vector<uchar> indices;
    if (format.compression == BiRle8)
        indices.assign(size_t(format.width) * size_t(format.height), 0);
    for (const Chunk &chunk : chunks) {
        if (chunk.size == 0)
            continue;
        if (format.compression == BiRle8) {
            decodeRle8(chunk, format, indices);
            continue;
        }
        if (chunk.size < stride * format.height)
            fail(tr("ein Bild ist unvollständig"));
        if (format.bitCount == 8)
            checkDibIndices(chunk, format);
    }
}

void ClipParser::checkDibIndices(const Chunk &chunk, const FrameFormat &format) const
{
    const qint64 stride = (qint64(format.width) * format.bitCount + 31) / 32 * 4;
    for (int row = 0; row < format.height; ++row) {
        const uchar *source = take(chunk.data + row * stride, format.width);
        for (int x = 0; x < format.width; ++x)
            checkedIndex(source[x], format);
    }
}

QList<QImage> ClipParser::decodeFrames(const QList<Chunk> &chunks, const FrameFormat &format) const
{
    checkDecodedSize(chunks, format);
    checkFrames(chunks, format);
    std::vector<uchar> indices; // RLE8 frames draw over the previous frame
    if (format.compression == BiRle8)
        indices.assign(size_t(format.width) * size_t(format.height), 0);
    QList<QImage> frames;
    for (const Chunk &chunk : chunks) {
        if (chunk.size == 0) {
            // A dropped frame: the one before it stays on show.
            if (frames.isEmpty())
                fail(tr("das erste Bild ist leer"));
            frames.append(frames.last());
        } else if (format.compression == BiRle8) {
            decodeRle8(chunk, format, indices);
            frames.append(imageFromIndices(indices, format));
        } else {
            frames.append(decodeDib(chunk, format));
        }
    }
    return frames;
}

uchar ClipParser::checkedIndex(uchar index, const FrameFormat &format) const
{
    if (index >= format.palette.size())
        fail(tr("ein Bild verwendet die Farbe %1, die Farbpalette hat aber nur %2 Einträge")
                 .arg(index)
                 .arg(format.palette.size()));
    return index;
}

QImage ClipParser::decodeDib(const Chunk &chunk, const FrameFormat &format) const
{
    const qint64 stride = (qint64(format.width) * format.bitCount + 31) / 32 * 4;
    if (chunk.size < stride * format.height)
        fail(tr("ein Bild ist unvollständig"));
    QImage image(format.width, format.height, QImage::Format_RGB32);
    if (image.isNull())
        fail(tr("die Animation ist zu groß"));
    for (int row = 0; row < format.height; ++row) {
        const uchar *source = take(chunk.data + row * stride, stride);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(format.bottomUp ? format.height - 1 - row : row));
        for (int x = 0; x < format.width; ++x) {
            switch (format.bitCount) {
            case 8:
                line[x] = format.palette[checkedIndex(source[x], format)];
                break;
            case 24:
                line[x] = qRgb(source[3 * x + 2], source[3 * x + 1], source[3 * x]);
                break;
            default:
                line[x] = qRgb(source[4 * x + 2], source[4 * x + 1], source[4 * x]);
                break;
            }
        }
    }
    return image;
}

// RLE8: (n, i) draws n pixels of colour i; (0, 0) ends a line, (0, 1) the
// bitmap, (0, 2, dx, dy) moves on and leaves the pixels passed over as they
// were; (0, n >= 3) is followed by n indices, padded to an even count.
// Rows count from the bottom.
void ClipParser::decodeRle8(const Chunk &chunk, const FrameFormat &format, std::vector<uchar> &indices) const
{
    const qint64 data = chunk.data;
    const qint64 size = chunk.size;
    const qint64 width = format.width;
    const qint64 height = format.height;
    const auto overflow = [this] { fail(tr("ein RLE8-Bild reicht über den Bildrand hinaus")); };
    const auto truncated = [this] { fail(tr("ein RLE8-Bild ist unvollständig")); };
    qint64 x = 0;
    qint64 y = 0;
    qint64 i = 0;
    while (i + 1 < size) {
        const uchar *pair = take(data + i, 2);
        const uchar first = pair[0];
        const uchar second = pair[1];
        i += 2;
        if (first > 0) {
            if (y >= height || x + first > width)
                overflow();
            std::memset(&indices[size_t(y * width + x)], checkedIndex(second, format), first);
            x += first;
        } else if (second == 0) {
            x = 0;
            ++y;
        } else if (second == 1) {
            return;
        } else if (second == 2) {
            if (i + 2 > size)
                truncated();
            const uchar *move = take(data + i, 2);
            x += move[0];
            y += move[1];
            i += 2;
        } else {
            if (i + second > size)
                truncated();
            if (y >= height || x + second > width)
                overflow();
            const uchar *run = take(data + i, second);
            for (int k = 0; k < second; ++k)
                indices[size_t(y * width + x + k)] = checkedIndex(run[k], format);
            x += second;
            i += second + (second & 1);
        }
    }
}

QImage ClipParser::imageFromIndices(const std::vector<uchar> &indices, const FrameFormat &format) const
{
    QImage image(format.width, format.height, QImage::Format_RGB32);
    if (image.isNull())
        fail(tr("die Animation ist zu groß"));
    for (int row = 0; row < format.height; ++row) {
        const uchar *source = &indices[size_t(row) * size_t(format.width)];
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(format.height - 1 - row));
        for (int x = 0; x < format.width; ++x)
            line[x] = format.palette[source[x]];
    }
    return image;
}

} // namespace

QRgb AviClip::backgroundColour() const
{
    return frames.isEmpty() || frames.first().isNull() ? 0 : frames.first().pixel(0, 0);
}

AviClip AviClip::read(const QString &fileName)
{
    RegularFile::Problem problem{};
    qint64 size = 0;
    const RegularFile::Descriptor file = RegularFile::openToRead(fileName, MaxFileBytes, size, problem);
    // A directory or pipe at the path is reported as no file there.
    if (!file.isOpen())
        fail(fileName,
             RegularFile::reason(problem == RegularFile::Problem::NotAFile ? RegularFile::Problem::Missing : problem));
    ByteWindow window(file.fd(), size, FileWindowBytes);
    return ClipParser(window, fileName).parse();
}

AviClip AviClip::parse(const QByteArray &bytes, const QString &nameForErrors)
{
    ByteWindow window(bytes, MemoryWindowBytes);
    return ClipParser(window, nameForErrors).parse();
}

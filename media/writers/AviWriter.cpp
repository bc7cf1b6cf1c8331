/*
 * Turns a list of images into the bytes of an AVI file held in memory. writeAvi() checks the
 * input, brings the frames to one pixel format and has encodeFrames() make the data of every frame
 * first, because the headers written ahead of that data need the frame count, the largest frame
 * and the palette. ByteSink then collects the file: a chunk is opened with an empty size that is
 * filled in when it is closed, so nested chunks must be closed from the inside out. Bad input
 * gives an empty array.
 */
#include "media/writers/AviWriter.h"

#include <QHash>
#include <QtEndian>

#include <cstdint>
#include <numeric>

// Layout written (all little-endian, every chunk padded to an even size):
//   RIFF 'AVI '
//     LIST 'hdrl'
//       avih                       main header
//       LIST 'strl'
//         strh                     'vids' stream header
//         strf                     BITMAPINFOHEADER (+ palette for 8 bits)
//     LIST 'movi'
//       00db / 00dc ...            one chunk per frame
//     idx1                         one entry per frame
namespace {

constexpr quint32 BiRgb = 0;
constexpr quint32 BiRle8 = 1;
constexpr quint32 AvifHasIndex = 0x10;
constexpr quint32 AviifKeyFrame = 0x10;
constexpr int MaxPaletteSize = 256;

// The growing file. Numbers are split into bytes by shifting, low byte first, so the result
// doesn't depend on the machine's byte order. beginChunk() and beginList() hand out a position
// that the caller must give back to endChunk() exactly once; positions stay valid while the buffer
// grows because they are offsets, not pointers.
class ByteSink
{
public:
    void u8(quint8 value) { m_bytes.append(char(value)); }
    void u16(quint16 value)
    {
        u8(quint8(value));
        u8(quint8(value >> 8));
    }
    void u32(quint32 value)
    {
        u16(quint16(value));
        u16(quint16(value >> 16));
    }
    // The array type admits only literals of four characters; their closing zero is not written.
    void fourcc(const char (&code)[5]) { m_bytes.append(code, 4); }
    void bytes(const QByteArray &data) { m_bytes.append(data); }

    // Starts a chunk and returns where its size goes.
    qsizetype beginChunk(const char (&code)[5])
    {
        fourcc(code);
        const qsizetype sizePosition = m_bytes.size();
        // Holds the place of the size until endChunk() knows it.
        u32(0);
        return sizePosition;
    }
    qsizetype beginList(const char (&listType)[5])
    {
        // The type code follows the size field and so counts as part of the list's content.
        const qsizetype sizePosition = beginChunk("LIST");
        fourcc(listType);
        return sizePosition;
    }
    void endChunk(qsizetype sizePosition)
    {
        // The 4 is the size field itself, which isn't counted, nor is the code before it. A chunk
        // begun at 100 has its size at 104 and its data from 108; closed at 111 it gets size 3 and
        // a padding byte that brings the file to 112.
        const quint32 size = quint32(m_bytes.size() - sizePosition - 4);
        qToLittleEndian(size, m_bytes.data() + sizePosition);
        // Written after the size is taken, so the padding isn't counted in this chunk, but the
        // enclosing chunk, closed later, does count it.
        if (size % 2 != 0)
            u8(0);
    }

    qsizetype size() const { return m_bytes.size(); }
    // Moves the buffer out, so this has to be the last call on the sink.
    QByteArray take() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};

// What encodeFrames() hands to the header writers. The defaults describe uncompressed 24 bits; the
// palette stays empty for true colour, and frames keep the order of the input.
struct EncodedFrames
{
    quint16 bitCount = 24;
    quint32 compression = BiRgb;
    QList<QRgb> palette;
    QList<QByteArray> frames;
};

int dibStride(int width, int bitCount)
{
    // Rounds a row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, 16 bytes.
    return (width * bitCount + 31) / 32 * 4;
}

// Palette of the frames' colours in order of first appearance (top-left
// first), so the same frames always give the same palette.
bool collectPalette(const QList<QImage> &frames, QList<QRgb> &palette, QHash<QRgb, quint8> &indexOf)
{
    for (const QImage &frame : frames) {
        for (int y = 0; y < frame.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < frame.width(); ++x) {
                // The top byte is forced to opaque so that equal colours give equal keys;
                // indexedRow() must do the same or its lookups miss.
                const QRgb colour = line[x] | 0xff000000u;
                if (indexOf.contains(colour))
                    continue;
                // Checked before a new colour is added, so the indices stay within 0 to 255 and
                // fit a byte. The 257th colour ends the search with false and leaves both
                // containers partly filled.
                if (palette.size() == MaxPaletteSize)
                    return false;
                // The index is the palette's size before the append, which keeps map and palette
                // in step.
                indexOf.insert(colour, quint8(palette.size()));
                palette.append(colour);
            }
        }
    }
    return true;
}

QByteArray indexedRow(const QImage &frame, int y, const QHash<QRgb, quint8> &indexOf)
{
    // One byte per pixel without row padding, as rle8Row() needs it; dib8() adds the padding
    // itself. A colour missing from indexOf would silently become index 0, so the map must have
    // been collected from these same frames.
    QByteArray row(frame.width(), '\0');
    const auto *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
    for (int x = 0; x < frame.width(); ++x)
        row[x] = char(indexOf.value(line[x] | 0xff000000u));
    return row;
}

QByteArray dib8(const QImage &frame, const QHash<QRgb, quint8> &indexOf)
{
    const int stride = dibStride(frame.width(), 8);
    QByteArray data;
    data.reserve(qsizetype(stride) * frame.height());
    // Rows go out from the bottom up, matching the positive height in the stream format.
    for (int y = frame.height() - 1; y >= 0; --y) {
        QByteArray row = indexedRow(frame, y, indexOf);
        row.resize(stride, '\0');
        data.append(row);
    }
    return data;
}

QByteArray dibTrueColour(const QImage &frame, int bitCount)
{
    const int stride = dibStride(frame.width(), bitCount);
    QByteArray data;
    data.reserve(qsizetype(stride) * frame.height());
    for (int y = frame.height() - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        QByteArray row;
        row.reserve(stride);
        for (int x = 0; x < frame.width(); ++x) {
            // The bytes of a pixel are stored as blue, green, red.
            row.append(char(qBlue(line[x])));
            row.append(char(qGreen(line[x])));
            row.append(char(qRed(line[x])));
            if (bitCount == 32)
                row.append(char(0));
        }
        // Fills 24-bit rows up to the stride; rows of 32 bits already have that length.
        row.resize(stride, '\0');
        data.append(row);
    }
    return data;
}

int runLength(const QByteArray &row, int start)
{
    // Expects start to lie within the row. The limit of 255 is the largest count one byte holds; a
    // longer run is continued as a new one by the caller.
    int length = 1;
    while (start + length < row.size() && length < 255 && row[start + length] == row[start])
        ++length;
    return length;
}

// One row of RLE8: runs of three or more in encoded mode, the pixels between
// in absolute mode (which needs at least three; shorter stretches are written
// as encoded runs of one or two).
void rle8Row(const QByteArray &row, QByteArray &out)
{
    // For example, the row 7 7 7 7 1 2 3 becomes 04 07 for the run, then 00 03 01 02 03 00:
    // escape, count, three pixels and a padding byte.
    int x = 0;
    while (x < row.size()) {
        const int run = runLength(row, x);
        if (run >= 3) {
            out.append(char(run));
            out.append(row[x]);
            x += run;
            continue;
        }
        // Gathers pixels until a run of three or more begins, the count is full or the row ends.
        // The run at x is shorter than three here, so end moves by at least one and the outer loop
        // advances.
        int end = x;
        while (end < row.size() && end - x < 255 && runLength(row, end) < 3)
            ++end;
        const int literal = end - x;
        // After a zero byte the values 0, 1 and 2 mean end of line, end of bitmap and a jump, so a
        // count below three can't be written in this mode.
        if (literal >= 3) {
            out.append(char(0));
            out.append(char(literal));
            out.append(row.mid(x, literal));
            // Absolute stretches must fill whole 16-bit words; the padding isn't part of the
            // count.
            if (literal % 2 != 0)
                out.append(char(0));
        } else {
            for (int i = x; i < end; ++i) {
                out.append(char(1));
                out.append(row[i]);
            }
        }
        x = end;
    }
}

QByteArray rle8(const QImage &frame, const QHash<QRgb, quint8> &indexOf)
{
    QByteArray data;
    // The end markers separate the rows, so no stride padding is needed; the order is bottom-up as
    // in the uncompressed forms.
    for (int y = frame.height() - 1; y >= 0; --y) {
        rle8Row(indexedRow(frame, y, indexOf), data);
        data.append(char(0));
        data.append(char(y == 0 ? 1 : 0)); // end of bitmap after the top row, else end of line
    }
    return data;
}

bool encodeFrames(const QList<QImage> &frames, AviEncoding encoding, EncodedFrames &encoded)
{
    QHash<QRgb, quint8> indexOf;
    switch (encoding) {
    case AviEncoding::Dib8:
    case AviEncoding::Rle8:
        // One palette serves the whole clip, as the file has a single stream format, so the limit
        // of 256 colours applies to all frames together. Exceeding it is the only way this
        // function fails.
        if (!collectPalette(frames, encoded.palette, indexOf))
            return false;
        encoded.bitCount = 8;
        encoded.compression = encoding == AviEncoding::Rle8 ? BiRle8 : BiRgb;
        break;
    case AviEncoding::Dib24:
        encoded.bitCount = 24;
        break;
    case AviEncoding::Dib32:
        encoded.bitCount = 32;
        break;
    }
    for (const QImage &frame : frames) {
        switch (encoding) {
        case AviEncoding::Dib8:
            encoded.frames.append(dib8(frame, indexOf));
            break;
        case AviEncoding::Rle8:
            encoded.frames.append(rle8(frame, indexOf));
            break;
        case AviEncoding::Dib24:
        case AviEncoding::Dib32:
            encoded.frames.append(dibTrueColour(frame, encoded.bitCount));
            break;
        }
    }
    return true;
}

quint32 largestFrame(const EncodedFrames &encoded)
{
    // Used as the suggested buffer size in both headers, and as the image size for RLE8, whose
    // frames differ in length.
    qsizetype largest = 0;
    for (const QByteArray &frame : encoded.frames)
        largest = qMax(largest, frame.size());
    return quint32(largest);
}

void writeMainHeader(ByteSink &out, const EncodedFrames &encoded, QSize size, int microsecondsPerFrame)
{
    const qsizetype avih = out.beginChunk("avih");
    // Computed in 64 bits because the product soon exceeds 32: 36000 bytes every 40000
    // microseconds give 36000000000 / 40000 = 900000 per second. writeAvi() has already ruled out
    // a zero divisor.
    const quint64 bytesPerSecond = quint64(largestFrame(encoded)) * 1000000u / quint64(microsecondsPerFrame);
    out.u32(quint32(microsecondsPerFrame));
    out.u32(quint32(qMin<quint64>(bytesPerSecond, 0xffffffffu)));
    out.u32(0); // padding granularity
    out.u32(AvifHasIndex);
    out.u32(quint32(encoded.frames.size()));
    out.u32(0); // initial frames
    out.u32(1); // streams
    out.u32(largestFrame(encoded));
    out.u32(quint32(size.width()));
    out.u32(quint32(size.height()));
    for (int i = 0; i < 4; ++i)
        out.u32(0);
    out.endChunk(avih);
}

void writeStreamHeader(ByteSink &out, const EncodedFrames &encoded, QSize size, int microsecondsPerFrame)
{
    // Frame rate as the exact fraction rate/scale = 1000000/microsecondsPerFrame.
    const int common = std::gcd(microsecondsPerFrame, 1000000);
    const qsizetype strh = out.beginChunk("strh");
    out.fourcc("vids");
    if (encoded.compression == BiRle8)
        out.fourcc("mrle");
    else
        out.fourcc("DIB ");
    out.u32(0);                                      // flags
    out.u16(0);                                      // priority
    out.u16(0);                                      // language
    out.u32(0);                                      // initial frames
    out.u32(quint32(microsecondsPerFrame / common)); // scale
    out.u32(quint32(1000000 / common));              // rate
    out.u32(0);                                      // start
    out.u32(quint32(encoded.frames.size()));         // length in frames
    out.u32(largestFrame(encoded));
    out.u32(0xffffffffu); // quality: default
    out.u32(0);           // sample size: varies
    // The frame rectangle: left, top, right, bottom. Its fields have 16 bits, hence the size limit
    // in writeAvi().
    out.u16(0);
    out.u16(0);
    out.u16(quint16(size.width()));
    out.u16(quint16(size.height()));
    out.endChunk(strh);
}

void writeStreamFormat(ByteSink &out, const EncodedFrames &encoded, QSize size)
{
    const qsizetype strf = out.beginChunk("strf");
    out.u32(40);
    out.u32(quint32(size.width()));
    out.u32(quint32(size.height())); // positive: rows bottom-up
    out.u16(1);
    out.u16(encoded.bitCount);
    out.u32(encoded.compression);
    // Uncompressed frames have one fixed size, stride times height; for RLE8 the largest frame
    // stands in.
    out.u32(encoded.compression == BiRgb ? quint32(dibStride(size.width(), encoded.bitCount)) * quint32(size.height())
                                         : largestFrame(encoded));
    out.u32(0);
    out.u32(0);
    // Number of palette entries that follow, 0 for true colour.
    out.u32(quint32(encoded.palette.size()));
    out.u32(0);
    for (QRgb colour : encoded.palette) {
        out.u8(quint8(qBlue(colour)));
        out.u8(quint8(qGreen(colour)));
        out.u8(quint8(qRed(colour)));
        out.u8(0);
    }
    out.endChunk(strf);
}

} // namespace

QByteArray writeAvi(const QList<QImage> &frames, int microsecondsPerFrame, AviEncoding encoding)
{
    // The frame time is used as a divisor further on, so zero has to be turned away here.
    if (frames.isEmpty() || microsecondsPerFrame <= 0)
        return {};
    const QSize size = frames.first().size();
    if (size.isEmpty() || size.width() > 0xffff || size.height() > 0xffff)
        return {};
    QList<QImage> rgbFrames;
    for (const QImage &frame : frames) {
        // The headers state one size for the whole stream, so a single differing frame rejects the
        // clip.
        if (frame.size() != size)
            return {};
        // The encoders read scan lines as QRgb values, which needs this 32-bit format.
        rgbFrames.append(frame.convertToFormat(QImage::Format_RGB32));
    }
    EncodedFrames encoded;
    if (!encodeFrames(rgbFrames, encoding, encoded))
        return {};

    ByteSink out;
    const qsizetype riff = out.beginChunk("RIFF");
    out.fourcc("AVI ");

    const qsizetype hdrl = out.beginList("hdrl");
    writeMainHeader(out, encoded, size, microsecondsPerFrame);
    const qsizetype strl = out.beginList("strl");
    writeStreamHeader(out, encoded, size, microsecondsPerFrame);
    writeStreamFormat(out, encoded, size);
    out.endChunk(strl);
    out.endChunk(hdrl);

    // Kept as a reference to the array, not a pointer, because fourcc() and beginChunk() accept
    // only the array type.
    const char(&frameCode)[5] = encoded.compression == BiRle8 ? "00dc" : "00db";
    const qsizetype movi = out.beginList("movi");
    const qsizetype moviStart = movi + 4; // index offsets count from the 'movi' type
    QList<quint32> offsets;
    for (const QByteArray &frame : encoded.frames) {
        // Taken before the chunk begins, so it points at the frame's code. The first frame gets 4,
        // the length of the 'movi' code before it.
        offsets.append(quint32(out.size() - moviStart));
        const qsizetype chunk = out.beginChunk(frameCode);
        out.bytes(frame);
        out.endChunk(chunk);
    }
    out.endChunk(movi);

    // The index follows the closed 'movi' list but still lies inside the RIFF chunk, which is
    // therefore closed last.
    const qsizetype idx1 = out.beginChunk("idx1");
    for (qsizetype i = 0; i < encoded.frames.size(); ++i) {
        out.fourcc(frameCode);
        out.u32(AviifKeyFrame);
        out.u32(offsets[i]);
        // The length of the data alone, without the chunk's header and padding byte.
        out.u32(quint32(encoded.frames[i].size()));
    }
    out.endChunk(idx1);

    out.endChunk(riff);
    return out.take();
}

/*
 * Collects one picture of an RTF document and works out how it is decoded and how large it is
 * shown. Control words set the kind and the measures, while the data arrives in pieces, as
 * hexadecimal digits or raw bytes, and is bounded by largestData. From the collected data, probe
 * reads the size without decoding the pixels, and decodingWork estimates the cost for a given
 * size. decode turns data into an image no wider than widestKept, and shownSize combines the
 * file's measures with the decoded size.
 */
#include "platform/files/RtfPicture.h"

#include "platform/files/RtfTokenizer.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <array>

namespace {

constexpr double twipsPerPixel = 15.0;
constexpr int largestTwips = 31680; // 22 inches
constexpr int largestScale = 1000;  // percent

// One side: the goal in twips, else the size in pixels, else the decoded
// size; then scaled.
double shownLength(int goalTwips, int pixels, int decoded, int scale)
{
    // A goal of 1440 twips is 96 pixels, and a scale of 50 makes that 48. The limit of 31680 twips
    // (2112 pixels) applies before scaling, and a scale of zero or less counts as 100 percent.
    double length = decoded;
    if (goalTwips > 0)
        length = std::min(goalTwips, largestTwips) / twipsPerPixel;
    else if (pixels > 0)
        length = std::min(double(pixels), largestTwips / twipsPerPixel);
    const int percent = scale > 0 ? std::min(scale, largestScale) : 100;
    return std::max(1.0, length * percent / 100.0);
}

} // namespace

void RtfPicture::onWord(RtfWord word, int value)
{
    switch (word) {
    case RtfWord::PngBlip:
        setKind(Kind::Png);
        break;
    case RtfWord::JpegBlip:
        setKind(Kind::Jpeg);
        break;
    case RtfWord::EmfBlip:
        setKind(Kind::Emf);
        break;
    case RtfWord::WindowsMetafile:
        setKind(Kind::Wmf);
        break;
    case RtfWord::MacPicture:
        setKind(Kind::Pict);
        break;
    case RtfWord::Bitmap:
        setKind(Kind::Bitmap);
        break;
    case RtfWord::OtherBlip:
        setKind(Kind::Other);
        break;
    case RtfWord::PictureWidth:
        m_pixelWidth = value;
        break;
    case RtfWord::PictureHeight:
        m_pixelHeight = value;
        break;
    case RtfWord::PictureGoalWidth:
        m_goalWidth = value;
        break;
    case RtfWord::PictureGoalHeight:
        m_goalHeight = value;
        break;
    case RtfWord::PictureScaleX:
        m_scaleX = value;
        break;
    case RtfWord::PictureScaleY:
        m_scaleY = value;
        break;
    default:
        break;
    }
}

// The last kind named wins; data collected before a kind that is not shown is dropped.
void RtfPicture::setKind(Kind kind)
{
    m_kind = kind;
    if (!isShown())
        m_data.clear();
}

void RtfPicture::keep(char byte)
{
    // The byte that would go past the limit discards everything collected, rather than leaving a
    // picture cut off at the end.
    if (m_data.size() >= largestData) {
        m_tooLarge = true;
        m_data = QByteArray();
        return;
    }
    m_data.append(byte);
}

// A byte's two digits may come in different calls: m_highNibble holds the first one until the
// second arrives, and is negative when none is waiting.
void RtfPicture::appendHexDigits(std::string_view bytes)
{
    if (!isShown())
        return;
    // The values of the digits, 16 for other bytes (line ends, blanks).
    static const std::array<unsigned char, 256> values = [] {
        std::array<unsigned char, 256> table{};
        for (int c = 0; c < 256; ++c) {
            const int value = rtfHexDigit(char(c));
            table[std::size_t(c)] = static_cast<unsigned char>(value < 0 ? 16 : value);
        }
        return table;
    }();
    const qsizetype room = largestData - m_data.size();
    // Half the digits plus one leaves space for a byte begun in the previous call: 3 digits after
    // a waiting one make 2 bytes, and 3 / 2 + 1 is 2. The other bound, one byte more than there is
    // room for, keeps the buffer small and still lets an overflow be noticed.
    QByteArray decoded(std::min<qsizetype>(qsizetype(bytes.size()) / 2 + 1, room + 1), Qt::Uninitialized);
    qsizetype filled = 0;
    for (const char c : bytes) {
        // The cast matters where char is signed: a byte above 127 would otherwise give a negative
        // index.
        const unsigned char value = values[static_cast<unsigned char>(c)];
        if (value > 15)
            continue;
        if (m_highNibble < 0) {
            m_highNibble = value;
            continue;
        }
        if (filled == decoded.size()) { // beyond largestData
            m_tooLarge = true;
            m_data = QByteArray();
            return;
        }
        // The digits 4 and 1 give 4 * 16 + 1 = 65.
        decoded[filled++] = char(m_highNibble * 16 + value);
        m_highNibble = -1;
    }
    if (m_data.size() + filled > largestData) {
        m_tooLarge = true;
        m_data = QByteArray();
        return;
    }
    m_data.append(decoded.constData(), filled);
}

void RtfPicture::appendBinary(std::string_view bytes)
{
    for (const char c : bytes) {
        if (!isShown())
            return;
        keep(c);
    }
}

QString RtfPicture::kindName() const
{
    switch (m_kind) {
    case Kind::Png:
        return QStringLiteral("PNG");
    case Kind::Jpeg:
        return QStringLiteral("JPEG");
    case Kind::Emf:
        return QStringLiteral("EMF");
    case Kind::Wmf:
        return QStringLiteral("WMF");
    case Kind::Pict:
        return QStringLiteral("PICT");
    case Kind::Bitmap:
        return QStringLiteral("DIB");
    case Kind::Other:
    case Kind::Unknown:
        break;
    }
    return QStringLiteral("?");
}

// An invalid size, such as probe returns for a picture it rejects, costs nothing.
qint64 RtfPicture::decodingWork(QSize size) const
{
    if (!size.isValid())
        return 0;
    const qint64 pixels = qint64(size.width()) * size.height();
    if (m_kind != Kind::Jpeg)
        return pixels;
    // libjpeg decodes at 1/2, 1/4 or 1/8 of the size, the smallest still as
    // wide as the width kept; reading the data costs as much as a pixel a byte.
    int scale = 1;
    // If widestKept were 1000, a picture 4000 wide would stop at scale 4, as 4000 / 8 is below
    // 1000, and count a sixteenth of its pixels. One no wider than widestKept stays at scale 1.
    while (scale < 8 && size.width() / (scale * 2) >= std::min(widestKept, size.width()))
        scale *= 2;
    return pixels / (qint64(scale) * scale) + m_data.size();
}

namespace {

qint64 largestPixelsOf(const QByteArray &format)
{
    return format == "jpeg" ? RtfPicture::largestJpegPixels : RtfPicture::largestPixels;
}

} // namespace

QSize RtfPicture::probe() const
{
    if (!isShown() || m_data.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(m_data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatName());
    const QSize size = reader.size();
    // The product is taken in 64 bits, since a header may name sides whose product overflows an
    // int.
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > largestPixelsOf(formatName()))
        return {};
    return size;
}

// Only the decoder of the kind the file names reads the data, and only
// after its header gave a size within the limits.
QImage RtfPicture::decode(const QByteArray &data, const QByteArray &format)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    // Repeats the test of probe, because this method sees only the data passed in and cannot know
    // whether it was probed.
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > largestPixelsOf(format))
        return {};
    // The limit is in megabytes, at four bytes a pixel; the added one makes up for the division
    // rounding down.
    reader.setAllocationLimit(int(largestPixels * 4 / (1024 * 1024)) + 1);
    // Keeps the proportions; a very wide, flat picture would round down to height 0, hence at
    // least 1.
    if (size.width() > widestKept)
        reader.setScaledSize(QSize(widestKept, std::max(1, int(qint64(size.height()) * widestKept / size.width()))));
    return reader.read();
}

QSizeF RtfPicture::shownSize(QSize decoded) const
{
    const bool metafile = m_kind == Kind::Wmf || m_kind == Kind::Emf;
    const auto pixels = [metafile](int value) {
        // Metafiles give their size in hundredths of a millimetre: 2540 of them are an inch, so 96
        // pixels.
        return metafile ? int(std::min<qint64>(qRound(value * 96.0 / 2540.0), largestTwips)) : value;
    };
    const int width = pixels(m_pixelWidth);
    const int height = pixels(m_pixelHeight);
    // Without a width from the goal, the file or the decoder there is no size to show. A missing
    // height does not lead here: shownLength makes it one pixel.
    if (m_goalWidth <= 0 && width <= 0 && decoded.width() <= 0)
        return {};
    return {shownLength(m_goalWidth, width, std::max(decoded.width(), 0), m_scaleX),
            shownLength(m_goalHeight, height, std::max(decoded.height(), 0), m_scaleY)};
}

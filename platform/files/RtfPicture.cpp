#include "platform/files/RtfPicture.h"

#include "platform/files/RtfTokenizer.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace {

constexpr double twipsPerPixel = 15.0;
constexpr int largestTwips = 31680; // 22 inches
constexpr int largestScale = 1000;  // percent

// One side: the goal in twips, else the size in pixels, else the decoded
// size; then scaled.
double shownLength(int goalTwips, int pixels, int decoded, int scale)
{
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

void RtfPicture::setKind(Kind kind)
{
    m_kind = kind;
    if (!isShown())
        m_data.clear();
}

void RtfPicture::appendHexDigit(unsigned char byte)
{
    if (!isShown())
        return;
    const int value = rtfHexDigit(char(byte));
    if (value < 0)
        return;
    if (m_highNibble < 0) {
        m_highNibble = value;
        return;
    }
    m_data.append(char(m_highNibble * 16 + value));
    m_highNibble = -1;
}

void RtfPicture::appendBinary(std::string_view bytes)
{
    if (isShown())
        m_data.append(bytes.data(), qsizetype(bytes.size()));
}

// Only the decoder of the kind the file names reads the data, and only
// after its header gave a size within the limits.
QImage RtfPicture::decode(qint64 pixelsLeft, QSize &size) const
{
    size = QSize();
    if (!isShown() || m_data.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(m_data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, m_kind == Kind::Png ? "png" : "jpeg");
    size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {};
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > largestPixels || pixels > pixelsLeft)
        return {};
    reader.setAllocationLimit(int(largestPixels * 4 / (1024 * 1024)) + 1);
    if (size.width() > widestKept)
        reader.setScaledSize(QSize(widestKept, std::max(1, int(qint64(size.height()) * widestKept / size.width()))));
    return reader.read();
}

QSizeF RtfPicture::shownSize(QSize decoded) const
{
    return {shownLength(m_goalWidth, m_pixelWidth, decoded.width(), m_scaleX),
            shownLength(m_goalHeight, m_pixelHeight, decoded.height(), m_scaleY)};
}

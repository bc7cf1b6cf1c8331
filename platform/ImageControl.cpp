#include "platform/ImageControl.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QResource>
#include <QtEndian>

#include <cstdint>
#include <optional>

namespace {

// A top-down 24-bit bitmap stored uncompressed among the program's resources,
// as a picture over the program's own memory: nothing decoded, nothing copied.
// Anything else gives a null picture, and the caller decodes the file.
QImage bitmapInPlace(const QString &fileName)
{
    const QResource resource(fileName);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const uchar *data = resource.data();
    const qint64 size = resource.size();
    constexpr qint64 headers = 14 + 40;
    if (!data || size < headers || data[0] != 'B' || data[1] != 'M')
        return {};
    const auto offset = qFromLittleEndian<quint32>(data + 10);
    const auto infoSize = qFromLittleEndian<quint32>(data + 14);
    const auto width = qFromLittleEndian<qint32>(data + 18);
    const auto height = qFromLittleEndian<qint32>(data + 22);
    const auto planes = qFromLittleEndian<quint16>(data + 26);
    const auto bits = qFromLittleEndian<quint16>(data + 28);
    const auto compression = qFromLittleEndian<quint32>(data + 30);
    constexpr qint32 largest = 32767;
    if (infoSize < 40 || planes != 1 || bits != 24 || compression != 0 || width <= 0 || width > largest
        || height >= 0 || height < -largest)
        return {};
    const qint64 rows = -qint64(height);
    const qint64 stride = (qint64(width) * 3 + 3) / 4 * 4;
    if (offset < headers || offset > size || stride * rows > size - offset)
        return {};
    const uchar *pixels = data + offset;
    if (reinterpret_cast<std::uintptr_t>(pixels) % 4 != 0) // a picture's rows must be aligned
        return {};
    return QImage(pixels, width, int(rows), stride, QImage::Format_BGR888);
}

struct BitmapHeader
{
    qint64 pixelOffset = 0;
    qint64 width = 0;
    qint64 height = 0; // rows, whichever their order
    qint64 bitCount = 0;
    quint32 compression = 0;
    qint64 imageSize = 0; // recorded by the file; 0 is allowed for uncompressed rows
};

// The header of a bitmap file; nothing for another kind of file or a header
// the decoder will refuse by itself.
std::optional<BitmapHeader> readBitmapHeader(QFile &file)
{
    const QByteArray head = file.read(14 + 40);
    const auto *data = reinterpret_cast<const uchar *>(head.constData());
    if (head.size() < 14 + 12 || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    BitmapHeader header;
    header.pixelOffset = qFromLittleEndian<quint32>(data + 10);
    const auto infoSize = qFromLittleEndian<quint32>(data + 14);
    if (infoSize == 12) { // the old OS/2 header
        header.width = qFromLittleEndian<quint16>(data + 18);
        header.height = qFromLittleEndian<quint16>(data + 20);
        header.bitCount = qFromLittleEndian<quint16>(data + 24);
    } else if (infoSize >= 40 && head.size() >= 14 + 40) {
        header.width = qFromLittleEndian<qint32>(data + 18);
        header.height = qAbs(qint64(qFromLittleEndian<qint32>(data + 22)));
        header.bitCount = qFromLittleEndian<quint16>(data + 28);
        header.compression = qFromLittleEndian<quint32>(data + 30);
        header.imageSize = qFromLittleEndian<quint32>(data + 34);
    } else {
        return std::nullopt;
    }
    if (header.width <= 0 || header.bitCount <= 0)
        return std::nullopt;
    return header;
}

// A bitmap file whose pixel data is shorter than its header says: Qt would
// show the missing rows as whatever memory held. Uncompressed rows have a
// size the header fixes; compressed data has the size the header records.
bool isCutShortBitmap(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false; // the decoder reports it
    const std::optional<BitmapHeader> header = readBitmapHeader(file);
    if (!header)
        return false;
    constexpr quint32 BiRgb = 0;
    constexpr quint32 BiBitFields = 3;
    constexpr quint32 BiAlphaBitFields = 6;
    const qint64 available = file.size() - header->pixelOffset;
    const quint32 compression = header->compression;
    if (compression != BiRgb && compression != BiBitFields && compression != BiAlphaBitFields)
        return header->imageSize > available;
    const qint64 rowBytes = (header->width * header->bitCount + 31) / 32 * 4;
    return available < 0 || header->height > available / rowBytes;
}

} // namespace

ImageControl::ImageControl(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void ImageControl::setPicture(const QImage &picture)
{
    m_picture = picture;
    prepare();
}

QImage ImageControl::sharedPicture(const QString &fileName)
{
    static QHash<QString, QImage> decoded;
    auto found = decoded.constFind(fileName);
    if (found == decoded.constEnd()) {
        QImage picture = bitmapInPlace(fileName);
        if (picture.isNull())
            picture = QImage(fileName);
        found = decoded.insert(fileName, picture);
    }
    return *found;
}

void ImageControl::loadFromFile(const QString &fileName)
{
    QImage picture;
    if (!QFileInfo(fileName).isFile() || isCutShortBitmap(fileName) || !picture.load(fileName))
        throw PlatformError(QStringLiteral("Das Bild \"%1\" kann nicht geöffnet werden.").arg(fileName));
    setPicture(picture);
}

void ImageControl::setTransparent(bool transparent)
{
    m_transparent = transparent;
    prepare();
}

QSize ImageControl::sizeHint() const
{
    return m_picture.isNull() ? QSize(0, 0) : m_picture.size();
}

void ImageControl::prepare()
{
    if (m_picture.isNull() || !m_transparent) {
        m_shown = m_picture;
    } else {
        m_shown = m_picture.convertToFormat(QImage::Format_ARGB32);
        const QRgb background = m_shown.pixel(0, m_shown.height() - 1);
        for (int y = 0; y < m_shown.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(m_shown.scanLine(y));
            for (int x = 0; x < m_shown.width(); ++x) {
                if (line[x] == background)
                    line[x] = 0;
            }
        }
    }
    update();
}

void ImageControl::paintEvent(QPaintEvent *)
{
    if (m_shown.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_shown);
}

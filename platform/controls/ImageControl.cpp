#include "platform/controls/ImageControl.h"

#include "platform/files/RegularFile.h"
#include "platform/runtime/PlatformError.h"
#include "platform/runtime/ResourceBitmap.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QPainter>
#include <QtEndian>

#include <optional>
#include <utility>

namespace {

// Qt decodes no picture above 256 MB (its image reader's allocation limit),
// and a picture's file is hardly smaller than the picture.
constexpr qint64 largestPictureFile = qint64(256) * 1024 * 1024;

// The device pixel ratio a picture's file name gives it, as Qt's image reader
// has it: "title@2x.bmp" is drawn at half its size in pixels.
int ratioInName(const QString &fileName)
{
    const QString base = QFileInfo(fileName).baseName();
    if (base.size() < 3 || base.at(base.size() - 3) != u'@' || base.back() != u'x')
        return 1;
    const char16_t digit = base.at(base.size() - 2).unicode();
    return digit >= u'2' && digit <= u'9' ? digit - u'0' : 1;
}

// Qt's name for a picture's form of twice the size: "@2x" before the suffix.
QString largerFormName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const qsizetype folder = fileName.lastIndexOf(u'/');
    QString name = fileName;
    return name.insert(dot > folder ? dot : name.size(), QStringLiteral("@2x"));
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
std::optional<BitmapHeader> readBitmapHeader(const QByteArray &file)
{
    const QByteArray head = file.left(14 + 40);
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
bool isCutShortBitmap(const QByteArray &file)
{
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
    m_fileName.clear();
    m_decoded = true;
    prepare();
}

void ImageControl::setSharedPicture(const QString &fileName)
{
    m_picture = QImage();
    m_fileName = fileName;
    m_locale = QLocale();
    m_decoded = false;
    prepare();
}

const QImage &ImageControl::picture() const
{
    decodeShared();
    return m_picture;
}

// In the language the screen was built in.
void ImageControl::decodeShared() const
{
    if (m_decoded)
        return;
    m_decoded = true;
    m_picture = sharedPicture(m_fileName, m_locale);
}

// The shared pictures by language and name: a resource may have a form for
// each language.
static QHash<std::pair<QString, QString>, QImage> &decodedPictures()
{
    static QHash<std::pair<QString, QString>, QImage> decoded;
    return decoded;
}

QImage ImageControl::sharedPicture(const QString &fileName, const QLocale &locale)
{
    QHash<std::pair<QString, QString>, QImage> &decoded = decodedPictures();
    const std::pair<QString, QString> key(locale.name(), fileName);
    auto found = decoded.constFind(key);
    if (found == decoded.constEnd()) {
        QImage picture = ResourceBitmap::load(fileName, locale);
        if (picture.isNull())
            picture = QImage(fileName);
        else
            picture.setDevicePixelRatio(ratioInName(fileName)); // changes no pixel
        found = decoded.insert(key, picture);
    }
    return *found;
}

void ImageControl::forgetUnheldPictures()
{
    QHash<std::pair<QString, QString>, QImage> &decoded = decodedPictures();
    decoded.removeIf([](const auto &entry) { return entry.value().isDetached(); });
}

void ImageControl::letGoOfPicture()
{
    if (m_fileName.isEmpty() || !m_decoded)
        return;
    m_picture = QImage();
    m_shown.reset();
    m_shownLarger.reset();
    m_decoded = false;
    forgetUnheldPictures();
}

void ImageControl::loadFromFile(const QString &fileName)
{
    RegularFile::Problem problem{};
    const std::optional<QByteArray> file = RegularFile::read(fileName, largestPictureFile, problem);
    QImage picture;
    if (!file || isCutShortBitmap(*file) || !picture.loadFromData(*file))
        throw PlatformError(tr("Das Bild \"%1\" kann nicht geöffnet werden.").arg(fileName));
    setPicture(picture);
}

void ImageControl::setTransparent(bool transparent)
{
    m_transparent = transparent;
    prepare();
}

QSize ImageControl::sizeHint() const
{
    return picture().isNull() ? QSize(0, 0) : picture().size();
}

void ImageControl::prepare()
{
    m_shown.reset();
    m_shownLarger.reset();
    update();
}

QImage ImageControl::shownForm(const QImage &picture) const
{
    if (picture.isNull() || !m_transparent)
        return picture;
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = shown.pixel(0, shown.height() - 1);
    for (int y = 0; y < shown.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if (line[x] == background)
                line[x] = 0;
        }
    }
    return shown;
}

// The form of twice the size only when it is exactly that: the screens'
// layout rests on the picture's own size.
const QImage &ImageControl::shownAt(qreal devicePixelRatio)
{
    if (!m_shown)
        m_shown = shownForm(picture());
    if (devicePixelRatio <= 1 || m_fileName.isEmpty())
        return *m_shown;
    if (!m_shownLarger) {
        QImage larger = sharedPicture(largerFormName(m_fileName), m_locale);
        if (larger.size() == m_picture.size() * 2) {
            larger.setDevicePixelRatio(2);
            m_shownLarger = shownForm(larger);
        } else {
            m_shownLarger = m_shown;
        }
    }
    return *m_shownLarger;
}

void ImageControl::paintEvent(QPaintEvent *)
{
    const QImage &shown = shownAt(devicePixelRatioF());
    if (shown.isNull())
        return;
    QPainter painter(this);
    // The larger form meets the device's pixels one to one at ratio 2, and is
    // scaled smoothly at other ratios.
    if (shown.devicePixelRatio() > 1)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, shown);
}

/*
 * Stores an image as the bytes of a BMP file, in 24 or 32 bits per pixel. Both writers convert the
 * image to a known 32-bit format, work out the header and pixel sizes, write the headers field by
 * field and then copy the rows in the wanted order. The 32-bit form first looks through the
 * pixels, since only a picture that is transparent somewhere gets the longer header with an alpha
 * mask. A null image gives an empty array.
 */
#include "media/writers/BmpWriter.h"

#include "media/writers/LittleEndian.h"

QByteArray writeBmp24(const QImage &image, BmpRows order)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, rounded up to 16.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const bool topDown = order == BmpRows::TopDown;
    // The headers take 54 bytes; top-down files begin their pixels at 56, a multiple of four.
    const quint32 headerBytes = topDown ? 56 : 14 + 40;
    const quint32 pixelBytes = quint32(rowBytes) * quint32(height);

    QByteArray bytes;
    bytes.reserve(int(headerBytes + pixelBytes));
    // File header.
    bytes.append("BM", 2);
    appendLe32(bytes, headerBytes + pixelBytes);
    appendLe32(bytes, 0);
    appendLe32(bytes, headerBytes);
    // BITMAPINFOHEADER: a negative height means the rows are stored top-down.
    appendLe32(bytes, 40);
    appendLe32(bytes, quint32(width));
    appendLe32(bytes, quint32(topDown ? -height : height));
    appendLe16(bytes, 1);
    appendLe16(bytes, 24);
    appendLe32(bytes, 0); // BI_RGB
    appendLe32(bytes, pixelBytes);
    appendLe32(bytes, 2835); // 72 dpi
    appendLe32(bytes, 2835);
    appendLe32(bytes, 0);
    appendLe32(bytes, 0);
    // Fills the gap up to the pixels: two zero bytes for top-down files, none otherwise.
    bytes.append(QByteArray(int(headerBytes) - bytes.size(), '\0'));

    // Reused for each row. The loop writes only the first width * 3 bytes, so the padding stays
    // zero.
    QByteArray row(rowBytes, '\0');
    for (int i = 0; i < height; ++i) {
        // With a height of 3, bottom-up order reads the rows 2, 1, 0.
        const int y = topDown ? i : height - 1 - i;
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            row[x * 3] = char(qBlue(line[x]));
            row[x * 3 + 1] = char(qGreen(line[x]));
            row[x * 3 + 2] = char(qRed(line[x]));
        }
        bytes.append(row);
    }
    return bytes;
}

namespace {

// Whether any pixel is less than opaque: a picture drawn on a transparent
// canvas and painted over everywhere is stored without alpha.
bool hasTransparency(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return false;
    // Brings the various alpha formats to one layout that can be read as QRgb.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return true;
        }
    }
    return false;
}

} // namespace

QByteArray writeBmp32(const QImage &image, BmpRows order)
{
    if (image.isNull())
        return {};
    const bool alpha = hasTransparency(image);
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int width = pixels.width();
    const int height = pixels.height();
    const bool topDown = order == BmpRows::TopDown;
    const quint32 infoBytes = alpha ? 108 : 40;
    // Top-down files round the pixel start up to a multiple of four: 14 + 108 = 122 becomes 124,
    // and 54 becomes 56.
    const quint32 start = topDown ? (14 + infoBytes + 3) / 4 * 4 : 14 + infoBytes;
    const quint32 pixelBytes = quint32(width) * 4 * quint32(height);

    QByteArray bytes;
    bytes.reserve(int(start + pixelBytes));
    // File header.
    bytes.append("BM", 2);
    appendLe32(bytes, start + pixelBytes);
    appendLe32(bytes, 0);
    appendLe32(bytes, start);
    // BITMAPINFOHEADER, or BITMAPV4HEADER with the channels' masks.
    appendLe32(bytes, infoBytes);
    appendLe32(bytes, quint32(width));
    appendLe32(bytes, quint32(topDown ? -height : height));
    appendLe16(bytes, 1);
    appendLe16(bytes, 32);
    appendLe32(bytes, alpha ? 3 : 0); // BI_BITFIELDS or BI_RGB
    appendLe32(bytes, pixelBytes);
    appendLe32(bytes, 2835); // 72 dpi
    appendLe32(bytes, 2835);
    appendLe32(bytes, 0);
    appendLe32(bytes, 0);
    if (alpha) {
        // Red, green, blue, alpha. Stored low byte first, they match the order blue, green, red,
        // alpha in which the rows below are written.
        for (const quint32 mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u})
            appendLe32(bytes, mask);
        appendLe32(bytes, 0x73524742);           // LCS_sRGB
        bytes.append(QByteArray(36 + 12, '\0')); // end points and gamma, unused with sRGB
    }
    // Zero bytes up to start; bottom-up files need none.
    bytes.append(QByteArray(int(start) - bytes.size(), '\0'));

    QByteArray row(width * 4, '\0');
    for (int i = 0; i < height; ++i) {
        const int y = topDown ? i : height - 1 - i;
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            row[x * 4] = char(qBlue(line[x]));
            row[x * 4 + 1] = char(qGreen(line[x]));
            row[x * 4 + 2] = char(qRed(line[x]));
            // Without alpha the fourth byte is filled with 255.
            row[x * 4 + 3] = char(alpha ? qAlpha(line[x]) : 255);
        }
        bytes.append(row);
    }
    return bytes;
}

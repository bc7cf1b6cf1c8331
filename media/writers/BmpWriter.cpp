#include "media/writers/BmpWriter.h"

#include "media/writers/LittleEndian.h"

QByteArray writeBmp24(const QImage &image, BmpRows order)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const bool topDown = order == BmpRows::TopDown;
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
    bytes.append(QByteArray(int(headerBytes) - bytes.size(), '\0'));

    QByteArray row(rowBytes, '\0');
    for (int i = 0; i < height; ++i) {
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

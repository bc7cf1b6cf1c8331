#include "media/generator/Keying.h"

namespace {

// Below this coverage a pixel is background: blending it would leave a halo
// of the ground colour on other grounds.
constexpr int opaqueFrom = 96;

} // namespace

QImage keyedFrame(const QImage &artwork, QRgb key, const QColor &ground)
{
    const QImage source = artwork.convertToFormat(QImage::Format_ARGB32);
    QImage frame(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(frame.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            if (alpha < opaqueFrom) {
                out[x] = key;
                continue;
            }
            auto blend = [alpha](int colour, int back) { return (colour * alpha + back * (255 - alpha) + 127) / 255; };
            QRgb pixel = qRgb(blend(qRed(in[x]), ground.red()), blend(qGreen(in[x]), ground.green()),
                              blend(qBlue(in[x]), ground.blue()));
            if (pixel == (key | 0xFF000000))
                pixel ^= 0x000100; // one step of green away from the key
            out[x] = pixel;
        }
    }
    return frame;
}

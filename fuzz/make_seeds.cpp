// Writes small valid clips of every encoding into the directory given, as
// the fuzzer's starting corpus.
#include "fuzz/SeedCorpus.h"
#include "media/writers/AviWriter.h"

#include <QImage>

#include <utility>

// The same three frames go through each encoding, so the clips differ only in how they are stored;
// the first failed write ends the run with 1.
int main(int argc, char *argv[])
{
    const SeedCorpus corpus(argc, argv);
    if (corpus.status() != 0)
        return corpus.status();
    QList<QImage> frames;
    for (int i = 0; i < 3; ++i) {
        // Seven pixels make 7 or 21 bytes a row at 8 or 24 bits, so DIB rows need padding to 8 or
        // 24.
        QImage frame(7, 5, QImage::Format_RGB32);
        frame.fill(qRgb(255, 0, 255));
        // Frame 1 sets x = 1, 3, 5 in row 2; colours peak at 240, within a byte.
        for (int x = i; x < 7; x += 2)
            frame.setPixel(x, i + 1, qRgb(40 * x, 80 * i, 200));
        frames.append(frame);
    }
    const std::pair<const char *, AviEncoding> encodings[] = {
        {"dib8.avi", AviEncoding::Dib8},
        {"dib24.avi", AviEncoding::Dib24},
        {"dib32.avi", AviEncoding::Dib32},
        {"rle8.avi", AviEncoding::Rle8},
    };
    for (const auto &[name, encoding] : encodings) {
        if (!corpus.write(QString::fromLatin1(name), writeAvi(frames, 2000, encoding)))
            return 1;
    }
    return 0;
}

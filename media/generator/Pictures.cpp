#include "media/generator/Pictures.h"

#include "media/generator/Artwork.h"
#include "media/writers/BmpWriter.h"

namespace Pictures {

namespace {

struct Picture
{
    const char *name;
    QImage (*draw)(int scale);
};

const Picture screenPictures[] = {
    {"title", title},
    {"footer", footer},
    {"cards", cards},
    {"highscore_title", highscoreTitle},
    {"nextplayer_title", nextPlayerTitle},
    {"game_strip", gameStrip},
};

} // namespace

// The program's own pictures are uncompressed top-down bitmaps: the program
// shows them straight from its own image, without decoding or copying them.
// The program's icon keeps its transparency in PNG files, one per size.
QList<MediaFile> files()
{
    QList<MediaFile> result;
    for (const int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QStringLiteral(".bmp") : QStringLiteral("@2x.bmp");
        for (const Picture &picture : screenPictures)
            result.append({QLatin1String(picture.name) + suffix, writeBmp24(picture.draw(scale), BmpRows::TopDown)});
    }
    for (const QList<int> &sizes : {programIconSizes(), programIconWindowOnlySizes()}) {
        for (const int size : sizes)
            result.append({QStringLiteral("spektrolino_%1.png").arg(size), Artwork::png(programIcon(size))});
    }
    return result;
}

} // namespace Pictures

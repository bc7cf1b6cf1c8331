#include "media/generator/Pictures.h"

#include "media/generator/Artwork.h"
#include "media/writers/BmpWriter.h"

namespace Pictures {

// The program's own pictures are uncompressed top-down bitmaps: the program
// shows them straight from its own image, without decoding or copying them.
// The program's icon keeps its transparency in PNG files, one per size.
QList<MediaFile> files()
{
    QList<MediaFile> result = {
        {QStringLiteral("title.bmp"), writeBmp24(title(), BmpRows::TopDown)},
        {QStringLiteral("footer.bmp"), writeBmp24(footer(), BmpRows::TopDown)},
        {QStringLiteral("cards.bmp"), writeBmp24(cards(), BmpRows::TopDown)},
        {QStringLiteral("highscore_title.bmp"), writeBmp24(highscoreTitle(), BmpRows::TopDown)},
        {QStringLiteral("nextplayer_title.bmp"), writeBmp24(nextPlayerTitle(), BmpRows::TopDown)},
        {QStringLiteral("game_strip.bmp"), writeBmp24(gameStrip(), BmpRows::TopDown)},
    };
    for (const int size : programIconSizes())
        result.append({QStringLiteral("spektrolino_%1.png").arg(size), Artwork::png(programIcon(size))});
    return result;
}

} // namespace Pictures

#include "media/generator/Pictures.h"

#include "media/generator/Artwork.h"
#include "media/writers/BmpWriter.h"

namespace Pictures {

// The program's own pictures are uncompressed top-down bitmaps: the program
// shows them straight from its own image, without decoding or copying them.
// The icon is also a PNG, for the desktop.
QList<MediaFile> files()
{
    const QImage icon = appIcon();
    return {
        {QStringLiteral("title.bmp"), writeBmp24(title(), BmpRows::TopDown)},
        {QStringLiteral("footer.bmp"), writeBmp24(footer(), BmpRows::TopDown)},
        {QStringLiteral("cards.bmp"), writeBmp24(cards(), BmpRows::TopDown)},
        {QStringLiteral("highscore_title.bmp"), writeBmp24(highscoreTitle(), BmpRows::TopDown)},
        {QStringLiteral("nextplayer_title.bmp"), writeBmp24(nextPlayerTitle(), BmpRows::TopDown)},
        {QStringLiteral("game_strip.bmp"), writeBmp24(gameStrip(), BmpRows::TopDown)},
        {QStringLiteral("app_icon.bmp"), writeBmp24(icon, BmpRows::TopDown)},
        {QStringLiteral("app_icon.png"), Artwork::png(icon)},
    };
}

} // namespace Pictures

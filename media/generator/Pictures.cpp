#include "media/generator/Pictures.h"

#include "media/generator/Artwork.h"

namespace Pictures {

QList<MediaFile> files()
{
    using Artwork::png;
    return {
        {QStringLiteral("title.png"), png(title())},
        {QStringLiteral("footer.png"), png(footer())},
        {QStringLiteral("cards.png"), png(cards())},
        {QStringLiteral("highscore_title.png"), png(highscoreTitle())},
        {QStringLiteral("nextplayer_title.png"), png(nextPlayerTitle())},
        {QStringLiteral("game_strip.png"), png(gameStrip())},
        {QStringLiteral("app_icon.png"), png(appIcon())},
    };
}

} // namespace Pictures

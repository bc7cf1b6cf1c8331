#include "media/generator/Pictures.h"

#include "game/MediaFiles.h"
#include "media/generator/Artwork.h"
#include "media/writers/BmpWriter.h"

#include <algorithm>

namespace Pictures {

namespace {

struct Picture
{
    const char *resource; // the name the program shows it by
    QImage (*draw)(int scale, const Language &language);
};

QImage cardsInAnyLanguage(int scale, const Language &)
{
    return cards(scale);
}

const Picture screenPictures[] = {
    {MediaFiles::titlePicture, title},
    {MediaFiles::footerPicture, footer},
    {MediaFiles::cardsPicture, cardsInAnyLanguage},
    {MediaFiles::highScoreTitlePicture, highscoreTitle},
    {MediaFiles::nextPlayerTitlePicture, nextPlayerTitle},
    {MediaFiles::gameStripPicture, gameStrip},
};

bool hasText(const Picture &picture)
{
    return std::ranges::any_of(MediaFiles::picturesWithText, [&picture](const char *resource) {
        return QLatin1StringView(resource) == QLatin1StringView(picture.resource);
    });
}

// "title" of ":/pictures/title.bmp": the file lies in the resources' base
// directory under its last name.
QString stem(const char *resource)
{
    const QString name = QString::fromLatin1(resource);
    const qsizetype start = name.lastIndexOf(u'/') + 1;
    return name.mid(start, name.lastIndexOf(u'.') - start);
}

// The screen pictures that chosen picks, at both sizes, in language.
QList<MediaFile> screenBitmaps(const Language &language, bool (*chosen)(const Picture &))
{
    QList<MediaFile> result;
    for (const int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QStringLiteral(".bmp") : QStringLiteral("@2x.bmp");
        for (const Picture &picture : screenPictures) {
            if (chosen(picture))
                result.append(
                    {stem(picture.resource) + suffix, writeBmp32(picture.draw(scale, language), BmpRows::TopDown)});
        }
    }
    return result;
}

} // namespace

// The program's own pictures are uncompressed top-down 32-bit bitmaps: the
// program shows them straight from its own image, without decoding, copying
// or converting them (the windows' pixels have the same layout). The
// program's icon keeps its transparency: in PNG files for the desktop, and in
// such bitmaps, with alpha, for the windows.
QList<MediaFile> files()
{
    QList<MediaFile> result = screenBitmaps(Language::german(), [](const Picture &) { return true; });
    for (const QList<int> &sizes : {programIconSizes(), programIconWindowOnlySizes()}) {
        for (const int size : sizes) {
            const QImage icon = programIcon(size);
            result.append({QStringLiteral("spektrolino_%1.png").arg(size), Artwork::png(icon)});
            result.append({QStringLiteral("spektrolino_%1.bmp").arg(size), writeBmp32(icon, BmpRows::TopDown)});
        }
    }
    return result;
}

QList<MediaFile> filesWithText(const Language &language)
{
    return screenBitmaps(language, hasText);
}

} // namespace Pictures

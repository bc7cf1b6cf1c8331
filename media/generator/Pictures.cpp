#include "media/generator/Pictures.h"

#include "game/MediaFiles.h"
#include "media/generator/Artwork.h"
#include "media/writers/BmpWriter.h"

namespace Pictures {

namespace {

struct Picture
{
    const char *resource; // the name the program shows it by
    QImage (*draw)(int scale);
};

const Picture screenPictures[] = {
    {MediaFiles::titlePicture, title},
    {MediaFiles::footerPicture, footer},
    {MediaFiles::cardsPicture, cards},
    {MediaFiles::highScoreTitlePicture, highscoreTitle},
    {MediaFiles::nextPlayerTitlePicture, nextPlayerTitle},
    {MediaFiles::gameStripPicture, gameStrip},
};

// "title" of ":/pictures/title.bmp": the file lies in the resources' base
// directory under its last name.
QString stem(const char *resource)
{
    const QString name = QString::fromLatin1(resource);
    const qsizetype start = name.lastIndexOf(u'/') + 1;
    return name.mid(start, name.lastIndexOf(u'.') - start);
}

} // namespace

// The program's own pictures are uncompressed top-down 32-bit bitmaps: the
// program shows them straight from its own image, without decoding, copying
// or converting them (the windows' pixels have the same layout). The
// program's icon keeps its transparency: in PNG files for the desktop, and in
// such bitmaps, with alpha, for the windows.
QList<MediaFile> files()
{
    QList<MediaFile> result;
    for (const int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QStringLiteral(".bmp") : QStringLiteral("@2x.bmp");
        for (const Picture &picture : screenPictures)
            result.append({stem(picture.resource) + suffix, writeBmp32(picture.draw(scale), BmpRows::TopDown)});
    }
    for (const QList<int> &sizes : {programIconSizes(), programIconWindowOnlySizes()}) {
        for (const int size : sizes) {
            const QImage icon = programIcon(size);
            result.append({QStringLiteral("spektrolino_%1.png").arg(size), Artwork::png(icon)});
            result.append({QStringLiteral("spektrolino_%1.bmp").arg(size), writeBmp32(icon, BmpRows::TopDown)});
        }
    }
    return result;
}

} // namespace Pictures

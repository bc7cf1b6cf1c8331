#pragma once

#include "media/generator/Language.h"
#include "media/generator/MediaFile.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QtGlobal>

// The pictures compiled into the program, all in one visual language. Each
// screen picture is drawn with scale device pixels to its pixel: 1, or 2 for
// displays scaled by 2 (the same drawing at twice the size, not a copy
// scaled up); those with words on them in a language of the build, their
// words through the translations (context "Pictures").
namespace Pictures {

//: The title picture's question, which the game screen's top strip and the
//: instructions' heading repeat: which of the two colour patches is the
//: brighter one
inline constexpr const char *question = QT_TRANSLATE_NOOP("Pictures", "Welches Feld ist heller?");

// A text of the pictures in language.
inline QString text(const Language &language, const char *source)
{
    return language.text("Pictures", source);
}

// 800 x 300: name, question, mark
QImage title(int scale = 1, const Language &language = Language::german());
// 800 x 300, lower left kept calm for the screen's labels
QImage highscoreTitle(int scale = 1, const Language &language = Language::german());
// 800 x 300, lower band kept calm for the player's name
QImage nextPlayerTitle(int scale = 1, const Language &language = Language::german());
// 800 x 45: slogan and mark
QImage footer(int scale = 1, const Language &language = Language::german());
// 800 x 45: top strip of the game screen
QImage gameStrip(int scale = 1, const Language &language = Language::german());
// 800 x 255: a fan of colour sample cards on the panel grey, without words
QImage cards(int scale = 1);
QImage programIcon(int size);  // size x size, transparent around a square tile
QList<int> programIconSizes(); // the sizes of the desktop's icon theme
// The sizes the windows' icon needs besides those, for displays scaled by 2.
QList<int> programIconWindowOnlySizes();

// All of them as files named as the program's resources expect, in German:
// bitmaps, those at twice the size named "<name>@2x.bmp"; the program's icon
// as PNG files "spektrolino_<size>.png" and as bitmaps "spektrolino_<size>.bmp".
QList<MediaFile> files();
// The pictures with words (MediaFiles::picturesWithText) in another language,
// named as in files().
QList<MediaFile> filesWithText(const Language &language);

} // namespace Pictures

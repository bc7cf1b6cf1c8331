#pragma once

#include "media/generator/MediaFile.h"

#include <QImage>
#include <QList>

// The pictures compiled into the program, all in one visual language.
namespace Pictures {

QImage title();           // 800 x 300: name, question, mark
QImage highscoreTitle();  // 800 x 300, lower left kept calm for the screen's labels
QImage nextPlayerTitle(); // 800 x 300, lower band kept calm for the player's name
QImage footer();          // 800 x 45: slogan and mark
QImage gameStrip();       // 800 x 45: top strip of the game screen
QImage programIcon(int size); // size x size, transparent around a square tile
QList<int> programIconSizes(); // the sizes of the desktop's icon theme
QImage cards();           // 800 x 255: a fan of colour sample cards on the panel grey

// All of them as files named as the program's resources expect: bitmaps, and
// the program's icon as PNG files "spektrolino_<size>.png".
QList<MediaFile> files();

} // namespace Pictures

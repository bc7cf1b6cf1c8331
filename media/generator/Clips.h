#pragma once

#include "media/generator/MediaFile.h"

#include <QImage>
#include <QList>

// The two animation clips and the clock icon. Their background is one key
// colour that the program draws transparent and that appears nowhere else.
namespace Clips {

inline constexpr QRgb keyColour = 0xFFFF00FF;            // magenta
inline constexpr int revealMicrosecondsPerFrame = 38462; // 13 frames fill the 500 ms reveal
inline constexpr int clockMicrosecondsPerFrame = 250000; // 3.75 s per run through the frames

QList<QImage> revealFrames(); // 13 frames of 75 x 75: an iris opening over a patch
QList<QImage> clockFrames();  // MediaFiles::clockFrames of 119 x 99: a stopwatch dial emptying
QImage clockIcon();           // 32 x 32, the key colour in the lower left corner

// The reveal clip, the clock clip and the clock picture (game/MediaFiles.h).
QList<MediaFile> files();

} // namespace Clips

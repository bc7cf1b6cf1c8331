#pragma once

#include "media/generator/MediaFile.h"

#include <QList>

// The three sound cues: 16-bit mono PCM at 44100 Hz, peaks at -3 dBFS,
// soft start and end.
namespace Sounds {

inline constexpr int sampleRate = 44100;

QList<qint16> rightAnswer(); // a bright rising chime, about 0.36 s
QList<qint16> wrongAnswer(); // a low short buzz, about 0.26 s
QList<qint16> win();         // a fanfare ending on a held chord, about 1.8 s

// The right-answer, wrong-answer and win cues (game/MediaFiles.h).
QList<MediaFile> files();

} // namespace Sounds

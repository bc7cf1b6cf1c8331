#pragma once

#include "media/generator/MediaFile.h"

#include <QList>

// The game's three sound cues and the measurement's tick: 16-bit mono PCM
// at 44100 Hz, soft start and end; the cues peak at -3 dBFS, the tick at -12.
namespace Sounds {

inline constexpr int sampleRate = 44100;

QList<qint16> rightAnswer(); // a bright rising chime, about 0.36 s
QList<qint16> wrongAnswer(); // a low short buzz, about 0.26 s
QList<qint16> win();         // a fanfare ending on a held chord, about 1.8 s
QList<qint16> tick();        // a soft short tap, 0.06 s

// The right-answer, wrong-answer and win cues and the tick (game/MediaFiles.h).
QList<MediaFile> files();

} // namespace Sounds

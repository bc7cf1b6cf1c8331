#pragma once

#include "media/generator/MediaFile.h"

#include <QByteArray>
#include <QList>

// The instructions shown on the setup screen, in German: an RTF document
// (Windows-1252, Arial, bold headings) sized for a box 273 pixels wide.
namespace Instructions {

QByteArray rtf();

// The instructions file (game/MediaFiles.h).
QList<MediaFile> files();

} // namespace Instructions

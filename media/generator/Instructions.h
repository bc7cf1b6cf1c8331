#pragma once

#include "media/generator/LanguageTable.h"
#include "media/generator/MediaFile.h"

#include <QByteArray>
#include <QList>

// The instructions shown on the setup screen: an RTF document (Windows-1252,
// Arial, bold headings) sized for a box 273 pixels wide, in one language.
namespace Instructions {

QByteArray rtf(const LanguageTable::Language &language = LanguageTable::source());

// The instructions file of each language, named as the program looks for it
// (MediaFiles::instructionsFor).
QList<MediaFile> files(const QList<const LanguageTable::Language *> &languages);

} // namespace Instructions

#pragma once

#include "media/generator/Language.h"
#include "media/generator/MediaFile.h"

#include <QByteArray>
#include <QList>
#include <QLocale>

// The instructions shown on the setup screen: an RTF document (Windows-1252,
// Arial, bold headings) sized for a box 273 pixels wide, in one language. Its
// texts go through the translations (context "Instructions"); it names the
// buttons and the grades by the texts the screens show.
namespace Instructions {

QByteArray rtf(const Language &language = Language::german());

// The instructions file of each language, named as the program looks for it
// (MediaFiles::instructionsFor).
QList<MediaFile> files(const QList<const Language *> &languages);

// The Windows language id by which RTF readers know the language of locale
// (1031 for Germany's German), from ICU's table of them; 0 where Windows has
// none.
int rtfLanguageId(const QLocale &locale);

} // namespace Instructions

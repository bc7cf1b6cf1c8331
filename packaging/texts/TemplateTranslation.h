#pragma once

#include "media/generator/Language.h"

#include <QList>
#include <QString>
#include <QStringList>

// Fills a template of the desktop entry or the metainfo with its texts in
// every language (PackageTexts). A line that holds "{{Name}}" stands for that
// text in each language, English first, untagged, as the default for any
// language the file lacks, then German and the translations, each tagged:
//   Key={{Name}}                ->  Key=<English>, Key[de]=<German>, Key[fr]=...
//   <tag>{{Name}}</tag>          ->  <tag>...</tag>, <tag xml:lang="de">...</tag>, ...
// In XML a list gives one element for each item. A translation without the
// text has no line: readers take the default. Everything else is copied.
namespace TemplateTranslation {

// The filled template; what cannot be filled (a name that is none of the
// texts, a line of another form, English lacking a text) goes into errors.
QString fill(const QString &templateText, const Language &english, const QList<const Language *> &others,
             QStringList *errors);

} // namespace TemplateTranslation

#pragma once

#include <QString>

// The texts of the desktop entry and the AppStream metainfo, in German, the
// source of their translations, by the name a template gives them
// ("{{GenericName}}"). A list's items end in semicolons ("Farbe;Auge;").
namespace PackageTexts {

struct Text
{
    const char *name;
    const char *context;
    const char *source; // UTF-8
    bool list;
};

// The text of name, or nullptr for a name that is none of ours.
const Text *find(const QString &name);

} // namespace PackageTexts

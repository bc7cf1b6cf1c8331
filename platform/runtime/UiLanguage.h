#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

// The language of every text the player sees, chosen once at start. German is
// the program's own language, the source of its texts; every other one is a
// translation of ours, compiled in from translations/spektrolino_<language>.ts.
namespace UiLanguage {

inline constexpr QLatin1String german("de");
// The language of players whose languages the program does not speak.
inline constexpr QLatin1String english("en");

// The languages of the compiled-in translations ("en", ...), German not among them.
QStringList translated();

// The language for the player's interface languages, most wanted first, as
// QLocale::uiLanguages() names them ("de-AT", "en-Latn-US", "C"): the first
// one that is German or C (where German, the program's own, is at home) gives
// German, the first one with a translation gives that; none gives English.
QString choose(const QStringList &uiLanguages, const QStringList &translated);

// choose() for the player's settings, read as Qt reads them: LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG.
QString forPlayer();

// The locale that stands for a language: Germany's German, American
// English, and for any other the locale Qt knows by its name.
QLocale localeOf(const QString &language);

// Makes language the program's: the default locale, which the pictures and
// the instructions follow, our translation, and Qt's own for the texts of
// its dialogs where Qt's translations are installed. Call it with the
// application object in place and before any screen is built; it replaces
// whatever an earlier call installed.
void install(const QString &language);

// Loads our translation of language, one of translated(), into translator;
// false where there is none.
bool loadTranslation(QTranslator &translator, const QString &language);

// sourceText of context in the player's language, for what is said before
// the application object exists.
QString translateEarly(const char *context, const char *sourceText);

} // namespace UiLanguage

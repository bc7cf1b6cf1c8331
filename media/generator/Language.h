#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QTranslator;

// A language the generated files speak: German, the source, whose texts are
// those written in the code, or one of the translations compiled into the
// program (translations/spektrolino_<language>.ts), whose texts are looked up
// as the program's tr() looks them up: by context and German source. So a
// language is its translation file and nothing else.
class Language
{
public:
    // German: every text as the code has it.
    static const Language &german();
    // The translation the program has compiled in for code ("fr"; "pt" finds
    // spektrolino_pt_BR too), or nothing.
    static std::optional<Language> compiledIn(const QString &code);
    // The compiled translation in qmFile, for code; nothing if it cannot be loaded.
    static std::optional<Language> fromFile(const QString &code, const QString &qmFile);

    Language(Language &&) noexcept;
    Language &operator=(Language &&) noexcept;
    ~Language();

    // The language's ISO 639 code, as the pictures' resources and the
    // instructions' file name have it: "de", "en", "fr".
    QString code() const { return m_code; }
    bool isGerman() const { return !m_translator; }
    // The locale that stands for it, the program's (UiLanguage::localeOf).
    QLocale locale() const { return m_locale; }

    // The translation of source in context, or source itself where the
    // translation lacks it, as on the program's screens.
    QString text(const char *context, const char *source) const;
    // Whether the language has its own words for source: German always.
    bool translates(const char *context, const char *source) const;
    // The texts text() gave in German for want of a translation, each once
    // as "<context>: <source>", in the order they were asked for.
    QStringList untranslated() const { return m_untranslated; }

private:
    Language(QString code, QLocale locale, std::unique_ptr<QTranslator> translator);

    QString m_code;
    QLocale m_locale;
    std::unique_ptr<QTranslator> m_translator; // none for German
    mutable QStringList m_untranslated;
};

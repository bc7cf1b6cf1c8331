/*
 * Looks texts up by context and German source in a QTranslator, or returns the source itself for
 * German, which is marked by a null translator. The factories for translations hand out an object
 * only once its translator has loaded. Failed lookups in text() fall back on the source and are
 * noted for untranslated().
 */
#include "media/generator/Language.h"

#include "platform/runtime/UiLanguage.h"

#include <QTranslator>

#include <utility>

namespace {

// "pt" of "pt_BR".
QString languagePart(const QString &name)
{
    return name.section(QLatin1Char('_'), 0, 0);
}

} // namespace

const Language &Language::german()
{
    static const Language source(QString(UiLanguage::german), UiLanguage::localeOf(UiLanguage::german), nullptr);
    return source;
}

std::optional<Language> Language::compiledIn(const QString &code)
{
    for (const QString &name : UiLanguage::translated()) {
        // The first name that matches decides: if its translation fails to load, later ones are
        // not tried. The locale comes from the full name, "pt_BR", while the code stays "pt".
        if (languagePart(name) != code)
            continue;
        auto translator = std::make_unique<QTranslator>();
        if (!UiLanguage::loadTranslation(*translator, name))
            return std::nullopt;
        return Language(code, UiLanguage::localeOf(name), std::move(translator));
    }
    return std::nullopt;
}

std::optional<Language> Language::fromFile(const QString &code, const QString &qmFile)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(qmFile))
        return std::nullopt;
    return Language(code, UiLanguage::localeOf(code), std::move(translator));
}

Language::Language(QString code, QLocale locale, std::unique_ptr<QTranslator> translator)
    : m_code(std::move(code))
    , m_locale(std::move(locale))
    , m_translator(std::move(translator))
{
}

// Defaulted here, not in the header, because unique_ptr needs the complete QTranslator to delete
// it, and the header only declares that class.
Language::Language(Language &&) noexcept = default;
Language &Language::operator=(Language &&) noexcept = default;
Language::~Language() = default;

QString Language::text(const char *context, const char *source) const
{
    if (m_translator) {
        const QString translation = m_translator->translate(context, source);
        if (!translation.isEmpty())
            return translation;
        const QString missing = QString::fromLatin1(context) + QStringLiteral(": ") + QString::fromUtf8(source);
        if (!m_untranslated.contains(missing))
            m_untranslated.append(missing);
    }
    return QString::fromUtf8(source);
}

bool Language::translates(const char *context, const char *source) const
{
    return !m_translator || !m_translator->translate(context, source).isEmpty();
}

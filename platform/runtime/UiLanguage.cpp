#include "platform/runtime/UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Where the build puts the compiled translations: spektrolino_<language>.qm.
constexpr QLatin1String translationsFolder(":/i18n");
constexpr QLatin1String translationPrefix("spektrolino_");
constexpr QLatin1String translationSuffix(".qm");

// The object name of the translators install() makes, so a later call finds them.
constexpr QLatin1String installedName("UiLanguage");

// German's plural forms ("1 Antwort"), the source language's only translation.
constexpr QLatin1String germanPlurals(":/i18n/plurals_de.qm");

QString translationFile(const QString &language)
{
    return QStringLiteral("%1/%2%3%4").arg(translationsFolder, translationPrefix, language, translationSuffix);
}

// "en-Latn-US" and "en_US" alike: the first part in lower case.
QString languagePart(const QString &name)
{
    return name.section(QLatin1Char('_'), 0, 0).toLower();
}

bool isProgramsOwn(const QString &name)
{
    return name == QLatin1String("C") || name == QLatin1String("POSIX") || languagePart(name) == UiLanguage::german;
}

// The translation for name: the one of the same name, or else the first of
// its language ("pt-BR" takes pt_BR, then any pt); an empty string if none.
QString translationFor(const QString &name, const QStringList &translated)
{
    if (translated.contains(name))
        return name;
    for (const QString &language : translated) {
        if (languagePart(language) == languagePart(name))
            return language;
    }
    return {};
}

void installTranslator(QTranslator *translator)
{
    translator->setObjectName(installedName);
    QCoreApplication::installTranslator(translator);
}

void removeInstalledTranslators()
{
    const QList<QTranslator *> installed = QCoreApplication::instance()->findChildren<QTranslator *>(
        installedName, Qt::FindDirectChildrenOnly);
    for (QTranslator *translator : installed)
        delete translator; // which takes it out of the application's list
}

} // namespace

QStringList UiLanguage::translated()
{
    QStringList languages;
    // Matched by hand: a name filter would compile a regular expression and
    // bring in its library's pages, half a megabyte, at every start.
    const QStringList files = QDir(translationsFolder).entryList(QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (file.startsWith(translationPrefix) && file.endsWith(translationSuffix))
            languages.append(file.chopped(translationSuffix.size()).mid(translationPrefix.size()));
    }
    return languages;
}

QString UiLanguage::choose(const QStringList &uiLanguages, const QStringList &translated)
{
    for (const QString &entry : uiLanguages) {
        const QString name = QString(entry).replace(QLatin1Char('-'), QLatin1Char('_'));
        if (isProgramsOwn(name))
            return QString(german);
        if (const QString language = translationFor(name, translated); !language.isEmpty())
            return language;
    }
    return QString(english);
}

QString UiLanguage::forPlayer()
{
    return choose(QLocale::system().uiLanguages(), translated());
}

QLocale UiLanguage::localeOf(const QString &language)
{
    if (language == german)
        return QLocale(QLocale::German, QLocale::Germany);
    if (language == english)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(language);
}

void UiLanguage::install(const QString &language)
{
    Q_ASSERT(QCoreApplication::instance());
    removeInstalledTranslators();
    const QLocale locale = localeOf(language);
    QLocale::setDefault(locale);

    QObject *application = QCoreApplication::instance();
    auto *ours = new QTranslator(application);
    if (language == german ? ours->load(germanPlurals) : loadTranslation(*ours, language))
        installTranslator(ours);
    else
        delete ours;
    // Qt's own texts, such as the buttons of a message box; Qt's English is its source.
    auto *qts = new QTranslator(application);
    if (qts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qts);
    else
        delete qts;
}

bool UiLanguage::loadTranslation(QTranslator &translator, const QString &language)
{
    return translator.load(translationFile(language));
}

QString UiLanguage::translateEarly(const char *context, const char *sourceText)
{
    const QString language = forPlayer();
    QTranslator translator;
    if (language != german && loadTranslation(translator, language)) {
        const QString translation = translator.translate(context, sourceText);
        if (!translation.isNull())
            return translation;
    }
    return QString::fromUtf8(sourceText);
}

#include "platform/runtime/UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTest>
#include <QTranslator>

// The program's language: German where the player's is German or C, a
// language of ours (French) where the player asks for it, English otherwise; and
// installing one sets the default locale and the translations.
class UiLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UiLanguage::install(UiLanguage::german); }

    // The player's languages as QLocale::system().uiLanguages() gives them
    // for the settings of each row (read off Qt 6.4 on Debian 12).
    void choosesFromThePlayersLanguages_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QStringList>("translated");
        QTest::addColumn<QString>("expected");
        const QStringList ours{"en", "fr"};
        QTest::newRow("LANG=de_DE") << QStringList{"de-DE", "de-Latn-DE", "de"} << ours << "de";
        QTest::newRow("LANG=de_AT") << QStringList{"de-AT", "de-Latn-AT", "de"} << ours << "de";
        QTest::newRow("LANG=C") << QStringList{"C"} << ours << "de";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << ours << "de";
        QTest::newRow("LANG=en_GB") << QStringList{"en-GB", "en-Latn-GB", "en"} << ours << "en";
        QTest::newRow("LANG=en_US") << QStringList{"en-US", "en-Latn-US", "en"} << ours << "en";
        QTest::newRow("LANG=fr_FR") << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << ours << "fr";
        QTest::newRow("LANG=fr_CA") << QStringList{"fr-CA", "fr-Latn-CA", "fr"} << ours << "fr";
        QTest::newRow("LANG=it_IT, a language we lack") << QStringList{"it-IT", "it-Latn-IT", "it"} << ours << "en";
        QTest::newRow("LANGUAGE=en:de under en_US")
            << QStringList{"en", "en-Latn-US", "en-US", "de", "de-Latn-DE", "de-DE"} << ours << "en";
        QTest::newRow("LANGUAGE=de under en_US") << QStringList{"de", "de-Latn-DE", "de-DE"} << ours << "de";
        QTest::newRow("LANGUAGE=fr:de") << QStringList{"fr", "fr-Latn-FR", "fr-FR", "de", "de-Latn-DE", "de-DE"} << ours
                                        << "fr";
        QTest::newRow("LANGUAGE=de:fr") << QStringList{"de", "de-Latn-DE", "de-DE", "fr", "fr-Latn-FR", "fr-FR"} << ours
                                        << "de";
        QTest::newRow("LANGUAGE=it:de") << QStringList{"it", "it-Latn-IT", "it-IT", "de", "de-Latn-DE", "de-DE"} << ours
                                        << "de";
        QTest::newRow("LANGUAGE=it:fr:de") << QStringList{"it", "fr", "de"} << ours << "fr";
        QTest::newRow("LANGUAGE=en:fr") << QStringList{"en", "fr"} << ours << "en";
        // With no locale variable set Qt lists the C locale (the row LANG=C);
        // an empty list it never gives.
        QTest::newRow("an empty list") << QStringList{} << ours << "en";
        // A region of its own, and another region of the same language.
        QTest::newRow("region of its own")
            << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << QStringList{"en", "pt", "pt_BR"} << "pt_BR";
        QTest::newRow("another region of the language")
            << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << QStringList{"en", "pt_BR"} << "pt_BR";
    }
    void choosesFromThePlayersLanguages()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QStringList, translated);
        QFETCH(QString, expected);
        QCOMPARE(UiLanguage::choose(uiLanguages, translated), expected);
    }

    // Every translation of the build is compiled in, English among them;
    // German, the source, needs none.
    void everyTranslationOfTheBuildIsCompiledIn()
    {
        QStringList languages;
        for (const QString &name : UiLanguage::translated())
            languages.append(name.section('_', 0, 0));
        languages.removeDuplicates();
        QCOMPARE(languages.join(' '), QStringLiteral(SPEKTROLINO_LANGUAGES));
        QVERIFY(languages.contains("en"));
        QVERIFY(!languages.contains("de"));
    }

    void localesStandForTheLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QLocale>("expected");
        QTest::newRow("German") << "de" << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("English") << "en" << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("French, Qt's locale of the name") << "fr" << QLocale(QLocale::French, QLocale::France);
    }
    void localesStandForTheLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QLocale, expected);
        QCOMPARE(UiLanguage::localeOf(language), expected);
    }

    // Installing a language sets the default locale and our texts; the
    // next one replaces it, back to the German source.
    void installSetsLocaleAndTexts()
    {
        const char *source = "Zurück";
        UiLanguage::install("en");
        QCOMPARE(QLocale(), QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(QCoreApplication::translate("TFarbabmusterung", source), QStringLiteral("Back"));
        UiLanguage::install("en"); // twice: still one translation in place
        QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator *>().size(), installedTranslators("en"));
        UiLanguage::install("fr");
        QCOMPARE(QLocale(), QLocale(QLocale::French, QLocale::France));
        QCOMPARE(QCoreApplication::translate("TFarbabmusterung", source), QStringLiteral("Retour"));
        QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator *>().size(), installedTranslators("fr"));
        UiLanguage::install("de");
        QCOMPARE(QLocale(), QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(QCoreApplication::translate("TFarbabmusterung", source), QString::fromUtf8(source));
    }

    // Qt's own texts, such as a message box's buttons, in German and French
    // too, where Debian's translations of Qt are installed.
    void qtsOwnTextsFollow()
    {
        if (!QFile::exists(qtTranslation("de")))
            QSKIP("Qt's German translation is not installed (qt6-translations-l10n)");
        UiLanguage::install("de");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        if (QFile::exists(qtTranslation("fr"))) {
            UiLanguage::install("fr");
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
        }
        UiLanguage::install("en");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

private:
    static QString qtTranslation(const QString &language)
    {
        return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath("qtbase_" + language + ".qm");
    }
    // Ours, and Qt's where it is installed.
    static qsizetype installedTranslators(const QString &language)
    {
        return 1 + (QFile::exists(qtTranslation(language)) ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(UiLanguageTest)
#include "tst_uilanguage.moc"

// The languages of the generated files: German from the code, every other
// from its translation, as the screens have theirs. A language is its
// translation file: the pictures and the instructions take every word from
// it, and where it lacks one, the German word, as a screen would show it.
#include "media/generator/Artwork.h"
#include "media/generator/Instructions.h"
#include "media/generator/Language.h"
#include "media/generator/Pictures.h"
#include "platform/files/RichTextReader.h"
#include "platform/runtime/UiLanguage.h"

#include <QFile>
#include <QFontMetricsF>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

// The languages of the build besides German: "en fr".
QStringList buildLanguages()
{
    return QStringLiteral(SPEKTROLINO_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

QString plainText(const QByteArray &rtf)
{
    QTextDocument document;
    parseRichText(document, rtf);
    return document.toPlainText();
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work;

    // A translation of one text, the question of the pictures, compiled by
    // lrelease as the build compiles ours.
    QString compiledTranslationOfTheQuestion(const QString &translation)
    {
        const QString ts = m_work.filePath(QStringLiteral("spektrolino_xx.ts"));
        const QString qm = m_work.filePath(QStringLiteral("spektrolino_xx.qm"));
        QFile file(ts);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                   "<TS version=\"2.1\" sourcelanguage=\"de\">\n<context>\n<name>Pictures</name>\n<message>\n<source>"
                   + QByteArray(Pictures::question) + "</source>\n<translation>" + translation.toUtf8()
                   + "</translation>\n</message>\n</context>\n</TS>\n");
        file.close();
        QProcess lrelease;
        lrelease.start(QStringLiteral(SPEKTROLINO_LRELEASE),
                       {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
        return lrelease.waitForFinished(60000) && lrelease.exitCode() == 0 ? qm : QString();
    }

private slots:
    // Every text the pictures and the instructions ask a language of the
    // build for is in its translation, under the context and the German
    // words they ask by, the screens' words among them.
    void everyLanguageOfTheBuildTranslatesEveryText_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : buildLanguages())
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyLanguageOfTheBuildTranslatesEveryText()
    {
        QFETCH(QString, code);
        const std::optional<Language> language = Language::compiledIn(code);
        QVERIFY2(language, "no translation compiled in");
        QCOMPARE(language->code(), code);
        Instructions::rtf(*language);
        for (QImage (*draw)(int, const Language &) : {Pictures::title, Pictures::footer, Pictures::gameStrip,
                                                      Pictures::highscoreTitle, Pictures::nextPlayerTitle})
            draw(1, *language);
        QVERIFY2(language->untranslated().isEmpty(), qPrintable(language->untranslated().join(u'\n')));
        QVERIFY(!Language::compiledIn(QStringLiteral("xx")));
    }

    // German is the source: its texts are the code's, and its instructions
    // say so to RTF readers.
    void germanIsTheSource()
    {
        const Language &german = Language::german();
        QVERIFY(german.isGerman());
        QCOMPARE(german.code(), QStringLiteral("de"));
        QCOMPARE(german.locale(), QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Pictures::text(german, Pictures::question), QStringLiteral("Welches Feld ist heller?"));
        QVERIFY(Instructions::rtf().startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031\n"));
        QCOMPARE(german.untranslated(), QStringList());
    }

    // A translation that lacks texts: those are written in German and named,
    // the others in the language, letters beyond Windows-1252 as Unicode.
    void textsWithoutTranslationAreGermanAndNamed()
    {
        const QString qm = compiledTranslationOfTheQuestion(QStringLiteral("Które pole jest jaśniejsze? Ω €"));
        QVERIFY(!qm.isEmpty());
        const std::optional<Language> polish = Language::fromFile(QStringLiteral("pl"), qm);
        QVERIFY(polish);
        const QString text = plainText(Instructions::rtf(*polish));
        QVERIFY2(text.contains(QStringLiteral("Które pole jest jaśniejsze? Ω €")), qPrintable(text.left(300)));
        QVERIFY(text.contains(QStringLiteral("Zeit und Fehler")));
        QVERIFY(text.contains(QStringLiteral("„Sehr schwer“ läuft die Uhr")));
        const QStringList untranslated = polish->untranslated();
        QVERIFY(!untranslated.contains(QStringLiteral("Pictures: Welches Feld ist heller?")));
        for (const char *missing : {"Instructions: Zeit und Fehler", "GradeTable: Sehr schwer",
                                    "TFarbabmusterung: Zurück", "TSpektrolino: Highscoreliste"})
            QVERIFY2(untranslated.contains(QString::fromUtf8(missing)), missing);
        QCOMPARE(untranslated.count(QStringLiteral("Instructions: Punkte")), 1);
        QVERIFY(!Language::fromFile(QStringLiteral("pl"), m_work.filePath(QStringLiteral("missing.qm"))));
    }

    // RTF readers know a document's language by its Windows language id,
    // which Qt's locales lack: ICU gives it for the locale that stands for
    // the language, with its territory. A language Windows has no id for
    // leaves it to the reader.
    void instructionsNameTheirLanguageForRtfReaders_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("de") << "de" << QByteArray("\\deff0\\deflang1031\n");
        QTest::newRow("en") << "en" << QByteArray("\\deff0\\deflang1033\n");
        QTest::newRow("fr") << "fr" << QByteArray("\\deff0\\deflang1036\n");
        QTest::newRow("pt_BR") << "pt_BR" << QByteArray("\\deff0\\deflang1046\n");
        QTest::newRow("eo, no id") << "eo" << QByteArray("\\deff0\n");
    }
    void instructionsNameTheirLanguageForRtfReaders()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, header);
        const QString qm = compiledTranslationOfTheQuestion(QStringLiteral("?"));
        const std::optional<Language> language = Language::fromFile(code, qm);
        QVERIFY(language);
        QCOMPARE(language->locale(), UiLanguage::localeOf(code));
        const QByteArray rtf = Instructions::rtf(*language);
        QVERIFY2(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252" + header), rtf.left(60).constData());
    }

    // Words longer than their place in a picture are drawn smaller, as large
    // as fits; words that fit keep their size.
    void wordsAreMadeSmallerOnlyWhereTheyDoNotFit()
    {
        const QFont font = Artwork::font(30);
        const QString words = QStringLiteral("Welches Feld ist heller?");
        const qreal width = QFontMetricsF(font).horizontalAdvance(words);
        QCOMPARE(Artwork::fitted(font, words, width), font);

        const QString longer = words + words;
        const QFont smaller = Artwork::fitted(font, longer, width);
        QVERIFY(smaller.pixelSize() < font.pixelSize());
        QVERIFY(QFontMetricsF(smaller).horizontalAdvance(longer) <= width);
        QFont oneLarger = smaller;
        oneLarger.setPixelSize(smaller.pixelSize() + 1);
        QVERIFY(QFontMetricsF(oneLarger).horizontalAdvance(longer) > width);
        QCOMPARE(smaller.family(), font.family());
        QCOMPARE(smaller.bold(), font.bold());
    }
};

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"

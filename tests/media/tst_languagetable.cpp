// The generator's table of words for pictures and instructions: complete for
// German and every language the build knows, so that adding a language is a
// translator's job and a text left out fails here rather than on a screen.
#include "game/GradeTable.h"
#include "media/generator/Artwork.h"
#include "media/generator/Instructions.h"
#include "media/generator/LanguageTable.h"
#include "platform/files/RichTextReader.h"

#include <QFontMetricsF>
#include <QList>
#include <QTest>
#include <QTextDocument>

#include <vector>

using LanguageTable::Entry;
using LanguageTable::Language;
using LanguageTable::Text;

namespace {

// German and the languages of the build: "de en".
QStringList codesOfTheBuild()
{
    return QStringList{QStringLiteral("de")} + QStringLiteral(SPEKTROLINO_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

class LanguageTableTest : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageOfTheBuildHasEachText_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : codesOfTheBuild())
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyLanguageOfTheBuildHasEachText()
    {
        QFETCH(QString, code);
        const Language *language = LanguageTable::find(code);
        QVERIFY2(language, "no entry in media/generator/LanguageTable.cpp");
        QCOMPARE(LanguageTable::faults(*language), QStringList());
    }

    // Every entry of the table keeps the marks its texts need: the
    // placeholders the generator fills in, and bold and italics that end
    // where they begin (an odd mark would run to the end of the paragraph).
    void everyEntryKeepsPlaceholdersAndMarks_data()
    {
        QTest::addColumn<QString>("code");
        for (const Language &language : LanguageTable::languages())
            QTest::newRow(language.code) << QString::fromLatin1(language.code);
    }
    void everyEntryKeepsPlaceholdersAndMarks()
    {
        QFETCH(QString, code);
        const Language &language = *LanguageTable::find(code);
        QVERIFY(LanguageTable::text(language, Text::GradePoints).contains(QLatin1String("%1")));
        QVERIFY(LanguageTable::text(language, Text::GradePoints).contains(QLatin1String("%2")));
        QVERIFY(LanguageTable::text(language, Text::GradeDifferences).contains(QLatin1String("%1")));
        for (int key = 0; key < LanguageTable::textCount; ++key) {
            const QString text = LanguageTable::text(language, Text(key));
            QVERIFY2(text.count(u'*') % 2 == 0, LanguageTable::nameOf(Text(key)));
            QVERIFY2(text.count(u'_') % 2 == 0, LanguageTable::nameOf(Text(key)));
        }
    }

    // German is the source: first, and with the grade names the setup screen shows.
    void germanIsTheSourceWithTheGradeTablesNames()
    {
        QCOMPARE(QString::fromLatin1(LanguageTable::source().code), QStringLiteral("de"));
        QCOMPARE(&LanguageTable::languages().front(), &LanguageTable::source());
        for (int grade = 0; grade < GradeTable::count; ++grade)
            QCOMPARE(LanguageTable::gradeName(LanguageTable::source(), grade), QString::fromUtf8(GradeTable::grades[grade].name));
    }

    // What the check finds in an entry with a text left out, one given twice
    // and a grade without a name.
    void faultsNameWhatAnEntryLacks()
    {
        const Language &english = *LanguageTable::find(u"en");
        std::vector<Entry> texts;
        for (const Entry &entry : english.texts) {
            if (entry.key != Text::Slogan)
                texts.push_back(entry);
        }
        texts.push_back({Text::Farewell, "Bye!"});
        Language faulty = english;
        faulty.texts = texts;
        faulty.gradeNames[2] = "";
        QCOMPARE(LanguageTable::faults(faulty),
                 QStringList({"Slogan is missing", "Farewell is given twice", "grade 3 is missing"}));
        QCOMPARE(LanguageTable::find(u"xx"), nullptr);
    }

    // A language whose letters Windows-1252 lacks keeps them in the
    // instructions.
    void lettersBeyondTheCodePageReachTheReader()
    {
        const Language &english = *LanguageTable::find(u"en");
        std::vector<Entry> texts(english.texts.begin(), english.texts.end());
        for (Entry &entry : texts) {
            if (entry.key == Text::Introduction)
                entry.text = "Które pole jest jaśniejsze? Ω €";
        }
        Language polish = english;
        polish.texts = texts;
        QTextDocument document;
        parseRichText(document, Instructions::rtf(polish));
        QVERIFY2(document.toPlainText().contains(QStringLiteral("Które pole jest jaśniejsze? Ω €")),
                 qPrintable(document.toPlainText().left(200)));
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

QTEST_MAIN(LanguageTableTest)
#include "tst_languagetable.moc"

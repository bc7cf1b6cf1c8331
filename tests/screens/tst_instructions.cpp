/*
 * Drives the main form's "Anleitung" button and checks what its boxes then show. Each test builds
 * a new Program, puts an instructions document into its temporary directory or leaves it out,
 * clicks the button, then reads back the text of InhaltAnleitung, the visibility of the boxes and
 * the messages gathered in program.errors.texts. The button toggles, so the tests count clicks: a
 * second click hides, and only the one after it reads the file again. Where the language matters,
 * it is set before Program is built.
 */
#include "game/Farbabmiusterung1.h"
#include "game/MediaFiles.h"
#include "platform/controls/RadioGroup.h"
#include "platform/files/RichTextReader.h"
#include "platform/runtime/UiLanguage.h"
#include "screens/Spektrolino1.h"
#include "tests/support/DefaultLocale.h"
#include "tests/support/ScreensFixtures.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QTextEdit>

using screensfixture::Program;

namespace {

// Asks whether the box would be visible if the main form were, so the answer does not depend on
// the form being on screen; isVisible() would be false for every box while the form is hidden.
bool shown(QWidget *box)
{
    return box->isVisibleTo(Spektrolino);
}

// The text goes in unescaped, so it must be plain ASCII without backslashes or braces. The closing
// \par can leave a line break at the end, which is why callers compare trimmed text.
QByteArray rtf(const QByteArray &text)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 " + text + "\\par}";
}

const QLocale german(QLocale::German, QLocale::Germany);
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale french(QLocale::French, QLocale::France);

// The instructions the build made, in every language, copied to dir.
bool copyBuiltInstructions(const TemporaryWorkingDirectory &dir)
{
    const QDir run(QStringLiteral(SPEKTROLINO_RUN_DIR));
    // The list is separated by spaces; skipping empty parts keeps a doubled or trailing space from
    // becoming an empty language code.
    QStringList codes = QStringLiteral(SPEKTROLINO_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
    codes.append(QStringLiteral("de"));
    for (const QString &code : codes) {
        const QString name = MediaFiles::instructionsFor(QLocale(code));
        // QFile::copy does not overwrite: a missing source, a file already in dir or two codes
        // leading to the same name all end in false.
        if (!QFile::copy(run.filePath(name), dir.filePath(name)))
            return false;
    }
    return true;
}

} // namespace

// "Anleitung" shows and hides the instructions, reading the document anew at
// every showing; a missing document is reported and leaves the boxes up.
class InstructionsTest : public QObject
{
    Q_OBJECT

private slots:
    void showingReadsTheDocumentEachTime()
    {
        Program program;
        TSpektrolino &s = *Spektrolino;
        program.dir.write(MediaFiles::instructions, rtf("Erste Fassung"));
        s.Anleitung->click();
        QVERIFY(shown(s.TextAnleitung) && shown(s.TitelAnleitung) && shown(s.Logo));
        QCOMPARE(s.InhaltAnleitung->toPlainText().trimmed(), QStringLiteral("Erste Fassung"));

        s.Anleitung->click();
        QVERIFY(!shown(s.TextAnleitung) && !shown(s.TitelAnleitung) && !shown(s.Logo));

        // Rewritten while the boxes are hidden, so the new words can only come from a second
        // reading, not from text kept since the first.
        program.dir.write(MediaFiles::instructions, rtf("Zweite Fassung"));
        s.Anleitung->click();
        QCOMPARE(s.InhaltAnleitung->toPlainText().trimmed(), QStringLiteral("Zweite Fassung"));
        QVERIFY(program.errors.texts.isEmpty());
    }

    // The program's language picks the instructions' file: each language
    // shows its own, beside the others.
    void instructionsAreShownInTheProgramsLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("otherWords");
        QTest::newRow("German") << german << "Welches Feld ist heller?"
                                << "Which patch is brighter?";
        QTest::newRow("English") << english << "Which patch is brighter?"
                                 << "Welches Feld ist heller?";
        QTest::newRow("French") << french << "Quelle couleur est la plus claire"
                                << "Welches Feld ist heller?";
        QTest::newRow("C, as German") << QLocale::c() << "Welches Feld ist heller?"
                                      << "Which patch is brighter?";
    }
    void instructionsAreShownInTheProgramsLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, words);
        QFETCH(QString, otherWords);
        // Declared before program and so destroyed after it: the locale holds for the whole life
        // of the forms.
        const DefaultLocale language(locale);
        Program program;
        // With every language's file present, a wrong choice shows up as another language's words
        // and not merely as a missing file.
        QVERIFY(copyBuiltInstructions(program.dir));
        Spektrolino->Anleitung->click();
        const QString text = Spektrolino->InhaltAnleitung->toPlainText();
        QVERIFY2(text.contains(words), qPrintable(text.left(200)));
        QVERIFY(!text.contains(otherWords));
        QVERIFY(program.errors.texts.isEmpty());
    }

    // The instructions of every language name the buttons and the grades as
    // its screens show them, from the same translation.
    void instructionsNameControlsAsTheScreensDo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << QString(UiLanguage::german);
        for (const QString &language : UiLanguage::translated())
            QTest::newRow(qPrintable(language)) << language;
    }
    void instructionsNameControlsAsTheScreensDo()
    {
        QFETCH(QString, language);
        // Installed before the forms are built, so that their captions and the document are
        // compared in the same language.
        UiLanguage::install(language);
        Program program;
        QVERIFY(copyBuiltInstructions(program.dir));
        Spektrolino->Anleitung->click();
        const QString text = Spektrolino->InhaltAnleitung->toPlainText();
        // The grades come from the list on the main form, "Ende" from the game's form. Each
        // caption must occur in the document letter for letter, case included; a failure prints
        // the one not found.
        QStringList names = Spektrolino->Schwierigkeitsstufe->items();
        names << Spektrolino->BHighScore->text() << Farbabmusterung->Ende->text();
        for (const QString &name : std::as_const(names))
            QVERIFY2(text.contains(name), qPrintable(name));
        QVERIFY(program.errors.texts.isEmpty());
        // Tests that run later expect German messages, such as "kann nicht geöffnet werden".
        UiLanguage::install(UiLanguage::german);
    }

    // Without the English file the English program reports that file by its
    // name, although German's is there, and shows nothing of German's.
    void missingInstructionsOfTheLanguageAreReportedByTheirName()
    {
        const DefaultLocale language(english);
        Program program;
        // Only the German file exists here, so falling back to it would give its text and no
        // error, and the checks below would fail.
        program.dir.write(MediaFiles::instructions, rtf("Deutsche Fassung"));
        Spektrolino->Anleitung->click();
        QCOMPARE(program.errors.texts.size(), 1);
        QVERIFY2(program.errors.texts.first().contains(QLatin1String("Spektrolino_en.rtf")),
                 qPrintable(program.errors.texts.first()));
        QVERIFY(shown(Spektrolino->TextAnleitung));
        // Nothing was loaded, so the box still holds its initial text, which is the control's own
        // name.
        QCOMPARE(Spektrolino->InhaltAnleitung->toPlainText(), QStringLiteral("InhaltAnleitung"));

        // The failed showing left the boxes up, so this click only hides them; the next one reads
        // the file written in between.
        Spektrolino->Anleitung->click();
        program.dir.write(QStringLiteral("Spektrolino_en.rtf"), rtf("English version"));
        Spektrolino->Anleitung->click();
        QCOMPARE(Spektrolino->InhaltAnleitung->toPlainText().trimmed(), QStringLiteral("English version"));
        // Still the one message from the first click: neither hiding nor the successful reading
        // adds another.
        QCOMPARE(program.errors.texts.size(), 1);
    }

    // A document that is not rich text shows as plain text.
    void plainTextDocumentShowsAsText()
    {
        Program program;
        // Lacks the opening "{\rtf" that marks a rich text document.
        program.dir.write(MediaFiles::instructions, "Nur Text, kein RTF.");
        Spektrolino->Anleitung->click();
        QCOMPARE(Spektrolino->InhaltAnleitung->toPlainText().trimmed(), QStringLiteral("Nur Text, kein RTF."));
    }

    // Missing, or larger than the reader's limit: the error is shown (for a
    // file too large, naming the limit), both boxes are up with the old
    // content and no credits strip; the next press hides them, the one after
    // tries again.
    void missingDocumentIsReported_data()
    {
        QTest::addColumn<bool>("loadedBefore");
        QTest::addColumn<bool>("tooLarge");
        QTest::addColumn<QString>("message");
        const QString missing = QStringLiteral("Datei Spektrolino.rtf kann nicht geöffnet werden");
        QTest::newRow("never loaded") << false << false << missing;
        QTest::newRow("loaded before") << true << false << missing;
        QTest::newRow("too large, loaded before")
            << true << true
            << QStringLiteral("Datei Spektrolino.rtf ist zu groß: Eine Anleitung darf höchstens 16 MiB haben");
    }
    void missingDocumentIsReported()
    {
        QFETCH(bool, loadedBefore);
        QFETCH(bool, tooLarge);
        QFETCH(QString, message);
        Program program;
        TSpektrolino &s = *Spektrolino;
        QString before = QStringLiteral("InhaltAnleitung");
        if (loadedBefore) {
            program.dir.write(MediaFiles::instructions, rtf("Alte Fassung"));
            s.Anleitung->click();
            // Hides the boxes again, so that the click under test is one that shows and therefore
            // reads.
            s.Anleitung->click();
            // Taken untrimmed, since the later comparison is exact: a failed reading must not
            // change even the trailing line break.
            before = s.InhaltAnleitung->toPlainText();
            QFile::remove(program.dir.filePath(MediaFiles::instructions));
        }
        if (tooLarge) {
            QFile huge(program.dir.filePath(MediaFiles::instructions));
            // One byte over the limit, the smallest size to be refused. resize() sets the length
            // without the test writing any content, and the file is closed at the end of this
            // block, before the click.
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(largestPlainTextFile + 1));
        }

        s.Anleitung->click();
        // Comparing the whole list also proves that the failure is reported just once.
        QCOMPARE(program.errors.texts, QStringList{message});
        QVERIFY(shown(s.TextAnleitung));
        QVERIFY(shown(s.TitelAnleitung));
        QVERIFY(!shown(s.Logo));
        QCOMPARE(s.InhaltAnleitung->toPlainText(), before);

        s.Anleitung->click();
        QVERIFY(!shown(s.TextAnleitung) && !shown(s.TitelAnleitung) && !shown(s.Logo));

        // Takes the place of the missing or oversized file, so the same form recovers without
        // being rebuilt.
        program.dir.write(MediaFiles::instructions, rtf("Neue Fassung"));
        s.Anleitung->click();
        QCOMPARE(program.errors.texts.size(), 1);
        QVERIFY(shown(s.Logo));
        QCOMPARE(s.InhaltAnleitung->toPlainText().trimmed(), QStringLiteral("Neue Fassung"));
    }
};

// Creates the QApplication that widgets need and runs the private slots, each with the rows of its
// _data slot. The .moc is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(InstructionsTest)
#include "tst_instructions.moc"

#include "game/Farbabmiusterung1.h"
#include "game/GradeTable.h"
#include "game/Konfiguration1.h"
#include "platform/controls/RadioGroup.h"
#include "platform/files/Windows1252.h"
#include "screens/NaechsterSpieler1.h"
#include "screens/Spektrolino1.h"
#include "tests/support/ScreensFixtures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

using screensfixture::Program;

namespace {
// Types text as a keyboard or input method delivers it: one key event per
// character, a character beyond the BMP as one event with its two halves.
void typeText(QWidget *widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype width = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, width), Qt::NoModifier);
        i += width - 1;
    }
}
} // namespace

// The setup screen's Ok copies the choices into the settings and starts a game.
class SetupOkTest : public QObject
{
    Q_OBJECT

private slots:
    // Each grade with each player count: the count, the grade, its preset.
    void okStoresTheChoicesAndStartsAGame_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("grade");
        for (int players = 1; players <= 2; ++players) {
            for (int grade = 0; grade < GradeTable::count; ++grade)
                QTest::addRow("%s, %d Spieler", GradeTable::grades[grade].name, players) << players << grade;
        }
    }
    void okStoresTheChoicesAndStartsAGame()
    {
        QFETCH(int, players);
        QFETCH(int, grade);
        Program program;
        TSpektrolino &s = *Spektrolino;
        s.showModeless();
        s.Spieler1Name->setText(QStringLiteral("Anna"));
        s.Spieler2Name->setText(QStringLiteral("Bernd"));
        s.KAnzahlSpieler->setItemIndex(players - 1);
        s.Schwierigkeitsstufe->setItemIndex(grade);
        s.Button1->click();

        QVERIFY2(program.errors.texts.isEmpty(), qPrintable(program.errors.texts.join('\n')));
        // Both names are taken, also when one player plays.
        QCOMPARE(Konfiguration->SpielerName[0], QStringLiteral("Anna"));
        QCOMPARE(Konfiguration->SpielerName[1], QStringLiteral("Bernd"));
        QCOMPARE(Konfiguration->AnzahlSpieler, players);
        QCOMPARE(Konfiguration->Schwierigkeitsstufe, grade);
        QCOMPARE(Konfiguration->FarbeMin, 0);
        QCOMPARE(Konfiguration->FarbeMax, 255);
        const GradeTable::Grade &preset = GradeTable::grades[grade];
        QCOMPARE(Konfiguration->ZufallsHintergrund, preset.randomBackground);
        QCOMPARE(Konfiguration->MitAbstand, preset.patchesApart);
        QCOMPARE(Konfiguration->ZufallsHoehe, preset.randomHeights);
        QCOMPARE(Konfiguration->UhrWiederholungen, preset.clockRepeats);
        QCOMPARE(Konfiguration->Tafelform, preset.patchShape);
        QVERIFY(Farbabmusterung->SpielLaeuft());
        QVERIFY(Farbabmusterung->isVisible());
        QCOMPARE(NaechsterSpieler->isVisible(), players == 2);
        // The screen keeps what was entered while the game covers it.
        QCOMPARE(s.Spieler1Name->text(), QStringLiteral("Anna"));
        QCOMPARE(s.KAnzahlSpieler->itemIndex(), players - 1);
        QCOMPARE(s.Schwierigkeitsstufe->itemIndex(), grade);
    }

    // Names are not checked: an empty one is taken as it is.
    void emptyNameIsTakenAsEmpty()
    {
        Program program;
        Spektrolino->Spieler1Name->clear();
        Spektrolino->Spieler2Name->setText(QStringLiteral("   "));
        Spektrolino->Button1->click();
        QVERIFY(program.errors.texts.isEmpty());
        QCOMPARE(Konfiguration->SpielerName[0], QString());
        QCOMPARE(Konfiguration->SpielerName[1], QStringLiteral("   "));
    }

    // A name field takes twenty characters; the twenty-first is not typed.
    void twentyFirstCharacterCannotBeTyped()
    {
        Program program;
        QLineEdit *edit = Spektrolino->Spieler2Name;
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("ABCDEFGHIJKLMNOPQRSTU"));
        QCOMPARE(edit->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        Spektrolino->Button1->click();
        QCOMPARE(Konfiguration->SpielerName[1], QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    }

    // The name fields take only what the high score file keeps as it
    // stands, printable Windows-1252 characters, at most twenty: anything
    // else is dropped as it is typed or pasted and the rest stays, so Ok
    // takes exactly what the winner screen shows and the file keeps.
    void nameFieldsTakeOnlyWindows1252_data()
    {
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("kept");
        QTest::newRow("typed Cyrillic") << false << QStringLiteral("Жора") << QString();
        QTest::newRow("typed letters of the code page")
            << false << QStringLiteral("Jörg Ÿß€ „Ö“") << QStringLiteral("Jörg Ÿß€ „Ö“");
        QTest::newRow("typed emoji between letters") << false << QStringLiteral("a😀b") << QStringLiteral("ab");
        QTest::newRow("pasted mixed name") << true << QStringLiteral("Жора Müller") << QStringLiteral(" Müller");
        QTest::newRow("pasted emoji and Greek") << true << QStringLiteral("Eva😀Ωmega") << QStringLiteral("Evamega");
        QTest::newRow("pasted tab and line end")
            << true << QStringLiteral("Anna\tMaria\n") << QStringLiteral("AnnaMaria");
        QTest::newRow("pasted 25 letters")
            << true << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY") << QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    }
    void nameFieldsTakeOnlyWindows1252()
    {
        QFETCH(bool, paste);
        QFETCH(QString, input);
        QFETCH(QString, kept);
        Program program;
        QLineEdit *const edits[] = {Spektrolino->Spieler1Name, Spektrolino->Spieler2Name};
        for (QLineEdit *edit : edits) {
            edit->clear();
            if (paste) {
                QGuiApplication::clipboard()->setText(input);
                edit->paste();
            } else {
                typeText(edit, input);
            }
            QCOMPARE(edit->text(), kept);
        }
        QCOMPARE(fromWindows1252(toWindows1252(kept)), kept);
        Spektrolino->Button1->click();
        QCOMPARE(Konfiguration->SpielerName[0], kept);
        QCOMPARE(Konfiguration->SpielerName[1], kept);
    }

    // Text pasted into a name keeps the cursor right after what was kept.
    void pasteInsideANameKeepsTheCursorAfterIt()
    {
        Program program;
        QLineEdit *edit = Spektrolino->Spieler1Name;
        edit->setText(QStringLiteral("Anna"));
        edit->setCursorPosition(2);
        QGuiApplication::clipboard()->setText(QStringLiteral("Ж-😀Ж-"));
        edit->paste();
        QCOMPARE(edit->text(), QStringLiteral("An--na"));
        QCOMPARE(edit->cursorPosition(), 4);
    }

    // Enter in a name field presses Ok and starts a game.
    void enterInANameFieldStartsAGame_data()
    {
        QTest::addColumn<bool>("second");
        QTest::newRow("first name") << false;
        QTest::newRow("second name") << true;
    }
    void enterInANameFieldStartsAGame()
    {
        QFETCH(bool, second);
        Program program;
        QVERIFY(Program::showActive(Spektrolino));
        QLineEdit *edit = second ? Spektrolino->Spieler2Name : Spektrolino->Spieler1Name;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(program.errors.texts.isEmpty());
        QVERIFY(Farbabmusterung->SpielLaeuft());
        QCOMPARE(Konfiguration->SpielerName[0], QStringLiteral("Spieler 1"));
    }

    // A game that cannot start reports why; the settings are stored already,
    // and the next Ok tries again.
    void gameThatCannotStartIsReported()
    {
        Program program({.media = false});
        Spektrolino->Schwierigkeitsstufe->setItemIndex(4);
        Spektrolino->Button1->click();
        QCOMPARE(program.errors.texts.size(), 1);
        QCOMPARE(Konfiguration->Schwierigkeitsstufe, 4);
        QVERIFY(!Farbabmusterung->SpielLaeuft());

        screensfixture::writeGameMedia(program.dir);
        Spektrolino->Button1->click();
        QCOMPARE(program.errors.texts.size(), 1);
        QVERIFY(Farbabmusterung->SpielLaeuft());
    }
};

QTEST_MAIN(SetupOkTest)
#include "tst_setupok.moc"

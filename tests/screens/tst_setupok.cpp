#include "game/Farbabmiusterung1.h"
#include "game/Konfiguration1.h"
#include "platform/RadioGroup.h"
#include "platform/ShapeControl.h"
#include "screens/NaechsterSpieler1.h"
#include "screens/Spektrolino1.h"
#include "tests/support/ScreensFixtures.h"

#include <QLineEdit>
#include <QPushButton>

using screensfixture::Program;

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
        QTest::addColumn<bool>("zufallsHintergrund");
        QTest::addColumn<bool>("mitAbstand");
        QTest::addColumn<bool>("zufallsHoehe");
        QTest::addColumn<int>("uhrWiederholungen");
        QTest::addColumn<int>("tafelform");
        const struct
        {
            const char *name;
            bool zufallsHintergrund, mitAbstand, zufallsHoehe;
            int uhrWiederholungen;
            ShapeType tafelform;
        } presets[] = {
            {"Sehr leicht", false, false, false, 2, stRoundRect},
            {"Leicht", true, false, false, 2, stEllipse},
            {"Mittel", false, true, true, 2, stRoundSquare},
            {"Schwer", true, true, false, 2, stCircle},
            {"Sehr schwer", true, true, true, 1, stCircle},
        };
        for (int players = 1; players <= 2; ++players) {
            for (int grade = 0; grade < 5; ++grade) {
                const auto &p = presets[grade];
                QTest::addRow("%s, %d Spieler", p.name, players)
                    << players << grade << p.zufallsHintergrund << p.mitAbstand << p.zufallsHoehe
                    << p.uhrWiederholungen << int(p.tafelform);
            }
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
        QTEST(Konfiguration->ZufallsHintergrund, "zufallsHintergrund");
        QTEST(Konfiguration->MitAbstand, "mitAbstand");
        QTEST(Konfiguration->ZufallsHoehe, "zufallsHoehe");
        QTEST(int(Konfiguration->UhrWiederholungen), "uhrWiederholungen");
        QTEST(int(Konfiguration->Tafelform), "tafelform");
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

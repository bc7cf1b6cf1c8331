#include "tests/support/GameFixtures.h"

#include "platform/controls/ImageControl.h"
#include "platform/sound/SoundPlayer.h"

#include <QFile>
#include <QLabel>

// Whole games as players play them, with the real fast clock running, sound
// on, and the sanitizers watching for freed objects and leaks.
class GanzesSpielTest : public QObject
{
    Q_OBJECT

private:
    static GameFixture::Options fastGame(int players, int grade)
    {
        GameFixture::Options options;
        options.players = players;
        options.grade = grade;
        options.sound = true;
        options.clockMicrosecondsPerFrame = gamemedia::FastFrameMicroseconds;
        return options;
    }

private slots:
    // One player from the start to the win: 50 hits through ten levels with
    // some errors between, the step narrowing level by level, the record in
    // the high score file, and nothing of the game left afterwards.
    void onePlayerPlaysToTheWin()
    {
        GameFixture spiel(fastGame(1, 4));
        spiel.start();
        QVERIFY(spiel.screen()->SpielLaeuft());

        WinnerScreenCloser closer;
        int antworten = 0;
        while (spiel.screen()->SpielLaeuft() && antworten < 200) {
            const TSpieler &spieler = spiel.activePlayer();
            QCOMPARE(Konfiguration->Farbabstand, 15 - spieler.Level);
            if (antworten % 7 == 3)
                spiel.pressDarker();
            else if (antworten % 11 == 5)
                spiel.clickField();
            else
                spiel.pressBrighter();
            ++antworten;
        }
        QVERIFY(!spiel.screen()->SpielLaeuft());
        QCOMPARE(closer.shown, 1);
        QVERIFY(spiel.errors.texts.isEmpty());
        QCOMPARE(Gewonnen->Label6->text(), QStringLiteral("Anna"));
        const int fehler = antworten - 50;
        QCOMPARE(Gewonnen->Uhrenverbrauch->text(), QStringLiteral(" %1").arg(50 * 50 - 50 * fehler));
        QCOMPARE(QFile(spiel.dir.filePath(QStringLiteral("Spektrolino.hsc"))).size(), 150);
        QVERIFY(spiel.screen()->MediaPlayer->playCount() >= antworten + 1);

        GameFixture::flushDeletes();
        QVERIFY(spiel.screen()->Testfeld->findChildren<QWidget *>().isEmpty());
        QVERIFY(spiel.screen()->GroupBox1->findChildren<ImageControl *>().isEmpty());
        QTest::qWait(40); // a clock left running would end a unit now
        QVERIFY(!spiel.screen()->Uhr->isPlaying());
        QVERIFY(spiel.errors.texts.isEmpty());
    }

    // The same win with the arrow keys alone: each answer is Left or Right
    // for the side where the chosen patch stands, typed to the game screen
    // with the keyboard, while the clock runs.
    void onePlayerWinsWithTheArrowKeysOnly()
    {
        GameFixture spiel(fastGame(1, 2));
        spiel.start();
        QVERIFY(QTest::qWaitForWindowActive(spiel.screen()));

        WinnerScreenCloser closer;
        int antworten = 0;
        while (spiel.screen()->SpielLaeuft() && antworten < 200) {
            const TTafel &wahl = antworten % 6 == 4 ? spiel.darker() : spiel.brighter();
            GameFixture::type(spiel.arrowFor(wahl));
            ++antworten;
        }
        QVERIFY(!spiel.screen()->SpielLaeuft());
        QCOMPARE(closer.shown, 1);
        QVERIFY(spiel.errors.texts.isEmpty());
        const int fehler = antworten - 50;
        QVERIFY(fehler > 0);
        QCOMPARE(Gewonnen->Label6->text(), QStringLiteral("Anna"));
        QCOMPARE(Gewonnen->Uhrenverbrauch->text(), QStringLiteral(" %1").arg(30 * 50 - 30 * fehler));
        QCOMPARE(QFile(spiel.dir.filePath(QStringLiteral("Spektrolino.hsc"))).size(), 150);
        QVERIFY(spiel.screen()->MediaPlayer->playCount() >= antworten + 1);
    }

    // Two players through several changes of turn while they answer: turns
    // go 1, 2, 1, 2, each announced, each player keeping the record of
    // their own answers; the back button ends the game.
    void twoPlayersPlayThroughSeveralTurns()
    {
        GameFixture spiel(fastGame(2, 2));
        spiel.start();
        QVERIFY(spiel.screen()->SpielLaeuft());

        QList<int> zuege{spiel.screen()->AktiverSpieler};
        int antworten[2] = {0, 0};
        int treffer[2] = {0, 0};
        while (zuege.size() < 5) {
            const int aktiv = spiel.screen()->AktiverSpieler;
            if (aktiv != zuege.last()) {
                zuege.append(aktiv);
                QCOMPARE(NaechsterSpieler->Spielername->text(),
                         Konfiguration->SpielerName[aktiv - 1] + QStringLiteral(" ist an der Reihe "));
                QCOMPARE(Konfiguration->Farbabstand, 15 - spiel.activePlayer().Level);
                continue;
            }
            if (antworten[aktiv - 1] < 12) {
                const bool richtig = antworten[aktiv - 1] % 3 != 2;
                richtig ? spiel.pressBrighter() : spiel.pressDarker();
                // A turn may have ended right after the press: the answer
                // still counted for the player who gave it.
                treffer[aktiv - 1] += richtig;
                ++antworten[aktiv - 1];
            } else {
                QVERIFY(QTest::qWaitFor([&] { return spiel.screen()->AktiverSpieler != aktiv; }, 20000));
            }
        }
        QCOMPARE(zuege, (QList<int>{1, 2, 1, 2, 1}));
        for (int i = 0; i < 2; ++i) {
            const TSpieler &spieler = spiel.player(i);
            int hits = 0;
            for (int level = 0; level < 10; ++level)
                hits += spieler.Treffer[level];
            QCOMPARE(hits, treffer[i]);
            QCOMPARE(spieler.Punkte, 30 * treffer[i] - 30 * (antworten[i] - treffer[i]));
        }

        QTest::mouseClick(spiel.screen()->Ende, Qt::LeftButton);
        QVERIFY(!spiel.screen()->SpielLaeuft());
        QVERIFY(!spiel.screen()->Uhr->isPlaying());
        GameFixture::flushDeletes();
        QVERIFY(spiel.screen()->Testfeld->findChildren<QWidget *>().isEmpty());
        QVERIFY(spiel.errors.texts.isEmpty());
    }
};

QTEST_MAIN(GanzesSpielTest)
#include "tst_ganzesspiel.moc"

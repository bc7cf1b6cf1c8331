#include "tests/support/GameFixtures.h"

#include "highscore/HighScoreLocation.h"
#include "platform/controls/ImageControl.h"
#include "platform/sound/SoundPlayer.h"

#include <QFile>
#include <QLabel>

// Whole games as players play them, with the real fast clock running, sound
// on, and the sanitizers watching for freed objects and leaks.
class WholeGameTest : public QObject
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
        GameFixture game(fastGame(1, 4));
        game.start();
        QVERIFY(game.screen()->SpielLaeuft());

        WinnerScreenCloser closer;
        int answers = 0;
        while (game.screen()->SpielLaeuft() && answers < 200) {
            const TSpieler &player = game.activePlayer();
            QCOMPARE(Konfiguration->Farbabstand, 15 - player.Level);
            if (answers % 7 == 3)
                game.pressDarker();
            else if (answers % 11 == 5)
                game.clickField();
            else
                game.pressBrighter();
            ++answers;
        }
        QVERIFY(!game.screen()->SpielLaeuft());
        QCOMPARE(closer.shown, 1);
        QVERIFY(game.errors.texts.isEmpty());
        QCOMPARE(Gewonnen->Label6->text(), QStringLiteral("Anna"));
        const int errors = answers - 50;
        QCOMPARE(Gewonnen->Uhrenverbrauch->text(), QStringLiteral(" %1").arg(50 * 50 - 50 * errors));
        QCOMPARE(QFile(game.dir.filePath(HighScoreLocation::FileName)).size(), 150);
        QVERIFY(game.screen()->MediaPlayer->playCount() >= answers + 1);

        GameFixture::flushDeletes();
        QVERIFY(game.screen()->Testfeld->findChildren<QWidget *>().isEmpty());
        QVERIFY(game.screen()->GroupBox1->findChildren<ImageControl *>().isEmpty());
        QTest::qWait(40); // a clock left running would end a unit now
        QVERIFY(!game.screen()->Uhr->isPlaying());
        QVERIFY(game.errors.texts.isEmpty());
    }

    // The same win with the arrow keys alone: each answer is Left or Right
    // for the side where the chosen patch stands, typed to the game screen
    // with the keyboard, while the clock runs.
    void onePlayerWinsWithTheArrowKeysOnly()
    {
        GameFixture game(fastGame(1, 2));
        game.start();
        QVERIFY(QTest::qWaitForWindowActive(game.screen()));

        WinnerScreenCloser closer;
        int answers = 0;
        while (game.screen()->SpielLaeuft() && answers < 200) {
            const TTafel &choice = answers % 6 == 4 ? game.darker() : game.brighter();
            GameFixture::type(game.arrowFor(choice));
            ++answers;
        }
        QVERIFY(!game.screen()->SpielLaeuft());
        QCOMPARE(closer.shown, 1);
        QVERIFY(game.errors.texts.isEmpty());
        const int errors = answers - 50;
        QVERIFY(errors > 0);
        QCOMPARE(Gewonnen->Label6->text(), QStringLiteral("Anna"));
        QCOMPARE(Gewonnen->Uhrenverbrauch->text(), QStringLiteral(" %1").arg(30 * 50 - 30 * errors));
        QCOMPARE(QFile(game.dir.filePath(HighScoreLocation::FileName)).size(), 150);
        QVERIFY(game.screen()->MediaPlayer->playCount() >= answers + 1);
    }

    // Two players through several changes of turn while they answer: turns
    // go 1, 2, 1, 2, each announced, each player keeping the record of
    // their own answers; the back button ends the game.
    void twoPlayersPlayThroughSeveralTurns()
    {
        GameFixture game(fastGame(2, 2));
        game.start();
        QVERIFY(game.screen()->SpielLaeuft());

        QList<int> turns{game.screen()->AktiverSpieler};
        int answers[2] = {0, 0};
        int hits[2] = {0, 0};
        while (turns.size() < 5) {
            const int active = game.screen()->AktiverSpieler;
            if (active != turns.last()) {
                turns.append(active);
                QCOMPARE(NaechsterSpieler->Spielername->text(),
                         Konfiguration->SpielerName[active - 1] + QStringLiteral(" ist an der Reihe "));
                QCOMPARE(Konfiguration->Farbabstand, 15 - game.activePlayer().Level);
                continue;
            }
            if (answers[active - 1] < 12) {
                const bool right = answers[active - 1] % 3 != 2;
                right ? game.pressBrighter() : game.pressDarker();
                // A turn may have ended right after the press: the answer
                // still counted for the player who gave it.
                hits[active - 1] += right;
                ++answers[active - 1];
            } else {
                QVERIFY(QTest::qWaitFor([&] { return game.screen()->AktiverSpieler != active; }, 20000));
            }
        }
        QCOMPARE(turns, (QList<int>{1, 2, 1, 2, 1}));
        for (int i = 0; i < 2; ++i) {
            const TSpieler &player = game.player(i);
            int counted = 0;
            for (int level = 0; level < 10; ++level)
                counted += player.Treffer[level];
            QCOMPARE(counted, hits[i]);
            QCOMPARE(player.Punkte, 30 * hits[i] - 30 * (answers[i] - hits[i]));
        }

        QTest::mouseClick(game.screen()->Ende, Qt::LeftButton);
        QVERIFY(!game.screen()->SpielLaeuft());
        QVERIFY(!game.screen()->Uhr->isPlaying());
        GameFixture::flushDeletes();
        QVERIFY(game.screen()->Testfeld->findChildren<QWidget *>().isEmpty());
        QVERIFY(game.errors.texts.isEmpty());
    }
};

QTEST_MAIN(WholeGameTest)
#include "tst_wholegame.moc"

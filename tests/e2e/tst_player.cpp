#include "tests/e2e/PlayerDriver.h"

#include "game/MediaFiles.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include <optional>

#include <sys/stat.h>

// Plays the real program in an X server through the keyboard, the mouse and
// the screen only, as a player would.
class PlayerTest : public QObject
{
    Q_OBJECT

private:
    // The pair on show, and the screenshot it was found in.
    std::optional<PlayerDriver::Pair> waitForPair(const QRect &field, QImage *seen = nullptr)
    {
        std::optional<PlayerDriver::Pair> pair;
        PlayerDriver::waitUntil(
            [&] {
                const QImage screen = m_player->screenshot();
                pair = PlayerDriver::pairOnShow(screen, field);
                if (seen)
                    *seen = screen;
                return pair.has_value();
            },
            10000);
        return pair;
    }

    static int changedPixels(const QImage &before, const QImage &after, const QRect &area)
    {
        int changed = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                changed += before.pixel(x, y) != after.pixel(x, y);
        }
        return changed;
    }

    // From the start screen to the setup screen with the keyboard ("Start"
    // holds the focus); the setup screen's place, or an invalid one.
    QRect setupScreenByKeyboard()
    {
        const QRect start = m_player->window("SpektrolinoStart", 20000);
        if (!start.isValid())
            return {};
        m_player->moveMouse(start.center());
        m_player->key("Return");
        return m_player->window("Spektrolino");
    }

    PlayerDriver *m_player = nullptr;
    QRect m_setup;

private slots:
    void init() { m_player = new PlayerDriver; }
    void cleanup()
    {
        delete m_player;
        m_player = nullptr;
    }

    // A whole visit: start, set up two players, answer right and wrong, go
    // back, read the next-player screen and the high score list, and leave.
    void playsATwoPlayerGameAndLeaves()
    {
        QVERIFY(m_player->start());

        const QRect start = m_player->window("SpektrolinoStart", 20000);
        QVERIFY2(start.isValid(), "the start screen did not appear");
        const QSize desktop = m_player->screenshot().size();
        QCOMPARE(start.topLeft(), QPoint((desktop.width() - 807) / 2, (desktop.height() - 601) / 2));

        m_player->click(start.topLeft() + QPoint(757, 512)); // "Start"
        const QRect setup = m_player->window("Spektrolino");
        QVERIFY2(setup.isValid(), "the setup screen did not appear");

        m_player->click(setup.topLeft() + QPoint(472, 456)); // first name
        m_player->key("ctrl+a");
        m_player->type("Anna");
        m_player->key("Tab");
        m_player->key("ctrl+a");
        m_player->type("Bernd");
        m_player->key("Tab"); // the grade
        m_player->key("Down");
        m_player->key("Down"); // "Mittel": no random background, patches apart
        m_player->key("Tab");
        m_player->key("Tab");
        m_player->key("Tab");                                // the player count
        m_player->key("Down");                               // "2 Spieler"
        m_player->click(setup.topLeft() + QPoint(757, 512)); // "Ok"

        const QRect game = m_player->window("Farbabmusterung");
        QVERIFY2(game.isValid(), "the game screen did not appear");
        const QRect field(game.topLeft() + QPoint(15, 68), QSize(407, 476));
        const QRect firstPanel(game.topLeft() + QPoint(435, 55), QSize(150, 290));
        const QRect secondPanel(game.topLeft() + QPoint(595, 55), QSize(150, 290));

        std::optional<PlayerDriver::Pair> pair = waitForPair(field);
        QVERIFY(pair);
        const QImage opening = m_player->screenshot();
        QVERIFY2(opening.pixel(secondPanel.center())
                     != opening.pixel(secondPanel.right() + 20, secondPanel.center().y()),
                 "the second player's panel is missing");

        for (int answer = 0; answer < 4; ++answer) {
            const bool right = answer < 3;
            m_player->click(right ? pair->brighterCentre : pair->darkerCentre);
            QTest::qWait(900);
            pair = waitForPair(field);
            QVERIFY(pair);
        }

        const QImage afterAnswers = m_player->screenshot();
        const QRect levelOneBar(firstPanel.topLeft() + QPoint(90, 35), QSize(52, 12));
        QVERIFY2(changedPixels(opening, afterAnswers, levelOneBar) > 20, "three hits did not fill the level bar");
        const QRect errorRow(firstPanel.topLeft() + QPoint(90, 230), QSize(52, 40));
        QVERIFY2(changedPixels(opening, afterAnswers, errorRow) > 20, "the wrong answer did not fill the error bar");
        if (PlayerDriver::hasOcr()) {
            const QString score = m_player->readText(QRect(firstPanel.topLeft() + QPoint(85, 258), QSize(60, 24)));
            QVERIFY2(score.contains("60"), qPrintable("three hits and one miss at 30 points: " + score));
        }

        m_player->click(game.topLeft() + QPoint(757, 512)); // "Zurück"
        QVERIFY2(PlayerDriver::waitUntil([&] { return m_player->visibleWindowCount("Farbabmusterung") == 0; }, 5000),
                 "the game screen did not close");
        const QRect next = m_player->window("NaechsterSpieler");
        QVERIFY2(next.isValid(), "the next-player screen is not uncovered");
        if (PlayerDriver::hasOcr()) {
            QString text;
            const bool named = PlayerDriver::waitUntil(
                [&] {
                    text = m_player->readText(QRect(next.topLeft() + QPoint(270, 255), QSize(530, 36)));
                    return text.contains("Anna") && text.contains("Reihe");
                },
                5000);
            QVERIFY2(named, qPrintable(text));
        }
        m_player->click(next.topLeft() + QPoint(712 + 37, 512)); // its "Ok"
        QVERIFY(PlayerDriver::waitUntil([&] { return m_player->visibleWindowCount("NaechsterSpieler") == 0; }, 5000));

        m_player->click(setup.topLeft() + QPoint(757, 350)); // "Highscoreliste"
        const QRect highScore = m_player->window("HighScore");
        QVERIFY2(highScore.isValid(), "the high score screen did not appear");
        m_player->click(highScore.topLeft() + QPoint(757, 512)); // its "Ok"
        QVERIFY(PlayerDriver::waitUntil([&] { return m_player->visibleWindowCount("HighScore") == 0; }, 5000));

        m_player->click(setup.topLeft() + QPoint(757, 472)); // "Ende"
        const int exitCode = m_player->waitForExit(20000);
        QVERIFY2(exitCode == 0, qPrintable(m_player->output()));
    }

    // A one-player game answered with the arrow keys alone: each key goes to
    // the patch on its side, "Zurück" keeps the focus, and Space presses it.
    void answersWithTheArrowKeys()
    {
        QVERIFY(m_player->start());
        const QRect start = m_player->window("SpektrolinoStart", 20000);
        QVERIFY2(start.isValid(), "the start screen did not appear");
        m_player->click(start.topLeft() + QPoint(757, 512)); // "Start"
        const QRect setup = m_player->window("Spektrolino");
        QVERIFY2(setup.isValid(), "the setup screen did not appear");
        m_player->click(setup.topLeft() + QPoint(472, 456)); // first name
        m_player->key("Tab");
        m_player->key("Tab"); // the grade
        m_player->key("Down");
        m_player->key("Down");                               // "Mittel": no random background, patches apart
        m_player->click(setup.topLeft() + QPoint(757, 512)); // "Ok", one player

        const QRect game = m_player->window("Farbabmusterung");
        QVERIFY2(game.isValid(), "the game screen did not appear");
        const QRect field(game.topLeft() + QPoint(15, 68), QSize(407, 476));
        const QRect panel(game.topLeft() + QPoint(435, 55), QSize(150, 290));
        const QRect levelOneBar(panel.topLeft() + QPoint(90, 35), QSize(52, 12));
        // The clock icons: one vanishes whenever a clock ends, and a clock
        // that ends between a look at the pair and the key brings a new pair.
        const QRect icons(game.topLeft() + QPoint(435 + 132, 45 + 371 + 10), QSize(140, 108));

        // Three right answers and a wrong one; each answer that no clock end
        // can have disturbed must fill the level bar exactly when it was right.
        QImage seen;
        std::optional<PlayerDriver::Pair> pair = waitForPair(field, &seen);
        QVERIFY(pair);
        int right = 0;
        int wrong = 0;
        int unsure = 0;
        while (right + wrong < 4 && unsure < 4) {
            const bool answerRight = right < 3;
            m_player->key(pair->key(answerRight));
            QTest::qWait(900);
            QImage now;
            pair = waitForPair(field, &now);
            QVERIFY(pair);
            if (changedPixels(seen, now, icons) > 0) {
                ++unsure;
            } else {
                const bool hit = changedPixels(seen, now, levelOneBar) > 0;
                QVERIFY2(hit == answerRight, answerRight ? "a key for the brighter patch was no hit"
                                                         : "a key for the darker patch was a hit");
                ++(answerRight ? right : wrong);
            }
            seen = now;
        }
        QCOMPARE(right, 3);
        QCOMPARE(wrong, 1);
        if (PlayerDriver::hasOcr() && unsure == 0) {
            const QString score = m_player->readText(QRect(panel.topLeft() + QPoint(85, 258), QSize(60, 24)));
            QVERIFY2(score.contains("60"), qPrintable("three hits and one miss at 30 points: " + score));
        }

        m_player->key("space"); // "Zurück", which kept the focus
        QVERIFY2(PlayerDriver::waitUntil([&] { return m_player->visibleWindowCount("Farbabmusterung") == 0; }, 5000),
                 "Space did not press \"Zurück\"");
        m_player->click(setup.topLeft() + QPoint(757, 472)); // "Ende"
        const int exitCode = m_player->waitForExit(20000);
        QVERIFY2(exitCode == 0, qPrintable(m_player->output()));
    }

    // A pipe planted at the high score path, as any local user could plant
    // it: "Highscoreliste" opens an empty list at once, and "Ende" ends the
    // program normally.
    void pipeAtTheHighScorePathShowsAnEmptyList()
    {
        const QString pipe = m_player->workDir() + "/Spektrolino.hsc";
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0666) == 0);
        QVERIFY(m_player->start());
        const QRect setup = setupScreenByKeyboard();
        QVERIFY2(setup.isValid(), "the setup screen did not appear");

        m_player->click(setup.topLeft() + QPoint(757, 350)); // "Highscoreliste"
        const QRect highScore = m_player->window("HighScore", 5000);
        QVERIFY2(highScore.isValid(), "the high score screen did not open");
        // The list: one blank row, no text anywhere in the grid.
        const QImage screen = m_player->screenshot();
        const QRect list(highScore.topLeft() + QPoint(35, 346), QSize(380, 193));
        const QRgb background = screen.pixel(list.topLeft());
        int text = 0;
        for (int y = list.top(); y <= list.bottom(); ++y) {
            for (int x = list.left(); x <= list.right(); ++x)
                text += screen.pixel(x, y) != background;
        }
        QCOMPARE(text, 0);
        m_player->click(highScore.topLeft() + QPoint(757, 512)); // its "Ok"
        QVERIFY(PlayerDriver::waitUntil([&] { return m_player->visibleWindowCount("HighScore") == 0; }, 5000));

        m_player->click(setup.topLeft() + QPoint(757, 472)); // "Ende"
        const int exitCode = m_player->waitForExit(20000);
        QVERIFY2(exitCode == 0, qPrintable(m_player->output()));
        struct stat info = {}; // still the pipe, nothing put in its place
        QVERIFY(::stat(QFile::encodeName(pipe).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
    }

    // Without the instructions document "Anleitung" shows an error and the
    // program goes on.
    void missingInstructionsShowAnErrorAndTheProgramGoesOn()
    {
        QVERIFY(m_player->start({MediaFiles::instructions}));
        const QRect setup = setupScreenByKeyboard();
        QVERIFY2(setup.isValid(), "the setup screen did not appear");

        m_player->click(setup.topLeft() + QPoint(757, 431)); // "Anleitung"
        QVERIFY2(PlayerDriver::waitUntil([&] { return m_player->visibleWindowCount("ErrorDisplay") == 1; }, 10000),
                 "no error box appeared");
        m_player->key("Return");
        QVERIFY(PlayerDriver::waitUntil([&] { return m_player->visibleWindowCount("ErrorDisplay") == 0; }, 10000));
        QVERIFY(m_player->isRunning());

        m_player->click(setup.topLeft() + QPoint(757, 472)); // "Ende"
        const int exitCode = m_player->waitForExit(20000);
        QVERIFY2(exitCode == 0, qPrintable(m_player->output()));
    }
};

QTEST_GUILESS_MAIN(PlayerTest)
#include "tst_player.moc"

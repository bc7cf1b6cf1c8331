#include "tests/e2e/PlayerDriver.h"

#include <QProcess>
#include <QTest>

#include <optional>

// The program under openbox, a real EWMH window manager: coming back to a
// running game through the taskbar (which activates the start screen, the
// program's one entry) or Alt-Tab gives the keyboard to the game screen, and
// the window switcher lists the game once.
class WindowManagerTest : public QObject
{
    Q_OBJECT

private:
    // Through "Start" and "Ok" to a game of one player; the game screen's
    // place. The clock is slowed down, so that a new pair means an answer.
    static QRect startGame(PlayerDriver &player)
    {
        if (!player.start({}, PlayerDriver::slowClock))
            return {};
        const QRect start = player.window("SpektrolinoStart", 20000);
        if (!start.isValid())
            return {};
        player.moveMouse(start.center());
        player.key("Return"); // "Start"
        const QRect setup = player.window("Spektrolino");
        if (!setup.isValid())
            return {};
        player.click(setup.topLeft() + QPoint(757, 512)); // "Ok"
        return player.window("Farbabmusterung");
    }

    static QRect field(const QRect &game) { return QRect(game.topLeft() + QPoint(15, 68), QSize(407, 476)); }

    // The pair on show once there is one other than before.
    static std::optional<PlayerDriver::Pair> nextPair(const PlayerDriver &player, const QRect &game,
                                                      const std::optional<PlayerDriver::Pair> &before)
    {
        std::optional<PlayerDriver::Pair> pair;
        PlayerDriver::waitUntil(
            [&] {
                pair = PlayerDriver::pairOnShow(player.screenshot(), field(game));
                return pair && pair != before;
            },
            10000);
        return pair && pair != before ? pair : std::nullopt;
    }

    static QString onlyWindow(const PlayerDriver &player, const QString &screen)
    {
        const QStringList ids = player.windowIds(screen);
        return ids.size() == 1 ? QString::number(ids.first().toULongLong()) : QString();
    }

    static bool hasKeyboard(const QString &window)
    {
        return PlayerDriver::activeWindow() == window && PlayerDriver::focusWindow() == window;
    }

private slots:
    void initTestCase()
    {
        const QString manager = PlayerDriver::run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
        QVERIFY2(manager.contains("window id"), "no window manager on the test's display");
    }

    // The start screen activated as a taskbar does, during a game: the game
    // screen becomes active and has the keyboard, the next arrow key is
    // judged there, also when sent at once, and Return does what it does on
    // the game screen ("Zurück") instead of pressing the covered "Start".
    void theTaskbarEntryLeadsBackIntoTheGame()
    {
        PlayerDriver player;
        const QRect game = startGame(player);
        QVERIFY2(game.isValid(), "the game screen did not appear");
        const QString start = onlyWindow(player, "SpektrolinoStart");
        const QString gameWindow = onlyWindow(player, "Farbabmusterung");
        const QString setup = onlyWindow(player, "Spektrolino");
        QVERIFY(!start.isEmpty() && !gameWindow.isEmpty() && !setup.isEmpty());
        std::optional<PlayerDriver::Pair> pair = nextPair(player, game, std::nullopt);
        QVERIFY2(pair, "no pair on show");

        PlayerDriver::activate(start);
        QVERIFY2(PlayerDriver::waitUntil([&] { return hasKeyboard(gameWindow); }, 5000),
                 qPrintable("active " + PlayerDriver::activeWindow() + ", focus " + PlayerDriver::focusWindow()));
        player.key(pair->key(true));
        pair = nextPair(player, game, pair);
        QVERIFY2(pair, "the arrow key was not judged on the game screen");

        // A key right behind the activation, before the window manager has
        // passed the focus on.
        PlayerDriver::activate(start);
        player.key(pair->key(true));
        pair = nextPair(player, game, pair);
        QVERIFY2(pair, "the arrow key sent at once was not judged on the game screen");
        QVERIFY(PlayerDriver::waitUntil([&] { return hasKeyboard(gameWindow); }, 5000));

        PlayerDriver::activate(start);
        QVERIFY(PlayerDriver::waitUntil([&] { return hasKeyboard(gameWindow); }, 5000));
        player.key("Return");
        QVERIFY2(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("Farbabmusterung") == 0; }, 10000),
                 "Return did not end the game through \"Zurück\"");
        QVERIFY(PlayerDriver::waitUntil([&] { return hasKeyboard(setup); }, 5000));

        player.click(player.window("Spektrolino").topLeft() + QPoint(757, 472)); // "Ende"
        QCOMPARE(player.waitForExit(20000), 0);
    }

    // Alt-Tab with one other program: the switcher holds that program and
    // the game once, so a first Tab comes back into the game and a second
    // one goes round to the other program.
    void theWindowSwitcherListsTheGameOnce()
    {
        PlayerDriver player;
        const QRect game = startGame(player);
        QVERIFY2(game.isValid(), "the game screen did not appear");
        const QString gameWindow = onlyWindow(player, "Farbabmusterung");
        QProcess other;
        // xmessage names no process id on its window: it is found by its title.
        other.start("xmessage", {"-title", "other-program", "-geometry", "+0+0", "another program"});
        QVERIFY(other.waitForStarted());
        QString otherWindow;
        QVERIFY(PlayerDriver::waitUntil(
            [&] {
                otherWindow = PlayerDriver::run("xdotool", {"search", "--onlyvisible", "--name", "^other-program$"})
                                  .section('\n', 0, 0)
                                  .trimmed();
                return !otherWindow.isEmpty();
            },
            10000));

        PlayerDriver::activate(otherWindow);
        QVERIFY(PlayerDriver::waitUntil([&] { return PlayerDriver::activeWindow() == otherWindow; }, 5000));
        PlayerDriver::run("xdotool", {"keydown", "alt", "key", "Tab", "keyup", "alt"});
        QVERIFY2(PlayerDriver::waitUntil([&] { return hasKeyboard(gameWindow); }, 5000),
                 qPrintable("active " + PlayerDriver::activeWindow()));

        PlayerDriver::activate(otherWindow);
        QVERIFY(PlayerDriver::waitUntil([&] { return PlayerDriver::activeWindow() == otherWindow; }, 5000));
        PlayerDriver::run("xdotool", {"keydown", "alt", "key", "Tab", "key", "Tab", "keyup", "alt"});
        // Another entry of ours would have been the second one, and its
        // activation would have passed on to the game.
        QVERIFY2(!PlayerDriver::waitUntil([&] { return PlayerDriver::activeWindow() != otherWindow; }, 1500),
                 qPrintable("the switcher went on to " + PlayerDriver::activeWindow()));

        other.kill();
        other.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(WindowManagerTest)
#include "tst_windowmanager.moc"

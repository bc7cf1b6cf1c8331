#include "tests/e2e/PlayerDriver.h"

#include <QTest>

// One taskbar entry for the whole program: the start screen is the one
// window a taskbar, a pager or the window switcher shows; every other screen
// carries _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER each time it
// is shown, and a normal window's type, as window switchers list dialogs
// whatever their states; read back from the X server.
class TaskbarTest : public QObject
{
    Q_OBJECT

private:
    // The X window of the visible screen of that name, or an empty string.
    static QString windowId(const PlayerDriver &player, const QString &screen)
    {
        const QStringList ids = player.windowIds(screen);
        return ids.size() == 1 ? ids.first() : QString();
    }

    static QString states(const QString &id)
    {
        return PlayerDriver::run("xprop", {"-id", id, "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE"}).trimmed();
    }

    static bool skipsTaskbarAndPager(const QString &states)
    {
        return states.contains("_NET_WM_STATE_SKIP_TASKBAR") && states.contains("_NET_WM_STATE_SKIP_PAGER")
               && states.contains("_NET_WM_WINDOW_TYPE_NORMAL") && !states.contains("_NET_WM_WINDOW_TYPE_DIALOG");
    }

    // Checks the screen of that name, and returns its window.
    static QString checkSkips(const PlayerDriver &player, const QString &screen)
    {
        const QString id = windowId(player, screen);
        if (id.isEmpty())
            return {};
        const QString found = states(id);
        if (!skipsTaskbarAndPager(found))
            qWarning("%s: %s", qPrintable(screen), qPrintable(found));
        return skipsTaskbarAndPager(found) ? id : QString();
    }

private slots:
    void otherScreensSkipTaskbarAndPager()
    {
        PlayerDriver player;
        QVERIFY(player.start());
        const QRect start = player.window("SpektrolinoStart", 20000);
        QVERIFY2(start.isValid(), "the start screen did not appear");
        const QString startStates = states(windowId(player, "SpektrolinoStart"));
        QVERIFY2(!startStates.contains("SKIP"), qPrintable("the start screen is left out: " + startStates));

        player.moveMouse(start.center());
        player.key("Return"); // "Start"
        const QRect setup = player.window("Spektrolino");
        QVERIFY2(setup.isValid(), "the setup screen did not appear");
        QVERIFY(!checkSkips(player, "Spektrolino").isEmpty());

        player.click(setup.topLeft() + QPoint(757, 350)); // "Highscoreliste"
        const QRect highScore = player.window("HighScore");
        QVERIFY2(highScore.isValid(), "the high score screen did not appear");
        QVERIFY(!checkSkips(player, "HighScore").isEmpty());
        player.click(highScore.topLeft() + QPoint(757, 512)); // its "Ok"
        QVERIFY(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("HighScore") == 0; }, 5000));

        player.click(setup.topLeft() + QPoint(757, 317)); // "Auswertung", built at this first press
        const QRect results = player.window("Auswertung");
        QVERIFY2(results.isValid(), "the results screen did not appear");
        QVERIFY(!checkSkips(player, "Auswertung").isEmpty());
        player.click(results.topLeft() + QPoint(757, 512)); // its "Ok"
        QVERIFY(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("Auswertung") == 0; }, 5000));

        // One player on "Sehr leicht", as the setup screen starts, to the win.
        player.click(setup.topLeft() + QPoint(757, 512)); // "Ok"
        const QRect game = player.window("Farbabmusterung");
        QVERIFY2(game.isValid(), "the game screen did not appear");
        const QString gameWindow = checkSkips(player, "Farbabmusterung");
        QVERIFY(!gameWindow.isEmpty());
        QVERIFY2(player.playToWin(game), "no win");
        QVERIFY(!checkSkips(player, "Gewonnen").isEmpty());
        player.key("Return"); // its "Ok"
        QVERIFY(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("Farbabmusterung") == 0; }, 10000));

        // A window manager takes the states off a window it unmaps (where Qt
        // keeps the window: a screen closed with close() gets a new one); the
        // next showing puts them there again.
        PlayerDriver::run("xprop", {"-id", gameWindow, "-remove", "_NET_WM_STATE"});

        // Two players, and "Zurück" uncovers the next-player screen.
        player.chooseTwoPlayers(setup);
        player.click(setup.topLeft() + QPoint(757, 512)); // "Ok"
        QVERIFY(player.window("Farbabmusterung").isValid());
        QVERIFY(!checkSkips(player, "Farbabmusterung").isEmpty());
        player.click(game.topLeft() + QPoint(757, 512)); // "Zurück"
        const QRect next = player.window("NaechsterSpieler");
        QVERIFY2(next.isValid(), "the next-player screen did not appear");
        QVERIFY(!checkSkips(player, "NaechsterSpieler").isEmpty());
        player.click(next.topLeft() + QPoint(757, 512)); // its "Ok"
        QVERIFY(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("NaechsterSpieler") == 0; }, 5000));

        player.click(setup.topLeft() + QPoint(757, 472)); // "Ende"
        const int exitCode = player.waitForExit(20000);
        QVERIFY2(exitCode == 0, qPrintable(player.output()));
    }
};

QTEST_GUILESS_MAIN(TaskbarTest)
#include "tst_taskbar.moc"

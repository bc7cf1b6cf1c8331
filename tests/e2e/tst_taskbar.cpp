#include "game/MediaFiles.h"
#include "tests/e2e/PlayerDriver.h"

#include <QTest>

// One taskbar entry for the whole program: one X window, a normal one, shows
// every screen, and a box the program shows over it stays out of the
// taskbar, the pager and the window switcher and belongs to that window;
// read back from the X server.
class TaskbarTest : public QObject
{
    Q_OBJECT

private:
    static QString states(const QString &id)
    {
        return PlayerDriver::run("xprop", {"-id", id, "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE", "WM_TRANSIENT_FOR"})
            .trimmed();
    }

    // The program shows this screen in its one window, which the taskbar lists.
    static bool inTheOneWindow(const PlayerDriver &player, const QString &screen)
    {
        const QStringList windows = player.visibleWindows();
        if (windows.size() != 1 || player.windowIds(screen) != windows) {
            qWarning("%s: windows %s", qPrintable(screen), qPrintable(windows.join(' ')));
            return false;
        }
        const QString found = states(windows.first());
        return !found.contains("SKIP") && found.contains("_NET_WM_WINDOW_TYPE_NORMAL");
    }

private slots:
    void theProgramIsOneWindowWithOneEntry()
    {
        PlayerDriver player;
        QVERIFY(player.start({MediaFiles::instructions}));
        const QRect start = player.window("SpektrolinoStart", 20000);
        QVERIFY2(start.isValid(), "the start screen did not appear");
        QVERIFY(inTheOneWindow(player, "SpektrolinoStart"));

        player.moveMouse(start.center());
        player.key("Return"); // "Start"
        const QRect setup = player.window("Spektrolino");
        QVERIFY2(setup.isValid(), "the setup screen did not appear");
        QVERIFY(inTheOneWindow(player, "Spektrolino"));

        player.click(setup.topLeft() + QPoint(757, 350)); // "Highscoreliste"
        const QRect highScore = player.window("HighScore");
        QVERIFY2(highScore.isValid(), "the high score screen did not appear");
        QVERIFY(inTheOneWindow(player, "HighScore"));
        player.click(highScore.topLeft() + QPoint(757, 512)); // its "Ok"
        QVERIFY(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("HighScore") == 0; }, 5000));

        player.click(setup.topLeft() + QPoint(757, 317)); // "Auswertung", built at this first press
        const QRect results = player.window("Auswertung");
        QVERIFY2(results.isValid(), "the results screen did not appear");
        QVERIFY(inTheOneWindow(player, "Auswertung"));
        player.click(results.topLeft() + QPoint(757, 512)); // its "Ok"
        QVERIFY(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("Auswertung") == 0; }, 5000));

        // The instructions are missing: the error box.
        player.click(setup.topLeft() + QPoint(757, 431)); // "Anleitung"
        QStringList boxes;
        QVERIFY2(PlayerDriver::waitUntil(
                     [&] {
                         boxes = player.windowIds("ErrorDisplay");
                         return boxes.size() == 1;
                     },
                     10000),
                 "no error box appeared");
        const QString box = states(boxes.first());
        QVERIFY2(box.contains("_NET_WM_STATE_SKIP_TASKBAR") && box.contains("_NET_WM_STATE_SKIP_PAGER")
                     && box.contains("_NET_WM_WINDOW_TYPE_NORMAL"),
                 qPrintable(box));
        const QString program = player.windowIds("Spektrolino").value(0);
        QVERIFY2(box.contains(QString("window id # 0x%1").arg(program.toULongLong(), 0, 16)),
                 qPrintable("not transient for the program's window " + program + ": " + box));
        player.key("Return");
        QVERIFY(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("ErrorDisplay") == 0; }, 10000));

        // One player on "Sehr leicht", as the setup screen starts, to the win.
        player.click(setup.topLeft() + QPoint(757, 512)); // "Ok"
        const QRect game = player.window("Farbabmusterung");
        QVERIFY2(game.isValid(), "the game screen did not appear");
        QVERIFY(inTheOneWindow(player, "Farbabmusterung"));
        QVERIFY2(player.playToWin(game), "no win");
        QVERIFY(inTheOneWindow(player, "Gewonnen"));
        player.key("Return"); // its "Ok"
        QVERIFY(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("Farbabmusterung") == 0; }, 10000));

        // Two players, and "Zurück" uncovers the next-player screen.
        player.chooseTwoPlayers(setup);
        player.click(setup.topLeft() + QPoint(757, 512)); // "Ok"
        QVERIFY(player.window("Farbabmusterung").isValid());
        player.click(game.topLeft() + QPoint(757, 512)); // "Zurück"
        const QRect next = player.window("NaechsterSpieler");
        QVERIFY2(next.isValid(), "the next-player screen did not appear");
        QVERIFY(inTheOneWindow(player, "NaechsterSpieler"));
        player.click(next.topLeft() + QPoint(757, 512)); // its "Ok"
        QVERIFY(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("NaechsterSpieler") == 0; }, 5000));

        player.click(setup.topLeft() + QPoint(757, 472)); // "Ende"
        const int exitCode = player.waitForExit(20000);
        QVERIFY2(exitCode == 0, qPrintable(player.output()));
    }
};

QTEST_GUILESS_MAIN(TaskbarTest)
#include "tst_taskbar.moc"

#include "tests/e2e/PlayerDriver.h"

#include <QProcess>
#include <QTest>

#include <optional>

// The program under a real EWMH window manager from Debian (the one the
// fixture started, named in WINDOW_MANAGER): what desktops do to windows
// (minimise and restore through the taskbar, Alt-Tab or "show desktop", an
// activation from outside) leaves the screen the program showed last on top
// with the keyboard, and the window switcher lists the game once.
class WindowManagerTest : public QObject
{
    Q_OBJECT

private:
    QString m_manager;

    // Through "Start" and "Ok" to a game of one player; the game screen's
    // place. The clock is slowed down, so that a new pair means an answer.
    static QRect startGame(PlayerDriver &player)
    {
        const QRect setup = setupScreen(player);
        if (!setup.isValid())
            return {};
        player.click(setup.topLeft() + QPoint(757, 512)); // "Ok"
        return player.window("Farbabmusterung");
    }

    static QRect setupScreen(PlayerDriver &player)
    {
        if (!player.start({}, PlayerDriver::slowClock))
            return {};
        const QRect start = player.window("SpektrolinoStart", 20000);
        if (!start.isValid())
            return {};
        player.moveMouse(start.center());
        player.key("Return"); // "Start"
        return player.window("Spektrolino");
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

    static QString programWindow(const PlayerDriver &player)
    {
        const QStringList ids = player.visibleWindows();
        return ids.size() == 1 ? QString::number(ids.first().toULongLong()) : QString();
    }

    static bool hasKeyboard(const QString &window)
    {
        return PlayerDriver::activeWindow() == window && PlayerDriver::focusWindow() == window;
    }

    static bool isMinimised(const QString &window)
    {
        return PlayerDriver::run("xprop", {"-id", window, "WM_STATE"}).contains("Iconic");
    }

    // Another program beside the game, as a desktop has.
    struct OtherProgram
    {
        QProcess process;
        QString window;

        bool start()
        {
            // xmessage names no process id on its window: it is found by its title.
            process.start("xmessage", {"-title", "other-program", "-geometry", "+0+0", "another program"});
            return process.waitForStarted()
                   && PlayerDriver::waitUntil(
                       [&] {
                           window = PlayerDriver::run("xdotool",
                                                      {"search", "--onlyvisible", "--name", "^other-program$"})
                                        .section('\n', 0, 0)
                                        .trimmed();
                           return !window.isEmpty();
                       },
                       10000);
        }
        ~OtherProgram()
        {
            process.kill();
            process.waitForFinished();
        }
    };

    // Minimises the program's window as its title bar's button or Alt+F9
    // would, then brings it back the way given.
    bool minimiseAndRestore(const QString &window, const QString &way, OtherProgram &other)
    {
        PlayerDriver::run("xdotool", {"windowminimize", window});
        if (!PlayerDriver::waitUntil([&] { return isMinimised(window); }, 5000)) {
            qWarning("%s did not minimise the window", qPrintable(m_manager));
            return false;
        }
        if (way == "taskbar") {
            PlayerDriver::activate(window); // what a taskbar's click asks for
        } else if (way == "show desktop") {
            PlayerDriver::run("wmctrl", {"-k", "on"});
            PlayerDriver::run("wmctrl", {"-k", "off"});
            PlayerDriver::activate(window);
        } else if (way == "alt-tab") {
            PlayerDriver::activate(other.window);
            PlayerDriver::waitUntil([&] { return PlayerDriver::activeWindow() == other.window; }, 5000);
            PlayerDriver::run("xdotool", {"keydown", "alt", "key", "Tab", "keyup", "alt"});
        }
        return PlayerDriver::waitUntil([&] { return !isMinimised(window) && hasKeyboard(window); }, 5000);
    }

    bool alternatesWithAltTab() const { return m_manager == "openbox" || m_manager == "xfwm4"; }

private slots:
    void initTestCase()
    {
        m_manager = qEnvironmentVariable("WINDOW_MANAGER");
        const QString manager = PlayerDriver::run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
        QVERIFY2(manager.contains("window id"), "no window manager on the test's display");
    }

    // During a game the window is minimised and brought back: the game
    // screen is on top with the keyboard, the next arrow key is judged
    // there, and Return does what it does on the game screen ("Zurück")
    // instead of pressing a covered screen's button.
    void aMinimisedGameComesBackWithTheKeyboard_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("taskbar") << "taskbar";
        QTest::newRow("show desktop") << "show desktop";
        QTest::newRow("alt-tab") << "alt-tab";
    }
    void aMinimisedGameComesBackWithTheKeyboard()
    {
        QFETCH(QString, way);
        if (way == "alt-tab" && !alternatesWithAltTab())
            QSKIP("this window manager's Alt-Tab is not the one tried here");
        OtherProgram other;
        QVERIFY(other.start());
        PlayerDriver player;
        const QRect game = startGame(player);
        QVERIFY2(game.isValid(), "the game screen did not appear");
        const QString window = programWindow(player);
        QVERIFY(!window.isEmpty());
        std::optional<PlayerDriver::Pair> pair = nextPair(player, game, std::nullopt);
        QVERIFY2(pair, "no pair on show");

        for (int round = 0; round < 2; ++round) {
            QVERIFY2(minimiseAndRestore(window, way, other),
                     qPrintable("active " + PlayerDriver::activeWindow() + ", focus " + PlayerDriver::focusWindow()));
            QCOMPARE(player.stack().value(player.stack().size() - 1), QString("Farbabmusterung"));
            const QRect back = player.window("Farbabmusterung");
            player.key(pair->key(true));
            pair = nextPair(player, back, pair);
            QVERIFY2(pair, "the arrow key was not judged on the game screen");
        }
        player.key("Return");
        QVERIFY2(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("Farbabmusterung") == 0; }, 10000),
                 "Return did not end the game through \"Zurück\"");
        QCOMPARE(player.stack(), QStringList({"SpektrolinoStart", "Spektrolino"}));
        QTest::qWait(500); // a second key must not start a new game either
        QCOMPARE(player.stack(), QStringList({"SpektrolinoStart", "Spektrolino"}));

        player.click(player.window("Spektrolino").topLeft() + QPoint(757, 472)); // "Ende"
        QCOMPARE(player.waitForExit(20000), 0);
    }

    // The high score list minimised and brought back: still on top of the
    // setup screen, and Return is its "Ok", not the setup screen's.
    void aMinimisedListComesBackOnTop()
    {
        OtherProgram other;
        QVERIFY(other.start());
        PlayerDriver player;
        const QRect setup = setupScreen(player);
        QVERIFY2(setup.isValid(), "the setup screen did not appear");
        player.click(setup.topLeft() + QPoint(757, 350)); // "Highscoreliste"
        QVERIFY(player.window("HighScore").isValid());
        const QString window = programWindow(player);
        QVERIFY2(minimiseAndRestore(window, "taskbar", other),
                 qPrintable("active " + PlayerDriver::activeWindow() + ", focus " + PlayerDriver::focusWindow()));
        QCOMPARE(player.stack(), QStringList({"SpektrolinoStart", "Spektrolino", "HighScore"}));
        player.key("Return");
        QVERIFY(PlayerDriver::waitUntil([&] { return player.visibleWindowCount("HighScore") == 0; }, 5000));
        QTest::qWait(500);
        QCOMPARE(player.stack(), QStringList({"SpektrolinoStart", "Spektrolino"}));

        player.click(player.window("Spektrolino").topLeft() + QPoint(757, 472)); // "Ende"
        QCOMPARE(player.waitForExit(20000), 0);
    }

    // Alt-Tab with one other program: the switcher holds that program and
    // the game once, so a first Tab goes from the game to the other program
    // and back, and a second one goes round to the other program again.
    void theWindowSwitcherListsTheGameOnce()
    {
        if (!alternatesWithAltTab())
            QSKIP("this window manager's Alt-Tab is not the one tried here");
        PlayerDriver player;
        const QRect game = startGame(player);
        QVERIFY2(game.isValid(), "the game screen did not appear");
        const QString window = programWindow(player);
        QVERIFY(PlayerDriver::waitUntil([&] { return hasKeyboard(window); }, 5000));
        OtherProgram other;
        QVERIFY(other.start());

        PlayerDriver::activate(other.window);
        QVERIFY(PlayerDriver::waitUntil([&] { return PlayerDriver::activeWindow() == other.window; }, 5000));
        PlayerDriver::run("xdotool", {"keydown", "alt", "key", "Tab", "keyup", "alt"});
        QVERIFY2(PlayerDriver::waitUntil([&] { return hasKeyboard(window); }, 5000),
                 qPrintable("active " + PlayerDriver::activeWindow()));

        // From the game, the first step leaves it.
        QTest::qWait(300);
        PlayerDriver::run("xdotool", {"keydown", "alt", "key", "Tab", "keyup", "alt"});
        QVERIFY2(PlayerDriver::waitUntil([&] { return PlayerDriver::activeWindow() == other.window; }, 5000),
                 qPrintable("Alt-Tab's first step stayed on " + PlayerDriver::activeWindow()));

        // Two entries go round to where they started; another entry of ours
        // would have been the second one.
        QTest::qWait(300);
        PlayerDriver::run("xdotool", {"keydown", "alt", "key", "Tab", "key", "Tab", "keyup", "alt"});
        QTest::qWait(1500);
        QVERIFY2(PlayerDriver::activeWindow() == other.window,
                 qPrintable("the switcher went on to " + PlayerDriver::activeWindow()));
    }
};

QTEST_GUILESS_MAIN(WindowManagerTest)
#include "tst_windowmanager.moc"

#include "tests/e2e/PlayerDriver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <optional>

// A game ended from outside, as a logout, a shutdown or kill does: the pairs
// answered so far are in the history file, marked cut short, and the program
// ends at once with status 0.
class SessionEndTest : public QObject
{
    Q_OBJECT

private:
    static QRect field(const QRect &game) { return QRect(game.topLeft() + QPoint(15, 68), QSize(407, 476)); }

    // Answers this many pairs with the arrow keys, the brighter each time.
    static bool answer(const PlayerDriver &player, const QRect &game, int count)
    {
        std::optional<PlayerDriver::Pair> before;
        for (int answered = 0; answered < count; ++answered) {
            std::optional<PlayerDriver::Pair> pair;
            if (!PlayerDriver::waitUntil(
                    [&] {
                        pair = PlayerDriver::pairOnShow(player.screenshot(), field(game));
                        return pair && pair != before;
                    },
                    10000))
                return false;
            player.key(pair->key(true));
            before = pair;
        }
        // The last one judged: a new pair on show.
        return PlayerDriver::waitUntil(
            [&] {
                const auto pair = PlayerDriver::pairOnShow(player.screenshot(), field(game));
                return pair && pair != before;
            },
            10000);
    }

    // The history file's lines marked cut short.
    static int linesCutShort(const QString &dir)
    {
        QFile file(QDir(dir).filePath("spektrolino-results.csv"));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QList<QByteArray> header = file.readLine().trimmed().split(',');
        const auto column = header.indexOf("cut_short");
        if (column < 0)
            return -1;
        int count = 0;
        while (!file.atEnd()) {
            const QList<QByteArray> cells = file.readLine().trimmed().split(',');
            count += cells.size() > column && cells[column] == "1";
        }
        return count;
    }

    // Through "Start" and "Ok" into a game of one player, three answers given.
    static bool playThreePairs(PlayerDriver &player)
    {
        if (!player.start({}, PlayerDriver::slowClock))
            return false;
        const QRect start = player.window("SpektrolinoStart", 20000);
        if (!start.isValid())
            return false;
        player.moveMouse(start.center());
        player.key("Return"); // "Start"
        const QRect setup = player.window("Spektrolino");
        if (!setup.isValid())
            return false;
        player.click(setup.topLeft() + QPoint(757, 512)); // "Ok"
        const QRect game = player.window("Farbabmusterung");
        return game.isValid() && answer(player, game, 3);
    }

private slots:
    void aSignalKeepsTheGameSoFar_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void aSignalKeepsTheGameSoFar()
    {
        QFETCH(int, signal);
        PlayerDriver player;
        QVERIFY2(playThreePairs(player), "no game with three answers");

        QVERIFY(::kill(pid_t(player.processId()), signal) == 0);
        QCOMPARE(player.waitForExit(5000), 0);
        // The three answered, and perhaps the pair on show when the signal came.
        const int cutShort = linesCutShort(player.workDir());
        QVERIFY2(cutShort == 3 || cutShort == 4, qPrintable(QString::number(cutShort) + " lines cut short"));
    }

    // The display goes away in the middle of a game (its server ends, as at
    // a logout): the program ends, and the pairs so far are in the file. On
    // an X server of the test's own, which it can take away.
    void aLostDisplayKeepsTheGameSoFar()
    {
        const QByteArray shared = qgetenv("DISPLAY");
        const QString own = QStringLiteral(":%1").arg(shared.mid(1).toInt() + 500);
        QProcess server;
        server.start("Xvfb", {own, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        QVERIFY(server.waitForStarted());
        const QString socket = "/tmp/.X11-unix/X" + own.mid(1);
        QVERIFY(PlayerDriver::waitUntil([&] { return QFile::exists(socket); }, 10000));
        qputenv("DISPLAY", own.toLatin1());
        PlayerDriver player;
        player.environment().insert("DISPLAY", own);
        const bool played = playThreePairs(player);
        server.terminate();
        server.waitForFinished(5000);
        qputenv("DISPLAY", shared);
        QVERIFY2(played, "no game with three answers");

        // Qt ends the program with status 1 when its display goes.
        QVERIFY2(player.waitForExit(5000) >= 0, "the program did not end by itself without its display");
        const int cutShort = linesCutShort(player.workDir());
        QVERIFY2(cutShort == 3 || cutShort == 4, qPrintable(QString::number(cutShort) + " lines cut short"));
    }
};

QTEST_GUILESS_MAIN(SessionEndTest)
#include "tst_sessionend.moc"

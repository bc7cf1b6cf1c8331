#include "tests/e2e/PlayerDriver.h"

#include <QDir>
#include <QFile>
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
        QVERIFY(player.start({}, PlayerDriver::slowClock));
        const QRect start = player.window("SpektrolinoStart", 20000);
        QVERIFY2(start.isValid(), "the start screen did not appear");
        player.moveMouse(start.center());
        player.key("Return"); // "Start"
        const QRect setup = player.window("Spektrolino");
        QVERIFY2(setup.isValid(), "the setup screen did not appear");
        player.click(setup.topLeft() + QPoint(757, 512)); // "Ok"
        const QRect game = player.window("Farbabmusterung");
        QVERIFY2(game.isValid(), "the game screen did not appear");
        QVERIFY2(answer(player, game, 3), "the answers were not judged");

        QVERIFY(::kill(pid_t(player.processId()), signal) == 0);
        QCOMPARE(player.waitForExit(5000), 0);
        // The three answered, and perhaps the pair on show when the signal came.
        const int cutShort = linesCutShort(player.workDir());
        QVERIFY2(cutShort == 3 || cutShort == 4, qPrintable(QString::number(cutShort) + " lines cut short"));
    }
};

QTEST_GUILESS_MAIN(SessionEndTest)
#include "tst_sessionend.moc"

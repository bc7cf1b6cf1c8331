#include "tests/e2e/PlayerDriver.h"
#include "tests/support/PrivatePulseServer.h"
#include "tests/support/SilentSoundServer.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// Far below libpulse's 30 s wait for an answer, above what a loaded machine
// needs to show a screen or a judged answer.
constexpr int noFreezeMs = 8000;

enum class Hang { SilentSocket, StoppedAtStart, StoppedInGame };

int changedPixels(const QImage &before, const QImage &after, const QRect &area)
{
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    }
    return changed;
}

} // namespace

Q_DECLARE_METATYPE(Hang)

// The real program against a sound server that does not answer: a socket
// that takes connections and never answers, or a server of the test's own
// stopped before start-up or in the middle of a game. The setup screen
// shows and every press is judged within seconds, as without a server.
class HungSoundServerPlayTest : public QObject
{
    Q_OBJECT

private:
    PlayerDriver *m_player = nullptr;
    std::unique_ptr<PrivatePulseServer> m_server;

    // A press on the empty play field is a wrong answer: the error bar of
    // the player's panel fills (a press that met a patch fills one of the bars too).
    bool pressIsJudged(const QRect &game, qint64 &tookMs)
    {
        const QRect panel(game.topLeft() + QPoint(435, 55), QSize(150, 290));
        const QRect levelOneBar(panel.topLeft() + QPoint(90, 35), QSize(52, 12));
        const QRect errorRow(panel.topLeft() + QPoint(90, 230), QSize(52, 40));
        const QImage before = m_player->screenshot();
        QElapsedTimer clock;
        clock.start();
        m_player->click(game.topLeft() + QPoint(35, 520));
        const bool judged = PlayerDriver::waitUntil(
            [&] {
                const QImage now = m_player->screenshot();
                return changedPixels(before, now, errorRow) > 20 || changedPixels(before, now, levelOneBar) > 20;
            },
            noFreezeMs);
        tookMs = clock.elapsed();
        return judged;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
            QSKIP("pulseaudio is not installed");
    }

    void init() { m_player = new PlayerDriver; }

    void cleanup()
    {
        delete m_player; // before its server
        m_player = nullptr;
        m_server.reset();
    }

    void noScreenWaitsForAHungServer_data()
    {
        QTest::addColumn<Hang>("hang");
        QTest::newRow("socket that never answers") << Hang::SilentSocket;
        QTest::newRow("server stopped before start-up") << Hang::StoppedAtStart;
        QTest::newRow("server stopped in the game") << Hang::StoppedInGame;
    }

    void noScreenWaitsForAHungServer()
    {
        QFETCH(Hang, hang);
        SilentSoundServer silent;
        if (hang == Hang::SilentSocket) {
            QVERIFY(silent.isListening());
            m_player->environment().insert(QStringLiteral("PULSE_SERVER"), silent.address());
        } else {
            m_server = std::make_unique<PrivatePulseServer>(
                QStringLiteral(SPEKTROLINO_SOURCE_DIR "/tests/fixtures/pulse.sh"));
            QVERIFY(m_server->isRunning());
            m_player->environment().insert(QStringLiteral("PULSE_SERVER"), m_server->address());
            if (hang == Hang::StoppedAtStart)
                m_server->pause();
        }
        QVERIFY(m_player->start());

        const QRect start = m_player->window("SpektrolinoStart", 20000);
        QVERIFY2(start.isValid(), "the start screen did not appear");
        m_player->moveMouse(start.center());
        QElapsedTimer clock;
        clock.start();
        m_player->key("Return");
        const QRect setup = m_player->window("Spektrolino", noFreezeMs);
        QVERIFY2(setup.isValid(), "the setup screen did not appear in time");
        qInfo("Return to the setup screen: %lld ms", static_cast<long long>(clock.elapsed()));

        if (hang == Hang::StoppedInGame)
            m_server->pause();
        m_player->click(setup.topLeft() + QPoint(757, 512)); // "Ok"
        const QRect game = m_player->window("Farbabmusterung", noFreezeMs);
        QVERIFY2(game.isValid(), "the game screen did not appear in time");
        QTest::qWait(1500); // the first reveal

        for (int press = 1; press <= 2; ++press) {
            qint64 tookMs = 0;
            QVERIFY2(pressIsJudged(game, tookMs),
                     qPrintable(QStringLiteral("press %1 was not judged in time").arg(press)));
            qInfo("press %d judged after %lld ms", press, static_cast<long long>(tookMs));
        }

        if (hang == Hang::StoppedInGame) {
            // The stream the cues waited for is made once the server runs again.
            m_server->resume();
            QVERIFY2(PlayerDriver::waitUntil([&] { return m_server->streamsOf("Spektrolino") == 1; }, 10000),
                     "the cue did not reach the server once it answered again");
        }

        m_player->click(game.topLeft() + QPoint(757, 512)); // "Zurück"
        QVERIFY(
            PlayerDriver::waitUntil([&] { return m_player->visibleWindowCount("Farbabmusterung") == 0; }, noFreezeMs));
        m_player->click(setup.topLeft() + QPoint(757, 472)); // "Ende"
        const int exitCode = m_player->waitForExit(20000);
        QVERIFY2(exitCode == 0, qPrintable(m_player->output()));
    }
};

QTEST_GUILESS_MAIN(HungSoundServerPlayTest)
#include "tst_hungsoundserver.moc"

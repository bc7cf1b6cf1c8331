#include "platform/sound/SoundBackend.h"
#include "platform/sound/SoundEngine.h"
#include "tests/support/PrivatePulseServer.h"
#include "tests/support/SilentSoundServer.h"
#include "tests/support/SoundFixtures.h"

#include <QElapsedTimer>
#include <QPluginLoader>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// Far below libpulse's 30 s wait for an answer, far above our own bounds.
constexpr qint64 noFreezeMs = 5000;

const QString application = QStringLiteral("Spektrolino");
const QString pulseFixture = QStringLiteral(SPEKTROLINO_SOURCE_DIR "/tests/fixtures/pulse.sh");

enum class Hang { SilentSocket, StoppedServer };

} // namespace

Q_DECLARE_METATYPE(Hang)

// The sound plugin against servers that do not answer: a socket that takes
// connections and never answers, and a real server stopped as a hung one
// stands still. No call waits for them beyond a bound of ours, a cue plays
// once the server answers again, and nothing we gave up stays on it. Each
// case has an engine of its own, made through the plugin's meta-object, and
// a server of its own, so no state carries over and the tests' common
// server keeps running for the others.
class HungSoundServerTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PrivatePulseServer> m_server;
    std::unique_ptr<QObject> m_engineObject;
    QByteArray m_commonServer;

    // A fresh engine that will talk to the server at address.
    SoundEngine *engineFor(const QString &address)
    {
        qputenv("PULSE_SERVER", address.toLocal8Bit());
        QObject *plugin = QPluginLoader(SoundBackend::pluginPath()).instance();
        m_engineObject.reset(plugin ? plugin->metaObject()->newInstance() : nullptr);
        return qobject_cast<SoundEngine *>(m_engineObject.get());
    }

    // A private server, running, and an engine connected to it.
    SoundEngine *engineOnPrivateServer()
    {
        m_server = std::make_unique<PrivatePulseServer>(pulseFixture);
        if (!m_server->isRunning())
            return nullptr;
        SoundEngine *engine = engineFor(m_server->address());
        if (!engine || engine->waveOutputCount() != 1)
            return nullptr;
        return engine;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
            QSKIP("pulseaudio is not installed");
        QVERIFY2(SoundBackend::engine(), qPrintable(SoundBackend::loadError()));
    }

    void init() { m_commonServer = qgetenv("PULSE_SERVER"); }

    void cleanup()
    {
        m_engineObject.reset(); // before its server
        m_server.reset();
        qputenv("PULSE_SERVER", m_commonServer);
    }

    void noCallWaitsForAHungServer_data()
    {
        QTest::addColumn<Hang>("hang");
        QTest::newRow("socket that never answers") << Hang::SilentSocket;
        QTest::newRow("server stopped") << Hang::StoppedServer;
    }

    // The count of outputs gives up after about a second and finds none, as
    // without a server; cues and stops return at once.
    void noCallWaitsForAHungServer()
    {
        QFETCH(Hang, hang);
        std::unique_ptr<SilentSoundServer> silent;
        QString address;
        if (hang == Hang::SilentSocket) {
            silent = std::make_unique<SilentSoundServer>();
            QVERIFY(silent->isListening());
            address = silent->address();
        } else {
            m_server = std::make_unique<PrivatePulseServer>(pulseFixture);
            QVERIFY(m_server->isRunning());
            m_server->pause();
            address = m_server->address();
        }
        SoundEngine *engine = engineFor(address);
        QVERIFY(engine);

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(engine->waveOutputCount(), 0);
        QVERIFY2(clock.elapsed() < noFreezeMs, qPrintable(QString::number(clock.elapsed())));

        clock.restart();
        for (int i = 0; i < 20; ++i) {
            engine->play(tone(100, 440 + i));
            if (i % 5 == 4)
                engine->stop();
        }
        QVERIFY2(clock.elapsed() < noFreezeMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(engine->statistics().streamsMade, 0);
    }

    // Cues given while the server stands still wait in the stream being
    // made; once the server answers, the newest of them plays, and only it.
    void theNewestWaitingCuePlaysWhenTheServerAnswers()
    {
        SoundEngine *engine = engineOnPrivateServer();
        QVERIFY(engine);
        m_server->pause();
        const PcmSound older = tone(3000);
        const PcmSound newer = tone(60, 880);
        QElapsedTimer clock;
        clock.start();
        engine->play(older);
        engine->play(newer);
        QVERIFY2(clock.elapsed() < noFreezeMs, qPrintable(QString::number(clock.elapsed())));
        m_server->resume();
        // The older cue's first write alone would be larger than the newer cue.
        QTRY_COMPARE(engine->statistics().bytesWritten, qint64(newer.samples.size()));
        QCOMPARE(engine->statistics().streamsMade, 1);
        QTRY_COMPARE(m_server->streamsOf(application), 1);
    }

    // A stop while the stream is being made: nothing plays once it is ready.
    void aStopBeforeTheStreamIsReadyLeavesItSilent()
    {
        SoundEngine *engine = engineOnPrivateServer();
        QVERIFY(engine);
        m_server->pause();
        QElapsedTimer clock;
        clock.start();
        engine->play(tone(3000));
        engine->stop();
        QVERIFY2(clock.elapsed() < noFreezeMs, qPrintable(QString::number(clock.elapsed())));
        m_server->resume();
        QTRY_COMPARE(m_server->streamsOf(application), 1);
        QTest::qWait(300); // a stream that played would have had its first write by now
        QCOMPARE(engine->statistics().bytesWritten, 0);
    }

    // A server that hangs up is asked again only after the back-off, however
    // many cues come meanwhile, and then found again.
    void aFailedConnectionBacksOff()
    {
        SilentSoundServer server(SilentSoundServer::Manner::HangsUp);
        QVERIFY(server.isListening());
        SoundEngine *engine = engineFor(server.address());
        QVERIFY(engine);
        QCOMPARE(engine->waveOutputCount(), 0);
        QCOMPARE(server.connectionCount(), 1); // and hung up on
        for (int i = 0; i < 30; ++i) {
            engine->play(tone(50));
            QTest::qWait(10);
        }
        QCOMPARE(server.connectionCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT((engine->play(tone(50)), server.connectionCount() == 2), 10000);
    }

    // A stream given up while the server makes it, here the oldest of one
    // format too many, is disconnected once made, not left on the server.
    void aStreamGivenUpWhileBeingMadeLeavesTheServer()
    {
        SoundEngine *engine = engineOnPrivateServer();
        QVERIFY(engine);
        m_server->pause();
        for (int rate : {8000, 11025, 16000, 22050, 44100})
            engine->play(tone(50, 440, rate));
        QCOMPARE(engine->statistics().streamsMade, 5);
        m_server->resume();
        QTRY_COMPARE(m_server->streamsOf(application), 4);
    }

    // The end lets go of a server that stands still at once, and the server
    // keeps nothing of ours once it runs again: neither the stream it was
    // making nor the connection.
    void theEndDoesNotWaitForAStoppedServer()
    {
        SoundEngine *engine = engineOnPrivateServer();
        QVERIFY(engine);
        const PcmSound first = tone(50);
        engine->play(first);
        QTRY_COMPARE(engine->statistics().bytesWritten, qint64(first.samples.size()));
        m_server->pause();
        engine->play(tone(50, 440, 44100)); // a stream of its own, being made
        QElapsedTimer clock;
        clock.start();
        engine->shutDown();
        QVERIFY2(clock.elapsed() < noFreezeMs, qPrintable(QString::number(clock.elapsed())));
        m_server->resume();
        QTRY_COMPARE(m_server->clientsOf(application), 0);
        QCOMPARE(m_server->streamsOf(application), 0);
    }
};

QTEST_MAIN(HungSoundServerTest)
#include "tst_hungsoundserver.moc"

#include "platform/sound/SoundBackend.h"
#include "platform/sound/SoundEngine.h"
#include "platform/sound/SoundPlayer.h"
#include "tests/support/SoundFixtures.h"

#include <QFileInfo>
#include <QTest>

namespace {

bool serverRuns()
{
    const QByteArray server = qgetenv("PULSE_SERVER");
    return server.startsWith("unix:") && QFileInfo::exists(QString::fromLocal8Bit(server.mid(5)));
}

} // namespace

// The sound plugin against the tests' private PulseAudio server with its one
// null sink. The order of the tests matters: the engine is one per process.
class SoundEngineTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!serverRuns())
            QSKIP("no private PulseAudio server (pulseaudio not installed)");
        QVERIFY2(SoundBackend::engine(), qPrintable(SoundBackend::loadError()));
    }

    // No server: no outputs, and a cue plays nothing without waiting or failing.
    void withoutAServerNothingPlays()
    {
        const QByteArray server = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:/nonexistent/spektrolino/native");
        SoundEngine *engine = SoundBackend::engine();
        QCOMPARE(engine->waveOutputCount(), 0);
        engine->play(tone(50));
        engine->stop();
        QCOMPARE(engine->statistics().streamsMade, 0);
        qputenv("PULSE_SERVER", server);
    }

    // A server that comes up later is found again, after a short grace time.
    void aServerThatAppearsLaterIsFound()
    {
        QTRY_COMPARE_WITH_TIMEOUT(SoundBackend::engine()->waveOutputCount(), 1, 10000);
    }

    // Cue after cue goes to one stream that stays: no stream is made or torn
    // down while the game runs, however quickly the cues follow.
    void cuesShareOneLongLivedStream()
    {
        SoundEngine *engine = SoundBackend::engine();
        const PcmSound cues[] = {tone(120, 660), tone(200, 330), tone(700, 880)};
        for (int i = 0; i < 300; ++i)
            engine->play(cues[i % 3]);
        engine->stop();
        QCOMPARE(engine->statistics().streamsMade, 1);
    }

    // Another sample format gets a stream of its own, kept as well.
    void eachFormatHasItsStream()
    {
        SoundEngine *engine = SoundBackend::engine();
        PcmSound stereo = tone(100);
        stereo.channels = 2;
        stereo.rate /= 2;
        const int before = engine->statistics().streamsMade;
        for (int i = 0; i < 10; ++i) {
            engine->play(stereo);
            engine->play(tone(100));
        }
        QCOMPARE(engine->statistics().streamsMade, before + 1);
    }

    // A new cue cuts off the one before: the rest of a long sound is never
    // handed to the server.
    void aNewCueCutsOffTheOneBefore()
    {
        SoundEngine *engine = SoundBackend::engine();
        const PcmSound longSound = tone(3000);
        const PcmSound shortSound = tone(100, 880);
        const auto written = [engine] { return engine->statistics().bytesWritten; };
        const qint64 start = written();
        engine->play(longSound);
        engine->play(shortSound);
        QTRY_VERIFY(written() - start >= shortSound.samples.size());
        const qint64 atCut = written();
        QTest::qWait(500); // half a second more of the long sound, were it still fed
        const qint64 fifthOfASecond = longSound.rate * 2 / 5;
        QVERIFY2(written() - atCut < fifthOfASecond, qPrintable(QString::number(written() - atCut)));
    }

    // After the shutdown nothing of the sound stack is left to run: the
    // player stays usable and silent.
    void shutDownIsFinal()
    {
        SoundBackend::shutDown();
        SoundBackend::shutDown();
        QCOMPARE(SoundBackend::engine(), nullptr);
        SoundPlayer player;
        player.setFileName(QStringLiteral(SPEKTROLINO_RUN_DIR "/SpektrolinoRichtig.wav"));
        player.open();
        player.play();
        player.close();
        QCOMPARE(player.playCount(), 1);
    }
};

QTEST_MAIN(SoundEngineTest)
#include "tst_soundengine.moc"

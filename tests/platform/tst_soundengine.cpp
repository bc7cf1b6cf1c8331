#include "platform/sound/SoundBackend.h"
#include "platform/sound/SoundEngine.h"
#include "platform/sound/SoundPlayer.h"
#include "tests/support/SoundFixtures.h"

#include "media/writers/WavWriter.h"
#include "platform/files/WavFile.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QtEndian>

Q_DECLARE_METATYPE(WavSamples)

namespace {

bool serverRuns()
{
    const QByteArray server = qgetenv("PULSE_SERVER");
    return server.startsWith("unix:") && QFileInfo::exists(QString::fromLocal8Bit(server.mid(5)));
}

// The sample formats of the server's playback streams, as pactl names them
// ("s24le 1ch 48000Hz"): the last column of its short list.
QStringList streamFormats()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(10000))
        return {};
    QStringList formats;
    for (const QString &line : QString::fromUtf8(pactl.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        formats.append(line.section(u'\t', -1).trimmed());
    return formats;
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

    // Each sample format a cue file may hold reaches the server as stored,
    // on a stream of that format, every byte of it.
    void everySampleFormatPlaysAsStored_data()
    {
        QTest::addColumn<WavSamples>("storage");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("streamFormat");
        QTest::newRow("8 bits") << WavSamples::Uint8 << 1 << "u8 1ch 22050Hz";
        QTest::newRow("16 bits") << WavSamples::Int16 << 2 << "s16le 2ch 22050Hz";
        QTest::newRow("24 bits") << WavSamples::Int24 << 1 << "s24le 1ch 22050Hz";
        QTest::newRow("32 bits") << WavSamples::Int32 << 2 << "s32le 2ch 22050Hz";
        QTest::newRow("32-bit float") << WavSamples::Float32 << 1 << "float32le 1ch 22050Hz";
    }
    void everySampleFormatPlaysAsStored()
    {
        QFETCH(WavSamples, storage);
        QFETCH(int, channels);
        TemporaryWorkingDirectory directory;
        const PcmSound sixteenBits = tone(150);
        QList<qint16> samples;
        for (qsizetype at = 0; at + 2 <= sixteenBits.samples.size(); at += 2) {
            for (int channel = 0; channel < channels; ++channel)
                samples.append(qFromLittleEndian<qint16>(sixteenBits.samples.constData() + at));
        }
        const QByteArray file = writeWav(samples, sixteenBits.rate, channels, storage, WavHeader::Extensible);
        directory.write("SpektrolinoRichtig.wav", file);
        QString why;
        const std::optional<PcmSound> stored = WavFile::parse(file, why);
        QVERIFY2(stored, qPrintable(why));

        SoundEngine *engine = SoundBackend::engine();
        const qint64 before = engine->statistics().bytesWritten;
        SoundPlayer player;
        player.setFileName("SpektrolinoRichtig.wav");
        player.open();
        player.play();
        QTRY_COMPARE(engine->statistics().bytesWritten - before, qint64(stored->samples.size()));
        QFETCH(QString, streamFormat);
        QVERIFY2(streamFormats().contains(streamFormat), qPrintable(streamFormats().join(", ")));
        player.close();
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

#include "media/writers/WavWriter.h"
#include "platform/runtime/PlatformError.h"
#include "platform/sound/SoundPlayer.h"
#include "tests/support/ClipLayout.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {

// A wave file is a RIFF file, built as the clip fixtures build theirs.
using clipfixture::chunk;
using clipfixture::u16;
using clipfixture::u32;

struct WavFormat
{
    quint16 tag = 1;
    quint16 channels = 1;
    quint32 rate = 22050;
    quint16 bits = 16;
};

QByteArray formatChunk(const WavFormat &format)
{
    const quint16 blockAlign = quint16(format.channels * format.bits / 8);
    return chunk("fmt ", u16(format.tag) + u16(format.channels) + u32(format.rate) + u32(format.rate * blockAlign)
                             + u16(blockAlign) + u16(format.bits));
}

// A short tone-less sound: frames of silence in the given format.
QByteArray dataChunk(const WavFormat &format, int frames = 441)
{
    return chunk("data", QByteArray(frames * format.channels * format.bits / 8, format.bits == 8 ? char(0x80) : 0));
}

QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + u32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray wav(const WavFormat &format)
{
    return riff(formatChunk(format) + dataChunk(format));
}

QString openingFails(SoundPlayer &player)
{
    try {
        player.open();
    } catch (const PlatformError &error) {
        return error.message();
    }
    return {};
}

// The reason alone, as the message ends: "...: reason."
QString reasonOf(const QString &message)
{
    const int colon = message.lastIndexOf(QStringLiteral(": "));
    return colon < 0 ? message : message.mid(colon + 2).chopped(1);
}

} // namespace

class SoundPlayerTest : public QObject
{
    Q_OBJECT
private slots:
    // A file that is missing or no PCM WAV we can play is refused with a
    // message naming the file; nothing stays open.
    void refusesFilesItCannotPlay_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        WavFormat compressed;
        compressed.tag = 2;
        WavFormat sixtyFourBitFloat;
        sixtyFourBitFloat.tag = 3;
        sixtyFourBitFloat.bits = 64;
        WavFormat threeChannels;
        threeChannels.channels = 3;
        WavFormat noRate;
        noRate.rate = 0;
        const WavFormat pcm;
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("text") << QByteArray("Richtig! Das war die hellere Farbe.\n");
        QTest::newRow("truncated header") << QByteArray("RIFF\x10\0\0\0WA", 10);
        QTest::newRow("compressed") << wav(compressed);
        QTest::newRow("64-bit float") << wav(sixtyFourBitFloat);
        QTest::newRow("three channels") << wav(threeChannels);
        QTest::newRow("no sample rate") << wav(noRate);
        QTest::newRow("no format chunk") << riff(dataChunk(pcm));
        QTest::newRow("no data chunk") << riff(formatChunk(pcm));
        QTest::newRow("empty data chunk") << riff(formatChunk(pcm) + chunk("data", {}));
    }
    void refusesFilesItCannotPlay()
    {
        QFETCH(QByteArray, content);
        TemporaryWorkingDirectory directory;
        if (!content.isEmpty())
            directory.write("SpektrolinoFalsch.wav", content);

        SoundPlayer player;
        player.setFileName("SpektrolinoFalsch.wav");
        const QString message = openingFails(player);
        QVERIFY2(message.startsWith("Die Klangdatei \"SpektrolinoFalsch.wav\" kann nicht geöffnet werden: "),
                 qPrintable(message));
        QVERIFY(message.endsWith('.'));
        QVERIFY(!player.isOpen());
        QCOMPARE(player.openCount(), 0);
    }

    // What lies at a cue's path may be no file at all, or far too big for a
    // cue: refused at once, without blocking on a pipe or reading it all.
    void refusesPathsThatHoldNoSound_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "pipe"
                              << "das ist keine Datei";
        QTest::newRow("directory") << "directory"
                                   << "das ist keine Datei";
        QTest::newRow("link to a pipe") << "link"
                                        << "das ist keine Datei";
        QTest::newRow("33 MiB") << "huge"
                                << "die Datei ist zu groß";
    }
    void refusesPathsThatHoldNoSound()
    {
        QFETCH(QString, kind);
        TemporaryWorkingDirectory directory;
        const QByteArray path = QFile::encodeName(directory.filePath("SpektrolinoFalsch.wav"));
        if (kind == "pipe" || kind == "link") {
            const QByteArray pipe = kind == "pipe" ? path : QFile::encodeName(directory.filePath("rohr"));
            QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
            if (kind == "link")
                QVERIFY(QFile::link("rohr", directory.filePath("SpektrolinoFalsch.wav")));
        } else if (kind == "directory") {
            QVERIFY(QDir(directory.path()).mkdir("SpektrolinoFalsch.wav"));
        } else {
            directory.write("SpektrolinoFalsch.wav", wav({}));
            QFile file(directory.filePath("SpektrolinoFalsch.wav"));
            QVERIFY(file.resize(33 * 1024 * 1024)); // sparse: cheap to make
        }
        SoundPlayer player;
        player.setFileName("SpektrolinoFalsch.wav");
        QTEST(reasonOf(openingFails(player)), "reason");
        QVERIFY(!player.isOpen());
    }

    // A cue is read once and kept while its file stays the same; a changed
    // file is read again, a removed one is missed at once.
    void decodesEachFileOnceWhileItStaysTheSame()
    {
        TemporaryWorkingDirectory directory;
        directory.write("SpektrolinoRichtig.wav", wav({}));
        SoundPlayer player;
        player.setFileName("SpektrolinoRichtig.wav");
        for (int i = 0; i < 3; ++i)
            player.open();
        QCOMPARE(player.decodeCount(), 1);

        WavFormat stereo;
        stereo.channels = 2;
        directory.write("SpektrolinoRichtig.wav", wav(stereo));
        player.open();
        QCOMPARE(player.decodeCount(), 2);

        QVERIFY(QFile::remove(directory.filePath("SpektrolinoRichtig.wav")));
        QVERIFY(!openingFails(player).isEmpty());
        QCOMPARE(player.openCount(), 4);
    }

    // The formats the game's sounds and common tools' sounds come in open,
    // play without waiting and close.
    void opensPlaysAndClosesPcmSounds_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QList<qint16> tone = {0, 9000, 16000, 9000, 0, -9000, -16000, -9000};
        WavFormat mono16;
        WavFormat stereo16;
        stereo16.channels = 2;
        stereo16.rate = 44100;
        WavFormat mono8;
        mono8.bits = 8;
        mono8.rate = 11025;
        QTest::newRow("16-bit mono") << wav(mono16);
        QTest::newRow("16-bit stereo") << wav(stereo16);
        QTest::newRow("8-bit mono") << wav(mono8);
        QTest::newRow("odd-sized chunk before the data")
            << riff(formatChunk(mono16) + chunk("LIST", "INFOx") + dataChunk(mono16));
        for (const WavHeader header : {WavHeader::Plain, WavHeader::Extensible}) {
            const char *kind = header == WavHeader::Plain ? "plain" : "extensible";
            QTest::addRow("24-bit mono, %s", kind) << writeWav(tone, 48000, 1, WavSamples::Int24, header);
            QTest::addRow("32-bit stereo, %s", kind) << writeWav(tone, 44100, 2, WavSamples::Int32, header);
            QTest::addRow("32-bit float mono, %s", kind) << writeWav(tone, 22050, 1, WavSamples::Float32, header);
        }
    }
    void opensPlaysAndClosesPcmSounds()
    {
        QFETCH(QByteArray, content);
        TemporaryWorkingDirectory directory;
        directory.write("SpektrolinoRichtig.wav", content);

        SoundPlayer player;
        player.setFileName("SpektrolinoRichtig.wav");
        player.open();
        QVERIFY(player.isOpen());
        player.play();
        player.play();
        QCOMPARE(player.openCount(), 1);
        QCOMPARE(player.playCount(), 2);
        player.close();
        QVERIFY(!player.isOpen());
    }

    // open() closes the sound open before, also when the new file fails.
    void openingAgainClosesTheFirstSound()
    {
        TemporaryWorkingDirectory directory;
        directory.write("SpektrolinoRichtig.wav", wav({}));
        directory.write("SpektrolinoGewonnen.wav", wav({}));

        SoundPlayer player;
        player.setFileName("SpektrolinoRichtig.wav");
        player.open();
        player.setFileName("SpektrolinoGewonnen.wav");
        player.open();
        QVERIFY(player.isOpen());
        QCOMPARE(player.openCount(), 2);

        player.setFileName("Fehlt.wav");
        QVERIFY(!openingFails(player).isEmpty());
        QVERIFY(!player.isOpen());
        QCOMPARE(player.openCount(), 2);
    }

    // Closing with nothing open does nothing, however often.
    void closingWithNothingOpenIsHarmless()
    {
        SoundPlayer player;
        player.close();
        player.close();
        QVERIFY(!player.isOpen());
    }

    // Playing with nothing open is an error, not a silent success.
    void playingWithNothingOpenThrows()
    {
        SoundPlayer player;
        QVERIFY_THROWS_EXCEPTION(PlatformError, player.play());
        try {
            player.play();
        } catch (const PlatformError &error) {
            QCOMPARE(error.message(), QString("Keine Klangdatei geöffnet."));
        }
        QCOMPARE(player.playCount(), 0);
    }
};

QTEST_MAIN(SoundPlayerTest)
#include "tst_soundplayer.moc"

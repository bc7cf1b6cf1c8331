#include "platform/files/WavFile.h"
#include "tests/support/ClipLayout.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WaveLayout.h"

#include <QTest>

using namespace wavefixture;

namespace {

using clipfixture::chunk;
using clipfixture::u32;

WaveFormat format(quint16 channels, quint16 bits, quint16 tag = pcmTag)
{
    WaveFormat format;
    format.tag = tag;
    format.channels = channels;
    format.bits = bits;
    return format;
}

// A chunk as some writers end a file: an odd size without the pad byte.
QByteArray unpaddedChunk(const char *id, const QByteArray &body)
{
    return QByteArray(id, 4) + u32(quint32(body.size())) + body;
}

} // namespace

class WavFileTest : public QObject
{
    Q_OBJECT
private slots:
    // The PCM forms that common tools write give their samples as stored.
    void readsPcmSounds_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("samples");
        const WaveFormat mono16 = format(1, 16);
        const WaveFormat mono8 = format(1, 8);
        const QByteArray mono16Samples = samples(mono16, 441);
        const QByteArray oddSamples = samples(mono8, 441);
        const QByteArray info = chunk("LIST", "INFOx");

        QTest::newRow("16-bit mono") << wave(mono16, mono16Samples) << 1 << 16 << mono16Samples;
        QTest::newRow("16-bit stereo") << wave(format(2, 16), samples(format(2, 16), 441)) << 2 << 16
                                       << samples(format(2, 16), 441);
        QTest::newRow("8-bit mono") << wave(mono8, oddSamples) << 1 << 8 << oddSamples;
        QTest::newRow("8-bit stereo") << wave(format(2, 8), samples(format(2, 8), 441)) << 2 << 8
                                      << samples(format(2, 8), 441);
        QTest::newRow("format chunk with an empty extension")
            << riff(chunk("fmt ", formatBody(mono16) + QByteArray(2, '\0')) + dataChunk(mono16Samples)) << 1 << 16
            << mono16Samples;

        const WaveFormat extensible16 = format(1, 16, extensibleTag);
        const WaveFormat extensible8 = format(2, 8, extensibleTag);
        WaveFormat twelveOfSixteen = format(2, 16, extensibleTag);
        twelveOfSixteen.validBits = 12;
        QTest::newRow("extensible, 16-bit mono") << wave(extensible16, mono16Samples) << 1 << 16 << mono16Samples;
        QTest::newRow("extensible, 8-bit stereo") << wave(extensible8, samples(extensible8, 441)) << 2 << 8
                                                  << samples(extensible8, 441);
        QTest::newRow("extensible, 12 of 16 bits in use")
            << wave(twelveOfSixteen, samples(twelveOfSixteen, 441)) << 2 << 16 << samples(twelveOfSixteen, 441);

        QTest::newRow("odd-sized chunk before the data")
            << riff(formatChunk(mono16) + info + dataChunk(mono16Samples)) << 1 << 16 << mono16Samples;
        QTest::newRow("odd-sized data without its pad byte at the end")
            << riff(formatChunk(mono8) + unpaddedChunk("data", oddSamples)) << 1 << 8 << oddSamples;
        QTest::newRow("odd-sized chunk without its pad byte after the data")
            << riff(formatChunk(mono16) + dataChunk(mono16Samples) + unpaddedChunk("LIST", "INFOx")) << 1 << 16
            << mono16Samples;
        QTest::newRow("data cut short: the whole frames present")
            << riff(formatChunk(mono16) + "data" + u32(4000) + mono16Samples + "x") << 1 << 16 << mono16Samples;
    }
    void readsPcmSounds()
    {
        QFETCH(QByteArray, file);
        QString why;
        const std::optional<PcmSound> sound = WavFile::parse(file, why);
        QVERIFY2(sound, qPrintable(why));
        QVERIFY(why.isEmpty());
        QCOMPARE(sound->rate, 22050);
        QTEST(sound->channels, "channels");
        QTEST(sound->bits, "bits");
        QTEST(sound->samples, "samples");
    }

    // What the plugin cannot play, or what is no sound at all, is refused
    // with the reason.
    void refusesWhatItCannotPlay_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QString compressed = "nur unkomprimierte PCM-Klänge werden unterstützt";
        const QString incomplete = "Formatangaben unvollständig";
        const QString noSound = "die Datei enthält keine Klangdaten";
        const WaveFormat pcm = format(1, 16);
        const QByteArray someSamples = samples(pcm, 441);
        QTest::newRow("text") << QByteArray("Richtig! Das war die hellere Farbe.\n") << "das ist keine WAV-Datei";
        QTest::newRow("truncated header") << QByteArray("RIFF\x10\0\0\0WA", 10) << "das ist keine WAV-Datei";
        QTest::newRow("ADPCM") << wave(format(1, 4, 2), someSamples) << compressed;
        QTest::newRow("IEEE float") << wave(format(1, 32, 3), someSamples) << compressed;
        QTest::newRow("24 bit") << wave(format(1, 24), someSamples) << "nur 8 und 16 Bit je Abtastwert werden unterstützt";
        QTest::newRow("three channels") << wave(format(3, 16), someSamples) << "nur Mono- und Stereoklänge werden unterstützt";
        WaveFormat noRate = pcm;
        noRate.rate = 0;
        QTest::newRow("no sample rate") << wave(noRate, someSamples) << "ungültige Abtastrate 0";
        WaveFormat badBlock = pcm;
        badBlock.blockAlign = 4;
        QTest::newRow("block size of stereo") << wave(badBlock, someSamples) << "ungültige Blockgröße";
        QTest::newRow("format chunk cut short") << riff(chunk("fmt ", formatBody(pcm).left(14)) + dataChunk(someSamples))
                                                << incomplete;

        const WaveFormat extensible = format(1, 16, extensibleTag);
        QTest::newRow("extensible without its tail")
            << riff(chunk("fmt ", formatBody(extensible).left(18)) + dataChunk(someSamples)) << incomplete;
        WaveFormat shortExtension = extensible;
        shortExtension.extensionSize = 10;
        QTest::newRow("extensible, tail declared short") << wave(shortExtension, someSamples) << incomplete;
        WaveFormat floatSamples = format(1, 32, extensibleTag);
        floatSamples.subFormat = floatSubFormat();
        QTest::newRow("extensible, IEEE float") << wave(floatSamples, someSamples) << compressed;
        WaveFormat floatAs16 = extensible;
        floatAs16.subFormat = floatSubFormat();
        QTest::newRow("extensible, IEEE float in 16 bits") << wave(floatAs16, someSamples) << compressed;
        WaveFormat otherFamily = extensible;
        otherFamily.subFormat = QByteArray::fromHex("01000000000010008000000000000000");
        QTest::newRow("extensible, sub-format of another family") << wave(otherFamily, someSamples) << compressed;
        QTest::newRow("extensible, 24 bit") << wave(format(1, 24, extensibleTag), someSamples)
                                            << "nur 8 und 16 Bit je Abtastwert werden unterstützt";
        WaveFormat moreInUse = extensible;
        moreInUse.validBits = 17;
        QTest::newRow("extensible, more bits in use than stored") << wave(moreInUse, someSamples)
                                                                  << "ungültige Angabe der genutzten Bits";
        WaveFormat noneInUse = extensible;
        noneInUse.validBits = 0;
        QTest::newRow("extensible, no bits in use") << wave(noneInUse, someSamples)
                                                    << "ungültige Angabe der genutzten Bits";

        QTest::newRow("no format chunk") << riff(dataChunk(someSamples)) << "Formatangaben fehlen";
        QTest::newRow("no data chunk") << riff(formatChunk(pcm)) << noSound;
        QTest::newRow("empty data chunk") << riff(formatChunk(pcm) + dataChunk({})) << noSound;
        QTest::newRow("less than a frame") << riff(formatChunk(format(2, 16)) + unpaddedChunk("data", "abc")) << noSound;
        QTest::newRow("chunk beyond the end before the data")
            << riff(formatChunk(pcm) + "LIST" + u32(1000) + "INFO" + dataChunk(someSamples)) << noSound;
    }
    void refusesWhatItCannotPlay()
    {
        QFETCH(QByteArray, file);
        QString why;
        QVERIFY(!WavFile::parse(file, why));
        QTEST(why, "reason");
    }

    // Reading a file gives what its bytes give; what cannot be read is
    // refused with the reason of the file reader.
    void readsFiles()
    {
        TemporaryWorkingDirectory directory;
        const WaveFormat stereo = format(2, 16);
        directory.write("SpektrolinoRichtig.wav", wave(stereo, samples(stereo, 100)));
        QString why;
        const std::optional<PcmSound> sound = WavFile::read("SpektrolinoRichtig.wav", why);
        QVERIFY2(sound, qPrintable(why));
        QCOMPARE(sound->samples, samples(stereo, 100));

        QVERIFY(!WavFile::read("Fehlt.wav", why));
        QVERIFY(!why.isEmpty());
    }
};

QTEST_MAIN(WavFileTest)
#include "tst_wavfile.moc"

/*
 * Feeds whole WAV files to the reader and compares what it gives back, either a sound or the
 * German text saying why not. Many files are put together in memory: a row takes a WaveFormat,
 * changes what it is about and passes it to the chunk builders, so the header can lie in just one
 * place. Others are recordings of real tools from the fixtures directory, checked against their
 * 16-bit source after widened() has converted it. WavFile::parse takes bytes and WavFile::read a
 * file name, and both report through the same string argument. The tests pass nothing on to each
 * other and may run in any order.
 */
#include "platform/files/WavFile.h"
#include "tests/support/ClipLayout.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WaveLayout.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

#include <limits>

using namespace wavefixture;

namespace {

using clipfixture::chunk;
using clipfixture::u32;

// Fields not set here keep the defaults of WaveFormat. readsPcmSounds counts on this for the rate:
// it expects 22050 from every row. Inside the body the name means the local variable, not this
// function.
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
    // The size field holds the bare body size. "INFOx" gives 4 + 4 + 5 = 13 bytes, so whatever
    // follows would start at an odd offset; use it only for the last chunk of a file. The id must
    // have at least four characters.
    return QByteArray(id, 4) + u32(quint32(body.size())) + body;
}

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(SPEKTROLINO_SOURCE_DIR "/tests/fixtures/sounds/") + name);
    // A fixture that cannot be opened gives an empty array and no message here, so it shows up
    // only in the test that parses the result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The samples of a 16-bit sound as a wider form stores them: integers
// shifted into the high bits, floats divided by 32768, as sox and ffmpeg widen.
QByteArray widened(const QByteArray &samples16, int bits, bool floating)
{
    QByteArray wide;
    // Two bytes make one sample, whatever the number of channels, since interleaved channels widen
    // alike. A single byte left at the end is ignored.
    for (qsizetype at = 0; at + 2 <= samples16.size(); at += 2) {
        // Held in 32 bits so that the factors below cannot overflow: the lowest sample, -32768
        // times 65536, is exactly the smallest qint32.
        const qint32 sample = qFromLittleEndian<qint16>(samples16.constData() + at);
        // Sample 16384 becomes 0.5 as a float, exactly, because 32768 is a power of two; that
        // allows a comparison byte by byte. With 24 bits, sample 1 becomes 256, and the low three
        // bytes 00 01 00 are kept; -1 becomes 00 FF FF, so the sign survives dropping the top
        // byte. With 32 bits, sample 1 becomes 00 00 01 00.
        if (floating)
            wide += floatSamples({float(sample) / 32768.0f});
        else if (bits == 24)
            wide += u32(quint32(sample * 256)).left(3);
        else
            wide += u32(quint32(sample * 65536));
    }
    return wide;
}

} // namespace

// Qt Test runs a slot ending in _data first and then the slot of the same name without the ending,
// once for each row. Renaming one of a pair without the other leaves the test without its data.
class WavFileTest : public QObject
{
    Q_OBJECT
private slots:
    // The forms that common tools write, integers of 8 to 32 bits and 32-bit
    // floats with plain and extensible headers, give their samples as stored;
    // floats only as a sound server can mix them.
    void readsPcmSounds_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("samples");
        QTest::addColumn<bool>("floating");
        const WaveFormat mono16 = format(1, 16);
        const WaveFormat mono8 = format(1, 8);
        const QByteArray mono16Samples = samples(mono16, 441);
        // One byte a sample makes 441 bytes, an odd size, so these rows also cover the pad byte
        // after the data.
        const QByteArray oddSamples = samples(mono8, 441);
        // Five bytes of body: a reader that does not step over the pad byte looks for the next
        // chunk one byte too early.
        const QByteArray info = chunk("LIST", "INFOx");

        QTest::newRow("16-bit mono") << wave(mono16, mono16Samples) << 1 << 16 << mono16Samples << false;
        QTest::newRow("16-bit stereo") << wave(format(2, 16), samples(format(2, 16), 441)) << 2 << 16
                                       << samples(format(2, 16), 441) << false;
        QTest::newRow("8-bit mono") << wave(mono8, oddSamples) << 1 << 8 << oddSamples << false;
        QTest::newRow("8-bit stereo") << wave(format(2, 8), samples(format(2, 8), 441)) << 2 << 8
                                      << samples(format(2, 8), 441) << false;
        // The two zero bytes are an extension size of 0. The tag is still plain PCM, so the longer
        // chunk must not be taken for the extensible form.
        QTest::newRow("format chunk with an empty extension")
            << riff(chunk("fmt ", formatBody(mono16) + QByteArray(2, '\0')) + dataChunk(mono16Samples)) << 1 << 16
            << mono16Samples << false;

        const WaveFormat extensible16 = format(1, 16, extensibleTag);
        const WaveFormat extensible8 = format(2, 8, extensibleTag);
        // The samples still take 16 bits each. The reader has to report 16, not 12, and leave the
        // bytes as they are.
        WaveFormat twelveOfSixteen = format(2, 16, extensibleTag);
        twelveOfSixteen.validBits = 12;
        QTest::newRow("extensible, 16-bit mono")
            << wave(extensible16, mono16Samples) << 1 << 16 << mono16Samples << false;
        QTest::newRow("extensible, 8-bit stereo")
            << wave(extensible8, samples(extensible8, 441)) << 2 << 8 << samples(extensible8, 441) << false;
        QTest::newRow("extensible, 12 of 16 bits in use") << wave(twelveOfSixteen, samples(twelveOfSixteen, 441)) << 2
                                                          << 16 << samples(twelveOfSixteen, 441) << false;

        QTest::newRow("odd-sized chunk before the data")
            << riff(formatChunk(mono16) + info + dataChunk(mono16Samples)) << 1 << 16 << mono16Samples << false;
        QTest::newRow("odd-sized data without its pad byte at the end")
            << riff(formatChunk(mono8) + unpaddedChunk("data", oddSamples)) << 1 << 8 << oddSamples << false;
        QTest::newRow("odd-sized chunk without its pad byte after the data")
            << riff(formatChunk(mono16) + dataChunk(mono16Samples) + unpaddedChunk("LIST", "INFOx")) << 1 << 16
            << mono16Samples << false;
        // The header promises 4000 bytes, but 882 and a stray "x" follow. 883 bytes hold 441 whole
        // frames of two bytes, so the "x" is dropped and the sound is still accepted.
        QTest::newRow("data cut short: the whole frames present")
            << riff(formatChunk(mono16) + "data" + u32(4000) + mono16Samples + "x") << 1 << 16 << mono16Samples
            << false;
    }
    void readsPcmSounds()
    {
        QFETCH(QByteArray, file);
        QString why;
        const std::optional<PcmSound> sound = WavFile::parse(file, why);
        // Has to come before the lines below, which dereference the optional; a failed check
        // leaves the function.
        QVERIFY2(sound, qPrintable(why));
        QVERIFY(why.isEmpty());
        // No column for the rate, as no row changes it.
        QCOMPARE(sound->rate, 22050);
        QTEST(sound->channels, "channels");
        QTEST(sound->bits, "bits");
        QTEST(sound->samples, "samples");
        QTEST(sound->floating, "floating");
    }

    // The files sox and ffmpeg write give the samples of the 16-bit tone they
    // were made from, widened as stored.
    void readsWhatSoxAndFfmpegWrite_data()
    {
        QTest::addColumn<QString>("file");
        // The 16-bit file with the same tone, from which the expected samples are computed.
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("floating");
        const QString mono = "source-mono16.wav";
        const QString stereo = "source-stereo16.wav";
        QTest::newRow("sox, 24 bits, extensible") << "sox-int24.wav" << mono << 24 << false;
        QTest::newRow("sox, 32 bits, extensible") << "sox-int32.wav" << mono << 32 << false;
        QTest::newRow("sox, float, plain") << "sox-float32.wav" << mono << 32 << true;
        QTest::newRow("sox, float stereo, plain") << "sox-float32-stereo.wav" << stereo << 32 << true;
        QTest::newRow("ffmpeg, 24 bits, extensible") << "ffmpeg-int24.wav" << mono << 24 << false;
        QTest::newRow("ffmpeg, 24 bits stereo, extensible") << "ffmpeg-int24-stereo.wav" << stereo << 24 << false;
        QTest::newRow("ffmpeg, 32 bits, extensible") << "ffmpeg-int32.wav" << mono << 32 << false;
        QTest::newRow("ffmpeg, float, extensible") << "ffmpeg-float32.wav" << mono << 32 << true;
    }
    void readsWhatSoxAndFfmpegWrite()
    {
        QFETCH(QString, file);
        QFETCH(QString, source);
        QFETCH(int, bits);
        QFETCH(bool, floating);
        QString why;
        const std::optional<PcmSound> tone = WavFile::parse(fixture(source), why);
        // widened() reads pairs of bytes, so a source of any other width would give meaningless
        // expected samples.
        QVERIFY2(tone && tone->bits == 16, qPrintable(why));
        const std::optional<PcmSound> sound = WavFile::parse(fixture(file), why);
        QVERIFY2(sound, qPrintable(why));
        QCOMPARE(sound->rate, tone->rate);
        QCOMPARE(sound->channels, tone->channels);
        QCOMPARE(sound->bits, bits);
        QCOMPARE(sound->floating, floating);
        // Compares the stored bytes, so a reader that converted or rescaled wide samples would
        // fail even if they sounded the same.
        QCOMPARE(sound->samples, widened(tone->samples, bits, floating));
    }

    // What the plugin cannot play, or what is no sound at all, is refused
    // with the reason.
    void refusesWhatItCannotPlay_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QString bitsOfIntegers = "nur 8, 16, 24 und 32 Bit je Abtastwert werden unterstützt";
        const QString incomplete = "Formatangaben unvollständig";
        const QString noSound = "die Datei enthält keine Klangdaten";
        const WaveFormat pcm = format(1, 16);
        const QByteArray someSamples = samples(pcm, 441);
        QTest::newRow("text") << QByteArray("Richtig! Das war die hellere Farbe.\n") << "das ist keine WAV-Datei";
        // The length is given because the text holds zero bytes; without it the array would end
        // after the fifth byte.
        QTest::newRow("truncated header") << QByteArray("RIFF\x10\0\0\0WA", 10) << "das ist keine WAV-Datei";
        // Four bits would be refused as well, but the reason must name the format: the tag is
        // judged before the width.
        QTest::newRow("ADPCM")
            << wave(format(1, 4, 2), someSamples)
            << "das Klangformat Microsoft ADPCM ist komprimiert, nur unkomprimierte Klänge werden unterstützt";
        QTest::newRow("a tag nobody knows")
            << wave(format(1, 16, 0x1a2b), someSamples)
            << "unbekanntes Klangformat 0x1A2B, nur unkomprimierte Klänge werden unterstützt";
        QTest::newRow("12 bits") << wave(format(1, 12), someSamples) << bitsOfIntegers;
        QTest::newRow("64-bit float") << wave(format(1, 64, floatTag), someSamples)
                                      << "nur Gleitkommaklänge mit 32 Bit werden unterstützt, nicht mit 64 Bit";
        QTest::newRow("three channels") << wave(format(3, 16), someSamples)
                                        << "nur Mono- und Stereoklänge werden unterstützt";
        WaveFormat noRate = pcm;
        noRate.rate = 0;
        QTest::newRow("no sample rate") << wave(noRate, someSamples) << "ungültige Abtastrate 0";
        // A mono frame of 16 bits takes 1 * 16 / 8 = 2 bytes, so 4 contradicts the other fields.
        WaveFormat badBlock = pcm;
        badBlock.blockAlign = 4;
        QTest::newRow("block size of stereo") << wave(badBlock, someSamples) << "ungültige Blockgröße";
        // 14 bytes reach up to the block size; the bits per sample, the next two bytes, are
        // missing.
        QTest::newRow("format chunk cut short")
            << riff(chunk("fmt ", formatBody(pcm).left(14)) + dataChunk(someSamples)) << incomplete;

        const WaveFormat extensible = format(1, 16, extensibleTag);
        // 18 bytes end right after the extension size, so the valid bits and the sub-format are
        // not there.
        QTest::newRow("extensible without its tail")
            << riff(chunk("fmt ", formatBody(extensible).left(18)) + dataChunk(someSamples)) << incomplete;
        WaveFormat shortExtension = extensible;
        // Here the bytes of the tail are present and only their declared size is too small, so the
        // reader must heed the field and not just the chunk's length.
        shortExtension.extensionSize = 10;
        QTest::newRow("extensible, tail declared short") << wave(shortExtension, someSamples) << incomplete;
        // The sub-format decides what the samples are: 16 bits would do for integers but not for
        // floats.
        WaveFormat floatAs16 = extensible;
        floatAs16.subFormat = floatSubFormat();
        QTest::newRow("extensible, IEEE float in 16 bits")
            << wave(floatAs16, someSamples) << "nur Gleitkommaklänge mit 32 Bit werden unterstützt, nicht mit 16 Bit";
        WaveFormat mp3 = extensible;
        mp3.subFormat = QByteArray::fromHex("5500000000001000800000aa00389b71");
        QTest::newRow("extensible, MP3") << wave(
            mp3, someSamples) << "das Klangformat MP3 ist komprimiert, nur unkomprimierte Klänge werden unterstützt";
        // The first bytes are those of PCM, but the end differs from the usual family, so they
        // must not be read as a format tag. The reason prints the whole identifier, its first
        // three fields turned from little-endian: 01000000 becomes 00000001 and 1000 becomes 0010.
        WaveFormat otherFamily = extensible;
        otherFamily.subFormat = QByteArray::fromHex("01000000000010008000000000000000");
        QTest::newRow("extensible, sub-format of another family")
            << wave(otherFamily, someSamples)
            << "unbekanntes Klangformat {00000001-0000-0010-8000-000000000000}, nur unkomprimierte Klänge werden "
               "unterstützt";
        QTest::newRow("extensible, 12 bits") << wave(format(1, 12, extensibleTag), someSamples) << bitsOfIntegers;
        // With 16 bits stored, 17 in use is just above the allowed range and 0, in the next row,
        // just below it.
        WaveFormat moreInUse = extensible;
        moreInUse.validBits = 17;
        QTest::newRow("extensible, more bits in use than stored")
            << wave(moreInUse, someSamples) << "ungültige Angabe der genutzten Bits";
        WaveFormat noneInUse = extensible;
        noneInUse.validBits = 0;
        QTest::newRow("extensible, no bits in use")
            << wave(noneInUse, someSamples) << "ungültige Angabe der genutzten Bits";

        const QString compressed = "das Klangformat %1 ist komprimiert, nur unkomprimierte Klänge werden unterstützt";
        const QString float64 = "nur Gleitkommaklänge mit 32 Bit werden unterstützt, nicht mit 64 Bit";
        QTest::newRow("sox, 64-bit float") << fixture("sox-float64.wav") << float64;
        QTest::newRow("ffmpeg, 64-bit float") << fixture("ffmpeg-float64.wav") << float64;
        QTest::newRow("sox, MS ADPCM") << fixture("sox-ms-adpcm.wav") << compressed.arg("Microsoft ADPCM");
        QTest::newRow("sox, IMA ADPCM") << fixture("sox-ima-adpcm.wav") << compressed.arg("IMA ADPCM");
        QTest::newRow("sox, A-law") << fixture("sox-a-law.wav") << compressed.arg("A-law");
        QTest::newRow("sox, u-law") << fixture("sox-u-law.wav") << compressed.arg("µ-law");
        QTest::newRow("sox, GSM") << fixture("sox-gsm.wav") << compressed.arg("GSM 6.10");
        QTest::newRow("ffmpeg, MP3") << fixture("ffmpeg-mp3.wav") << compressed.arg("MP3");

        QTest::newRow("no format chunk") << riff(dataChunk(someSamples)) << "Formatangaben fehlen";
        QTest::newRow("no data chunk") << riff(formatChunk(pcm)) << noSound;
        QTest::newRow("empty data chunk") << riff(formatChunk(pcm) + dataChunk({})) << noSound;
        // A 16-bit stereo frame takes 4 bytes, and three are present: no whole frame, so no sound.
        QTest::newRow("less than a frame")
            << riff(formatChunk(format(2, 16)) + unpaddedChunk("data", "abc")) << noSound;
        // LIST claims 1000 bytes, but only 4 + 8 + 882 = 894 follow. The data chunk lies inside
        // that claim and must not be found, unlike a data chunk that is itself cut short, which is
        // played as far as it goes.
        QTest::newRow("chunk beyond the end before the data")
            << riff(formatChunk(pcm) + "LIST" + u32(1000) + "INFO" + dataChunk(someSamples)) << noSound;
    }
    void refusesWhatItCannotPlay()
    {
        QFETCH(QByteArray, file);
        QString why;
        QVERIFY(!WavFile::parse(file, why));
        // The whole text is compared, so a change of wording in the reader has to be made in the
        // table too.
        QTEST(why, "reason");
    }

    // Reading a file gives what its bytes give; what cannot be read is
    // refused with the reason of the file reader.
    void readsFiles()
    {
        // Must outlive the reads below, which use bare file names relative to this directory.
        TemporaryWorkingDirectory directory;
        const WaveFormat stereo = format(2, 16);
        directory.write("SpektrolinoRichtig.wav", wave(stereo, samples(stereo, 100)));
        QString why;
        const std::optional<PcmSound> sound = WavFile::read("SpektrolinoRichtig.wav", why);
        QVERIFY2(sound, qPrintable(why));
        QCOMPARE(sound->samples, samples(stereo, 100));

        // The same string served the successful read before, so the reason must have been filled
        // in by this call. Its wording is left open.
        QVERIFY(!WavFile::read("Fehlt.wav", why));
        QVERIFY(!why.isEmpty());
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it, or the program does not link.
QTEST_MAIN(WavFileTest)
#include "tst_wavfile.moc"

// The WAV writer behind the sound cues, the sound tests and the fuzz seeds.
#include "media/writers/WavWriter.h"

#include <QTest>
#include <QtEndian>

namespace {

// Reads byte by byte order of the file, not of the host, and from an offset of any alignment.
// Nothing checks the bounds: the caller must know that offset + 4 lies within the bytes.
quint32 le32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// The two-byte counterpart, for the fields of the format chunk; offset + 2 must lie within the
// bytes.
quint16 le16(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

} // namespace

class WavWriterTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data before the test of the same name and runs that test
    // once for each row, so the two names must stay in step.
    void headerDescribesTheSamples_data();
    void headerDescribesTheSamples();
    void samplesAreStoredLittleEndianInOrder();
    void widerFormsHaveTheirHeaders_data();
    void widerFormsHaveTheirHeaders();
    void samplesAreWidenedExactly_data();
    void samplesAreWidenedExactly();
    void impossibleFormatGivesNoBytes();
};

void WavWriterTest::headerDescribesTheSamples_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleCount");
    QTest::newRow("mono cue") << 44100 << 1 << 441;
    // sampleCount counts the samples of both channels together: 100 samples are 50 stereo frames.
    QTest::newRow("stereo") << 22050 << 2 << 100;
    // Without samples the header is still written in full: 44 bytes, with a data size of 0.
    QTest::newRow("silence") << 8000 << 1 << 0;
}

// The canonical 44-byte header: RIFF size, PCM format, byte rate and block
// alignment follow from the rate and the channels.
void WavWriterTest::headerDescribesTheSamples()
{
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(int, sampleCount);
    const QByteArray bytes = writeWav(QList<qint16>(sampleCount, 7), sampleRate, channels);
    // Two bytes a sample after the header: the mono cue has 44 + 2 * 441 = 926 bytes.
    QCOMPARE(bytes.size(), 44 + 2 * sampleCount);
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out its own field and the "RIFF" before it, hence 926 - 8 = 918 for the
    // mono cue.
    QCOMPARE(le32(bytes, 4), quint32(bytes.size() - 8));
    QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(le32(bytes, 16), quint32(16));
    QCOMPARE(le16(bytes, 20), quint16(1));
    QCOMPARE(le16(bytes, 22), quint16(channels));
    QCOMPARE(le32(bytes, 24), quint32(sampleRate));
    // Bytes per second over all channels: the stereo row gives 22050 * 2 * 2 = 88200, with a block
    // alignment of 4.
    QCOMPARE(le32(bytes, 28), quint32(sampleRate * channels * 2));
    QCOMPARE(le16(bytes, 32), quint16(channels * 2));
    QCOMPARE(le16(bytes, 34), quint16(16));
    QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
    QCOMPARE(le32(bytes, 40), quint32(2 * sampleCount));
}

void WavWriterTest::samplesAreStoredLittleEndianInOrder()
{
    // Zero, the smallest steps either way, both ends of the range, and a value whose two bytes
    // differ, so that swapped bytes show.
    const QList<qint16> samples = {0, 1, -1, 32767, -32768, 0x1234};
    const QByteArray bytes = writeWav(samples, 44100);
    // The length 12 must be given: without it the QByteArray would end at the first zero byte.
    // -32768 is 0x8000 and so stored as 00 80, 0x1234 as 34 12.
    QCOMPARE(bytes.mid(44), QByteArray("\x00\x00\x01\x00\xff\xff\xff\x7f\x00\x80\x34\x12", 12));
}

// Makes the type known to Qt's metatype system, through which the test columns store their values.
// The macro has to stand outside any namespace and before the columns that use the type.
Q_DECLARE_METATYPE(WavSamples)
Q_DECLARE_METATYPE(WavHeader)

void WavWriterTest::widerFormsHaveTheirHeaders_data()
{
    QTest::addColumn<WavSamples>("storage");
    QTest::addColumn<WavHeader>("header");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("formatSize");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("subFormatTag"); // 0: none
    QTest::addColumn<bool>("fact");
    const WavHeader plain = WavHeader::Plain;
    const WavHeader extensible = WavHeader::Extensible;
    QTest::newRow("8 bits") << WavSamples::Uint8 << plain << 1 << 16 << 8 << 0 << false;
    QTest::newRow("24 bits") << WavSamples::Int24 << plain << 1 << 16 << 24 << 0 << false;
    QTest::newRow("32 bits") << WavSamples::Int32 << plain << 1 << 16 << 32 << 0 << false;
    // Float samples have format tag 3 instead of 1, a format chunk two bytes longer for the size
    // of its extension, and a fact chunk.
    QTest::newRow("float") << WavSamples::Float32 << plain << 3 << 18 << 32 << 0 << true;
    // An extensible header has 0xFFFE in the tag's place and moves the real one, 1 for integers or
    // 3 for floats, into the sub-format. Its format chunk is 16 + 2 + 22 = 40 bytes.
    QTest::newRow("extensible, 16 bits") << WavSamples::Int16 << extensible << 0xFFFE << 40 << 16 << 1 << false;
    QTest::newRow("extensible, 24 bits") << WavSamples::Int24 << extensible << 0xFFFE << 40 << 24 << 1 << false;
    QTest::newRow("extensible, float") << WavSamples::Float32 << extensible << 0xFFFE << 40 << 32 << 3 << true;
}

// Plain and extensible headers as sox and ffmpeg write them: the size of the
// format chunk, the bits, the sub-format with all bits in use, the frame
// count of a float file; the data follow, padded to an even length.
void WavWriterTest::widerFormsHaveTheirHeaders()
{
    QFETCH(WavSamples, storage);
    QFETCH(WavHeader, header);
    QFETCH(int, formatSize);
    QFETCH(int, bits);
    QFETCH(int, subFormatTag);
    QFETCH(bool, fact);
    const int channels = 2;
    const QList<qint16> samples(2 * 5, 300); // five frames: odd data for 8 and 24 bits
    const QByteArray bytes = writeWav(samples, 48000, channels, storage, header);
    QCOMPARE(le32(bytes, 4), quint32(bytes.size() - 8));
    QCOMPARE(bytes.mid(12, 4), QByteArray("fmt "));
    QCOMPARE(le32(bytes, 16), quint32(formatSize));
    // QTEST compares with the current row's "tag" column itself, so that column is not fetched
    // above; the cast matches the column's type.
    QTEST(int(le16(bytes, 20)), "tag");
    QCOMPARE(le16(bytes, 22), quint16(channels));
    // With 24 bits this is 48000 * 2 * 24 / 8 = 288000, and the block alignment below is 6.
    QCOMPARE(le32(bytes, 28), quint32(48000 * channels * bits / 8));
    QCOMPARE(le16(bytes, 32), quint16(channels * bits / 8));
    QCOMPARE(le16(bytes, 34), quint16(bits));
    if (subFormatTag != 0) {
        // The extension's size: 2 bytes of valid bits, 4 of channel mask and 16 of sub-format.
        QCOMPARE(le16(bytes, 36), quint16(22));
        QCOMPARE(le16(bytes, 38), quint16(bits));
        QCOMPARE(le32(bytes, 40), quint32(3)); // front left and right
        // The sub-format is a GUID that begins with the format tag in little-endian order; the
        // other 15 bytes are the same for integers and floats. Tag 3 becomes "03" before them.
        QCOMPARE(bytes.mid(44, 16).toHex(),
                 QByteArray::number(subFormatTag).rightJustified(2, '0') + "00000000001000800000aa00389b71");
    }
    // The chunk after the format: 12 bytes of RIFF header and 8 of chunk header come before the
    // format's body. That is 36 for plain integers, 38 for plain floats and 60 for extensible
    // headers.
    qsizetype at = 20 + formatSize;
    if (fact) {
        QCOMPARE(bytes.mid(at, 4), QByteArray("fact"));
        // Frames, not samples: ten samples in two channels are five. The chunk is 8 bytes of
        // header and this one number, hence the 12 added next.
        QCOMPARE(le32(bytes, int(at) + 8), quint32(5));
        at += 12;
    }
    QCOMPARE(bytes.mid(at, 4), QByteArray("data"));
    // Ten samples at the row's width: 10 bytes for 8 bits, 30 for 24, 40 for 32.
    const int dataBytes = 10 * bits / 8;
    QCOMPARE(le32(bytes, int(at) + 4), quint32(dataBytes));
    QCOMPARE(bytes.size(), at + 8 + dataBytes + dataBytes % 2);
}

void WavWriterTest::samplesAreWidenedExactly_data()
{
    QTest::addColumn<WavSamples>("storage");
    QTest::addColumn<QByteArray>("data");
    // Eight-bit samples are unsigned: the high byte plus 128, the low byte dropped. So 0 and 1
    // both become 80, -1 becomes 7f, and 0x1234 becomes 12 + 80 = 92 in hex.
    QTest::newRow("8 bits") << WavSamples::Uint8 << QByteArray("\x80\x80\x7f\xff\x00\x92", 6);
    // The 16 bits move to the top and a zero byte is added below: 1 becomes 00 01 00, and -32768
    // becomes 00 00 80.
    QTest::newRow("24 bits") << WavSamples::Int24
                             << QByteArray("\x00\x00\x00\x00\x01\x00\x00\xff\xff\x00\xff\x7f\x00\x00\x80"
                                           "\x00\x34\x12",
                                           18);
    // As with 24 bits, but with two zero bytes below: 0x1234 becomes 00 00 34 12.
    QTest::newRow("32 bits") << WavSamples::Int32
                             << QByteArray("\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\xff\xff\x00\x00\xff\x7f"
                                           "\x00\x00\x00\x80\x00\x00\x34\x12",
                                           24);
    // 0, 2^-15, -2^-15, 1 - 2^-15, -1, 0x1234 / 2^15 as IEEE floats
    QTest::newRow("float") << WavSamples::Float32
                           << QByteArray::fromHex("00000000"
                                                  "00000038"
                                                  "000000b8"
                                                  "00fe7f3f"
                                                  "000080bf"
                                                  "00a0113e");
}

void WavWriterTest::samplesAreWidenedExactly()
{
    QFETCH(WavSamples, storage);
    const QList<qint16> samples = {0, 1, -1, 32767, -32768, 0x1234};
    const QByteArray bytes = writeWav(samples, 44100, 1, storage);
    // For float: RIFF header 12, format chunk 8 + 18, fact chunk 12 and data header 8, 58 in all.
    // The other storages here have the 44-byte header.
    const int dataStart = storage == WavSamples::Float32 ? 12 + 8 + 18 + 12 + 8 : 44;
    // The four bytes before the data hold their size, so exactly what the file declares as data is
    // compared with the row.
    QTEST(bytes.mid(dataStart, le32(bytes, dataStart - 4)), "data");
}

void WavWriterTest::impossibleFormatGivesNoBytes()
{
    // One impossible value at a time, first the rate, then the channels, so each is shown to be
    // refused by itself. Refused means an empty array, not a header without samples.
    QVERIFY(writeWav({1, 2}, 0).isEmpty());
    QVERIFY(writeWav({1, 2}, 44100, 0).isEmpty());
}

QTEST_MAIN(WavWriterTest)
#include "tst_wavwriter.moc"

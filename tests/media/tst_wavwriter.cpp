// The PCM WAV writer behind the sound cues and the sound tests.
#include "media/writers/WavWriter.h"

#include <QTest>
#include <QtEndian>

namespace {

quint32 le32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 le16(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

} // namespace

class WavWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void headerDescribesTheSamples_data();
    void headerDescribesTheSamples();
    void samplesAreStoredLittleEndianInOrder();
    void impossibleFormatGivesNoBytes();
};

void WavWriterTest::headerDescribesTheSamples_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleCount");
    QTest::newRow("mono cue") << 44100 << 1 << 441;
    QTest::newRow("stereo") << 22050 << 2 << 100;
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
    QCOMPARE(bytes.size(), 44 + 2 * sampleCount);
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    QCOMPARE(le32(bytes, 4), quint32(bytes.size() - 8));
    QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(le32(bytes, 16), quint32(16));
    QCOMPARE(le16(bytes, 20), quint16(1));
    QCOMPARE(le16(bytes, 22), quint16(channels));
    QCOMPARE(le32(bytes, 24), quint32(sampleRate));
    QCOMPARE(le32(bytes, 28), quint32(sampleRate * channels * 2));
    QCOMPARE(le16(bytes, 32), quint16(channels * 2));
    QCOMPARE(le16(bytes, 34), quint16(16));
    QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
    QCOMPARE(le32(bytes, 40), quint32(2 * sampleCount));
}

void WavWriterTest::samplesAreStoredLittleEndianInOrder()
{
    const QList<qint16> samples = {0, 1, -1, 32767, -32768, 0x1234};
    const QByteArray bytes = writeWav(samples, 44100);
    QCOMPARE(bytes.mid(44), QByteArray("\x00\x00\x01\x00\xff\xff\xff\x7f\x00\x80\x34\x12", 12));
}

void WavWriterTest::impossibleFormatGivesNoBytes()
{
    QVERIFY(writeWav({1, 2}, 0).isEmpty());
    QVERIFY(writeWav({1, 2}, 44100, 0).isEmpty());
}

QTEST_MAIN(WavWriterTest)
#include "tst_wavwriter.moc"

// Writes the game's three cues and small variants of the forms the WAV
// reader accepts into the directory given, as the fuzzer's starting corpus:
// 8 and 16 bits, mono and stereo, the extensible header, odd-sized chunks.
#include "fuzz/SeedCorpus.h"
#include "media/generator/Sounds.h"
#include "media/writers/LittleEndian.h"
#include "media/writers/WavWriter.h"

#include <QList>
#include <QString>

namespace {

constexpr int shortFrames = 301; // odd, so 8-bit mono data needs a pad byte
constexpr quint16 extensibleTag = 0xFFFE;
// KSDATAFORMAT_SUBTYPE_PCM as stored.
const char pcmSubFormat[] = "\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71";

// The beginning of the chime, one or two channels (the second one inverted).
QList<qint16> shortSound(int channels)
{
    const QList<qint16> chime = Sounds::rightAnswer().mid(2000, shortFrames);
    QList<qint16> samples;
    for (const qint16 sample : chime) {
        samples.append(sample);
        if (channels == 2)
            samples.append(qint16(-sample));
    }
    return samples;
}

QByteArray chunk(const char *id, const QByteArray &body, bool padded = true)
{
    QByteArray bytes(id, 4);
    appendLe32(bytes, quint32(body.size()));
    bytes.append(body);
    if (padded && body.size() % 2 != 0)
        bytes.append('\0');
    return bytes;
}

QByteArray riff(const QByteArray &chunks)
{
    QByteArray bytes("RIFF");
    appendLe32(bytes, quint32(4 + chunks.size()));
    return bytes + "WAVE" + chunks;
}

// The format chunk's body: the plain 16 bytes, or the extensible 40.
QByteArray format(quint16 channels, quint32 rate, quint16 bits, bool extensible)
{
    const quint16 blockAlign = quint16(channels * bits / 8);
    QByteArray body;
    appendLe16(body, extensible ? extensibleTag : 1);
    appendLe16(body, channels);
    appendLe32(body, rate);
    appendLe32(body, rate * blockAlign);
    appendLe16(body, blockAlign);
    appendLe16(body, bits);
    if (extensible) {
        appendLe16(body, 22);
        appendLe16(body, bits);                  // all bits in use
        appendLe32(body, channels == 2 ? 3 : 4); // front left and right, or front centre
        body.append(pcmSubFormat, 16);
    }
    return body;
}

QByteArray samples16(const QList<qint16> &samples)
{
    QByteArray bytes;
    for (const qint16 sample : samples)
        appendLe16(bytes, quint16(sample));
    return bytes;
}

QByteArray samples8(const QList<qint16> &samples)
{
    QByteArray bytes;
    for (const qint16 sample : samples)
        bytes.append(char((sample >> 8) + 128));
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    const SeedCorpus corpus(argc, argv);
    if (corpus.status() != 0)
        return corpus.status();
    QList<MediaFile> seeds = Sounds::files();
    const QList<qint16> mono = shortSound(1);
    const QList<qint16> stereo = shortSound(2);
    // The software's name with its zero, and no pad byte inside the list:
    // an odd-sized list, padded.
    QByteArray software("INFOISFT");
    appendLe32(software, 5);
    const QByteArray info = chunk("LIST", software + QByteArray("Test", 5));
    seeds += {
        {"mono16.wav", writeWav(mono, 22050)},
        {"stereo16.wav", writeWav(stereo, 44100, 2)},
        {"mono8.wav", riff(chunk("fmt ", format(1, 11025, 8, false)) + chunk("data", samples8(mono)))},
        {"stereo8.wav", riff(chunk("fmt ", format(2, 8000, 8, false)) + chunk("data", samples8(stereo)))},
        {"extensible-mono16.wav", riff(chunk("fmt ", format(1, 48000, 16, true)) + chunk("data", samples16(mono)))},
        {"extensible-stereo8.wav", riff(chunk("fmt ", format(2, 22050, 8, true)) + chunk("data", samples8(stereo)))},
        {"odd-chunk-before-data.wav",
         riff(chunk("fmt ", format(1, 22050, 16, false)) + info + chunk("data", samples16(mono)))},
        {"odd-data-unpadded-at-end.wav",
         riff(chunk("fmt ", format(1, 11025, 8, false)) + chunk("data", samples8(mono), false))},
    };
    for (const MediaFile &seed : seeds) {
        if (!corpus.write(seed.name, seed.bytes))
            return 1;
    }
    return 0;
}

// Writes the game's three cues and small variants of the forms the WAV
// reader accepts into the directory given, as the fuzzer's starting corpus:
// 8, 16, 24 and 32-bit integers and 32-bit floats, mono and stereo, plain and
// extensible headers, odd-sized chunks.
#include "fuzz/SeedCorpus.h"
#include "media/generator/Sounds.h"
#include "media/writers/LittleEndian.h"
#include "media/writers/WavWriter.h"

#include <QList>
#include <QString>

namespace {

constexpr int shortFrames = 301; // odd, so 8-bit mono data needs a pad byte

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

// The chunks of a written file, after "RIFF", its size and "WAVE".
QByteArray chunksOf(const QByteArray &file)
{
    return file.mid(12);
}

QByteArray riff(const QByteArray &chunks)
{
    QByteArray bytes("RIFF");
    appendLe32(bytes, quint32(4 + chunks.size()));
    return bytes + "WAVE" + chunks;
}

// A file whose odd-sized data ends it, without its pad byte, as some writers
// end a file.
QByteArray unpadded(const QByteArray &file)
{
    return riff(chunksOf(file).chopped(1));
}

// A list chunk of odd size, padded, before the data.
QByteArray withListBeforeData(const QByteArray &file)
{
    QByteArray software("INFOISFT");
    appendLe32(software, 5);
    software.append("Test", 5);
    QByteArray list("LIST");
    appendLe32(list, quint32(software.size()));
    list += software + '\0';
    const QByteArray chunks = chunksOf(file);
    const qsizetype data = chunks.indexOf("data");
    return riff(chunks.left(data) + list + chunks.mid(data));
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
    using enum WavSamples;
    const WavHeader plain = WavHeader::Plain;
    const WavHeader extensible = WavHeader::Extensible;
    seeds += {
        {"mono16.wav", writeWav(mono, 22050)},
        {"stereo16.wav", writeWav(stereo, 44100, 2)},
        {"mono8.wav", writeWav(mono, 11025, 1, Uint8)},
        {"stereo8.wav", writeWav(stereo, 8000, 2, Uint8)},
        {"mono24.wav", writeWav(mono, 48000, 1, Int24)},
        {"stereo32.wav", writeWav(stereo, 96000, 2, Int32)},
        {"float-mono.wav", writeWav(mono, 22050, 1, Float32)},
        {"extensible-mono16.wav", writeWav(mono, 48000, 1, Int16, extensible)},
        {"extensible-stereo8.wav", writeWav(stereo, 22050, 2, Uint8, extensible)},
        {"extensible-stereo24.wav", writeWav(stereo, 44100, 2, Int24, extensible)},
        {"extensible-mono32.wav", writeWav(mono, 192000, 1, Int32, extensible)},
        {"extensible-float-stereo.wav", writeWav(stereo, 44100, 2, Float32, extensible)},
        {"odd-chunk-before-data.wav", withListBeforeData(writeWav(mono, 22050))},
        {"odd-data-unpadded-at-end.wav", unpadded(writeWav(mono, 11025, 1, Uint8, plain))},
        {"odd-24-bit-data-unpadded-at-end.wav", unpadded(writeWav(mono, 8000, 1, Int24, plain))},
    };
    for (const MediaFile &seed : seeds) {
        if (!corpus.write(seed.name, seed.bytes))
            return 1;
    }
    return 0;
}

/*
 * Builds a WAV file in memory from 16-bit samples. writeWav converts the samples first, then puts
 * the format chunk, a frame count for float files and the data behind one another, and adds the
 * RIFF header last. That order is needed because each size stands before the bytes it counts.
 */
#include "media/writers/WavWriter.h"

#include "media/writers/LittleEndian.h"

#include <bit>

namespace {

constexpr quint16 pcmTag = 0x0001;
constexpr quint16 floatTag = 0x0003;
constexpr quint16 extensibleTag = 0xFFFE;
// What follows the tag in KSDATAFORMAT_SUBTYPE_PCM and _IEEE_FLOAT, as stored.
constexpr char subFormatTail[] = "\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71";
constexpr quint32 frontCentre = 0x4;
constexpr quint32 frontLeftAndRight = 0x3;

int bitsOf(WavSamples storage)
{
    switch (storage) {
    case WavSamples::Uint8:
        return 8;
    case WavSamples::Int16:
        return 16;
    case WavSamples::Int24:
        return 24;
    case WavSamples::Int32:
    case WavSamples::Float32:
        break;
    }
    return 32;
}

void appendSample(QByteArray &bytes, qint16 sample, WavSamples storage)
{
    switch (storage) {
    case WavSamples::Uint8:
        // The shift leaves -128 to 127, the offset moves that to 0 to 255: -32768 gives 0, silence
        // 128, 32767 gives 255.
        bytes.append(char((sample >> 8) + 128));
        break;
    case WavSamples::Int16:
        appendLe16(bytes, quint16(sample));
        break;
    case WavSamples::Int24: {
        // Multiplied while signed, so that the sign reaches the top byte: -1 becomes 0xFFFFFF00
        // and is stored as 00 FF FF.
        const auto value = quint32(qint32(sample) * 256);
        bytes.append(char(value & 0xff)).append(char(value >> 8 & 0xff)).append(char(value >> 16 & 0xff));
        break;
    }
    case WavSamples::Int32:
        // The lowest sample, -32768, gives exactly the least qint32, so the product cannot
        // overflow.
        appendLe32(bytes, quint32(qint32(sample) * 65536));
        break;
    case WavSamples::Float32:
        appendLe32(bytes, std::bit_cast<quint32>(float(sample) / 32768.0f));
        break;
    }
}

QByteArray formatChunk(int sampleRate, int channels, WavSamples storage, WavHeader header)
{
    const bool floating = storage == WavSamples::Float32;
    const auto bits = quint16(bitsOf(storage));
    // Bytes of one frame, all channels together: stereo Int24 gives 2 * 24 / 8 = 6.
    const auto blockAlign = quint16(channels * bits / 8);
    QByteArray body;
    appendLe16(body, header == WavHeader::Extensible ? extensibleTag : floating ? floatTag : pcmTag);
    appendLe16(body, quint16(channels));
    appendLe32(body, quint32(sampleRate));
    appendLe32(body, quint32(sampleRate) * blockAlign);
    appendLe16(body, blockAlign);
    appendLe16(body, bits);
    if (header == WavHeader::Extensible) {
        // The extension's bytes after this field: 2 for the bits, 4 for the speakers, 16 for the
        // subformat, whose first 4 are the tag.
        appendLe16(body, 22);
        appendLe16(body, bits); // all of them in use
        appendLe32(body, channels == 1 ? frontCentre : frontLeftAndRight);
        appendLe32(body, floating ? floatTag : pcmTag);
        body.append(subFormatTail, sizeof subFormatTail - 1);
    } else if (floating) {
        appendLe16(body, 0); // no extension
    }
    QByteArray chunk("fmt ");
    appendLe32(chunk, quint32(body.size()));
    return chunk + body;
}

} // namespace

QByteArray writeWav(const QList<qint16> &samples, int sampleRate, int channels, WavSamples storage, WavHeader header)
{
    // The frame count below divides by channels, so zero must not get past here.
    if (sampleRate <= 0 || channels <= 0)
        return {};
    QByteArray data;
    data.reserve(samples.size() * bitsOf(storage) / 8);
    for (const qint16 sample : samples)
        appendSample(data, sample, storage);

    QByteArray chunks = formatChunk(sampleRate, channels, storage, header);
    if (storage == WavSamples::Float32) {
        chunks.append("fact", 4);
        appendLe32(chunks, 4);
        appendLe32(chunks, quint32(samples.size() / channels));
    }
    chunks.append("data", 4);
    // The size leaves out the padding byte, while the RIFF size below includes it: three Uint8
    // samples record 3 but take 4 bytes.
    appendLe32(chunks, quint32(data.size()));
    chunks.append(data);
    if (data.size() % 2 != 0)
        chunks.append('\0'); // RIFF pads every chunk to an even length

    QByteArray bytes("RIFF");
    appendLe32(bytes, quint32(4 + chunks.size()));
    return bytes + "WAVE" + chunks;
}

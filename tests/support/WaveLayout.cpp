/*
 * Builds WAVE files in memory from a WaveFormat. wave() joins the format and data chunks and
 * riff() puts the file header before them. Header fields are written as given, without checking
 * them against each other or the samples, so a test can describe a file that contradicts itself.
 */
#include "tests/support/WaveLayout.h"

#include "tests/support/ClipLayout.h"

#include <bit>

namespace wavefixture {

using clipfixture::chunk;
using clipfixture::u16;
using clipfixture::u32;

QByteArray pcmSubFormat()
{
    return QByteArray::fromHex("0100000000001000800000aa00389b71");
}

QByteArray floatSubFormat()
{
    return QByteArray::fromHex("0300000000001000800000aa00389b71");
}

QByteArray formatBody(const WaveFormat &format)
{
    // A negative blockAlign asks for the derived value: 2 channels of 16 bits give 4, and at 44100
    // Hz the byte rate becomes 176400.
    const quint16 blockAlign = format.blockAlign >= 0 ? quint16(format.blockAlign)
                                                      : quint16(format.channels * format.bits / 8);
    QByteArray body = u16(format.tag) + u16(format.channels) + u32(format.rate) + u32(format.rate * blockAlign)
                      + u16(blockAlign) + u16(format.bits);
    if (format.tag == extensibleTag) {
        const quint16 validBits = format.validBits >= 0 ? quint16(format.validBits) : format.bits;
        const quint32 speakers = format.channels == 2 ? 3 : 4; // front left and right, or front centre
        body += u16(format.extensionSize) + u16(validBits) + u32(speakers) + format.subFormat;
    }
    return body;
}

QByteArray formatChunk(const WaveFormat &format)
{
    return chunk("fmt ", formatBody(format));
}

QByteArray samples(const WaveFormat &format, int frames)
{
    QByteArray bytes(frames * format.channels * format.bits / 8, '\0');
    // Values run from 0 to 250 and start again at byte 251, so the pattern does not repeat every
    // 256 bytes.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i % 251);
    return bytes;
}

QByteArray floatSamples(std::initializer_list<float> values)
{
    QByteArray bytes;
    // The bits are kept, not the number: 1.0f becomes 0x3F800000.
    for (const float value : values)
        bytes += u32(std::bit_cast<quint32>(value));
    return bytes;
}

QByteArray dataChunk(const QByteArray &samples)
{
    return chunk("data", samples);
}

QByteArray riff(const QByteArray &chunks)
{
    // The size counts "WAVE" and the chunks, but not "RIFF" or itself.
    return "RIFF" + u32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray wave(const WaveFormat &format, const QByteArray &samples)
{
    return riff(formatChunk(format) + dataChunk(samples));
}

} // namespace wavefixture

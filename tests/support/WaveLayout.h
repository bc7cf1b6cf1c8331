#pragma once

#include <QByteArray>

#include <initializer_list>

// Hand-made WAV files, for the forms and faults our writer never produces.
// They are RIFF files, built with the chunks of the clip fixtures.
namespace wavefixture {

inline constexpr quint16 pcmTag = 1;
inline constexpr quint16 floatTag = 3;
inline constexpr quint16 extensibleTag = 0xFFFE;

// KSDATAFORMAT_SUBTYPE_PCM and KSDATAFORMAT_SUBTYPE_IEEE_FLOAT as stored.
QByteArray pcmSubFormat();
QByteArray floatSubFormat();

struct WaveFormat
{
    quint16 tag = pcmTag;
    quint16 channels = 1;
    quint32 rate = 22050;
    quint16 bits = 16;
    qint32 blockAlign = -1; // -1: channels * bits / 8
    // The tail of the extensible header, written when tag is extensibleTag.
    quint16 extensionSize = 22;
    qint32 validBits = -1; // -1: bits
    QByteArray subFormat = pcmSubFormat();
};

// The format chunk's body: 16 bytes, or 40 with the extensible tail.
QByteArray formatBody(const WaveFormat &format);
QByteArray formatChunk(const WaveFormat &format);
// frames whole frames of samples that differ from byte to byte.
QByteArray samples(const WaveFormat &format, int frames);
// 32-bit float samples as stored, little-endian.
QByteArray floatSamples(std::initializer_list<float> values);
QByteArray dataChunk(const QByteArray &samples);
QByteArray riff(const QByteArray &chunks);
// The usual file: a format chunk, then the data.
QByteArray wave(const WaveFormat &format, const QByteArray &samples);

} // namespace wavefixture

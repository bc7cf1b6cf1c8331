#pragma once

#include <QByteArray>
#include <QList>

// How a written WAV file stores each sample.
enum class WavSamples {
    Uint8,   // 8-bit unsigned: the high byte, offset by 128
    Int16,   // 16-bit signed, as given
    Int24,   // 24-bit signed: the sample shifted left by 8
    Int32,   // 32-bit signed: the sample shifted left by 16
    Float32, // 32-bit IEEE float: the sample divided by 32768
};

// The format header: WAVE_FORMAT_PCM or WAVE_FORMAT_IEEE_FLOAT, or
// WAVE_FORMAT_EXTENSIBLE with the KSDATAFORMAT_SUBTYPE of either.
enum class WavHeader { Plain, Extensible };

// A WAV file of signed 16-bit samples (interleaved when channels > 1), stored
// as told; widening is exact, as sox and ffmpeg widen. Float files carry the
// frame count in a "fact" chunk, as the format asks of any but PCM.
QByteArray writeWav(const QList<qint16> &samples, int sampleRate, int channels = 1,
                    WavSamples storage = WavSamples::Int16, WavHeader header = WavHeader::Plain);

#include "media/writers/WavWriter.h"

#include "media/writers/LittleEndian.h"

QByteArray writeWav(const QList<qint16> &samples, int sampleRate, int channels)
{
    if (sampleRate <= 0 || channels <= 0)
        return {};
    const quint32 dataBytes = quint32(samples.size()) * 2;
    const quint16 blockAlign = quint16(channels * 2);

    QByteArray bytes;
    bytes.reserve(int(44 + dataBytes));
    bytes.append("RIFF", 4);
    appendLe32(bytes, 36 + dataBytes);
    bytes.append("WAVE", 4);

    bytes.append("fmt ", 4);
    appendLe32(bytes, 16);
    appendLe16(bytes, 1); // PCM
    appendLe16(bytes, quint16(channels));
    appendLe32(bytes, quint32(sampleRate));
    appendLe32(bytes, quint32(sampleRate) * blockAlign);
    appendLe16(bytes, blockAlign);
    appendLe16(bytes, 16);

    bytes.append("data", 4);
    appendLe32(bytes, dataBytes);
    for (const qint16 sample : samples)
        appendLe16(bytes, quint16(sample));
    return bytes;
}

#pragma once

#include <QByteArray>
#include <QList>

// A PCM WAV file of signed 16-bit samples (interleaved when channels > 1).
QByteArray writeWav(const QList<qint16> &samples, int sampleRate, int channels = 1);

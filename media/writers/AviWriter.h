#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// How the frames of a written clip are stored.
enum class AviEncoding {
    Dib8,  // uncompressed, 8 bits with a palette of the frames' colours (at most 256)
    Dib24, // uncompressed, 24 bits
    Dib32, // uncompressed, 32 bits
    Rle8,  // RLE8-compressed, 8 bits with a palette
};

// Writes a silent RIFF AVI clip: one video stream, all frames the size of
// the first. Deterministic: the same frames give the same bytes.
QByteArray writeAvi(const QList<QImage> &frames, int microsecondsPerFrame, AviEncoding encoding);

#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// A silent RIFF AVI clip: uncompressed DIB frames of 8 bits (palette), 24 and
// 32 bits, and RLE8 frames, decoded to RGB32. The file is never held whole:
// its headers and frame chunk heads are read and checked first, and only a
// clip that will be kept has its frames read.
struct AviClip
{
    // What the decoded frames of one clip may take in memory. A frame that an
    // empty chunk repeats shares the pixels of the one before it.
    static constexpr qint64 MaxDecodedBytes = qint64(64) * 1024 * 1024;

    QSize frameSize;
    int microsecondsPerFrame = 0; // from the main header
    QList<QImage> frames;

    // The colour drawn transparent: the top-left pixel of the first frame.
    QRgb backgroundColour() const;

    // Throws PlatformError naming the file when it is missing or no clip we can play.
    static AviClip read(const QString &fileName);
    // Throws PlatformError naming nameForErrors; never crashes on malformed input.
    static AviClip parse(const QByteArray &bytes, const QString &nameForErrors);
};

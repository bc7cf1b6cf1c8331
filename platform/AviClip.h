#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// A silent RIFF AVI clip read into memory: uncompressed DIB frames of 8 bits
// (palette), 24 and 32 bits, and RLE8 frames. Frames are decoded to RGB32.
struct AviClip
{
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

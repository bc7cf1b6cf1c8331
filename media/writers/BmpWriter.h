#pragma once

#include <QByteArray>
#include <QImage>

// A 24-bit uncompressed Windows bitmap, bottom-up rows padded to four bytes.
QByteArray writeBmp24(const QImage &image);

#pragma once

#include <QByteArray>
#include <QImage>

// Row order of a written bitmap. Bottom-up is the usual one; top-down rows
// start 56 bytes into the file, four-byte aligned, so that a reader can show
// them in place without decoding.
enum class BmpRows { BottomUp, TopDown };

// A 24-bit uncompressed Windows bitmap, rows padded to four bytes.
QByteArray writeBmp24(const QImage &image, BmpRows order = BmpRows::BottomUp);

#pragma once

#include <QByteArray>
#include <QImage>

// Row order of a written bitmap. Bottom-up is the usual one; top-down rows
// start four-byte aligned, so that a reader can show them in place without
// decoding.
enum class BmpRows { BottomUp, TopDown };

// A 24-bit uncompressed Windows bitmap, rows padded to four bytes.
QByteArray writeBmp24(const QImage &image, BmpRows order = BmpRows::BottomUp);

// A 32-bit uncompressed Windows bitmap. A picture without transparent pixels is
// stored as blue, green, red and a fourth byte of 255, the layout of Qt's
// RGB32 images in memory; one with transparency keeps its alpha (not
// premultiplied) in the fourth byte, described by a version 4 header's masks,
// the layout of Qt's ARGB32 images. Top-down rows start 56 bytes into the
// file, or 124 with transparency.
QByteArray writeBmp32(const QImage &image, BmpRows order = BmpRows::BottomUp);

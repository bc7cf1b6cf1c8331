#pragma once

#include <QColor>
#include <QImage>

// Turns antialiased artwork on a transparent canvas into a frame for a player
// that draws one key colour transparent: pixels mostly covered become opaque,
// their soft edge blended against ground (the colour the artwork usually
// stands on), the rest becomes the key. No pixel of the artwork keeps the key.
QImage keyedFrame(const QImage &artwork, QRgb key, const QColor &ground);

#pragma once

#include <cstdint>

// The outlines a shape control can draw; the numbers are those the settings store.
enum ShapeType : std::uint8_t {
    stRectangle = 0,
    stSquare = 1,
    stRoundRect = 2,
    stRoundSquare = 3,
    stEllipse = 4,
    stCircle = 5,
};

#pragma once

#include <QRgb>

#include <array>

// A colour finer than 8 bits per channel, shown by spatial dithering: each
// channel is held in 1/Levels steps of a code value and drawn as an 8 × 8
// ordered (Bayer) pattern of its two nearest code values, whose mean over
// every 8 × 8 tile is the colour. One code value apart the display's
// response is near enough straight that the pattern's light is the light of
// its mean.
class DitheredColour
{
public:
    static constexpr int Levels = 64;
    static constexpr int Tile = 8;
    static constexpr int Highest = 255 * Levels;

    DitheredColour() = default;
    // From encoded values 0..1, rounded to the nearest step.
    static DitheredColour fromUnit(const std::array<double, 3> &rgb);
    // From steps (each 0..Highest); false when one is out of range.
    static bool fromSteps(const std::array<int, 3> &steps, DitheredColour &colour);

    const std::array<int, 3> &steps() const { return m_steps; }
    // The mean colour in encoded values 0..1, and in code values 0..255.
    std::array<double, 3> unit() const;
    double code(int channel) const { return double(m_steps[std::size_t(channel)]) / Levels; }

    // The pixel at (x, y) of the pattern (any x, y ≥ 0).
    QRgb pixel(int x, int y) const;

    bool operator==(const DitheredColour &other) const = default;

private:
    std::array<int, 3> m_steps = {};
};

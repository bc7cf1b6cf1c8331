/*
 * Holds colours as whole dither steps and turns them into pixels. fromUnit and fromSteps both
 * leave each channel within 0..Highest, and pixel relies on that range when it compares the
 * remainder of a channel with the Bayer matrix.
 */
#include "measurement/DitheredColour.h"

#include <algorithm>
#include <cmath>

namespace {

// The 8 × 8 Bayer matrix: every count 0..63 of raised pixels spread evenly.
constexpr std::array<std::array<int, 8>, 8> bayer = {{
    {0, 32, 8, 40, 2, 34, 10, 42},
    {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},
    {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},
    {63, 31, 55, 23, 61, 29, 53, 21},
}};

} // namespace

DitheredColour DitheredColour::fromUnit(const std::array<double, 3> &rgb)
{
    DitheredColour colour;
    for (std::size_t i = 0; i < 3; ++i) {
        // NaN would pass through std::clamp unchanged and lround has no defined result for it, so
        // anything not finite becomes 0.
        const double value = std::isfinite(rgb[i]) ? std::clamp(rgb[i], 0.0, 1.0) : 0.0;
        colour.m_steps[i] = int(std::lround(value * Highest));
    }
    return colour;
}

bool DitheredColour::fromSteps(const std::array<int, 3> &steps, DitheredColour &colour)
{
    for (const int step : steps) {
        if (step < 0 || step > Highest)
            return false;
    }
    colour.m_steps = steps;
    return true;
}

std::array<double, 3> DitheredColour::unit() const
{
    return {double(m_steps[0]) / Highest, double(m_steps[1]) / Highest, double(m_steps[2]) / Highest};
}

QRgb DitheredColour::pixel(int x, int y) const
{
    // 8160 steps are code 127 and a remainder of 32, so ranks 0..31, half the tile, draw 128.
    // Highest leaves no remainder, so 255 is not exceeded.
    const int rank = bayer[std::size_t(y % Tile)][std::size_t(x % Tile)];
    std::array<int, 3> code = {};
    for (std::size_t i = 0; i < 3; ++i)
        code[i] = m_steps[i] / Levels + (rank < m_steps[i] % Levels ? 1 : 0);
    return qRgb(code[0], code[1], code[2]);
}

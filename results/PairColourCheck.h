#pragma once

#include "results/ColourDifference.h"
#include "results/HistoryCsv.h"

#include <QRgb>

#include <cstdint>
#include <vector>

// Holds a line's differences to its two colours: the game computes them
// from the colours, so a line whose ΔE00 or ΔL* the colours cannot give is
// none of the game's. Lines taken as sRGB must match the sRGB differences
// within the file's rounding; lines taken through a monitor's profile
// (unknown here) must lie within a factor of them that any display profile
// stays inside, their ΔL* within what their ΔE00 allows. A line of the old
// layout gets its ΔL* from the colours as sRGB.
//
// The colours' Lab values and the pairs' differences are kept for those
// seen, which a game shows again and again, so that reading a long file
// costs few transforms: in tables of fixed size, a slot per key by its
// hash, allocated once, so that memory does not grow with the file.
class PairColourCheck
{
public:
    static constexpr double Rounding = 0.0002;
    static constexpr double ProfileFactor = 4;

    // Whether the line's differences belong to its colours; fills in a
    // missing ΔL* and colour space (sRGB where its ΔE00 is sRGB's).
    bool holds(HistoryCsv::Line &line);

private:
    struct ColourSlot
    {
        QRgb colour = 0;
        bool known = false;
        ColourDifference::Lab lab;
    };
    struct PairSlot
    {
        std::uint64_t pair = 0;
        bool known = false;
        double de00 = 0;
        double dl = 0;
    };
    ColourDifference::Lab lab(QRgb colour);
    const PairSlot &differences(QRgb left, QRgb right);

    ColourDifference m_srgb;
    std::vector<ColourSlot> m_colours;
    std::vector<PairSlot> m_pairs;
};

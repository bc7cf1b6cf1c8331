/*
 * Tests a history line's stored ΔE00 and ΔL* against values recomputed from its two colours. holds
 * asks differences for the pair, which on a miss asks lab for both colours; either table lets a
 * new key overwrite whatever held its slot. Even a plain check can write to these tables, so
 * threads must not share an object without locking.
 */
#include "results/PairColourCheck.h"

#include <cmath>
#include <cstdint>

namespace {
// Colours and pairs kept at most: a game shows a few dozen of each.
constexpr std::size_t slotCount = 4096;

// Fibonacci hashing: neighbouring keys spread over the table.
std::size_t slotOf(std::uint64_t key)
{
    // The shift keeps the top 12 bits, 0 to 4095, to suit 4096 slots; a larger table needs a
    // smaller shift.
    return std::size_t((key * 11400714819323198485ull) >> 52) & (slotCount - 1);
}

// Multiplies on both sides, so a reference of 0 needs no division. With reference 2 and factor 4,
// values from about 0.5 to 8 pass.
bool withinFactor(double value, double reference, double factor)
{
    return value <= reference * factor + PairColourCheck::Rounding
           && value * factor + PairColourCheck::Rounding >= reference;
}
} // namespace

ColourDifference::Lab PairColourCheck::lab(QRgb colour)
{
    if (m_colours.empty())
        m_colours.resize(slotCount);
    const QRgb key = colour & RGB_MASK;
    ColourSlot &slot = m_colours[slotOf(key)];
    // Black has key 0, like an unused slot, so known has to tell them apart.
    if (!slot.known || slot.colour != key)
        slot = {key, true, m_srgb.lab(key)};
    return slot.lab;
}

const PairColourCheck::PairSlot &PairColourCheck::differences(QRgb left, QRgb right)
{
    if (m_pairs.empty())
        m_pairs.resize(slotCount);
    const std::uint64_t key = std::uint64_t(left & RGB_MASK) << 32 | (right & RGB_MASK);
    PairSlot &slot = m_pairs[slotOf(key)];
    if (!slot.known || slot.pair != key) {
        const ColourDifference::Lab one = lab(left);
        const ColourDifference::Lab other = lab(right);
        slot = {key, true, ColourDifference::between(one, other), std::abs(one.L - other.L)};
    }
    return slot;
}

bool PairColourCheck::holds(HistoryCsv::Line &line)
{
    const PairSlot &pair = differences(line.left, line.right);
    const double de00 = pair.de00;
    const double dl = pair.dl;
    if (line.space == ColourDifference::Space::Srgb)
        return std::abs(line.de00 - de00) <= Rounding && std::abs(*line.dl - dl) <= Rounding;
    if (!withinFactor(line.de00, de00, ProfileFactor))
        return false;
    if (!line.space) {
        line.space = std::abs(line.de00 - de00) <= Rounding ? ColourDifference::Space::Srgb
                                                            : ColourDifference::Space::MonitorProfile;
    }
    // In one space ΔE00 weighs ΔL* at most 1.75 times down (its S_L at
    // black and white).
    if (line.dl)
        return *line.dl <= line.de00 * 1.75 + Rounding;
    // Lines with their own ΔL* have returned by now, so none is overwritten.
    line.dl = dl;
    return true;
}

#include "results/PairColourCheck.h"

#include <cmath>

namespace {
// Colours kept at most; a game shows a few dozen.
constexpr std::size_t mostColours = 1 << 16;

bool withinFactor(double value, double reference, double factor)
{
    return value <= reference * factor + PairColourCheck::Rounding && value * factor + PairColourCheck::Rounding >= reference;
}
} // namespace

const ColourDifference::Lab &PairColourCheck::lab(QRgb colour)
{
    const QRgb key = colour & RGB_MASK;
    if (const auto known = m_labs.find(key); known != m_labs.end())
        return known->second;
    if (m_labs.size() >= mostColours)
        m_labs.clear();
    return m_labs.emplace(key, m_srgb.lab(key)).first->second;
}

bool PairColourCheck::holds(HistoryCsv::Line &line)
{
    const ColourDifference::Lab left = lab(line.left);
    const ColourDifference::Lab right = lab(line.right);
    const double de00 = ColourDifference::between(left, right);
    const double dl = std::abs(left.L - right.L);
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
    line.dl = dl;
    return true;
}

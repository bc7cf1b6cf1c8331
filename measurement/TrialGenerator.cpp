/*
 * Turns an axis and a wanted ΔE00 into four dithered patches. The constructor first works out the
 * direction of each chromatic axis in xy, then how large a difference the display can show on
 * every axis; make() clamps its request to that limit and searches for the distance that gives it.
 * Both searches are bisections over along(), which maps a signed distance on an axis to a colour.
 * The display colours are held by reference and must outlive the generator.
 */
#include "measurement/TrialGenerator.h"

#include <algorithm>
#include <cmath>

namespace {

// Fifty halvings shrink even the lightness range of 100 to about 1e-13.
constexpr int bisections = 50;
// The farthest the search for the gamut's edge looks, in xy and in L*.
constexpr double farthestChromatic = 0.5;
constexpr double farthestLightness = 100;

double uniform(std::mt19937 &random, double half)
{
    return std::uniform_real_distribution<double>(-half, half)(random);
}

} // namespace

TrialGenerator::TrialGenerator(const DisplayColours &colours)
    : m_colours(colours)
{
    const Chromaticity white = m_colours.white();
    // This loop has to come first, since the search for the gamut's edge below reads m_directions
    // through along(). The lightness axis keeps a zero entry, which along() never uses.
    for (const MeasurementAxis axis : MeasurementAxes::All) {
        if (!MeasurementAxes::isChromatic(axis))
            continue;
        const Chromaticity point = MeasurementAxes::copunctalPoint(axis);
        const double dx = white.x - point.x;
        const double dy = white.y - point.y;
        const double length = std::hypot(dx, dy);
        // A unit vector pointing from the copunctal point towards white, so a distance along it is
        // a plain length in xy and a positive one leads away from that point.
        m_directions[std::size_t(MeasurementAxes::index(axis))] = {dx / length, dy / length};
    }
    // The lightest and darkest patch any trial may show, on both sides.
    const double extreme = ReferenceJitter + PatchJitter;
    for (const MeasurementAxis axis : MeasurementAxes::All) {
        // The tightest of four cases wins: L* 51 and 59 (55 ∓ 4), each to both sides. If the
        // nearest edge lies at a ΔE00 of 15, the limit becomes 0.98 * 15 = 14.7; if all edges lie
        // far out, it stays at LargestAsked.
        double largest = LargestAsked;
        for (const double lightness : {ReferenceLightness - extreme, ReferenceLightness + extreme}) {
            for (const int side : {-1, 1}) {
                const double edge = farthestInGamut(axis, lightness, side);
                // A little short of the edge, so that rounding stays inside.
                largest = std::min(largest, 0.98 * differenceAt(axis, lightness, edge));
            }
        }
        m_largest[std::size_t(MeasurementAxes::index(axis))] = largest;
    }
}

DisplayColours::Xyz TrialGenerator::along(MeasurementAxis axis, double lightness, double distance) const
{
    const Chromaticity white = m_colours.white();
    if (!MeasurementAxes::isChromatic(axis))
        return DisplayColours::xyzOf(white, DisplayColours::luminanceOf(lightness + distance));
    const Chromaticity direction = m_directions[std::size_t(MeasurementAxes::index(axis))];
    return DisplayColours::xyzOf({white.x + distance * direction.x, white.y + distance * direction.y},
                                 DisplayColours::luminanceOf(lightness));
}

double TrialGenerator::differenceAt(MeasurementAxis axis, double lightness, double distance) const
{
    return ColourDifference::between(m_colours.labFromXyz(along(axis, lightness, 0)),
                                     m_colours.labFromXyz(along(axis, lightness, distance)));
}

double TrialGenerator::farthestInGamut(MeasurementAxis axis, double lightness, int side) const
{
    // The grey itself is taken to be inside without a test. Returning this end rather than the
    // midpoint means the result is 0 or a distance whose colour was found in gamut.
    double inside = 0;
    double outside = (MeasurementAxes::isChromatic(axis) ? farthestChromatic : farthestLightness) * side;
    for (int i = 0; i < bisections; ++i) {
        const double middle = (inside + outside) / 2;
        if (m_colours.rgb(along(axis, lightness, middle)))
            inside = middle;
        else
            outside = middle;
    }
    return inside;
}

double TrialGenerator::distanceFor(MeasurementAxis axis, double lightness, double de00, int side) const
{
    // Relies on the difference growing with the distance. On the lightness axis with side -1 the
    // first try is -50; if that differs by de00 or more, the next is -25. A de00 beyond the reach
    // of the range ends up at its far limit.
    double near = 0;
    double far = (MeasurementAxes::isChromatic(axis) ? farthestChromatic : farthestLightness) * side;
    for (int i = 0; i < bisections; ++i) {
        const double middle = (near + far) / 2;
        if (differenceAt(axis, lightness, middle) < de00)
            near = middle;
        else
            far = middle;
    }
    return (near + far) / 2;
}

MeasurementTrial TrialGenerator::make(MeasurementAxis axis, double asked, std::mt19937 &random) const
{
    MeasurementTrial trial;
    trial.axis = axis;
    trial.asked = std::clamp(asked, 0.0, largest(axis));
    // The order of the draws is part of the result: moving one changes every trial that a given
    // seed produces.
    trial.oddPosition = std::uniform_int_distribution<int>(0, MeasurementTrial::Positions - 1)(random);
    const int side = std::uniform_int_distribution<int>(0, 1)(random) == 0 ? -1 : 1;
    const double referenceLightness = ReferenceLightness + uniform(random, ReferenceJitter);

    const auto dithered = [this](const DisplayColours::Xyz &xyz) {
        // In gamut by the largest difference; a colour on the edge is held to it.
        return DitheredColour::fromUnit(m_colours.rgb(xyz).value_or(DisplayColours::Rgb{}));
    };
    trial.reference = dithered(along(axis, referenceLightness, 0));
    const bool chromatic = MeasurementAxes::isChromatic(axis);
    for (int position = 0; position < MeasurementTrial::Positions; ++position) {
        const double lightness = referenceLightness + (chromatic ? uniform(random, PatchJitter) : 0.0);
        // Made for the odd position too, as the grey that its difference is measured from.
        const DitheredColour grey = dithered(along(axis, lightness, 0));
        if (position != trial.oddPosition) {
            trial.patches[std::size_t(position)] = grey;
            continue;
        }
        const double distance = trial.asked > 0 ? distanceFor(axis, lightness, trial.asked, side) : 0.0;
        const DitheredColour odd = dithered(along(axis, lightness, distance));
        trial.patches[std::size_t(position)] = odd;
        // Compared with the grey of the same lightness, not with trial.reference, so the patch's
        // jitter is not counted as part of the difference.
        trial.shown = ColourDifference::between(m_colours.lab(grey.unit()), m_colours.lab(odd.unit()));
    }
    return trial;
}

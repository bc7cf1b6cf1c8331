#pragma once

#include "measurement/DisplayColours.h"
#include "measurement/MeasurementTrial.h"

#include <array>
#include <random>

// Makes the trials: a neutral grey reference whose lightness varies a
// little from trial to trial, and an odd patch that differs from it by the
// ΔE00 asked along the axis, to either side at random. On the confusion
// lines the odd colour keeps the reference's luminance and moves along the
// line through the reference and the copunctal point in CIE xy; on the
// lightness axis it keeps the chromaticity. On the chromatic axes every
// patch's lightness is moved at random as well, the same way for all four,
// so that lightness never tells the odd one. Every colour lies inside the
// display's gamut; the difference shown is that of the dithered colours.
class TrialGenerator
{
public:
    static constexpr double ReferenceLightness = 55; // L*
    static constexpr double ReferenceJitter = 2;     // ± L*, uniform, per trial
    static constexpr double PatchJitter = 2;         // ± L*, uniform, per patch on chromatic axes
    // No axis asks for more: beyond it the task says little of discrimination.
    static constexpr double LargestAsked = 20;

    explicit TrialGenerator(const DisplayColours &colours);

    // asked is held within 0 .. largest(axis).
    MeasurementTrial make(MeasurementAxis axis, double asked, std::mt19937 &random) const;
    // The largest ΔE00 along the axis every trial can show, whatever the
    // jitter and the side.
    double largest(MeasurementAxis axis) const { return m_largest[std::size_t(MeasurementAxes::index(axis))]; }

    const DisplayColours &colours() const { return m_colours; }

    // The colour at a distance along the axis from the grey of a lightness
    // (ΔL* on the lightness axis, a distance in CIE xy on the others), as
    // XYZ; and the ΔE00 between it and the grey of that lightness.
    DisplayColours::Xyz along(MeasurementAxis axis, double lightness, double distance) const;
    double differenceAt(MeasurementAxis axis, double lightness, double distance) const;
    // The distance (signed as side) that differs from the grey by ΔE00 de00.
    double distanceFor(MeasurementAxis axis, double lightness, double de00, int side) const;

private:
    double farthestInGamut(MeasurementAxis axis, double lightness, int side) const;

    const DisplayColours &m_colours;
    std::array<Chromaticity, MeasurementAxes::Count> m_directions = {};
    std::array<double, MeasurementAxes::Count> m_largest = {};
};

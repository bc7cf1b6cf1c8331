#pragma once

#include "measurement/DitheredColour.h"
#include "measurement/MeasurementAxis.h"

#include <array>

// One trial on show: four patches (top, right, bottom, left), three alike
// and one odd, and the difference it was made for.
struct MeasurementTrial
{
    static constexpr int Positions = 4; // top, right, bottom, left

    MeasurementAxis axis = MeasurementAxis::Lightness;
    DitheredColour reference; // the grey of this trial, before any patch's lightness jitter
    std::array<DitheredColour, Positions> patches;
    int oddPosition = 0;
    double asked = 0; // ΔE00 along the axis asked for
    double shown = 0; // ΔE00 along the axis the dithered colours show
};

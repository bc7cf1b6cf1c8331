#pragma once

#include <array>

// The four directions a measurement tests around its grey reference:
// lightness, and the three lines along which a dichromat of each kind
// confuses colours. A confusion line runs through the reference and the
// dichromat's copunctal point in CIE 1931 xy.
enum class MeasurementAxis {
    Lightness,
    Protan,
    Deutan,
    Tritan,
};

struct Chromaticity
{
    double x = 0;
    double y = 0;
};

namespace MeasurementAxes {

inline constexpr int Count = 4;
inline constexpr std::array<MeasurementAxis, Count> All = {MeasurementAxis::Lightness, MeasurementAxis::Protan,
                                                           MeasurementAxis::Deutan, MeasurementAxis::Tritan};

inline constexpr int index(MeasurementAxis axis)
{
    return static_cast<int>(axis);
}

inline constexpr bool isChromatic(MeasurementAxis axis)
{
    return axis != MeasurementAxis::Lightness;
}

// The standard copunctal points (as used for the confusion lines of
// protanopes, deuteranopes and tritanopes).
inline constexpr Chromaticity copunctalPoint(MeasurementAxis axis)
{
    switch (axis) {
    case MeasurementAxis::Protan:
        return {0.747, 0.253};
    case MeasurementAxis::Deutan:
        return {1.40, -0.40};
    case MeasurementAxis::Tritan:
        return {0.171, 0.0};
    case MeasurementAxis::Lightness:
        break;
    }
    return {};
}

// The axis's name in the file: one lower-case word.
inline constexpr const char *fileName(MeasurementAxis axis)
{
    switch (axis) {
    case MeasurementAxis::Lightness:
        return "lightness";
    case MeasurementAxis::Protan:
        return "protan";
    case MeasurementAxis::Deutan:
        return "deutan";
    case MeasurementAxis::Tritan:
        return "tritan";
    }
    return "";
}

} // namespace MeasurementAxes

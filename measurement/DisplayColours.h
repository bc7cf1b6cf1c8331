#pragma once

#include "measurement/MeasurementAxis.h"
#include "results/ColourDifference.h"

#include <QByteArray>

#include <array>
#include <memory>
#include <optional>

// The display's colours as an observer sees them: its encoded values (0..1
// per channel) to CIE XYZ relative to its own white (Y of white 1, not
// adapted, so that confusion lines hold), and to CIELAB as ColourDifference
// gives it (relative to the white, adapted to D50). Through the monitor's
// profile where ColourDifference takes it, sRGB otherwise; Little CMS 2 does
// the transforms.
class DisplayColours
{
public:
    using Rgb = std::array<double, 3>;
    using Xyz = std::array<double, 3>;
    using Lab = ColourDifference::Lab;

    DisplayColours(); // sRGB
    explicit DisplayColours(const QByteArray &monitorProfile);
    ~DisplayColours();
    DisplayColours(DisplayColours &&other) noexcept;
    DisplayColours &operator=(DisplayColours &&other) noexcept;
    DisplayColours(const DisplayColours &) = delete;
    DisplayColours &operator=(const DisplayColours &) = delete;

    ColourDifference::Space space() const { return m_space; }

    Xyz xyz(const Rgb &rgb) const;
    // None where the colour lies outside what the display shows.
    std::optional<Rgb> rgb(const Xyz &xyz) const;
    Lab lab(const Rgb &rgb) const;
    Lab labFromXyz(const Xyz &xyz) const; // any XYZ, shown or not
    Chromaticity white() const { return m_white; }

    // The luminance (white 1) of a neutral colour of lightness L*, and back.
    static double luminanceOf(double lightness);
    static Chromaticity chromaticityOf(const Xyz &xyz);
    static Xyz xyzOf(Chromaticity chromaticity, double luminance);

private:
    struct Transforms;
    std::unique_ptr<Transforms> m_transforms;
    ColourDifference::Space m_space = ColourDifference::Space::Srgb;
    Chromaticity m_white;
};

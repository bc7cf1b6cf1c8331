#pragma once

#include <QByteArray>
#include <QRgb>

#include <memory>

// The CIEDE2000 difference (ΔE00) of two colours on show, through CIELAB as
// ICC profiles give it (relative to the display's white, adapted to D50).
// The colours are taken as sRGB (IEC 61966-2-1), or through the monitor's
// own profile where one is given and usable. Little CMS 2 does the colour
// science: its sRGB and Lab profiles, its transform and cmsCIE2000DeltaE.
class ColourDifference
{
public:
    enum class Space {
        Srgb,           // the colours as sRGB
        MonitorProfile, // through the monitor's profile
    };

    struct Lab
    {
        double L = 0;
        double a = 0;
        double b = 0;
    };

    ColourDifference(); // sRGB
    // Through the profile's bytes (an ICC display profile for RGB); bytes
    // that are no such profile, or one that gives no sound colours, leave
    // the colours sRGB.
    explicit ColourDifference(const QByteArray &monitorProfile);
    ~ColourDifference();
    ColourDifference(ColourDifference &&other) noexcept;
    ColourDifference &operator=(ColourDifference &&other) noexcept;
    ColourDifference(const ColourDifference &) = delete;
    ColourDifference &operator=(const ColourDifference &) = delete;

    Space space() const { return m_space; }

    Lab lab(QRgb colour) const;
    double between(QRgb first, QRgb second) const;
    static double between(const Lab &first, const Lab &second);

private:
    struct Transform;
    static std::unique_ptr<Transform> srgbTransform();
    static std::unique_ptr<Transform> profileTransform(const QByteArray &profile);

    std::unique_ptr<Transform> m_transform;
    Space m_space = Space::Srgb;
};

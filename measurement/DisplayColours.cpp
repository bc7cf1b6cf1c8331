/*
 * Converts between a display's RGB values, XYZ relative to its white, and CIELAB, using a pair of
 * Little CMS transforms. The constructor tries the monitor's profile first and falls back to sRGB,
 * then derives the white from whichever transforms it got. XYZ seen by callers is not adapted,
 * while the transforms work in D50, so xyz() undoes the adaptation after its transform and rgb()
 * applies it before. If no transforms could be made, xyz() gives zeros and rgb() gives none.
 */
#include "measurement/DisplayColours.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Matrix = std::array<double, 9>;

constexpr Matrix identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// A colour a display shows comes back from its profile's inverse within this.
constexpr double roundTripTolerance = 1e-5;
// Lets a channel miss 0 or 1 by rounding without the colour being refused; rgb() clamps what
// remains.
constexpr double channelTolerance = 1e-7;

// The matrix is stored row by row, the order in which the profile's tag is copied.
std::array<double, 3> multiply(const Matrix &m, const std::array<double, 3> &v)
{
    return {m[0] * v[0] + m[1] * v[1] + m[2] * v[2], m[3] * v[0] + m[4] * v[1] + m[5] * v[2],
            m[6] * v[0] + m[7] * v[1] + m[8] * v[2]};
}

// The adjugate divided by the determinant. A determinant that is near zero or not finite gives
// none, so callers never get a matrix of huge or undefined values.
std::optional<Matrix> inverse(const Matrix &m)
{
    const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6])
                       + m[2] * (m[3] * m[7] - m[4] * m[6]);
    if (!std::isfinite(det) || std::abs(det) < 1e-9)
        return std::nullopt;
    return Matrix{(m[4] * m[8] - m[5] * m[7]) / det, (m[2] * m[7] - m[1] * m[8]) / det,
                  (m[1] * m[5] - m[2] * m[4]) / det, (m[5] * m[6] - m[3] * m[8]) / det,
                  (m[0] * m[8] - m[2] * m[6]) / det, (m[2] * m[3] - m[0] * m[5]) / det,
                  (m[3] * m[7] - m[4] * m[6]) / det, (m[1] * m[6] - m[0] * m[7]) / det,
                  (m[0] * m[4] - m[1] * m[3]) / det};
}

} // namespace

// A context of its own (a broken profile's complaints stay here), the
// transforms both ways between the display and the connection space's XYZ,
// and the profile's adaptation to D50 undone and done.
struct DisplayColours::Transforms
{
    Transforms()
        : context(cmsCreateContext(nullptr, nullptr))
    {
        if (context)
            cmsSetLogErrorHandlerTHR(context, [](cmsContext, cmsUInt32Number, const char *) {});
    }
    ~Transforms()
    {
        // The transforms belong to the context and must go before it; either may be null if make()
        // failed halfway.
        for (cmsHTRANSFORM transform : {toXyz, fromXyz}) {
            if (transform)
                cmsDeleteTransform(transform);
        }
        if (context)
            cmsDeleteContext(context);
    }
    // A copy would hold the same handles and release them a second time.
    Transforms(const Transforms &) = delete;
    Transforms &operator=(const Transforms &) = delete;

    // Takes the display's profile, usable or not, and closes it.
    bool make(cmsHPROFILE display)
    {
        // Opening a broken profile gives null, so the result of the open call can be passed
        // straight in.
        if (!display)
            return false;
        cmsHPROFILE xyzProfile = cmsCreateXYZProfileTHR(context);
        if (xyzProfile) {
            // No optimisation keeps the library from replacing the calculation by a coarser
            // precomputed one, which the round trip check in rgb() would notice.
            const cmsUInt32Number flags = cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE;
            toXyz = cmsCreateTransformTHR(context, display, TYPE_RGB_DBL, xyzProfile, TYPE_XYZ_DBL,
                                          INTENT_RELATIVE_COLORIMETRIC, flags);
            fromXyz = cmsCreateTransformTHR(context, xyzProfile, TYPE_XYZ_DBL, display, TYPE_RGB_DBL,
                                            INTENT_RELATIVE_COLORIMETRIC, flags);
            // Finished transforms no longer need their profiles open.
            cmsCloseProfile(xyzProfile);
        }
        // The connection space holds the display's colours adapted to D50;
        // the profile says how (v4), else they are taken as they stand.
        // The tag is nine numbers, row by row.
        const auto *adaptation = static_cast<const double *>(cmsReadTag(display, cmsSigChromaticAdaptationTag));
        if (adaptation) {
            Matrix m;
            // Copied out because the tag's memory belongs to the profile, which is closed below.
            std::copy(adaptation, adaptation + m.size(), m.begin());
            // Both matrices are set together or not at all, so one always undoes the other; a
            // matrix without an inverse leaves both at identity.
            if (const std::optional<Matrix> back = inverse(m)) {
                toD50 = m;
                fromD50 = *back;
            }
        }
        cmsCloseProfile(display);
        // With only one of the two made the result is false; the caller drops the object and its
        // destructor frees the one that exists.
        return toXyz && fromXyz;
    }

    std::array<double, 3> run(cmsHTRANSFORM transform, const std::array<double, 3> &in) const
    {
        std::array<double, 3> out = {};
        cmsDoTransform(transform, in.data(), out.data(), 1);
        return out;
    }

    cmsContext context = nullptr;
    cmsHTRANSFORM toXyz = nullptr;
    cmsHTRANSFORM fromXyz = nullptr;
    Matrix toD50 = identity;
    Matrix fromD50 = identity;
};

// An empty profile skips the monitor branch and leads to sRGB.
DisplayColours::DisplayColours()
    : DisplayColours(QByteArray())
{
}

DisplayColours::DisplayColours(const QByteArray &monitorProfile)
{
    // ColourDifference decides whether the profile gives sound colours, so
    // that both agree on the space.
    if (!monitorProfile.isEmpty()
        && ColourDifference(monitorProfile).space() == ColourDifference::Space::MonitorProfile) {
        auto transforms = std::make_unique<Transforms>();
        if (transforms->context
            && transforms->make(cmsOpenProfileFromMemTHR(transforms->context, monitorProfile.constData(),
                                                         cmsUInt32Number(monitorProfile.size())))) {
            m_transforms = std::move(transforms);
            m_space = ColourDifference::Space::MonitorProfile;
        }
    }
    // Also reached when the monitor's profile was accepted but its transforms failed; m_space then
    // still says sRGB, as it is set only on success.
    if (!m_transforms) {
        auto transforms = std::make_unique<Transforms>();
        if (transforms->context && transforms->make(cmsCreate_sRGBProfileTHR(transforms->context)))
            m_transforms = std::move(transforms);
    }
    // Must come after the transforms are settled, since xyz() uses them. Without any, the
    // chromaticity of D65, the sRGB white, stands in.
    m_white = m_transforms ? chromaticityOf(xyz({1, 1, 1})) : Chromaticity{0.3127, 0.3290};
}

// Defaulted here and not in the header because the unique_ptr needs the complete Transforms to
// delete it.
DisplayColours::~DisplayColours() = default;
DisplayColours::DisplayColours(DisplayColours &&other) noexcept = default;
DisplayColours &DisplayColours::operator=(DisplayColours &&other) noexcept = default;

DisplayColours::Xyz DisplayColours::xyz(const Rgb &rgb) const
{
    if (!m_transforms)
        return {};
    return multiply(m_transforms->fromD50, m_transforms->run(m_transforms->toXyz, rgb));
}

std::optional<DisplayColours::Rgb> DisplayColours::rgb(const Xyz &xyz) const
{
    if (!m_transforms)
        return std::nullopt;
    // The reverse of xyz(): first adapt to D50, then transform to the display's channels.
    const Rgb rgb = m_transforms->run(m_transforms->fromXyz, multiply(m_transforms->toD50, xyz));
    for (const double channel : rgb) {
        // The finite test comes first since NaN would pass both comparisons.
        if (!std::isfinite(channel) || channel < -channelTolerance || channel > 1 + channelTolerance)
            return std::nullopt;
    }
    // A transform that clips answers with a colour on the gamut's edge:
    // the way back tells.
    const Xyz back = this->xyz(rgb);
    // Compared in unadapted XYZ, the space of the argument, so both sides share the same white.
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::abs(back[i] - xyz[i]) > roundTripTolerance)
            return std::nullopt;
    }
    return Rgb{std::clamp(rgb[0], 0.0, 1.0), std::clamp(rgb[1], 0.0, 1.0), std::clamp(rgb[2], 0.0, 1.0)};
}

DisplayColours::Lab DisplayColours::lab(const Rgb &rgb) const
{
    return labFromXyz(xyz(rgb));
}

DisplayColours::Lab DisplayColours::labFromXyz(const Xyz &xyz) const
{
    // Needs only the matrix and not the transforms, so it also works for colours the display
    // cannot show.
    const std::array<double, 3> adapted = multiply(m_transforms ? m_transforms->toD50 : identity, xyz);
    const cmsCIEXYZ pcs = {adapted[0], adapted[1], adapted[2]};
    cmsCIELab lab = {};
    cmsXYZ2Lab(cmsD50_XYZ(), &lab, &pcs);
    return {lab.L, lab.a, lab.b};
}

double DisplayColours::luminanceOf(double lightness)
{
    // CIE 1976 lightness, inverted.
    const double f = (lightness + 16) / 116;
    constexpr double epsilon = 6.0 / 29;
    // The cube holds above lightness 8, where f is 24 / 116 = 6 / 29, and the straight line below;
    // they meet there. Lightness 50 gives f = 0.569 and a luminance of 0.184, lightness 100 gives
    // 1.
    return f > epsilon ? f * f * f : 3 * epsilon * epsilon * (f - 4.0 / 29);
}

Chromaticity DisplayColours::chromaticityOf(const Xyz &xyz)
{
    const double sum = xyz[0] + xyz[1] + xyz[2];
    // Black has no chromaticity; the default value is returned instead of dividing by zero.
    if (!(sum > 0))
        return {};
    return {xyz[0] / sum, xyz[1] / sum};
}

DisplayColours::Xyz DisplayColours::xyzOf(Chromaticity chromaticity, double luminance)
{
    if (!(chromaticity.y > 0))
        return {};
    // Scales x, y and 1 - x - y so that Y equals the luminance: 0.3127, 0.3290 at luminance 1
    // gives about 0.950, 1, 1.089.
    return {chromaticity.x / chromaticity.y * luminance, luminance,
            (1 - chromaticity.x - chromaticity.y) / chromaticity.y * luminance};
}

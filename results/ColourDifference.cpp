/*
 * Turns 8-bit RGB colours into Lab through a Little CMS transform and measures how far apart two
 * of them look. Construction picks the transform: the monitor profile's if it passes the checks in
 * profileTransform, else the sRGB one. Each candidate sits in a Transform that owns its context,
 * so a rejected one is freed by letting its pointer go. After that, lab() feeds a colour through
 * the chosen transform and between() compares two results.
 */
#include "results/ColourDifference.h"

#include <lcms2.h>

#include <array>
#include <cmath>
#include <utility>

// A context of its own, so that a broken profile's complaints stay here, and
// the transform made in it.
struct ColourDifference::Transform
{
    Transform()
        : context(cmsCreateContext(nullptr, nullptr))
    {
        if (context)
            cmsSetLogErrorHandlerTHR(context, [](cmsContext, cmsUInt32Number, const char *) {});
    }
    ~Transform()
    {
        // The transform was made in the context, so it has to go first.
        if (transform)
            cmsDeleteTransform(transform);
        if (context)
            cmsDeleteContext(context);
    }
    Transform(const Transform &) = delete;
    Transform &operator=(const Transform &) = delete;

    // Takes both profiles, usable or not, and closes them.
    bool make(cmsHPROFILE from, cmsHPROFILE to)
    {
        if (from && to) {
            // Without optimisation the transform computes in floating point
            // throughout, as exact as the profile.
            transform = cmsCreateTransformTHR(context, from, TYPE_RGB_DBL, to, TYPE_Lab_DBL,
                                              INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE);
        }
        // The transform keeps what it needs of the profiles, so they can be closed as soon as it
        // has been tried.
        if (from)
            cmsCloseProfile(from);
        if (to)
            cmsCloseProfile(to);
        return transform != nullptr;
    }

    // Channels run from 0 to 1. The transform must exist, so call this after make() has returned
    // true.
    ColourDifference::Lab lab(double red, double green, double blue) const
    {
        const std::array<double, 3> rgb = {red, green, blue};
        cmsCIELab result = {};
        cmsDoTransform(transform, rgb.data(), &result, 1);
        return {result.L, result.a, result.b};
    }

    cmsContext context = nullptr;
    cmsHTRANSFORM transform = nullptr;
};

namespace {

// Primaries a monitor can show apart lie further from each other.
constexpr double leastPrimaryDifference = 10;

// A profile gives sound colours when its black, white, greys and primaries
// come out as finite Lab values in range, white lightest, the primaries
// apart: a profile whose tables hold garbage fails here, not in the figures.
bool givesSoundColours(const ColourDifference::Lab &white, const std::array<ColourDifference::Lab, 7> &probes,
                       const std::array<ColourDifference::Lab, 3> &primaries)
{
    // The half unit of slack lets rounding put black at -0.3 or white at 100.4; an infinite or NaN
    // value fails.
    const auto sound = [](const ColourDifference::Lab &lab) {
        return std::isfinite(lab.L) && std::isfinite(lab.a) && std::isfinite(lab.b) && lab.L >= -0.5 && lab.L <= 100.5
               && std::abs(lab.a) <= 256 && std::abs(lab.b) <= 256;
    };
    if (!sound(white) || white.L < 90)
        return false;
    for (const ColourDifference::Lab &probe : probes) {
        if (!sound(probe) || probe.L > white.L + 0.5)
            return false;
    }
    // The remainder closes the ring: red with green, green with blue, then at i = 2, (2 + 1) % 3 =
    // 0, blue with red.
    for (std::size_t i = 0; i < primaries.size(); ++i) {
        if (!sound(primaries[i]) || primaries[i].L > white.L + 0.5
            || ColourDifference::between(primaries[i], primaries[(i + 1) % primaries.size()]) < leastPrimaryDifference)
            return false;
    }
    return true;
}

} // namespace

ColourDifference::ColourDifference()
    : m_transform(srgbTransform())
{
}

ColourDifference::ColourDifference(const QByteArray &monitorProfile)
{
    if (!monitorProfile.isEmpty())
        m_transform = profileTransform(monitorProfile);
    // m_space is set here and not before, so space() tells a caller whether its profile was taken
    // or sRGB stepped in.
    if (m_transform) {
        m_space = Space::MonitorProfile;
        return;
    }
    m_transform = srgbTransform();
}

// Defaulted here, where Transform is complete, since the unique_ptr has to be able to delete it.
ColourDifference::~ColourDifference() = default;
ColourDifference::ColourDifference(ColourDifference &&other) noexcept = default;
ColourDifference &ColourDifference::operator=(ColourDifference &&other) noexcept = default;

std::unique_ptr<ColourDifference::Transform> ColourDifference::srgbTransform()
{
    auto transform = std::make_unique<Transform>();
    if (!transform->context
        || !transform->make(cmsCreate_sRGBProfileTHR(transform->context),
                            cmsCreateLab4ProfileTHR(transform->context, nullptr)))
        return nullptr;
    return transform;
}

std::unique_ptr<ColourDifference::Transform> ColourDifference::profileTransform(const QByteArray &profile)
{
    auto transform = std::make_unique<Transform>();
    if (!transform->context)
        return nullptr;
    cmsHPROFILE monitor = cmsOpenProfileFromMemTHR(transform->context, profile.constData(),
                                                   cmsUInt32Number(profile.size()));
    // The transform is fed three RGB channels, so a printer's or a CMYK profile is turned away
    // first. make() closes the profiles it is given, but this one never gets there, hence the
    // close here.
    if (monitor && (cmsGetDeviceClass(monitor) != cmsSigDisplayClass || cmsGetColorSpace(monitor) != cmsSigRgbData)) {
        cmsCloseProfile(monitor);
        return nullptr;
    }
    // An unreadable profile arrives here as null; make() then fails but still closes the Lab
    // profile.
    if (!transform->make(monitor, cmsCreateLab4ProfileTHR(transform->context, nullptr)))
        return nullptr;
    const Lab white = transform->lab(1, 1, 1);
    const std::array<Lab, 7> probes = {transform->lab(0, 0, 0),         transform->lab(0.5, 0.5, 0.5),
                                       transform->lab(0.2, 0.2, 0.2),   transform->lab(0.8, 0.6, 0.4),
                                       transform->lab(0.1, 0.9, 0.5),   transform->lab(0.6, 0.2, 0.9),
                                       transform->lab(0.04, 0.02, 0.03)};
    const std::array<Lab, 3> primaries = {transform->lab(1, 0, 0), transform->lab(0, 1, 0), transform->lab(0, 0, 1)};
    if (!givesSoundColours(white, probes, primaries))
        return nullptr;
    return transform;
}

ColourDifference::Lab ColourDifference::lab(QRgb colour) const
{
    if (!m_transform)
        return {};
    // Channels of 0 to 255 become 0 to 1, so 51 gives 0.2; alpha plays no part.
    return m_transform->lab(qRed(colour) / 255.0, qGreen(colour) / 255.0, qBlue(colour) / 255.0);
}

double ColourDifference::between(QRgb first, QRgb second) const
{
    return between(lab(first), lab(second));
}

double ColourDifference::between(const Lab &first, const Lab &second)
{
    const cmsCIELab one = {first.L, first.a, first.b};
    const cmsCIELab other = {second.L, second.a, second.b};
    // The three factors of 1 leave lightness, chroma and hue at their reference weighting.
    return cmsCIE2000DeltaE(&one, &other, 1, 1, 1);
}

#pragma once

#include <QByteArray>

#include <lcms2.h>

#include <array>

// ICC profiles made with Little CMS, as a colour manager would put them on
// the desktop, for the tests of the colour difference.
namespace iccprofiles {

// The profile's bytes; closes it.
inline QByteArray saved(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(qsizetype(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

// A display profile with D65 white and the given primaries (xyY), each
// channel through curve, which it frees.
inline QByteArray display(const std::array<cmsCIExyY, 3> &primaries, cmsToneCurve *curve)
{
    cmsCIExyY white = {};
    cmsWhitePointFromTemp(&white, 6504);
    const cmsCIExyYTRIPLE triple = {primaries[0], primaries[1], primaries[2]};
    cmsToneCurve *curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &triple, curves);
    cmsFreeToneCurve(curve);
    return saved(profile);
}

// Adobe RGB (1998)'s primaries with a gamma of 2.2: a wider gamut than sRGB's.
inline QByteArray wideGamut()
{
    return display({{{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}}}, cmsBuildGamma(nullptr, 2.2));
}

} // namespace iccprofiles

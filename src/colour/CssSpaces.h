#pragma once

#include "colour/ColorRules.h"

#include <array>
#include <optional>

// The colour spaces a CSS colour can be written in, converted with CSS Color 4's own matrices and transfer
// functions, and its gamut mapping into sRGB.
namespace colour {

// A colour's three coordinates in one space, in the order CSS writes them.
using Coordinates = std::array<double, 3>;

// The rectangular spaces of CSS Color 4. The RGB spaces are gamma-encoded with 0 to 1 in gamut, except the two
// linear-light ones; ProPhoto RGB, XYZ-D50 and Lab are relative to D50, the others to D65. Lab has L 0 to 100,
// Oklab L 0 to 1. Every space also takes values outside its gamut, and negative ones.
enum class CssSpace {
    Srgb,
    SrgbLinear,
    DisplayP3,
    DisplayP3Linear,
    A98Rgb,
    ProPhotoRgb,
    Rec2020,
    XyzD50,
    XyzD65,
    Lab,
    Oklab
};

// A value of 0-255 (or beyond, not NaN) as a component: clamped to 0-255, then rounded halves up.
int roundedComponent(double value);

// CIE XYZ relative to D65 of a colour given in the space.
Coordinates xyzD65FromSpace(CssSpace space, Coordinates coordinates);

// Gamma-encoded sRGB of XYZ relative to D65; a colour outside sRGB has channels below 0 or above 1.
Coordinates srgbFromXyzD65(Coordinates xyz);

// Oklab of XYZ relative to D65, and back.
Coordinates oklabFromXyzD65(Coordinates xyz);
Coordinates xyzD65FromOklab(Coordinates oklab);

// The polar form of Lab or Oklab: lightness, chroma, and hue in degrees 0 to below 360 (0 when a and b are both
// 0). The rectangular form of lightness, chroma and a hue in degrees.
Coordinates polarFromRectangular(Coordinates rectangular);
Coordinates rectangularFromPolar(Coordinates polar);

// The colour in 8-bit sRGB. A colour inside sRGB is converted as it is; one outside is brought in by CSS Color 4's
// binary search on Oklch chroma with local clipping (deltaEOK below the JND of 0.02), white when its Oklab
// lightness is 1 or more and black when it is 0 or less. Each channel is then scaled by 255 and rounded halves up.
// Gives nothing when the coordinates are too large for the conversion to stay finite.
std::optional<Components> gamutMappedComponents(CssSpace space, Coordinates coordinates);

// Oklch of an 8-bit sRGB colour: lightness 0 to 1, chroma, hue in degrees 0 to below 360; a grey has hue 0.
Coordinates oklchFromComponents(Components color);

} // namespace colour

#pragma once

#include "colour/ColorRules.h"

// CIE Lab relative to the D50 white, and the CIEDE2000 colour difference.
namespace colour {

struct Lab
{
    double lightness = 0.0;
    double a = 0.0;
    double b = 0.0;
};

// Lab of a colour given in linear-light sRGB (each channel 0 to 1), converted as CSS Color 4 does: to XYZ
// relative to D65, Bradford-adapted to D50, then to Lab. White is L 100, a 0, b 0.
Lab labFromLinearSrgb(double red, double green, double blue);

// Lab of an 8-bit sRGB colour: its components decoded to linear light, then as above.
Lab labFromSrgb(Components color);

// CIEDE2000 (kL = kC = kH = 1) between two Lab colours: 0 for equal colours, never negative, the same either way
// round.
double deltaE2000(Lab first, Lab second);

} // namespace colour

#pragma once

#include "colour/LinearLight.h"

// The APCA lightness contrast of text on a background (APCA-W3 0.0.98G-4g).
namespace colour {

// Lc of the text colour on the background, both in the sRGB encoding: about 106 for black on white down to 0 for
// colours too close to tell apart, negative (to about -108) for light text on a dark background. Unrounded.
double apcaContrast(const EncodedRgb& text, const EncodedRgb& background);

// The same Lc rounded to a whole number, halves away from zero.
int apcaLightness(const EncodedRgb& text, const EncodedRgb& background);

// The two steps of apcaContrast: a colour's screen luminance (each channel to the power 2.4, weighted), and Lc from
// the text's and the background's screen luminances. Lc falls to 0 as the text's luminance comes nearer the
// background's from either side, and never rises on the way.
double apcaScreenLuminance(const EncodedRgb& color);
double apcaContrastOfLuminances(double textLuminance, double backgroundLuminance);

} // namespace colour

#pragma once

#include "colour/ColorRules.h"

// The sRGB transfer function between 8-bit components and linear light.
namespace colour {

// A colour not rounded to 8 bits: red, green and blue each 0 to 1, in linear light.
struct LinearRgb
{
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};

// A colour not rounded to 8 bits: red, green and blue each 0 to 1, gamma-encoded by the sRGB curve.
struct EncodedRgb
{
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};

// A gamma-encoded channel of 0 and up decoded to linear light, and linear light of 0 and up encoded, by the sRGB
// curve (1 is 1 either way).
double linearFromEncoded(double encoded);
double encodedFromLinear(double linear);

// A component 0-255 decoded to linear light, 0 to 1.
double linearFromComponent(int component);

// Linear light clamped to 0..1, encoded, scaled by 255 and rounded halves up: a component 0-255 for any number
// that is not NaN.
int componentFromLinear(double linear);

// The components decoded to linear light, and the components over 255.
LinearRgb linearFromComponents(Components color);
EncodedRgb encodedFromComponents(Components color);

// Each channel of 0 and up encoded by the sRGB curve, not rounded.
EncodedRgb encodedFromLinearRgb(const LinearRgb& linear);

} // namespace colour

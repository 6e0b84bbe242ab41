#pragma once

#include "colour/ColorDifference.h"
#include "colour/LinearLight.h"

#include <array>

// Lower bounds of the CIEDE2000 difference from one colour to every colour of a box, so that a search can pass over
// whole boxes of colours without measuring each.
namespace colour {

// The lowest and the highest lightness, a and b of a box of colours.
using LabBox = std::array<Lab, 2>;

// A Lab box holding every colour whose linear red, green and blue each lie between those of `lo` and `hi`.
LabBox labBox(const LinearRgb& lo, const LinearRgb& hi);

// A number no greater than CIEDE2000 from `own` to any colour of the box. The rough bound is quicker to work out and
// never greater than the other: it takes the hue rotation term at its strongest, where the other takes it from how
// near the pair's mean hue can come to 275 degrees.
double differenceBound(const Lab& own, const LabBox& box);
double roughDifferenceBound(const Lab& own, const LabBox& box);

} // namespace colour

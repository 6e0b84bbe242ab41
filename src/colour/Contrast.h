#pragma once

#include "colour/ColorRules.h"
#include "colour/LinearLight.h"

#include <QString>

namespace colour {

// The least contrast ratio of normal text that passes WCAG level AA, and level AAA.
inline constexpr double aaRatio = 4.5;
inline constexpr double aaaRatio = 7.0;
// The least contrast ratio of a link to the body text that tells the link by its color alone.
inline constexpr double linkFromTextRatio = 3.0;

// The relative luminance of an sRGB colour, 0 (black) to 1 (white): each component linearised by the sRGB curve,
// whose 0.04045 threshold and WCAG's 0.03928 part no 8-bit value, then weighted 0.2126 red, 0.7152 green, 0.0722
// blue.
double relativeLuminance(Components color);
// The same weights on a colour in linear light.
double relativeLuminance(const LinearRgb& color);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter of the two luminances: 1 for equal colours up to 21 for black on
// white. The order of the two does not matter. It never falls as L1 rises or as L2 falls.
double luminanceRatio(double a, double b);
// The ratio of the two colours' relative luminances.
double contrastRatio(Components a, Components b);

// The ratio cut to one decimal, never rounded up, with its verdicts for normal text, taken from the uncut ratio:
// "11.5:1, passes AA, passes AAA" (at least 7), "5.1:1, passes AA, fails AAA" (at least 4.5), "4.4:1, fails AA"
// (below 4.5, which fails AAA too). The ratio is written with the locale's decimal sign, the words in the user's
// language.
QString contrastVerdict(double ratio);
// The same for the reader it is the lowest for, named after the ratio: "3.9:1 for deuteranomaly (90 %), fails AA".
QString contrastVerdictFor(double ratio, const QString& reader);

// The ratio of a link to the body text, cut as above, with its verdict at 3:1: "2.3:1, fails 3:1"; with a reader's
// name, "2.3:1 for tritanopia, fails 3:1".
QString linkFromTextVerdict(double ratio);
QString linkFromTextVerdictFor(double ratio, const QString& reader);

} // namespace colour

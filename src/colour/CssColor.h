#pragma once

#include "colour/ColorRules.h"

#include <QStringView>

#include <optional>

namespace colour {

// Reads a CSS colour as CSS Color 4 writes it: "#" with 3, 4, 6 or 8 hex digits (3 and 4 doubled digit by digit),
// a named colour keyword, rgb()/rgba() and hsl()/hsla() in the comma and the space syntax, and hwb(), lab(), lch(),
// oklab(), oklch() and color() in the space syntax alone; color() knows srgb, srgb-linear, display-p3,
// display-p3-linear, a98-rgb, prophoto-rgb, rec2020, xyz, xyz-d50 and xyz-d65. The space syntax takes "/ alpha"
// and none (as 0) for any value; a hue is a number or an angle in deg, grad, rad or turn; percentages stand for
// CSS Color 4's reference ranges; any value may be a calc() of numbers, percentages and angles, and a function
// left open at the end of the text is closed there, as CSS closes it. Numbers are held to a 32-bit float's range
// as browsers hold them. Letter case is free and surrounding white space is ignored; alpha is read and dropped.
// rgb() and hsl() values are clamped to sRGB; a colour of the other functions outside sRGB is brought in by CSS
// gamut mapping. Components are rounded halves up. Gives nothing for any other text, "transparent" and
// "currentcolor" included. Never fails otherwise.
std::optional<Components> parseCssColor(QStringView text);

// "#" and the colour's six upper-case hex digits by the padded-hex rule, red first ("#FF8000").
QString cssHexText(ColorValue value);

} // namespace colour

#pragma once

#include "colour/ColorRules.h"

#include <QString>
#include <QStringList>

// The colour's texts for "Copy As", one for each form a page can use. Each reads back as exactly the colour it was
// made from, in parseCssColor as by CSS Color 4's own conversions.
namespace colour {

// "rgb(46 139 87)": the three components in the space syntax.
QString cssRgbText(Components color);

// "hsl(146.5 50.3% 36.3%)": hue in degrees, saturation and lightness in percent, each to one decimal.
QString cssHslText(Components color);

// "oklch(56.85% 0.11871 154.95)": lightness in percent to two decimals, chroma to five, hue to two.
QString cssOklchText(Components color);

// The four texts in menu order: "#2E8B57", then the rgb(), hsl() and oklch() texts above. Numbers are rounded as
// roundedDecimalText does; a grey has hue 0, and a hue that rounds to 360 is written 0.
QStringList cssFormTexts(Components color);

// The number rounded half away from zero to that many decimals (0 to 9), trailing zeros and a trailing "."
// dropped; never "-0". For numbers below 1e9 in size.
QString roundedDecimalText(double value, int decimals);

} // namespace colour

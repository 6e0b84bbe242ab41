#pragma once

#include "colour/ColorRules.h"
#include "colour/NamedColors.h"

#include <QString>
#include <QStringView>

// What a colour is called: the nearest CSS named colour and the nearest colour of the safety palette (the 216
// colours whose components are each 00, 33, 66, 99, CC or FF), both by CIEDE2000 on CIE Lab (D50) as CSS Color 4
// converts sRGB to it.
namespace colour {

struct NearestNamed
{
    NamedColor named;
    double deltaE = 0.0;
};
// The named colour nearest to a colour; of equal distances the alphabetically first name (aqua, not cyan).
NearestNamed nearestNamedColor(Components color);

struct NearestSafety
{
    Components color;
    double deltaE = 0.0;
};
// The safety colour nearest to a colour; of equal distances the lower RRGGBB.
NearestSafety nearestSafetyColor(Components color);

// A colour difference in tenths as shown: rounded half away from zero, except that a difference above 0 that
// would round to 0 shows as 1, since a different colour never reads as the same one.
int deltaETenths(double deltaE);

// What joins the parts of the text below.
inline constexpr QStringView colorNameSeparator = u" · ";

// The colour's #RRGGBB and its two names, joined by the separator, each difference in tenths as above:
// "#2E8B57 · seagreen · safety color #339966 (ΔE 5.0)" for a named colour, "#2F8B57 · near seagreen (ΔE 0.1) · …"
// for any other, "… · a safety color" for one of the palette. Components 0-255. Cheap enough for every step of a
// slider drag.
QString colorNameText(Components color);

} // namespace colour

#pragma once

#include "colour/ColorRules.h"

#include <QStringView>

#include <optional>

namespace colour {

// Reads a CSS colour: "#" with 3, 4, 6 or 8 hex digits (3 and 4 doubled digit by digit), rgb()/rgba() and
// hsl()/hsla() in the comma and the space syntax ("/ alpha" in the latter), a hue as a number or an angle in deg,
// grad, rad or turn, or one of the named colour keywords. Letter case is free and surrounding white space is
// ignored; alpha is read and dropped. Components are clamped to 0-255 and rounded halves up. Gives nothing for any
// other text, "transparent" and "currentcolor" included. Never fails otherwise.
std::optional<Components> parseCssColor(QStringView text);

// "#" and the colour's six upper-case hex digits by the padded-hex rule, red first ("#FF8000").
QString cssHexText(ColorValue value);

} // namespace colour

#pragma once

#include "colour/ColorRules.h"
#include "colour/VisionSimulation.h"

#include <optional>

namespace colour {

// Of all 16,777,216 colours, the one nearest to `own` by CIEDE2000 whose contrast ratio with the background is at
// least `minimumRatio` as the reader with that vision sees both (the simulated colours); of equal distances the
// lower RRGGBB. `own` itself when it passes. Nothing when no colour passes. Uses every core.
std::optional<Components> nearestPassingColor(Components own, Components background, Vision vision,
                                              double minimumRatio = 4.5);

} // namespace colour

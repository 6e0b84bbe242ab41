#pragma once

#include "colour/ColorRules.h"
#include "colour/VisionSimulation.h"
#include "page/PageColors.h"

#include <QString>

// Who can read the sample page: its colours as a reader with a colour-vision deficiency sees them, and how well
// each foreground colour stands out from the background.
namespace page {

// All five colours as the reader with that vision sees them, rounded for the screen; normal vision gives them
// unchanged.
PageColors seenAs(const PageColors& colors, colour::Vision vision);

// Whether the colour as text on the background reaches the WCAG AA ratio for the reader, the ratio taken from the
// colours as the reader sees them before they are rounded for the screen.
bool passesAA(colour::Components color, colour::Components background, colour::Vision vision);

// The role, the WCAG ratio with its verdicts and the APCA lightness contrast of the colour as text on the
// background, both taken as passesAA takes the ratio: "Visited link: 6.0:1, passes AA, fails AAA · APCA Lc 58"
// ("Lc -68" for light text on dark).
QString readabilityText(PageRole role, colour::Components color, colour::Components background, colour::Vision vision);

} // namespace page

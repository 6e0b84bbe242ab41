#pragma once

#include "colour/ColorRules.h"
#include "colour/ReaderContrast.h"
#include "colour/VisionSimulation.h"
#include "page/PageColors.h"

#include <QString>

#include <span>

// Who can read the sample page: its colours as a reader with a colour-vision deficiency sees them, and how well
// each foreground colour stands out from the background.
namespace page {

// All five colours as the reader with that vision sees them, rounded for the screen; normal vision gives them
// unchanged.
PageColors seenAs(const PageColors& colors, colour::Sight vision);

// The role, the WCAG ratio with its verdicts and the APCA lightness contrast of the colour as text on the
// background, both taken from the colours as the reader sees them before they are rounded for the screen:
// "Visited link: 6.0:1, passes AA, fails AAA · APCA Lc 58" ("Lc -68" for light text on dark).
QString readabilityText(PageRole role, colour::Components color, colour::Components background, colour::Sight vision);

// What a reader is called in the rows: "deuteranopia", "deuteranomaly (60 %)", "normal vision".
QString readerName(colour::Sight reader);

// The role's row for a set of readers: for one, as above; for more, the lowest ratio and the lowest Lc (by size),
// each with the reader it is for: "Visited link: 3.9:1 for deuteranomaly (90 %), fails AA · APCA Lc 41 for
// achromatopsia".
QString readabilityText(PageRole role, colour::Components color, colour::Components background,
                        std::span<const colour::Sight> readers);

// The row of a link against the body text, which must reach 3:1 where links are told from the text by colour
// alone, with what the sample page does: "Link against text: 2.3:1, fails 3:1 (...)"; for more readers than one,
// the lowest ratio with its reader.
QString linkFromTextText(PageRole link, colour::Components color, colour::Components text,
                         std::span<const colour::Sight> readers);

// Whether the colour reaches every requirement for every reader.
bool reachesAll(colour::Components color, std::span<const colour::Requirement> requirements,
                std::span<const colour::Sight> readers);

} // namespace page

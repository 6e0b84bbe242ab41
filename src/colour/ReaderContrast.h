#pragma once

#include "colour/ColorRules.h"
#include "colour/Contrast.h"
#include "colour/VisionSimulation.h"

#include <span>

// How well text stands out from its background for each reader, and what it has to reach.
namespace colour {

// The two ways of judging text on a background: the WCAG contrast ratio, and the APCA lightness contrast Lc.
enum class Measure { WcagRatio, ApcaLc };

// The contrast of text in `text` on `background` as the reader sees both, before anything is rounded: the WCAG
// ratio of their seen luminances (1 to 21), or Lc of their seen colours (signed, negative for light text on dark).
double seenContrast(Measure measure, Components text, Components background, Sight reader);

// What a colour is to reach as text on `against`: a WCAG ratio of at least `minimum`, or an Lc of at least
// `minimum` either way round (its absolute value), for each reader it is judged for.
struct Requirement
{
    Components against;
    Measure measure = Measure::WcagRatio;
    double minimum = aaRatio;

    bool reachedBy(Components text, Sight reader) const;
    // Whether a contrast of that value (as seenContrast gives it) reaches the minimum.
    bool reachedAt(double contrast) const;
};

// The targets a user picks for text on the page's background: WCAG AA (4.5:1) or AAA (7:1), or APCA Lc 60, 75
// or 90.
enum class Target { WcagAA, WcagAAA, ApcaLc60, ApcaLc75, ApcaLc90 };

// The requirement of that target on that background.
Requirement targetRequirement(Target target, Components background);

// Links stand out from the body text by a WCAG ratio of at least 3 (as well as from the background), so that a
// reader tells them from the text without their underline.
Requirement linkFromTextRequirement(Components text);

// The lowest contrast of text on a background over a set of readers (by the absolute value for Lc), as
// seenContrast gives it, and the reader it is for: the first of equal ones in the set's order. Normal vision's
// when the set is empty.
struct LowestContrast
{
    double contrast = 0.0;
    Sight reader;
};
LowestContrast lowestContrast(Measure measure, Components text, Components background, std::span<const Sight> readers);

} // namespace colour

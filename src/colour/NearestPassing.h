#pragma once

#include "colour/ColorRules.h"
#include "colour/Contrast.h"
#include "colour/VisionSimulation.h"

#include <optional>
#include <stop_token>

namespace colour {

// What a colour is to reach against the background: a WCAG contrast ratio of at least `minimumRatio` as the
// reader with that vision sees both, the ratio taken from their seen luminances before rounding.
struct ContrastGoal
{
    Vision vision = Vision::Normal;
    double minimumRatio = aaRatio;

    // Whether a colour of that seen luminance reaches the goal on a background of that seen luminance.
    bool reachedAt(double luminance, double backgroundLuminance) const
    {
        return luminanceRatio(luminance, backgroundLuminance) >= minimumRatio;
    }
    bool reachedBy(Components color, Components background) const
    {
        return reachedAt(seenLuminance(color, vision), seenLuminance(background, vision));
    }
};

// The threads a search takes when the process may run on `allowedCpus` CPUs: one a CPU, and at least one.
int searchThreadCount(int allowedCpus);

// The CPUs the calling thread may run on (its affinity mask, which the threads it starts inherit); 0 when the mask
// cannot be read.
int allowedCpuCount();

// Of all 16,777,216 colours, the one nearest to `own` by CIEDE2000 that reaches the goal on the background; of
// equal distances the lower RRGGBB. `own` itself when it reaches it. Nothing when no colour does, and nothing when
// a stop is requested while it searches: each thread then ends once it is through the 512 colours it is at. Runs
// on `threads` threads (at least one), the calling thread among them.
std::optional<Components> nearestPassingColor(Components own, Components background, const ContrastGoal& goal,
                                              int threads, const std::stop_token& stop = {});

} // namespace colour

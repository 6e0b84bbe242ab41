#include "SafetySnap.h"

#include <algorithm>
#include <cstdlib>

namespace colour {

int nearestSafetyValue(int value)
{
    // min_element keeps the first of equals, and the candidates rise, so a tie goes to the smaller one.
    return *std::min_element(safetyCandidates.begin(), safetyCandidates.end(),
                             [value](int a, int b) { return std::abs(value - a) < std::abs(value - b); });
}

} // namespace colour

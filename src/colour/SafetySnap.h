#pragma once

#include <array>

// The safety palette: the six component values 0, 51, 102, 153, 204, 255, and the nearest of them to a value.
namespace colour {

inline constexpr std::array<int, 6> safetyCandidates{0, 51, 102, 153, 204, 255};

// Slider steps for each mode: arrow keys, page keys and clicks in the track, tick spacing.
struct SliderSteps
{
    int smallChange;
    int largeChange;
    int tickFrequency;
};
inline constexpr SliderSteps safetySteps{51, 51, 51};
inline constexpr SliderSteps freeSteps{1, 15, 15};

// The candidate nearest to a value 0-255, the smaller of two at the same distance: where the safety snap moves a
// slider.
int nearestSafetyValue(int value);

} // namespace colour

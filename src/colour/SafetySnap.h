#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// The safety palette: the six component values 0, 51, 102, 153, 204, 255, and the keys by which a value is
// snapped to the nearest of them.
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

// The seven-character snap key of a value 0-255 against one candidate: the distance in three digits, a blank,
// the candidate in three digits ("025 051"). Keys sort by distance first, candidate second.
QString snapKey(int value, int candidate);

// The six keys of a value, in candidate order 0, 51, ..., 255.
QStringList snapKeys(int value);

// The candidate a key names: its last three characters read as a number.
int snapKeyCandidate(QStringView key);

} // namespace colour

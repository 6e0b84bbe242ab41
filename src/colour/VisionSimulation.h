#pragma once

#include "colour/ColorRules.h"

#include <array>

// How a colour looks to a reader with a colour-vision deficiency.
namespace colour {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

// Three rows giving simulated red, green and blue in linear light from the linear red, green and blue.
using VisionMatrix = std::array<std::array<double, 3>, 3>;

// The simulation matrix of a vision: Machado, Oliveira and Fernandes (2009) at severity 1 for the three
// dichromacies, the luminance row in every row for achromatopsia, the identity for normal vision.
VisionMatrix visionMatrix(Vision vision);

// The colour as the reader sees it: each component decoded to linear light, multiplied by the vision's matrix,
// then clamped and encoded back to 0-255 (rounded halves up). Normal vision gives the colour unchanged.
Components simulateVision(Components color, Vision vision);

} // namespace colour

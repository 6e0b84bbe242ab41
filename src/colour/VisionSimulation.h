#pragma once

#include "colour/ColorRules.h"
#include "colour/LinearLight.h"

#include <array>

// How a colour looks to a reader with a colour-vision deficiency.
namespace colour {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

// Three rows giving simulated red, green and blue in linear light from the linear red, green and blue.
using VisionMatrix = std::array<std::array<double, 3>, 3>;

// The simulation matrix of a vision: Machado, Oliveira and Fernandes (2009) at severity 1 for the three
// dichromacies, the luminance row in every row for achromatopsia, the identity for normal vision.
VisionMatrix visionMatrix(Vision vision);

// The colour as the reader sees it, in linear light: each component decoded, multiplied by the vision's matrix and
// clamped to 0..1. Normal vision gives the components decoded.
LinearRgb seenLinear(Components color, Vision vision);

// That colour encoded by the sRGB curve and not rounded; normal vision gives each component over 255.
EncodedRgb seenEncoded(Components color, Vision vision);

// The relative luminance of that colour: its ratios are taken from it, not from the colour rounded for the screen.
// Normal vision gives the colour's own.
double seenLuminance(Components color, Vision vision);

// That colour encoded and rounded to 0-255 (halves up), as the screen shows it. Normal vision gives the colour
// unchanged.
Components simulateVision(Components color, Vision vision);

} // namespace colour

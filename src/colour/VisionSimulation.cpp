#include "VisionSimulation.h"

#include "colour/Contrast.h"

#include <algorithm>

namespace colour {

VisionMatrix visionMatrix(Vision vision)
{
    switch (vision) {
    case Vision::Protanopia:
        return {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
    case Vision::Deuteranopia:
        return {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
    case Vision::Tritanopia:
        return {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
    case Vision::Achromatopsia:
        return {{{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}};
    case Vision::Normal:
        break;
    }
    return {{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};
}

LinearRgb seenLinear(Components color, Vision vision)
{
    const LinearRgb own = linearFromComponents(color);
    if (vision == Vision::Normal)
        return own;
    const VisionMatrix m = visionMatrix(vision);
    const auto channel = [&](std::size_t row) {
        const auto& k = m[row];
        return std::clamp(k[0] * own.red + k[1] * own.green + k[2] * own.blue, 0.0, 1.0);
    };
    return {channel(0), channel(1), channel(2)};
}

// Normal vision skips the round trip through linear light, so it gives the components exactly.
EncodedRgb seenEncoded(Components color, Vision vision)
{
    if (vision == Vision::Normal)
        return encodedFromComponents(color);
    const LinearRgb seen = seenLinear(color, vision);
    return {encodedFromLinear(seen.red), encodedFromLinear(seen.green), encodedFromLinear(seen.blue)};
}

double seenLuminance(Components color, Vision vision)
{
    return relativeLuminance(seenLinear(color, vision));
}

Components simulateVision(Components color, Vision vision)
{
    if (vision == Vision::Normal)
        return color;
    const LinearRgb seen = seenLinear(color, vision);
    return {componentFromLinear(seen.red), componentFromLinear(seen.green), componentFromLinear(seen.blue)};
}

} // namespace colour

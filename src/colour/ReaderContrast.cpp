#include "ReaderContrast.h"

#include "colour/Apca.h"
#include "colour/Contrast.h"

#include <cmath>

namespace colour {

double seenContrast(Measure measure, Components text, Components background, Sight reader)
{
    if (measure == Measure::WcagRatio)
        return luminanceRatio(seenLuminance(text, reader), seenLuminance(background, reader));
    return apcaContrast(seenEncoded(text, reader), seenEncoded(background, reader));
}

bool Requirement::reachedBy(Components text, Sight reader) const
{
    return reachedAt(seenContrast(measure, text, against, reader));
}

bool Requirement::reachedAt(double contrast) const
{
    return std::abs(contrast) >= minimum;
}

Requirement targetRequirement(Target target, Components background)
{
    switch (target) {
    case Target::WcagAAA:
        return {background, Measure::WcagRatio, aaaRatio};
    case Target::ApcaLc60:
        return {background, Measure::ApcaLc, 60.0};
    case Target::ApcaLc75:
        return {background, Measure::ApcaLc, 75.0};
    case Target::ApcaLc90:
        return {background, Measure::ApcaLc, 90.0};
    case Target::WcagAA:
        break;
    }
    return {background, Measure::WcagRatio, aaRatio};
}

Requirement linkFromTextRequirement(Components text)
{
    return {text, Measure::WcagRatio, linkFromTextRatio};
}

LowestContrast lowestContrast(Measure measure, Components text, Components background, std::span<const Sight> readers)
{
    if (readers.empty())
        return {seenContrast(measure, text, background, Sight()), Sight()};
    LowestContrast lowest{seenContrast(measure, text, background, readers.front()), readers.front()};
    for (const Sight& reader : readers.subspan(1)) {
        const double contrast = seenContrast(measure, text, background, reader);
        if (std::abs(contrast) < std::abs(lowest.contrast))
            lowest = {contrast, reader};
    }
    return lowest;
}

} // namespace colour

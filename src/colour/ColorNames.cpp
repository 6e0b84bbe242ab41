#include "ColorNames.h"

#include "colour/ColorDifference.h"
#include "colour/SafetySnap.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace colour {

namespace {

constexpr int safetyCount = 216;

// The safety colours in ascending RRGGBB: red varies slowest.
constexpr Components safetyColor(int index)
{
    return {safetyCandidates[static_cast<std::size_t>(index / 36)],
            safetyCandidates[static_cast<std::size_t>(index / 6 % 6)],
            safetyCandidates[static_cast<std::size_t>(index % 6)]};
}

// The Labs of every candidate, worked out once: the names are looked up on every step of a slider drag.
struct CandidateLabs
{
    std::vector<Lab> named;
    std::array<Lab, safetyCount> safety;
};

const CandidateLabs& candidateLabs()
{
    static const CandidateLabs labs = [] {
        CandidateLabs made;
        made.named.reserve(namedColors().size());
        for (const NamedColor& n : namedColors())
            made.named.push_back(labFromSrgb(n.components()));
        for (int i = 0; i < safetyCount; ++i)
            made.safety[static_cast<std::size_t>(i)] = labFromSrgb(safetyColor(i));
        return made;
    }();
    return labs;
}

struct Nearest
{
    std::size_t index;
    double deltaE;
};

// CIEDE2000 is never below the lightness difference over its lightness weight, and that weight is at most 1.747
// (at L 0 or 100), since the rotation term cannot outweigh the chroma and hue terms.
constexpr double maxLightnessWeight = 1.75;

// The first of the candidates nearest to the colour. One that differs in lightness by more than the weight allows
// cannot be nearer than the best so far, and is passed over without the full difference.
Nearest nearestOf(const Lab& lab, std::span<const Lab> candidates)
{
    Nearest nearest{0, deltaE2000(lab, candidates[0])};
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        if (std::abs(candidates[i].lightness - lab.lightness) > maxLightnessWeight * nearest.deltaE)
            continue;
        const double d = deltaE2000(lab, candidates[i]);
        if (d < nearest.deltaE)
            nearest = {i, d};
    }
    return nearest;
}

QString deltaEText(double deltaE)
{
    const int tenths = deltaETenths(deltaE);
    return QStringLiteral(" (\u0394E %1.%2)").arg(tenths / 10).arg(tenths % 10);
}

} // namespace

NearestNamed nearestNamedColor(Components color)
{
    const Nearest nearest = nearestOf(labFromSrgb(color), candidateLabs().named);
    return {namedColors()[nearest.index], nearest.deltaE};
}

NearestSafety nearestSafetyColor(Components color)
{
    const Nearest nearest = nearestOf(labFromSrgb(color), candidateLabs().safety);
    return {safetyColor(static_cast<int>(nearest.index)), nearest.deltaE};
}

int deltaETenths(double deltaE)
{
    const int tenths = static_cast<int>(std::round(deltaE * 10.0));
    return tenths == 0 && deltaE > 0.0 ? 1 : tenths;
}

QString colorNameText(Components color)
{
    const NearestNamed named = nearestNamedColor(color);
    const NearestSafety safety = nearestSafetyColor(color);
    const QLatin1String name(named.named.name.data(), static_cast<qsizetype>(named.named.name.size()));

    QString text = u'#' + hexText(color);
    text += colorNameSeparator;
    if (named.named.components() == color) {
        text += name;
    } else {
        text += QLatin1String("near ") + name + deltaEText(named.deltaE);
    }
    text += colorNameSeparator;
    if (safety.color == color) {
        text += QLatin1String("a safety color");
    } else {
        text += QLatin1String("safety color #") + hexText(safety.color) + deltaEText(safety.deltaE);
    }
    return text;
}

} // namespace colour

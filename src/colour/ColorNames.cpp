#include "ColorNames.h"

#include "colour/ColorDifference.h"
#include "colour/SafetySnap.h"

#include <QCoreApplication>
#include <QLocale>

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

struct ColorNameTexts
{
    Q_DECLARE_TR_FUNCTIONS(ColorNames)
};

// A difference as shown, in tenths with the locale's decimal sign: "5.0".
QString deltaEText(double deltaE)
{
    return QLocale().toString(deltaETenths(deltaE) / 10.0, 'f', 1);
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

    const QString hex = u'#' + hexText(color);
    const bool isNamed = named.named.components() == color;
    const bool isSafe = safety.color == color;
    // The names are CSS's keywords and the hex texts colour values: they stay as they are in every language.
    //: The colour's names, as the colour box's tool tip and a screen reader give them: %1 is the colour as
    //: #RRGGBB, %2 a CSS colour name ("seagreen"); "safety color" is a colour of the 216-colour safety palette.
    //: Keep each " · ": the loupe puts each part on a line of its own there.
    if (isNamed && isSafe)
        return ColorNameTexts::tr("%1 · %2 · a safety color").arg(hex, name);
    //: %3 is the nearest safety colour as #RRGGBB, %4 its CIEDE2000 distance ("5.0").
    if (isNamed)
        return ColorNameTexts::tr("%1 · %2 · safety color %3 (ΔE %4)")
            .arg(hex, name, u'#' + hexText(safety.color), deltaEText(safety.deltaE));
    //: %2 is the nearest CSS colour name, %3 its CIEDE2000 distance ("0.1").
    if (isSafe)
        return ColorNameTexts::tr("%1 · near %2 (ΔE %3) · a safety color").arg(hex, name, deltaEText(named.deltaE));
    //: %2 is the nearest CSS colour name, %3 its CIEDE2000 distance, %4 the nearest safety colour as #RRGGBB and
    //: %5 its distance.
    return ColorNameTexts::tr("%1 · near %2 (ΔE %3) · safety color %4 (ΔE %5)")
        .arg(hex, name, deltaEText(named.deltaE), u'#' + hexText(safety.color), deltaEText(safety.deltaE));
}

} // namespace colour

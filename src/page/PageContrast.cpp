#include "PageContrast.h"

#include "colour/Contrast.h"

#include <algorithm>

namespace page {

std::array<QString, 5> contrastNotes(const PageColors& colors)
{
    const colour::Components background = colour::paddedHexComponents(colors[PageRole::Background]);
    std::array<double, foregroundRoles.size()> ratios{};
    std::transform(foregroundRoles.begin(), foregroundRoles.end(), ratios.begin(), [&](PageRole role) {
        return colour::contrastRatio(colour::paddedHexComponents(colors[role]), background);
    });
    std::array<QString, 5> notes;
    const auto lowest = std::min_element(ratios.begin(), ratios.end());
    notes[0] = QStringLiteral("Lowest contrast: ") + roleName(foregroundRoles[std::size_t(lowest - ratios.begin())]) +
               QStringLiteral(", ") + colour::contrastVerdict(*lowest);
    for (std::size_t i = 0; i < ratios.size(); ++i)
        notes[i + 1] = QStringLiteral("Contrast with the background: ") + colour::contrastVerdict(ratios[i]);
    return notes;
}

} // namespace page

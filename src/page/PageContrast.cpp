#include "PageContrast.h"

#include "colour/Contrast.h"

#include <algorithm>

namespace page {

std::array<QString, 5> contrastNotes(const PageColors& colors)
{
    const colour::Components background = colour::paddedHexComponents(colors.background);
    const std::array foregrounds{colors.text, colors.link, colors.visitedLink, colors.activeLink};
    std::array<double, 4> ratios{};
    std::transform(foregrounds.begin(), foregrounds.end(), ratios.begin(), [&background](colour::ColorValue c) {
        return colour::contrastRatio(colour::paddedHexComponents(c), background);
    });
    const auto note = [](double ratio) {
        return QStringLiteral("Contrast with the background: ") + colour::contrastVerdict(ratio);
    };
    std::array<QString, 5> notes;
    notes[0] = note(*std::min_element(ratios.begin(), ratios.end()));
    for (std::size_t i = 0; i < ratios.size(); ++i)
        notes[i + 1] = note(ratios[i]);
    return notes;
}

} // namespace page

#include "PageContrast.h"

#include "colour/Contrast.h"

#include <QCoreApplication>

#include <algorithm>

namespace page {

namespace {

struct PageContrastTexts
{
    Q_DECLARE_TR_FUNCTIONS(PageContrast)
};

} // namespace

std::array<QString, 5> contrastNotes(const PageColors& colors)
{
    const colour::Components background = colour::paddedHexComponents(colors[PageRole::Background]);
    std::array<double, foregroundRoles.size()> ratios{};
    std::transform(foregroundRoles.begin(), foregroundRoles.end(), ratios.begin(), [&](PageRole role) {
        return colour::contrastRatio(colour::paddedHexComponents(colors[role]), background);
    });
    std::array<QString, 5> notes;
    const auto lowest = std::min_element(ratios.begin(), ratios.end());
    //: The background swatch's note: %1 is the role it contrasts least with ("Active link"), %2 its verdict
    //: ("2.4:1, fails AA").
    notes[0] =
        PageContrastTexts::tr("Lowest contrast: %1, %2")
            .arg(roleName(foregroundRoles[std::size_t(lowest - ratios.begin())]), colour::contrastVerdict(*lowest));
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        //: A foreground swatch's note: %1 is its verdict, "5.1:1, passes AA, fails AAA".
        notes[i + 1] =
            PageContrastTexts::tr("Contrast with the background: %1").arg(colour::contrastVerdict(ratios[i]));
    }
    return notes;
}

} // namespace page

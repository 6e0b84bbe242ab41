#include "PageReadability.h"

#include "colour/Apca.h"
#include "colour/Contrast.h"
#include "colour/NearestPassing.h"

namespace page {

PageColors seenAs(const PageColors& colors, colour::Vision vision)
{
    PageColors seen;
    for (PageRole role : pageRoles)
        seen[role] = colour::composeColor(colour::simulateVision(colour::paddedHexComponents(colors[role]), vision));
    return seen;
}

bool passesAA(colour::Components color, colour::Components background, colour::Vision vision)
{
    return colour::ContrastGoal{vision, colour::aaRatio}.reachedBy(color, background);
}

QString readabilityText(PageRole role, colour::Components color, colour::Components background, colour::Vision vision)
{
    const double ratio =
        colour::luminanceRatio(colour::seenLuminance(color, vision), colour::seenLuminance(background, vision));
    const int lightness =
        colour::apcaLightness(colour::seenEncoded(color, vision), colour::seenEncoded(background, vision));
    return roleName(role) + QStringLiteral(": ") + colour::contrastVerdict(ratio) + QStringLiteral(" · APCA Lc ") +
           QString::number(lightness);
}

} // namespace page

#include "PageReadability.h"

#include "colour/Apca.h"
#include "colour/Contrast.h"

namespace page {

PageColors seenAs(const PageColors& colors, colour::Vision vision)
{
    PageColors seen;
    for (PageRole role : pageRoles)
        seen[role] = colour::composeColor(colour::simulateVision(colour::paddedHexComponents(colors[role]), vision));
    return seen;
}

bool passesAA(colour::Components color, colour::Components background)
{
    return colour::contrastRatio(color, background) >= colour::aaRatio;
}

QString readabilityText(PageRole role, colour::Components color, colour::Components background)
{
    return roleName(role) + QStringLiteral(": ") + colour::contrastVerdict(colour::contrastRatio(color, background)) +
           QStringLiteral(" · APCA Lc ") + QString::number(colour::apcaLightness(color, background));
}

} // namespace page

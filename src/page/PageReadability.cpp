#include "PageReadability.h"

#include "colour/Apca.h"
#include "colour/Contrast.h"
#include "colour/NearestPassing.h"

#include <QCoreApplication>
#include <QLocale>

namespace page {

namespace {

struct ReadabilityTexts
{
    Q_DECLARE_TR_FUNCTIONS(PageReadability)
};

} // namespace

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
    //: A row of the Page Preview: %1 is the role ("Visited link"), %2 its verdict ("6.0:1, passes AA, fails AAA"),
    //: %3 its APCA lightness contrast, a whole number.
    return ReadabilityTexts::tr("%1: %2 · APCA Lc %3")
        .arg(roleName(role), colour::contrastVerdict(ratio), QLocale().toString(lightness));
}

} // namespace page

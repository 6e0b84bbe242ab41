#include "PageReadability.h"

#include "colour/Apca.h"
#include "colour/Contrast.h"
#include "colour/NearestPassing.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace page {

namespace {

struct ReadabilityTexts
{
    Q_DECLARE_TR_FUNCTIONS(PageReadability)
};

} // namespace

PageColors seenAs(const PageColors& colors, colour::Sight vision)
{
    PageColors seen;
    for (PageRole role : pageRoles)
        seen[role] = colour::composeColor(colour::simulateVision(colour::paddedHexComponents(colors[role]), vision));
    return seen;
}

QString readabilityText(PageRole role, colour::Components color, colour::Components background, colour::Sight vision)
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

QString readerName(colour::Sight reader)
{
    using colour::Vision;
    if (reader.isAnomalous()) {
        const QString severity = QLocale().toString(reader.severity());
        //: A reader in part colour-blind, %1 the severity in percent: "deuteranomaly (60 %)".
        switch (reader.vision()) {
        case Vision::Protanopia:
            return ReadabilityTexts::tr("protanomaly (%1 %)").arg(severity);
        case Vision::Deuteranopia:
            return ReadabilityTexts::tr("deuteranomaly (%1 %)").arg(severity);
        default:
            return ReadabilityTexts::tr("tritanomaly (%1 %)").arg(severity);
        }
    }
    switch (reader.vision()) {
    case Vision::Normal:
        return ReadabilityTexts::tr("normal vision");
    case Vision::Protanopia:
        return ReadabilityTexts::tr("protanopia");
    case Vision::Deuteranopia:
        return ReadabilityTexts::tr("deuteranopia");
    case Vision::Tritanopia:
        return ReadabilityTexts::tr("tritanopia");
    case Vision::Achromatopsia:
        return ReadabilityTexts::tr("achromatopsia");
    }
    return {};
}

QString readabilityText(PageRole role, colour::Components color, colour::Components background,
                        std::span<const colour::Sight> readers)
{
    if (readers.size() == 1)
        return readabilityText(role, color, background, readers.front());
    using colour::Measure;
    const colour::LowestContrast ratio = colour::lowestContrast(Measure::WcagRatio, color, background, readers);
    const colour::LowestContrast lightness = colour::lowestContrast(Measure::ApcaLc, color, background, readers);
    //: A row of the Page Preview for all readers: %1 is the role, %2 its lowest ratio with its reader and verdict
    //: ("3.9:1 for deuteranomaly (90 %), fails AA"), %3 its lowest APCA lightness contrast and %4 that one's reader.
    return ReadabilityTexts::tr("%1: %2 · APCA Lc %3 for %4")
        .arg(roleName(role), colour::contrastVerdictFor(ratio.contrast, readerName(ratio.reader)),
             QLocale().toString(int(std::lround(lightness.contrast))), readerName(lightness.reader));
}

QString linkFromTextText(PageRole link, colour::Components color, colour::Components text,
                         std::span<const colour::Sight> readers)
{
    const colour::LowestContrast ratio = colour::lowestContrast(colour::Measure::WcagRatio, color, text, readers);
    const QString verdict = readers.size() == 1
                                ? colour::linkFromTextVerdict(ratio.contrast)
                                : colour::linkFromTextVerdictFor(ratio.contrast, readerName(ratio.reader));
    //: A row of the Page Preview: %1 is the link's role ("Visited link"), %2 its ratio to the body text with its
    //: verdict ("2.3:1, fails 3:1").
    return ReadabilityTexts::tr("%1 against text: %2 (needed where links are told from text by color alone; the "
                                "sample page underlines its links, which meets it)")
        .arg(roleName(link), verdict);
}

bool reachesAll(colour::Components color, std::span<const colour::Requirement> requirements,
                std::span<const colour::Sight> readers)
{
    return std::all_of(requirements.begin(), requirements.end(), [&](const colour::Requirement& requirement) {
        return std::all_of(readers.begin(), readers.end(),
                           [&](colour::Sight reader) { return requirement.reachedBy(color, reader); });
    });
}

} // namespace page

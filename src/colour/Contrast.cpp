#include "Contrast.h"

#include "colour/LinearLight.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace colour {

namespace {

struct ContrastTexts
{
    Q_DECLARE_TR_FUNCTIONS(Contrast)
};

// Cut rather than rounded, so that a pair below a threshold never reads as the threshold: the shown tenths are
// never more than the ratio, even where the product with ten rounds up to the next whole number.
double cutToTenths(double ratio)
{
    double tenths = std::floor(ratio * 10.0);
    if (tenths / 10.0 > ratio)
        tenths -= 1.0;
    return tenths / 10.0;
}

QString shownRatio(double ratio)
{
    return QLocale().toString(cutToTenths(ratio), 'f', 1);
}

} // namespace

double relativeLuminance(Components color)
{
    // WCAG's 0.03928 and sRGB's 0.04045 at the foot of the curve part no 8-bit value: one decoding serves both.
    return relativeLuminance(linearFromComponents(color));
}

double relativeLuminance(const LinearRgb& color)
{
    return 0.2126 * color.red + 0.7152 * color.green + 0.0722 * color.blue;
}

double luminanceRatio(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double contrastRatio(Components a, Components b)
{
    return luminanceRatio(relativeLuminance(a), relativeLuminance(b));
}

QString contrastVerdict(double ratio)
{
    const QString shown = shownRatio(ratio);
    //: %1 is a contrast ratio with one decimal, read as "%1 to 1"; AA and AAA are the WCAG levels.
    if (ratio < aaRatio)
        return ContrastTexts::tr("%1:1, fails AA").arg(shown);
    if (ratio < aaaRatio)
        return ContrastTexts::tr("%1:1, passes AA, fails AAA").arg(shown);
    return ContrastTexts::tr("%1:1, passes AA, passes AAA").arg(shown);
}

QString contrastVerdictFor(double ratio, const QString& reader)
{
    const QString shown = shownRatio(ratio);
    //: %1 is the lowest contrast ratio over a set of readers, %2 the reader it is for ("deuteranomaly (90 %)").
    if (ratio < aaRatio)
        return ContrastTexts::tr("%1:1 for %2, fails AA").arg(shown, reader);
    if (ratio < aaaRatio)
        return ContrastTexts::tr("%1:1 for %2, passes AA, fails AAA").arg(shown, reader);
    return ContrastTexts::tr("%1:1 for %2, passes AA, passes AAA").arg(shown, reader);
}

QString linkFromTextVerdict(double ratio)
{
    const QString shown = shownRatio(ratio);
    //: %1 is the contrast ratio of a link to the body text; 3:1 is the least that tells a link by its color alone.
    return ratio < linkFromTextRatio ? ContrastTexts::tr("%1:1, fails 3:1").arg(shown)
                                     : ContrastTexts::tr("%1:1, passes 3:1").arg(shown);
}

QString linkFromTextVerdictFor(double ratio, const QString& reader)
{
    const QString shown = shownRatio(ratio);
    //: %1 is the lowest contrast ratio of a link to the body text over a set of readers, %2 the reader it is for.
    return ratio < linkFromTextRatio ? ContrastTexts::tr("%1:1 for %2, fails 3:1").arg(shown, reader)
                                     : ContrastTexts::tr("%1:1 for %2, passes 3:1").arg(shown, reader);
}

} // namespace colour

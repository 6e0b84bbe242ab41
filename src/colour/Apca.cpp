#include "Apca.h"

#include <cmath>

namespace colour {

namespace {

constexpr double mainTrc = 2.4;
constexpr double sRco = 0.2126729;
constexpr double sGco = 0.7151522;
constexpr double sBco = 0.0721750;

constexpr double normBg = 0.56;
constexpr double normTxt = 0.57;
constexpr double revTxt = 0.62;
constexpr double revBg = 0.65;

constexpr double blkThrs = 0.022;
constexpr double blkClmp = 1.414;
constexpr double scaleBoW = 1.14;
constexpr double scaleWoB = 1.14;
constexpr double loBoWoffset = 0.027;
constexpr double loWoBoffset = 0.027;
constexpr double deltaYmin = 0.0005;
constexpr double loClip = 0.1;

// Near black a soft clamp lifts the luminance, as flare does on a real screen.
double softClampBlack(double y)
{
    return y > blkThrs ? y : y + std::pow(blkThrs - y, blkClmp);
}

} // namespace

double apcaContrast(const EncodedRgb& text, const EncodedRgb& background)
{
    return apcaContrastOfLuminances(apcaScreenLuminance(text), apcaScreenLuminance(background));
}

// APCA's screen luminance uses a plain 2.4 power for each channel, not the piecewise sRGB curve.
double apcaScreenLuminance(const EncodedRgb& color)
{
    const auto channel = [](double encoded) { return std::pow(encoded, mainTrc); };
    return sRco * channel(color.red) + sGco * channel(color.green) + sBco * channel(color.blue);
}

double apcaContrastOfLuminances(double textLuminance, double backgroundLuminance)
{
    const double txtY = softClampBlack(textLuminance);
    const double bgY = softClampBlack(backgroundLuminance);
    if (std::abs(bgY - txtY) < deltaYmin)
        return 0.0;
    if (bgY > txtY) {
        const double sapc = (std::pow(bgY, normBg) - std::pow(txtY, normTxt)) * scaleBoW;
        return sapc < loClip ? 0.0 : (sapc - loBoWoffset) * 100.0;
    }
    const double sapc = (std::pow(bgY, revBg) - std::pow(txtY, revTxt)) * scaleWoB;
    return sapc > -loClip ? 0.0 : (sapc + loWoBoffset) * 100.0;
}

int apcaLightness(const EncodedRgb& text, const EncodedRgb& background)
{
    return static_cast<int>(std::round(apcaContrast(text, background)));
}

} // namespace colour

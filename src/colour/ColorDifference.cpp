#include "ColorDifference.h"

#include "colour/CssSpaces.h"
#include "colour/LinearLight.h"

#include <cmath>
#include <numbers>

namespace colour {

namespace {

// CSS Color 4's Bradford D65 to D50.
constexpr double d65ToD50[3][3] = {{1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
                                   {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
                                   {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}};
constexpr double d50White[3] = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

constexpr double epsilon = 216.0 / 24389.0;
constexpr double kappa = 24389.0 / 27.0;

double labF(double t)
{
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
}

constexpr double degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

constexpr double radians(double degreesValue)
{
    return degreesValue * std::numbers::pi / 180.0;
}

// The hue angle in degrees 0 to 360, 0 for a neutral colour.
double hueDegrees(double b, double aPrime)
{
    if (b == 0.0 && aPrime == 0.0)
        return 0.0;
    const double h = degrees(std::atan2(b, aPrime));
    return h < 0.0 ? h + 360.0 : h;
}

double pow7(double x)
{
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

} // namespace

Lab labFromLinearSrgb(double red, double green, double blue)
{
    const Coordinates xyz65 = xyzD65FromSpace(CssSpace::SrgbLinear, {red, green, blue});
    double f[3];
    for (int i = 0; i < 3; ++i) {
        const double xyz50 = d65ToD50[i][0] * xyz65[0] + d65ToD50[i][1] * xyz65[1] + d65ToD50[i][2] * xyz65[2];
        f[i] = labF(xyz50 / d50White[i]);
    }
    return {116.0 * f[1] - 16.0, 500.0 * (f[0] - f[1]), 200.0 * (f[1] - f[2])};
}

Lab labFromSrgb(Components color)
{
    return labFromLinearSrgb(linearFromComponent(color.red), linearFromComponent(color.green),
                             linearFromComponent(color.blue));
}

double deltaE2000(Lab first, Lab second)
{
    const double pow25To7 = pow7(25.0);
    const double c1 = std::sqrt(first.a * first.a + first.b * first.b);
    const double c2 = std::sqrt(second.a * second.a + second.b * second.b);
    const double cMean7 = pow7((c1 + c2) / 2.0);
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + pow25To7)));
    const double a1 = (1.0 + g) * first.a;
    const double a2 = (1.0 + g) * second.a;
    const double cp1 = std::sqrt(a1 * a1 + first.b * first.b);
    const double cp2 = std::sqrt(a2 * a2 + second.b * second.b);
    const double hp1 = hueDegrees(first.b, a1);
    const double hp2 = hueDegrees(second.b, a2);

    const double deltaL = second.lightness - first.lightness;
    const double deltaC = cp2 - cp1;
    // The hue difference and the mean hue go the short way round; a neutral colour has no hue to take part.
    const bool neutral = cp1 * cp2 == 0.0;
    double deltaHue = hp2 - hp1;
    if (neutral)
        deltaHue = 0.0;
    else if (deltaHue > 180.0)
        deltaHue -= 360.0;
    else if (deltaHue < -180.0)
        deltaHue += 360.0;
    const double deltaH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(radians(deltaHue / 2.0));

    const double lMean = (first.lightness + second.lightness) / 2.0;
    const double cpMean = (cp1 + cp2) / 2.0;
    double hMean = hp1 + hp2;
    if (!neutral) {
        if (std::abs(hp1 - hp2) <= 180.0)
            hMean /= 2.0;
        else
            hMean = hMean < 360.0 ? (hMean + 360.0) / 2.0 : (hMean - 360.0) / 2.0;
    }

    const double t = 1.0 - 0.17 * std::cos(radians(hMean - 30.0)) + 0.24 * std::cos(radians(2.0 * hMean)) +
                     0.32 * std::cos(radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(radians(4.0 * hMean - 63.0));
    const double lOff2 = (lMean - 50.0) * (lMean - 50.0);
    const double sl = 1.0 + 0.015 * lOff2 / std::sqrt(20.0 + lOff2);
    const double sc = 1.0 + 0.045 * cpMean;
    const double sh = 1.0 + 0.015 * cpMean * t;
    const double cpMean7 = pow7(cpMean);
    const double rc = 2.0 * std::sqrt(cpMean7 / (cpMean7 + pow25To7));
    const double hueOff = (hMean - 275.0) / 25.0;
    const double deltaTheta = 30.0 * std::exp(-hueOff * hueOff);
    const double rt = -std::sin(radians(2.0 * deltaTheta)) * rc;

    const double l = deltaL / sl;
    const double c = deltaC / sc;
    const double h = deltaH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

} // namespace colour

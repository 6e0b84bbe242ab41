#include "DifferenceBound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace colour {

namespace {

// Widening of every bound beyond what rounding in the conversions could move a value.
constexpr double margin = 1e-9;

// sin 60 degrees.
constexpr double largestRotationSine = std::numbers::sqrt3 / 2.0;

double lightnessWeight(double lightnessMean)
{
    const double off2 = (lightnessMean - 50.0) * (lightnessMean - 50.0);
    return 1.0 + 0.015 * off2 / std::sqrt(20.0 + off2);
}

double pow7(double x)
{
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

double distanceToRange(double x, double lo, double hi)
{
    return std::max({0.0, lo - x, x - hi});
}

// A hue in degrees, 0 to 360.
double hueOf(double b, double a)
{
    const double h = std::atan2(b, a) * 180.0 / std::numbers::pi;
    return h < 0.0 ? h + 360.0 : h;
}

double modulo360(double degrees)
{
    const double d = std::fmod(degrees, 360.0);
    return d < 0.0 ? d + 360.0 : d;
}

// The largest sine of CIEDE2000's rotation term from `own` to any colour of a Lab box: the term turns by 30 degrees
// at most, and by less the farther the mean hue of the pair is from 275 degrees. Hues are taken from a and b as they
// are, then widened by 12 degrees on each side: the formula scales a by at most 1.5, which turns a hue by at most
// 11.54 degrees. The mean hue goes the short way round; where either colour can be neutral, or a hue of the box can
// be opposite one of `own`'s, the mean can jump by 180 degrees, and the largest turn is taken.
double rotationSineMax(const Lab& own, const LabBox& box)
{
    constexpr double widening = 12.0;
    const bool boxHasNeutral = box[0].a <= 0.0 && box[1].a >= 0.0 && box[0].b <= 0.0 && box[1].b >= 0.0;
    if ((own.a == 0.0 && own.b == 0.0) || boxHasNeutral)
        return largestRotationSine;
    // The box's hues form an arc under 180 degrees: its corners' hues less the widest gap between them.
    std::array<double, 4> corners{hueOf(box[0].b, box[0].a), hueOf(box[0].b, box[1].a), hueOf(box[1].b, box[0].a),
                                  hueOf(box[1].b, box[1].a)};
    std::sort(corners.begin(), corners.end());
    double gap = corners[0] + 360.0 - corners[3];
    double boxStart = corners[0];
    for (std::size_t i = 1; i < corners.size(); ++i) {
        if (corners[i] - corners[i - 1] > gap) {
            gap = corners[i] - corners[i - 1];
            boxStart = corners[i];
        }
    }
    boxStart -= widening;
    const double boxLength = 360.0 - gap + 2.0 * widening;
    const double ownStart = hueOf(own.b, own.a) - widening;
    const double ownLength = 2.0 * widening;
    const double opposite = modulo360(ownStart + 180.0 - boxStart);
    if (opposite <= boxLength || opposite + ownLength >= 360.0)
        return largestRotationSine;
    // Each hue turns the short-way mean by half its own turn.
    double toBox = modulo360(boxStart - ownStart);
    if (toBox > 180.0)
        toBox -= 360.0;
    const double meanStart = modulo360(ownStart + toBox / 2.0);
    const double meanEnd = meanStart + (ownLength + boxLength) / 2.0;
    double nearest = distanceToRange(275.0, meanStart, std::min(meanEnd, 360.0));
    if (meanEnd > 360.0)
        nearest = std::min(nearest, distanceToRange(275.0, 0.0, meanEnd - 360.0));
    const double turn = 30.0 * std::exp(-(nearest / 25.0) * (nearest / 25.0));
    return std::sin(turn * std::numbers::pi / 90.0);
}

// A lower bound of CIEDE2000 from `own` to any colour of a Lab box, with the rotation term's sine at most
// `rotationSine`. The chroma and hue terms with the rotation term form x^2 + y^2 + RT x y >= (1 - |RT| / 2)(x^2 +
// y^2), and x^2 + y^2 is at least the a'b' distance (no less than the ab distance) over the largest chroma weight,
// which is never below the hue weight.
double boundToBox(const Lab& own, const LabBox& box, double rotationSine)
{
    const double ownChroma = std::hypot(own.a, own.b);
    const double deltaL = distanceToRange(own.lightness, box[0].lightness, box[1].lightness);
    const double sl = std::max(lightnessWeight((own.lightness + box[0].lightness) / 2.0),
                               lightnessWeight((own.lightness + box[1].lightness) / 2.0));
    const double deltaA = distanceToRange(own.a, box[0].a, box[1].a);
    const double deltaB = distanceToRange(own.b, box[0].b, box[1].b);

    const double chromaMin =
        std::hypot(distanceToRange(0.0, box[0].a, box[1].a), distanceToRange(0.0, box[0].b, box[1].b));
    const double chromaMax =
        std::hypot(std::max(std::abs(box[0].a), std::abs(box[1].a)), std::max(std::abs(box[0].b), std::abs(box[1].b)));
    const double pow25To7 = pow7(25.0);
    const double meanMin7 = pow7((ownChroma + chromaMin) / 2.0);
    const double gMax = 0.5 * (1.0 - std::sqrt(meanMin7 / (meanMin7 + pow25To7)));
    const double primeMeanMax = (std::hypot((1.0 + gMax) * own.a, own.b) + (1.0 + gMax) * chromaMax) / 2.0;
    const double sc = 1.0 + 0.045 * primeMeanMax;
    const double primeMean7 = pow7(primeMeanMax);
    const double rtMax = 2.0 * std::sqrt(primeMean7 / (primeMean7 + pow25To7)) * rotationSine;

    const double l = deltaL / sl;
    const double chromaHue2 = (1.0 - rtMax / 2.0) * (deltaA * deltaA + deltaB * deltaB) / (sc * sc);
    return std::sqrt(l * l + chromaHue2) - margin;
}

} // namespace

// Lightness and X, Y, Z each rise with every linear channel, so the corners bound the f values, and a and b are
// differences of them.
LabBox labBox(const LinearRgb& lo, const LinearRgb& hi)
{
    const auto f = [](const LinearRgb& c) {
        const Lab lab = labFromLinearSrgb(c.red, c.green, c.blue);
        const double fy = (lab.lightness + 16.0) / 116.0;
        return std::array<double, 3>{fy + lab.a / 500.0, fy, fy - lab.b / 200.0};
    };
    const std::array<double, 3> fLo = f(lo);
    const std::array<double, 3> fHi = f(hi);
    const Lab low{116.0 * fLo[1] - 16.0 - margin, 500.0 * (fLo[0] - fHi[1]) - margin,
                  200.0 * (fLo[1] - fHi[2]) - margin};
    const Lab high{116.0 * fHi[1] - 16.0 + margin, 500.0 * (fHi[0] - fLo[1]) + margin,
                   200.0 * (fHi[1] - fLo[2]) + margin};
    return {low, high};
}

double differenceBound(const Lab& own, const LabBox& box)
{
    return boundToBox(own, box, rotationSineMax(own, box));
}

double roughDifferenceBound(const Lab& own, const LabBox& box)
{
    return boundToBox(own, box, largestRotationSine);
}

} // namespace colour

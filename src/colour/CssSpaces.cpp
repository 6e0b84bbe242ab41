#include "CssSpaces.h"

#include "colour/LinearLight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace colour {

namespace {

using Matrix = std::array<Coordinates, 3>;

// The matrices of CSS Color 4's sample code, in the rational forms it gives where it gives them. Each RGB space
// goes to XYZ relative to its own white; only sRGB is ever the destination.
constexpr Matrix linearSrgbToXyz{{{506752.0 / 1228815.0, 87881.0 / 245763.0, 12673.0 / 70218.0},
                                  {87098.0 / 409605.0, 175762.0 / 245763.0, 12673.0 / 175545.0},
                                  {7918.0 / 409605.0, 87881.0 / 737289.0, 1001167.0 / 1053270.0}}};
constexpr Matrix xyzToLinearSrgb{{{12831.0 / 3959.0, -329.0 / 214.0, -1974.0 / 3959.0},
                                  {-851781.0 / 878810.0, 1648619.0 / 878810.0, 36519.0 / 878810.0},
                                  {705.0 / 12673.0, -2585.0 / 12673.0, 705.0 / 667.0}}};
constexpr Matrix linearP3ToXyz{{{608311.0 / 1250200.0, 189793.0 / 714400.0, 198249.0 / 1000160.0},
                                {35783.0 / 156275.0, 247089.0 / 357200.0, 198249.0 / 2500400.0},
                                {0.0, 32229.0 / 714400.0, 5220557.0 / 5000800.0}}};
constexpr Matrix linearA98ToXyz{{{573536.0 / 994567.0, 263643.0 / 1420810.0, 187206.0 / 994567.0},
                                 {591459.0 / 1989134.0, 6239551.0 / 9945670.0, 374412.0 / 4972835.0},
                                 {53769.0 / 1989134.0, 351524.0 / 4972835.0, 4929758.0 / 4972835.0}}};
constexpr Matrix linearRec2020ToXyz{{{63426534.0 / 99577255.0, 20160776.0 / 139408157.0, 47086771.0 / 278816314.0},
                                     {26158966.0 / 99577255.0, 472592308.0 / 697040785.0, 8267143.0 / 139408157.0},
                                     {0.0, 19567812.0 / 697040785.0, 295819943.0 / 278816314.0}}};
// ProPhoto's matrix has no rational form; the sample code gives it to 64-bit precision.
constexpr Matrix linearProPhotoToXyzD50{{{0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
                                         {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
                                         {0.0, 0.0, 0.82510460251046020}}};
// Bradford chromatic adaptation from D50 to D65.
constexpr Matrix d50ToD65{{{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
                           {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
                           {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};
// Oklab's matrices as recalculated for CSS with a consistent D65 white, to 64-bit precision.
constexpr Matrix xyzToLms{{{0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
                           {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
                           {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}};
constexpr Matrix lmsToOklab{{{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
                             {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
                             {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
constexpr Matrix oklabToLms{{{1.0, 0.3963377773761749, 0.2158037573099136},
                             {1.0, -0.1055613458156586, -0.0638541728258133},
                             {1.0, -0.0894841775298119, -1.2914855480194092}}};
constexpr Matrix lmsToXyz{{{1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
                           {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
                           {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}}};

constexpr Coordinates d50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
constexpr double labEpsilon = 216.0 / 24389.0;
constexpr double labKappa = 24389.0 / 27.0;

// One just noticeable difference in deltaEOK, and how close the search comes to it.
constexpr double jnd = 0.02;
constexpr double searchEpsilon = 0.0001;

Coordinates multiply(const Matrix& m, const Coordinates& v)
{
    Coordinates out{};
    for (std::size_t row = 0; row < 3; ++row)
        out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return out;
}

// Each channel through a transfer function given for 0 and up; a negative channel mirrors its positive twin.
template <typename Transfer> Coordinates eachChannel(Coordinates channels, Transfer transfer)
{
    for (double& c : channels)
        c = std::copysign(transfer(std::abs(c)), c);
    return channels;
}

double a98Decoded(double c)
{
    return std::pow(c, 563.0 / 256.0);
}

double proPhotoDecoded(double c)
{
    return c <= 16.0 / 512.0 ? c / 16.0 : std::pow(c, 1.8);
}

// Gamma 2.4, the BT.1886 display curve CSS Color 4 gives rec2020.
double rec2020Decoded(double c)
{
    return std::pow(c, 2.4);
}

Coordinates xyzD50FromLab(const Coordinates& lab)
{
    const double lightness = lab[0];
    const double f1 = (lightness + 16.0) / 116.0;
    const double f0 = lab[1] / 500.0 + f1;
    const double f2 = f1 - lab[2] / 200.0;
    const auto fromF = [](double f) {
        const double cube = std::pow(f, 3.0);
        return cube > labEpsilon ? cube : (116.0 * f - 16.0) / labKappa;
    };
    const double y = lightness > labKappa * labEpsilon ? std::pow(f1, 3.0) : lightness / labKappa;
    return {fromF(f0) * d50White[0], y * d50White[1], fromF(f2) * d50White[2]};
}

bool inSrgbGamut(const Coordinates& srgb)
{
    return std::all_of(srgb.begin(), srgb.end(), [](double c) { return c >= 0.0 && c <= 1.0; });
}

bool allFinite(const Coordinates& c)
{
    return std::all_of(c.begin(), c.end(), [](double x) { return std::isfinite(x); });
}

Coordinates clipped(Coordinates srgb)
{
    for (double& c : srgb)
        c = std::clamp(c, 0.0, 1.0);
    return srgb;
}

// Nothing for a channel that a conversion has turned into NaN; infinities clamp like any other value.
std::optional<Components> componentsOf(const Coordinates& srgb)
{
    if (std::any_of(srgb.begin(), srgb.end(), [](double c) { return std::isnan(c); }))
        return std::nullopt;
    return Components{roundedComponent(srgb[0] * 255.0), roundedComponent(srgb[1] * 255.0),
                      roundedComponent(srgb[2] * 255.0)};
}

Coordinates srgbFromOklch(const Coordinates& oklch)
{
    return srgbFromXyzD65(xyzD65FromOklab(rectangularFromPolar(oklch)));
}

// deltaEOK between a colour in sRGB and one in Oklch.
double deltaEok(const Coordinates& srgb, const Coordinates& oklch)
{
    const Coordinates first = oklabFromXyzD65(xyzD65FromSpace(CssSpace::Srgb, srgb));
    const Coordinates second = rectangularFromPolar(oklch);
    const double dl = first[0] - second[0];
    const double da = first[1] - second[1];
    const double db = first[2] - second[2];
    return std::sqrt(dl * dl + da * da + db * db);
}

} // namespace

int roundedComponent(double value)
{
    return static_cast<int>(std::floor(std::clamp(value, 0.0, 255.0) + 0.5));
}

Coordinates xyzD65FromSpace(CssSpace space, Coordinates coordinates)
{
    switch (space) {
    case CssSpace::Srgb:
        return multiply(linearSrgbToXyz, eachChannel(coordinates, linearFromEncoded));
    case CssSpace::SrgbLinear:
        return multiply(linearSrgbToXyz, coordinates);
    case CssSpace::DisplayP3:
        return multiply(linearP3ToXyz, eachChannel(coordinates, linearFromEncoded));
    case CssSpace::DisplayP3Linear:
        return multiply(linearP3ToXyz, coordinates);
    case CssSpace::A98Rgb:
        return multiply(linearA98ToXyz, eachChannel(coordinates, a98Decoded));
    case CssSpace::ProPhotoRgb:
        return multiply(d50ToD65, multiply(linearProPhotoToXyzD50, eachChannel(coordinates, proPhotoDecoded)));
    case CssSpace::Rec2020:
        return multiply(linearRec2020ToXyz, eachChannel(coordinates, rec2020Decoded));
    case CssSpace::XyzD50:
        return multiply(d50ToD65, coordinates);
    case CssSpace::XyzD65:
        return coordinates;
    case CssSpace::Lab:
        return multiply(d50ToD65, xyzD50FromLab(coordinates));
    case CssSpace::Oklab:
        break;
    }
    return xyzD65FromOklab(coordinates);
}

Coordinates srgbFromXyzD65(Coordinates xyz)
{
    return eachChannel(multiply(xyzToLinearSrgb, xyz), encodedFromLinear);
}

Coordinates oklabFromXyzD65(Coordinates xyz)
{
    Coordinates lms = multiply(xyzToLms, xyz);
    for (double& c : lms)
        c = std::cbrt(c);
    return multiply(lmsToOklab, lms);
}

Coordinates xyzD65FromOklab(Coordinates oklab)
{
    Coordinates lms = multiply(oklabToLms, oklab);
    for (double& c : lms)
        c = std::pow(c, 3.0);
    return multiply(lmsToXyz, lms);
}

Coordinates polarFromRectangular(Coordinates rectangular)
{
    const double a = rectangular[1];
    const double b = rectangular[2];
    // hypot, as the squares of a huge a and b would overflow.
    const double chroma = std::hypot(a, b);
    // atan2 of two zeros is 0 or 180 by their signs; a colour without chroma has no hue to give.
    double hue = chroma == 0.0 ? 0.0 : std::atan2(b, a) * 180.0 / std::numbers::pi;
    if (hue < 0.0)
        hue += 360.0;
    // A tiny negative angle comes back as 360 itself.
    if (hue >= 360.0)
        hue -= 360.0;
    return {rectangular[0], chroma, hue};
}

Coordinates rectangularFromPolar(Coordinates polar)
{
    const double radians = polar[2] * std::numbers::pi / 180.0;
    return {polar[0], polar[1] * std::cos(radians), polar[1] * std::sin(radians)};
}

std::optional<Components> gamutMappedComponents(CssSpace space, Coordinates coordinates)
{
    const Coordinates xyz = xyzD65FromSpace(space, coordinates);
    // sRGB needs no conversion, so its own values come through exactly (0.5 is 127.5 and so 128).
    const Coordinates srgb = space == CssSpace::Srgb ? coordinates : srgbFromXyzD65(xyz);
    if (inSrgbGamut(srgb))
        return componentsOf(srgb);

    // Oklab is taken as given: the way round through XYZ would lose a huge chroma's lightness.
    const Coordinates origin = polarFromRectangular(space == CssSpace::Oklab ? coordinates : oklabFromXyzD65(xyz));
    // An infinite chroma would keep the search below from ever closing in.
    if (!allFinite(origin))
        return std::nullopt;
    if (origin[0] >= 1.0)
        return componentsOf(srgbFromXyzD65(xyzD65FromOklab({1.0, 0.0, 0.0})));
    if (origin[0] <= 0.0)
        return componentsOf(srgbFromXyzD65(xyzD65FromOklab({0.0, 0.0, 0.0})));

    Coordinates current = origin;
    const Coordinates originSrgb = srgbFromOklch(current);
    if (inSrgbGamut(originSrgb))
        return componentsOf(originSrgb);
    Coordinates clip = clipped(originSrgb);
    if (deltaEok(clip, current) < jnd)
        return componentsOf(clip);

    // Chroma is halved towards the gamut boundary; once a step lies outside, the search goes on from clipped
    // colours that stay within one JND of the colour they clip.
    double low = 0.0;
    double high = origin[1];
    bool lowInGamut = true;
    while (high - low > searchEpsilon) {
        const double chroma = (low + high) / 2.0;
        current[1] = chroma;
        const Coordinates step = srgbFromOklch(current);
        if (lowInGamut && inSrgbGamut(step)) {
            low = chroma;
            continue;
        }
        clip = clipped(step);
        const double e = deltaEok(clip, current);
        if (e < jnd) {
            if (jnd - e < searchEpsilon)
                return componentsOf(clip);
            lowInGamut = false;
            low = chroma;
        } else {
            high = chroma;
        }
    }
    return componentsOf(clip);
}

Coordinates oklchFromComponents(Components color)
{
    const Coordinates srgb{color.red / 255.0, color.green / 255.0, color.blue / 255.0};
    Coordinates oklch = polarFromRectangular(oklabFromXyzD65(xyzD65FromSpace(CssSpace::Srgb, srgb)));
    // A grey's a and b are rounding noise around 0, and so is the angle they make.
    if (color.red == color.green && color.green == color.blue)
        oklch[2] = 0.0;
    return oklch;
}

} // namespace colour

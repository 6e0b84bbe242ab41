#include "CssColor.h"

#include "colour/CssSpaces.h"
#include "colour/CssTokens.h"
#include "colour/NamedColors.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <span>
#include <string>
#include <utility>

namespace colour {

namespace {

// The text with A-Z lowered, as ASCII; nothing when it holds any other character, which no colour has.
std::optional<std::string> asciiLower(QStringView text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || u == 0)
            return std::nullopt;
        out += static_cast<char>(u >= u'A' && u <= u'Z' ? u - u'A' + u'a' : u);
    }
    return out;
}

// The three values of a function and its alpha, if any.
using Values = QVarLengthArray<CssToken, 4>;

bool isValue(const CssToken& token)
{
    return token.kind != CssToken::Comma && token.kind != CssToken::Slash;
}

// The keyword for a missing component, which counts as 0.
bool isNone(const CssToken& token)
{
    return token.kind == CssToken::Ident && token.name == "none";
}

// The three values and the alpha of either syntax: "a, b, c[, alpha]" (legacy) or "a b c[ / alpha]". Alpha is a
// number or a percentage, or none in the space syntax.
std::optional<Values> functionValues(std::span<const CssToken> tokens, bool& legacy)
{
    legacy = std::any_of(tokens.begin(), tokens.end(), [](const CssToken& t) { return t.kind == CssToken::Comma; });
    if (tokens.size() != (legacy ? 5u : 3u) && tokens.size() != (legacy ? 7u : 5u))
        return std::nullopt;
    Values values;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const bool separatorHere = legacy ? i % 2 == 1 : i == 3;
        if (separatorHere) {
            if (tokens[i].kind != (legacy ? CssToken::Comma : CssToken::Slash))
                return std::nullopt;
        } else if (isValue(tokens[i])) {
            values.append(tokens[i]);
        } else {
            return std::nullopt;
        }
    }
    if (values.size() == 4 && values[3].kind != CssToken::Number && values[3].kind != CssToken::Percentage &&
        (legacy || !isNone(values[3])))
        return std::nullopt;
    return values;
}

// A channel of the space syntax: a number as it is, a percentage of which 100% is `hundredPercent`, or none.
std::optional<double> channel(const CssToken& token, double hundredPercent)
{
    if (token.kind == CssToken::Number)
        return token.value;
    // 100% of 100 is the percentage itself. Otherwise multiplied first, then / 100: 50 * 255 / 100 is 127.5
    // exactly where 50 * 2.55 falls just short of it.
    if (token.kind == CssToken::Percentage)
        return hundredPercent == 100.0 ? token.value : token.value * hundredPercent / 100.0;
    if (isNone(token))
        return 0.0;
    return std::nullopt;
}

std::optional<Components> rgbFunction(const Values& values, bool legacy)
{
    Coordinates rgb{};
    for (int i = 0; i < 3; ++i) {
        // The comma syntax takes three numbers or three percentages, not a mix, and no none.
        const CssToken& value = values[i];
        if (legacy &&
            ((value.kind != CssToken::Number && value.kind != CssToken::Percentage) || value.kind != values[0].kind))
            return std::nullopt;
        const std::optional<double> c = channel(value, 255.0);
        if (!c)
            return std::nullopt;
        rgb[static_cast<std::size_t>(i)] = *c;
    }
    return Components{roundedComponent(rgb[0]), roundedComponent(rgb[1]), roundedComponent(rgb[2])};
}

// The hue in degrees, 0 to below 360, of a number or an angle; nothing for another value.
std::optional<double> hueDegrees(const CssToken& hue)
{
    if (hue.kind != CssToken::Number && hue.kind != CssToken::Angle)
        return std::nullopt;
    const double degrees = std::fmod(hue.value, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// A hue of the space syntax, where none is 0.
std::optional<double> hueOrNone(const CssToken& hue)
{
    return isNone(hue) ? 0.0 : hueDegrees(hue);
}

// The channels of sRGB, 0 to 255, for n 0 (red), 8 (green) and 4 (blue) of a hue in degrees 0 to below 360 and a
// saturation and lightness in percent 0 to 100. This is CSS Color 4's formula scaled so that every product comes
// before the one division: a channel that is a half exactly (the green of hsl(0 80% 50%) is 25.5) comes out as
// that half, where dividing first (hue / 30, 80% as 0.8) leaves it a hair short and it rounds down.
double hslChannel(double hue, double saturation, double lightness, int n)
{
    // CSS's k and its step of -1 to 1, both times 30.
    const double k = std::fmod(30.0 * n + hue, 360.0);
    const double step = std::max(-30.0, std::min({k - 90.0, 270.0 - k, 30.0}));
    const double chroma = saturation * std::min(lightness, 100.0 - lightness);
    return 255.0 * (3000.0 * lightness - chroma * step) / 300000.0;
}

constexpr std::array<int, 3> hslChannels{0, 8, 4};

std::optional<Components> hslFunction(const Values& values, bool legacy)
{
    const std::optional<double> hue = legacy ? hueDegrees(values[0]) : hueOrNone(values[0]);
    if (!hue)
        return std::nullopt;
    double percents[2];
    for (int i = 1; i < 3; ++i) {
        // Saturation and lightness are percentages; the space syntax also takes plain numbers of percent, and none.
        const std::optional<double> percent =
            legacy && values[i].kind != CssToken::Percentage ? std::nullopt : channel(values[i], 100.0);
        if (!percent)
            return std::nullopt;
        percents[i - 1] = std::clamp(*percent, 0.0, 100.0);
    }
    const auto at = [&](std::size_t i) {
        return roundedComponent(hslChannel(*hue, percents[0], percents[1], hslChannels[i]));
    };
    return Components{at(0), at(1), at(2)};
}

// hwb(): whiteness and blackness as percentages or plain numbers of percent. A sum of 100% or more is the grey
// of their ratio; negative ones are taken as they come, and what falls outside sRGB is gamut mapped. As in
// hsl(), each channel is one division of exact products.
std::optional<Components> hwbFunction(const Values& values)
{
    const std::optional<double> hue = hueOrNone(values[0]);
    const std::optional<double> white = channel(values[1], 100.0);
    const std::optional<double> black = channel(values[2], 100.0);
    if (!hue || !white || !black)
        return std::nullopt;
    Coordinates rgb{};
    for (std::size_t i = 0; i < 3; ++i) {
        rgb[i] =
            *white + *black >= 100.0
                ? 255.0 * *white / (*white + *black)
                : (hslChannel(*hue, 100.0, 50.0, hslChannels[i]) * (100.0 - *white - *black) + 255.0 * *white) / 100.0;
    }
    if (std::all_of(rgb.begin(), rgb.end(), [](double c) { return c >= 0.0 && c <= 255.0; }))
        return Components{roundedComponent(rgb[0]), roundedComponent(rgb[1]), roundedComponent(rgb[2])};
    return gamutMappedComponents(CssSpace::Srgb, {rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0});
}

// The reference ranges of lab(), lch(), oklab() and oklch(): what 100% of L and of the second value stand for.
struct LabForm
{
    CssSpace space;
    double lightness;
    double second;
    bool polar;
};

// L is clamped to 0 to its 100%, and a chroma below 0 to 0; a polar form takes its hue as an angle or none.
std::optional<Components> labFunction(const Values& values, const LabForm& form)
{
    const std::optional<double> lightness = channel(values[0], form.lightness);
    const std::optional<double> second = channel(values[1], form.second);
    const std::optional<double> third = form.polar ? hueOrNone(values[2]) : channel(values[2], form.second);
    if (!lightness || !second || !third)
        return std::nullopt;
    Coordinates lab{std::clamp(*lightness, 0.0, form.lightness), *second, *third};
    if (form.polar)
        lab = rectangularFromPolar({lab[0], std::max(lab[1], 0.0), lab[2]});
    return gamutMappedComponents(form.space, lab);
}

std::optional<CssSpace> predefinedSpace(std::string_view name)
{
    static constexpr std::pair<std::string_view, CssSpace> spaces[] = {
        {"srgb", CssSpace::Srgb},
        {"srgb-linear", CssSpace::SrgbLinear},
        {"display-p3", CssSpace::DisplayP3},
        {"display-p3-linear", CssSpace::DisplayP3Linear},
        {"a98-rgb", CssSpace::A98Rgb},
        {"prophoto-rgb", CssSpace::ProPhotoRgb},
        {"rec2020", CssSpace::Rec2020},
        {"xyz", CssSpace::XyzD65},
        {"xyz-d50", CssSpace::XyzD50},
        {"xyz-d65", CssSpace::XyzD65},
    };
    const auto* found =
        std::find_if(std::begin(spaces), std::end(spaces), [name](const auto& space) { return space.first == name; });
    if (found == std::end(spaces))
        return std::nullopt;
    return found->second;
}

// color(): a predefined space, then three numbers or percentages (100% is 1) or none, in the space syntax.
std::optional<Components> colorFunction(const CssTokens& tokens)
{
    if (tokens.isEmpty() || tokens[0].kind != CssToken::Ident)
        return std::nullopt;
    const std::optional<CssSpace> space = predefinedSpace(tokens[0].name);
    bool legacy = false;
    const std::optional<Values> values =
        space ? functionValues(std::span<const CssToken>(tokens.begin() + 1, tokens.end()), legacy) : std::nullopt;
    if (!values || legacy)
        return std::nullopt;
    Coordinates coordinates{};
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> c = channel((*values)[i], 1.0);
        if (!c)
            return std::nullopt;
        coordinates[static_cast<std::size_t>(i)] = *c;
    }
    return gamutMappedComponents(*space, coordinates);
}

std::optional<Components> hexColor(std::string_view digits)
{
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    int value[8];
    for (std::size_t i = 0; i < digits.size(); ++i) {
        value[i] = hexDigitValue(QChar(static_cast<char16_t>(digits[i])));
        if (value[i] < 0)
            return std::nullopt;
    }
    if (digits.size() <= 4)
        return Components{value[0] * 17, value[1] * 17, value[2] * 17};
    return Components{value[0] * 16 + value[1], value[2] * 16 + value[3], value[4] * 16 + value[5]};
}

} // namespace

std::optional<Components> parseCssColor(QStringView text)
{
    const std::optional<std::string> lowered = asciiLower(text.trimmed());
    if (!lowered)
        return std::nullopt;
    const std::string_view css = *lowered;
    if (css.starts_with('#'))
        return hexColor(css.substr(1));
    const std::size_t open = css.find('(');
    if (open == std::string_view::npos)
        return namedColor(css);
    const std::string_view name = css.substr(0, open);
    const std::optional<CssTokens> tokens = cssFunctionTokens(css.substr(open + 1));
    if (!tokens)
        return std::nullopt;
    if (name == "color")
        return colorFunction(*tokens);
    bool legacy = false;
    const std::optional<Values> values = functionValues(*tokens, legacy);
    if (!values)
        return std::nullopt;
    if (name == "rgb" || name == "rgba")
        return rgbFunction(*values, legacy);
    if (name == "hsl" || name == "hsla")
        return hslFunction(*values, legacy);
    // The functions CSS Color 4 added have the space syntax alone.
    if (legacy)
        return std::nullopt;
    if (name == "hwb")
        return hwbFunction(*values);
    if (name == "lab")
        return labFunction(*values, {CssSpace::Lab, 100.0, 125.0, false});
    if (name == "lch")
        return labFunction(*values, {CssSpace::Lab, 100.0, 150.0, true});
    if (name == "oklab")
        return labFunction(*values, {CssSpace::Oklab, 1.0, 0.4, false});
    if (name == "oklch")
        return labFunction(*values, {CssSpace::Oklab, 1.0, 0.4, true});
    return std::nullopt;
}

QString cssHexText(ColorValue value)
{
    return u'#' + paddedHexText(value);
}

} // namespace colour

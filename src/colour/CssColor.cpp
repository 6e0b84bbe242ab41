#include "CssColor.h"

#include "colour/CssSpaces.h"
#include "colour/NamedColors.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <span>
#include <string>
#include <utility>

namespace colour {

namespace {

// One value between the parentheses: a number, a percentage, a number with a unit, or a name ("none", a colour
// space). The unit and the name point into the text being read.
struct Token
{
    enum Kind { Number, Percentage, Dimension, Ident, Comma, Slash } kind;
    double value = 0;
    std::string_view unit;
};

bool isCssBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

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

// A CSS number at the start of the text: [sign] (digits [. digits] | . digits) [e [sign] digits]. Sets the length
// read; gives nothing when no number starts there. A number too large for a double is the largest one, so that
// every later step stays finite.
std::optional<double> readNumber(std::string_view text, std::size_t& length)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    const bool wholeDigits = i > start;
    if (i + 1 < text.size() && text[i] == '.' && isDigit(text[i + 1])) {
        i += 2;
        while (i < text.size() && isDigit(text[i]))
            ++i;
    } else if (!wholeDigits) {
        return std::nullopt;
    }
    if (i < text.size() && text[i] == 'e') {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    double value = 0;
    const char* const end = text.data() + i;
    if (std::from_chars(text.data() + start, end, value).ec != std::errc()) {
        // Out of a double's range. Qt tells which way: overflow gives an infinity, underflow zero with ok false;
        // they are read as the largest double and zero.
        bool ok = false;
        value = QLatin1StringView(text.data() + start, end).toString().toDouble(&ok);
        if (std::isinf(value))
            value = std::numeric_limits<double>::max();
        else if (!ok)
            value = 0;
    }
    length = i;
    return negative ? -value : value;
}

// The tokens of a function, kept on the stack: no colour has more than seven, and reading stops at the eighth.
constexpr qsizetype maxTokens = 7;
using Tokens = QVarLengthArray<Token, maxTokens + 1>;
// The three values of a function and its alpha, if any.
using Values = QVarLengthArray<Token, 4>;

// The values between the parentheses, split at white space, commas and slashes; nothing for more than a colour has.
std::optional<Tokens> tokenize(std::string_view text)
{
    Tokens tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        if (tokens.size() > maxTokens)
            return std::nullopt;
        const char c = text[i];
        if (isCssBlank(c)) {
            ++i;
        } else if (c == ',' || c == '/') {
            tokens.append({c == ',' ? Token::Comma : Token::Slash, 0, {}});
            ++i;
        } else if (isLetter(c)) {
            const std::size_t start = i;
            while (i < text.size() && (isLetter(text[i]) || isDigit(text[i]) || text[i] == '-'))
                ++i;
            tokens.append({Token::Ident, 0, text.substr(start, i - start)});
        } else {
            std::size_t length = 0;
            const std::optional<double> number = readNumber(text.substr(i), length);
            if (!number)
                return std::nullopt;
            i += length;
            Token token{Token::Number, *number, {}};
            if (i < text.size() && text[i] == '%') {
                token.kind = Token::Percentage;
                ++i;
            } else if (i < text.size() && isLetter(text[i])) {
                const std::size_t unitStart = i;
                while (i < text.size() && isLetter(text[i]))
                    ++i;
                token.kind = Token::Dimension;
                token.unit = text.substr(unitStart, i - unitStart);
            }
            tokens.append(token);
        }
    }
    return tokens;
}

bool isValue(const Token& token)
{
    return token.kind != Token::Comma && token.kind != Token::Slash;
}

// The keyword for a missing component, which counts as 0.
bool isNone(const Token& token)
{
    return token.kind == Token::Ident && token.unit == "none";
}

// The three values and the alpha of either syntax: "a, b, c[, alpha]" (legacy) or "a b c[ / alpha]". Alpha is a
// number or a percentage, or none in the space syntax.
std::optional<Values> functionValues(std::span<const Token> tokens, bool& legacy)
{
    legacy = std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == Token::Comma; });
    if (tokens.size() != (legacy ? 5u : 3u) && tokens.size() != (legacy ? 7u : 5u))
        return std::nullopt;
    Values values;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const bool separatorHere = legacy ? i % 2 == 1 : i == 3;
        if (separatorHere) {
            if (tokens[i].kind != (legacy ? Token::Comma : Token::Slash))
                return std::nullopt;
        } else if (isValue(tokens[i])) {
            values.append(tokens[i]);
        } else {
            return std::nullopt;
        }
    }
    if (values.size() == 4 && values[3].kind != Token::Number && values[3].kind != Token::Percentage &&
        (legacy || !isNone(values[3])))
        return std::nullopt;
    return values;
}

// A channel of the space syntax: a number as it is, a percentage of which 100% is `hundredPercent`, or none.
std::optional<double> channel(const Token& token, double hundredPercent)
{
    if (token.kind == Token::Number)
        return token.value;
    // 100% of 100 is the percentage itself. Otherwise multiplied first, then / 100: 50 * 255 / 100 is 127.5
    // exactly where 50 * 2.55 falls just short of it.
    if (token.kind == Token::Percentage)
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
        const Token& value = values[i];
        if (legacy &&
            ((value.kind != Token::Number && value.kind != Token::Percentage) || value.kind != values[0].kind))
            return std::nullopt;
        const std::optional<double> c = channel(value, 255.0);
        if (!c)
            return std::nullopt;
        rgb[static_cast<std::size_t>(i)] = *c;
    }
    return Components{roundedComponent(rgb[0]), roundedComponent(rgb[1]), roundedComponent(rgb[2])};
}

// The hue in degrees, 0 to below 360, from a number or an angle; nothing for another unit.
std::optional<double> hueDegrees(const Token& hue)
{
    // The remainder is taken in the angle's own unit, so a huge angle cannot grow past a double when converted.
    const auto turn = [&hue](double unitsPerTurn) { return std::fmod(hue.value, unitsPerTurn) * 360.0 / unitsPerTurn; };
    double degrees = 0;
    if (hue.kind == Token::Number || (hue.kind == Token::Dimension && hue.unit == "deg"))
        degrees = turn(360.0);
    else if (hue.kind == Token::Dimension && hue.unit == "grad")
        degrees = turn(400.0);
    else if (hue.kind == Token::Dimension && hue.unit == "rad")
        degrees = turn(2 * std::numbers::pi);
    else if (hue.kind == Token::Dimension && hue.unit == "turn")
        degrees = turn(1.0);
    else
        return std::nullopt;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// A hue of the space syntax, where none is 0.
std::optional<double> hueOrNone(const Token& hue)
{
    return isNone(hue) ? 0.0 : hueDegrees(hue);
}

// sRGB, 0 to 1 a channel, of a hue in degrees 0 to below 360 and a saturation and lightness of 0 to 1.
Coordinates srgbFromHsl(double hue, double saturation, double lightness)
{
    const double chroma = saturation * std::min(lightness, 1 - lightness);
    const auto channelAt = [&](double n) {
        const double k = std::fmod(n + hue / 30.0, 12.0);
        return lightness - chroma * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {channelAt(0), channelAt(8), channelAt(4)};
}

std::optional<Components> hslFunction(const Values& values, bool legacy)
{
    const std::optional<double> hue = legacy ? hueDegrees(values[0]) : hueOrNone(values[0]);
    if (!hue)
        return std::nullopt;
    double fractions[2];
    for (int i = 1; i < 3; ++i) {
        // Saturation and lightness are percentages; the space syntax also takes plain numbers of percent, and none.
        const std::optional<double> percent =
            legacy && values[i].kind != Token::Percentage ? std::nullopt : channel(values[i], 100.0);
        if (!percent)
            return std::nullopt;
        fractions[i - 1] = std::clamp(*percent / 100.0, 0.0, 1.0);
    }
    const Coordinates rgb = srgbFromHsl(*hue, fractions[0], fractions[1]);
    return Components{roundedComponent(255.0 * rgb[0]), roundedComponent(255.0 * rgb[1]),
                      roundedComponent(255.0 * rgb[2])};
}

// hwb(): whiteness and blackness as percentages or plain numbers of percent. A sum of 100% or more is the grey
// of their ratio; negative ones are taken as they come, and what falls outside sRGB is gamut mapped.
std::optional<Components> hwbFunction(const Values& values)
{
    const std::optional<double> hue = hueOrNone(values[0]);
    const std::optional<double> whitePercent = channel(values[1], 100.0);
    const std::optional<double> blackPercent = channel(values[2], 100.0);
    if (!hue || !whitePercent || !blackPercent)
        return std::nullopt;
    const double white = *whitePercent / 100.0;
    const double black = *blackPercent / 100.0;
    Coordinates rgb{};
    if (white + black >= 1.0) {
        rgb.fill(white / (white + black));
    } else {
        rgb = srgbFromHsl(*hue, 1.0, 0.5);
        for (double& c : rgb)
            c = c * (1.0 - white - black) + white;
    }
    return gamutMappedComponents(CssSpace::Srgb, rgb);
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
std::optional<Components> colorFunction(const Tokens& tokens)
{
    if (tokens.isEmpty() || tokens[0].kind != Token::Ident)
        return std::nullopt;
    const std::optional<CssSpace> space = predefinedSpace(tokens[0].unit);
    bool legacy = false;
    const std::optional<Values> values =
        space ? functionValues(std::span<const Token>(tokens.begin() + 1, tokens.end()), legacy) : std::nullopt;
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
    if (!css.ends_with(')'))
        return std::nullopt;
    const std::string_view name = css.substr(0, open);
    const std::optional<Tokens> tokens = tokenize(css.substr(open + 1, css.size() - open - 2));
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

#include "CssColor.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <string>

namespace colour {

namespace {

struct NamedColor
{
    const char* name;
    std::uint32_t rgb; // 0xRRGGBB
};

// The named colour keywords of CSS Color 4, in alphabetical order.
constexpr NamedColor namedColors[] = {
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
};

// One value between the parentheses: a number, a percentage or a number with a unit.
struct Token
{
    enum Kind { Number, Percentage, Dimension, Comma, Slash } kind;
    double value = 0;
    std::string unit;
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
    // Overflow gives an infinity, underflow zero with ok false: the largest double and zero.
    bool ok = false;
    double value = QLatin1StringView(text.data() + start, static_cast<qsizetype>(i - start)).toString().toDouble(&ok);
    if (std::isinf(value))
        value = std::numeric_limits<double>::max();
    else if (!ok)
        value = 0;
    length = i;
    return negative ? -value : value;
}

// The values between the parentheses, split at white space, commas and slashes.
std::optional<QList<Token>> tokenize(std::string_view text)
{
    QList<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (isCssBlank(c)) {
            ++i;
        } else if (c == ',' || c == '/') {
            tokens.append({c == ',' ? Token::Comma : Token::Slash, 0, {}});
            ++i;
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
                token.kind = Token::Dimension;
                while (i < text.size() && isLetter(text[i]))
                    token.unit += text[i++];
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

// The three values and the alpha of either syntax: "a, b, c[, alpha]" (legacy) or "a b c[ / alpha]".
std::optional<QList<Token>> functionValues(const QList<Token>& tokens, bool& legacy)
{
    legacy = std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == Token::Comma; });
    if (tokens.size() != (legacy ? 5 : 3) && tokens.size() != (legacy ? 7 : 5))
        return std::nullopt;
    QList<Token> values;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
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
    if (values.size() == 4 && values[3].kind != Token::Number && values[3].kind != Token::Percentage)
        return std::nullopt;
    return values;
}

// A component from a value of 0-255 (or beyond): clamped, then rounded halves up.
int component(double value)
{
    return static_cast<int>(std::floor(std::clamp(value, 0.0, 255.0) + 0.5));
}

std::optional<Components> rgbFunction(const QList<Token>& values, bool legacy)
{
    for (int i = 0; i < 3; ++i) {
        if (values[i].kind != Token::Number && values[i].kind != Token::Percentage)
            return std::nullopt;
        // The comma syntax takes three numbers or three percentages, not a mix.
        if (legacy && values[i].kind != values[0].kind)
            return std::nullopt;
    }
    const auto channel = [&values](int i) {
        // 255 first, then / 100: 50 * 2.55 falls just short of 127.5 in binary.
        return component(values[i].kind == Token::Percentage ? values[i].value * 255.0 / 100.0 : values[i].value);
    };
    return Components{channel(0), channel(1), channel(2)};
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

std::optional<Components> hslFunction(const QList<Token>& values, bool legacy)
{
    const std::optional<double> hue = hueDegrees(values[0]);
    if (!hue)
        return std::nullopt;
    double fractions[2];
    for (int i = 1; i < 3; ++i) {
        // Saturation and lightness are percentages; the space syntax also takes plain numbers of percent.
        const bool percentage = values[i].kind == Token::Percentage;
        if (!percentage && (legacy || values[i].kind != Token::Number))
            return std::nullopt;
        fractions[i - 1] = std::clamp(values[i].value / 100.0, 0.0, 1.0);
    }
    const double saturation = fractions[0];
    const double lightness = fractions[1];
    const double chroma = saturation * std::min(lightness, 1 - lightness);
    const auto channel = [&](double n) {
        const double k = std::fmod(n + *hue / 30.0, 12.0);
        return component(255.0 * (lightness - chroma * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}))));
    };
    return Components{channel(0), channel(8), channel(4)};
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

std::optional<Components> namedColor(std::string_view name)
{
    const auto found =
        std::lower_bound(std::begin(namedColors), std::end(namedColors), name,
                         [](const NamedColor& entry, std::string_view n) { return std::string_view(entry.name) < n; });
    if (found == std::end(namedColors) || std::string_view(found->name) != name)
        return std::nullopt;
    return Components{int(found->rgb >> 16), int((found->rgb >> 8) & 0xFF), int(found->rgb & 0xFF)};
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
    const std::optional<QList<Token>> tokens = tokenize(css.substr(open + 1, css.size() - open - 2));
    bool legacy = false;
    const std::optional<QList<Token>> values = tokens ? functionValues(*tokens, legacy) : std::nullopt;
    if (!values)
        return std::nullopt;
    if (name == "rgb" || name == "rgba")
        return rgbFunction(*values, legacy);
    if (name == "hsl" || name == "hsla")
        return hslFunction(*values, legacy);
    return std::nullopt;
}

QString cssHexText(ColorValue value)
{
    return u'#' + paddedHexText(value);
}

} // namespace colour

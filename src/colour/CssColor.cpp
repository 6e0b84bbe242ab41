#include "CssColor.h"

#include "colour/NamedColors.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <string>

namespace colour {

namespace {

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

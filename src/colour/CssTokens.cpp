#include "CssTokens.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace colour {

namespace {

// The largest magnitude a number keeps: a 32-bit float's, as browsers store CSS numbers.
constexpr double largestNumber = std::numeric_limits<float>::max();
// How deep calc() and the parentheses in it may nest, as in Chromium; deeper ones are refused.
constexpr int deepestCalc = 100;

bool isCssBlank(char c)
{
    return isCssWhiteSpace(static_cast<unsigned char>(c));
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

// A CSS number at the start of the text: [sign] (digits [. digits] | . digits) [e [sign] digits]. Sets the length
// read; gives nothing when no number starts there. A number past a float's range is the largest one.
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
        // Out of a double's range. Qt tells which way: overflow gives an infinity, underflow zero with ok false.
        bool ok = false;
        value = QLatin1StringView(text.data() + start, end).toString().toDouble(&ok);
        if (!ok && !std::isinf(value))
            value = 0;
    }
    length = i;
    value = std::min(value, largestNumber);
    return negative ? -value : value;
}

// Degrees in one of an angle's units; nothing for any other unit.
std::optional<double> degreesPerUnit(std::string_view unit)
{
    if (unit == "deg")
        return 1.0;
    if (unit == "grad")
        return 0.9;
    if (unit == "rad")
        return 180.0 / std::numbers::pi;
    if (unit == "turn")
        return 360.0;
    return std::nullopt;
}

// A number with the powers of its units: 50% is 50 with percent 1, 2deg * 3deg is 6 with angle 2. Angles are in
// degrees.
struct Quantity
{
    double value = 0;
    int percent = 0;
    int angle = 0;
};

bool sameUnits(const Quantity& a, const Quantity& b)
{
    return a.percent == b.percent && a.angle == b.angle;
}

// The token a number, a percentage or an angle makes; nothing for any other units. Infinity is the largest float,
// as browsers keep it, and NaN is 0. A number and a percentage stay in a float's range; an angle is kept as large
// as it comes, since only its place in the turn counts.
std::optional<CssToken> tokenOf(Quantity q)
{
    if (std::isnan(q.value))
        q.value = 0;
    if (q.percent == 0 && q.angle == 1)
        return CssToken{CssToken::Angle, std::isinf(q.value) ? std::copysign(largestNumber, q.value) : q.value, {}};
    const double held = std::clamp(q.value, -largestNumber, largestNumber);
    if (q.percent == 0 && q.angle == 0)
        return CssToken{CssToken::Number, held, {}};
    if (q.percent == 1 && q.angle == 0)
        return CssToken{CssToken::Percentage, held, {}};
    return std::nullopt;
}

// Reads the values of a colour function, left to right, calc() included.
class FunctionReader
{
public:
    explicit FunctionReader(std::string_view text) : m_text(text) {}

    std::optional<CssTokens> tokens();

private:
    char peek(std::size_t ahead = 0) const { return m_at + ahead < m_text.size() ? m_text[m_at + ahead] : '\0'; }
    bool atEnd() const { return m_at >= m_text.size(); }
    // Skips white space; true when there was some.
    bool skipBlanks();
    // Reads a function's or a parenthesis's ")", or stands at the end of the text, which closes it.
    bool close();
    bool startsName() const;
    std::string_view name();
    std::optional<Quantity> numeric();
    std::optional<Quantity> enclosed(int depth);
    std::optional<Quantity> sum(int depth);
    std::optional<Quantity> product(int depth);
    std::optional<Quantity> term(int depth);

    std::string_view m_text;
    std::size_t m_at = 0;
};

bool FunctionReader::skipBlanks()
{
    const std::size_t start = m_at;
    while (isCssBlank(peek()))
        ++m_at;
    return m_at > start;
}

bool FunctionReader::close()
{
    if (atEnd())
        return true;
    if (peek() != ')')
        return false;
    ++m_at;
    return true;
}

// A name starts with a letter, or with "-" and a letter ("-infinity").
bool FunctionReader::startsName() const
{
    return isLetter(peek()) || (peek() == '-' && isLetter(peek(1)));
}

std::string_view FunctionReader::name()
{
    const std::size_t start = m_at;
    while (isLetter(peek()) || isDigit(peek()) || peek() == '-')
        ++m_at;
    return m_text.substr(start, m_at - start);
}

// A number, a percentage or an angle as written.
std::optional<Quantity> FunctionReader::numeric()
{
    std::size_t length = 0;
    const std::optional<double> number = readNumber(m_text.substr(m_at), length);
    if (!number)
        return std::nullopt;
    m_at += length;
    if (peek() == '%') {
        ++m_at;
        return Quantity{*number, 1, 0};
    }
    if (!startsName())
        return Quantity{*number, 0, 0};
    const std::optional<double> degrees = degreesPerUnit(name());
    if (!degrees)
        return std::nullopt;
    return Quantity{*number * *degrees, 0, 1};
}

// The inside of calc() or of a parenthesis in it, up to its ")".
std::optional<Quantity> FunctionReader::enclosed(int depth)
{
    const std::optional<Quantity> inside = sum(depth);
    return inside && close() ? inside : std::nullopt;
}

// Terms joined by + and -, which CSS takes only with white space on both sides ("1 -2" is two numbers).
std::optional<Quantity> FunctionReader::sum(int depth)
{
    if (depth > deepestCalc)
        return std::nullopt;
    skipBlanks();
    std::optional<Quantity> total = product(depth);
    while (total) {
        const bool blankBefore = skipBlanks();
        const char sign = peek();
        if (!blankBefore || (sign != '+' && sign != '-') || !isCssBlank(peek(1)))
            break;
        ++m_at;
        skipBlanks();
        const std::optional<Quantity> next = product(depth);
        if (!next || !sameUnits(*total, *next))
            return std::nullopt;
        total->value += sign == '+' ? next->value : -next->value;
    }
    return total;
}

std::optional<Quantity> FunctionReader::product(int depth)
{
    std::optional<Quantity> total = term(depth);
    while (total) {
        const std::size_t before = m_at;
        skipBlanks();
        const char operation = peek();
        if (operation != '*' && operation != '/') {
            // The blanks may stand before a + or - of the sum.
            m_at = before;
            break;
        }
        ++m_at;
        skipBlanks();
        const std::optional<Quantity> next = term(depth);
        if (!next)
            return std::nullopt;
        const int power = operation == '*' ? 1 : -1;
        total->value = operation == '*' ? total->value * next->value : total->value / next->value;
        total->percent += power * next->percent;
        total->angle += power * next->angle;
    }
    return total;
}

std::optional<Quantity> FunctionReader::term(int depth)
{
    if (peek() == '(') {
        ++m_at;
        return enclosed(depth + 1);
    }
    if (!startsName())
        return numeric();
    const std::string_view word = name();
    if (peek() == '(') {
        if (word != "calc")
            return std::nullopt;
        ++m_at;
        return enclosed(depth + 1);
    }
    if (word == "e")
        return Quantity{std::numbers::e};
    if (word == "pi")
        return Quantity{std::numbers::pi};
    if (word == "infinity" || word == "-infinity")
        return Quantity{std::copysign(std::numeric_limits<double>::infinity(), word == "infinity" ? 1.0 : -1.0)};
    if (word == "nan")
        return Quantity{std::numeric_limits<double>::quiet_NaN()};
    return std::nullopt;
}

std::optional<CssTokens> FunctionReader::tokens()
{
    CssTokens tokens;
    for (;;) {
        skipBlanks();
        if (close())
            return atEnd() ? std::optional<CssTokens>(tokens) : std::nullopt;
        if (tokens.size() == maxCssTokens)
            return std::nullopt;
        const char c = peek();
        std::optional<CssToken> token;
        if (c == ',' || c == '/') {
            ++m_at;
            token = CssToken{c == ',' ? CssToken::Comma : CssToken::Slash, 0, {}};
        } else if (!startsName()) {
            const std::optional<Quantity> value = numeric();
            token = value ? tokenOf(*value) : std::nullopt;
        } else if (const std::string_view word = name(); peek() != '(') {
            token = CssToken{CssToken::Ident, 0, word};
        } else if (word == "calc") {
            ++m_at;
            const std::optional<Quantity> value = enclosed(1);
            token = value ? tokenOf(*value) : std::nullopt;
        }
        if (!token)
            return std::nullopt;
        tokens.append(*token);
    }
}

} // namespace

std::optional<CssTokens> cssFunctionTokens(std::string_view text)
{
    return FunctionReader(text).tokens();
}

} // namespace colour

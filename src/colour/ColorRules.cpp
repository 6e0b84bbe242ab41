#include "ColorRules.h"

#include <charconv>
#include <cmath>
#include <string>

namespace colour {

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

namespace {

constexpr char16_t upperHexDigits[] = u"0123456789ABCDEF";

// The value in upper-case hexadecimal without leading zeros.
QString upperHex(ColorValue value)
{
    char16_t buffer[8];
    int start = 8;
    do {
        buffer[--start] = upperHexDigits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    return QString(reinterpret_cast<const QChar*>(buffer + start), 8 - start);
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool isDroppedBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// Digits of the given radix from the start of the text, as far as they go.
double readRadixDigits(QStringView digits, int radix)
{
    double number = 0;
    for (QChar c : digits) {
        const int d = hexDigitValue(c);
        if (d < 0 || d >= radix)
            break;
        number = number * radix + d;
    }
    return number;
}

// The longest start of the text that has the form [sign] digits [. digits] [E [sign] digits], as ASCII.
std::string decimalPrefix(QStringView text)
{
    std::string out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            out += '-';
        ++i;
    }
    bool anyDigit = false;
    for (; i < n && isAsciiDigit(text[i]); ++i) {
        out += static_cast<char>(text[i].unicode());
        anyDigit = true;
    }
    if (i < n && text[i] == u'.') {
        std::string fraction;
        qsizetype j = i + 1;
        for (; j < n && isAsciiDigit(text[j]); ++j)
            fraction += static_cast<char>(text[j].unicode());
        if (!fraction.empty() || anyDigit) {
            out += '.';
            out += fraction;
            anyDigit = anyDigit || !fraction.empty();
            i = j;
        }
    }
    if (!anyDigit)
        return {};
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exponent += static_cast<char>(text[j++].unicode());
        const qsizetype firstDigit = j;
        for (; j < n && isAsciiDigit(text[j]); ++j)
            exponent += static_cast<char>(text[j].unicode());
        if (j > firstDigit)
            out += exponent;
    }
    return out;
}

// Roughly the power of ten of a number in the form decimalPrefix() gives: where its first significant digit
// stands. Only its sign is used, to tell an overflow from an underflow.
long long decimalMagnitude(const std::string& number)
{
    const std::size_t e = number.find('e');
    const std::string mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e != std::string::npos) {
        const char* first = number.data() + e + 1;
        if (*first == '+')
            ++first;
        const auto [end, error] = std::from_chars(first, number.data() + number.size(), exponent);
        if (error == std::errc::result_out_of_range)
            exponent = (*first == '-') ? -(1LL << 60) : (1LL << 60);
    }
    const std::size_t point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const std::size_t firstSignificant = whole.find_first_not_of("-0");
    if (firstSignificant != std::string::npos)
        return static_cast<long long>(whole.size() - firstSignificant) + exponent;
    const std::string fraction = point == std::string::npos ? std::string() : mantissa.substr(point + 1);
    return exponent - static_cast<long long>(fraction.find_first_not_of('0'));
}

} // namespace

QString componentPair(int component)
{
    if (component >= 0 && component <= 0xFF) {
        const QChar pair[2] = {QChar(upperHexDigits[component >> 4]), QChar(upperHexDigits[component & 0xF])};
        return QString(pair, 2);
    }
    return QString::number(component, 16).toUpper().rightJustified(2, u'0');
}

QString hexText(Components c)
{
    return componentPair(c.red) + componentPair(c.green) + componentPair(c.blue);
}

QString decimalText(int component)
{
    return QString::number(component);
}

QString sixDigitZeroFill(QStringView text)
{
    if (text.isEmpty() || text.size() >= 6)
        return text.toString();
    return QString(6 - text.size(), u'0') + text.toString();
}

ColorPairs paddedHexPairs(ColorValue value)
{
    const QString digits = sixDigitZeroFill(upperHex(value));
    const QStringView d(digits);
    return ColorPairs{d.right(2).toString(), d.right(4).left(2).toString(), d.left(2).toString()};
}

QString paddedHexText(ColorValue value)
{
    const ColorPairs pairs = paddedHexPairs(value);
    return pairs.red + pairs.green + pairs.blue;
}

Components paddedHexComponents(ColorValue value)
{
    return pairComponents(paddedHexPairs(value));
}

ColorPairs hexTextSplit(QStringView text)
{
    return ColorPairs{text.left(2).toString(), text.right(4).left(2).toString(), text.right(2).toString()};
}

int hexPairParse(QStringView pair)
{
    return static_cast<int>(leadingNumberParse(QString(QStringLiteral("&H") + pair.toString())));
}

Components pairComponents(const ColorPairs& pairs)
{
    return Components{hexPairParse(pairs.red), hexPairParse(pairs.green), hexPairParse(pairs.blue)};
}

double leadingNumberParse(QStringView text)
{
    QString packed;
    packed.reserve(text.size());
    for (QChar c : text) {
        if (!isDroppedBlank(c))
            packed += c;
    }
    if (packed.size() >= 2 && packed[0] == u'&') {
        const char16_t kind = packed[1].toUpper().unicode();
        if (kind == u'H')
            return readRadixDigits(QStringView(packed).mid(2), 16);
        if (kind == u'O')
            return readRadixDigits(QStringView(packed).mid(2), 8);
    }
    const std::string number = decimalPrefix(packed);
    if (number.empty())
        return 0;
    double result = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result);
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the result alone on overflow and underflow; tell the two apart by magnitude.
        const bool negative = number.front() == '-';
        result = decimalMagnitude(number) < 0 ? 0.0 : (negative ? -HUGE_VAL : HUGE_VAL);
    }
    return result;
}

double halfEvenRounding(double number)
{
    // The default floating-point rounding mode rounds exact halves to even.
    return std::nearbyint(number);
}

DecimalEntry decimalEntry(QStringView text)
{
    const double number = leadingNumberParse(text);
    if (number < 0)
        return {QStringLiteral("0"), 0};
    if (number > 255)
        return {QStringLiteral("255"), 255};
    return {QString::number(number, 'g', 15), static_cast<int>(halfEvenRounding(number))};
}

} // namespace colour

#pragma once

#include <QVarLengthArray>

#include <optional>
#include <string_view>

// The values between a CSS colour function's parentheses, read as CSS Values 4 reads them.
namespace colour {

// CSS's white space: a space, a tab, a line feed, a carriage return or a form feed.
constexpr bool isCssWhiteSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// One value of a colour function, or a separator between its values.
struct CssToken
{
    enum Kind { Number, Percentage, Angle, Ident, Comma, Slash } kind;
    // A number as written, a percentage as its number of percent, an angle in degrees.
    double value = 0;
    // An identifier's name ("none", a colour space), pointing into the text read.
    std::string_view name;
};

// No colour function has more values and separators than this.
constexpr qsizetype maxCssTokens = 7;
using CssTokens = QVarLengthArray<CssToken, maxCssTokens>;

// The values of a colour function, from lower-case ASCII text that starts after its "(": numbers, percentages,
// angles in deg, grad, rad or turn, identifiers, commas and slashes, and calc() of numbers, percentages and angles
// with + - * /, parentheses, nested calc() and the constants e, pi, infinity, -infinity and NaN, up to 100 levels
// deep. They end at the function's ")" or at the end of the text, which closes every function left open. A number
// past a 32-bit float's range is the largest one of its sign, as browsers keep it, a calc() that is NaN is 0, and
// too small a number is 0. Gives nothing for anything after the ")", more than maxCssTokens values and separators,
// another unit or function, or a calc() CSS refuses, such as one that adds a number to a percentage.
std::optional<CssTokens> cssFunctionTokens(std::string_view text);

} // namespace colour

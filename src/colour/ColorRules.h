#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// The colour forms and every conversion between them. Pure functions: no widget, file or global state.
namespace colour {

// A 32-bit colour value, red + 256 * green + 65536 * blue (0x00BBGGRR). Every colour the program makes is
// 0 to 0xFFFFFF; the rules below also take larger values without failing.
using ColorValue = std::uint32_t;

// The light grey of the page's background by default, of the list's preview with nothing to show, and behind
// a picture's transparent pixels.
inline constexpr ColorValue lightGrey = 0xC0C0C0;

struct Components
{
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Components&, const Components&) = default;
};

// Three texts of 0 to 2 characters each, one per component.
struct ColorPairs
{
    QString red;
    QString green;
    QString blue;
    friend bool operator==(const ColorPairs&, const ColorPairs&) = default;
};

// Colour composition: components 0-255 to red + 256 * green + 65536 * blue.
constexpr ColorValue composeColor(int red, int green, int blue)
{
    return static_cast<ColorValue>(red) + 256u * static_cast<ColorValue>(green) +
           65536u * static_cast<ColorValue>(blue);
}
constexpr ColorValue composeColor(Components c)
{
    return composeColor(c.red, c.green, c.blue);
}

// The value of one hexadecimal digit in either case, or -1 for any other character.
int hexDigitValue(QChar c);

// One component 0-255 as two upper-case hexadecimal digits ("00" to "FF").
QString componentPair(int component);

// Red, green and blue pairs joined: six upper-case digits RRGGBB.
QString hexText(Components c);

// A component in decimal digits, no sign and no leading zeros.
QString decimalText(int component);

// Left-pads a text of 1 to 5 characters with zeros to six; an empty text or one of six or more stays as it is.
QString sixDigitZeroFill(QStringView text);

// The padded-hex rule: the value in upper-case hex, zero-filled to six digits read BBGGRR. Blue is the first
// two digits, green the two before the last two, red the last two (also for values above 0xFFFFFF).
ColorPairs paddedHexPairs(ColorValue value);

// The padded-hex pairs joined red, green, blue: the six-digit text of a colour value ("0000EE" for 0xEE0000).
QString paddedHexText(ColorValue value);

// The three components of a value, by the padded-hex rule and the hex-pair parse.
Components paddedHexComponents(ColorValue value);

// Cuts a text of 0 to 6 characters into red, green and blue pairs: red the first two characters, green the first
// two of the last four, blue the last two (each the whole text where it is shorter). Nothing is rejected.
ColorPairs hexTextSplit(QStringView text);

// A pair of 0 to 2 characters read as hexadecimal digits from its start; 0 when it starts with no digit.
int hexPairParse(QStringView pair);

// Each pair through the hex-pair parse.
Components pairComponents(const ColorPairs& pairs);

// Reads the number at the start of any text, after dropping blanks, tabs and line feeds: "&H" hex, "&O" octal,
// otherwise an optional sign, digits, an optional "." fraction and an optional exponent. Reading stops at the
// first character that does not fit; a text with no number at its start gives 0. Never fails; a number too
// large for a double gives plus or minus infinity.
double leadingNumberParse(QStringView text);

// The nearest whole number; exact halves go to the even neighbour (2.5 gives 2, 3.5 gives 4).
double halfEvenRounding(double number);

// What Enter in a decimal field makes of its text.
struct DecimalEntry
{
    QString fieldText; // the number read from the text, or "0" or "255" when it lay beyond them
    int component;     // that number brought into 0-255 and rounded half to even
};
// The leading number of the text, brought into 0-255; never fails.
DecimalEntry decimalEntry(QStringView text);

} // namespace colour

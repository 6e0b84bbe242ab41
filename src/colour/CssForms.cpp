#include "CssForms.h"

#include "colour/CssSpaces.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace colour {

namespace {

qint64 powerOfTen(int decimals)
{
    qint64 power = 1;
    for (int i = 0; i < decimals; ++i)
        power *= 10;
    return power;
}

// The value in units of its last decimal, rounded half away from zero (std::round's own rule).
qint64 roundedUnits(double value, int decimals)
{
    return static_cast<qint64>(std::round(value * static_cast<double>(powerOfTen(decimals))));
}

// Appends a count of units of the last decimal as a number, trailing zeros and a trailing "." dropped. The
// digits are laid out in a buffer of Latin-1, as the brute-force test writes every colour's texts.
void appendUnits(QString& out, qint64 units, int decimals)
{
    // A value that rounds to zero has no units left to carry a sign.
    if (units < 0)
        out += u'-';
    char digits[24];
    const int size =
        static_cast<int>(std::to_chars(digits, digits + sizeof digits, units < 0 ? -units : units).ptr - digits);
    // Leading zeros up to one whole digit, so that 5 hundredths is "0.05".
    const int zeros = std::max(0, decimals + 1 - size);
    char text[40];
    std::fill(text, text + zeros, '0');
    std::copy(digits, digits + size, text + zeros);
    const int whole = zeros + size - decimals;
    int last = zeros + size;
    while (last > whole && text[last - 1] == '0')
        --last;
    out += QLatin1StringView(text, whole);
    if (last > whole) {
        out += u'.';
        out += QLatin1StringView(text + whole, last - whole);
    }
}

// A hue in degrees, 0 to below 360: one that rounds up to 360 is 0 again.
void appendHue(QString& out, double degrees, int decimals)
{
    appendUnits(out, roundedUnits(degrees, decimals) % (360 * powerOfTen(decimals)), decimals);
}

} // namespace

QString roundedDecimalText(double value, int decimals)
{
    QString text;
    appendUnits(text, roundedUnits(value, decimals), decimals);
    return text;
}

QString cssRgbText(Components color)
{
    QString text = QStringLiteral("rgb(");
    appendUnits(text, color.red, 0);
    text += u' ';
    appendUnits(text, color.green, 0);
    text += u' ';
    appendUnits(text, color.blue, 0);
    return text + u')';
}

QString cssHslText(Components color)
{
    const int high = std::max({color.red, color.green, color.blue});
    const int low = std::min({color.red, color.green, color.blue});
    const int delta = high - low;
    const int sum = high + low;
    // Each figure is one division of whole numbers, so one that ends in an exact half (a hue of 3.75) is exactly
    // that half when it is rounded.
    int sixths = 0;
    if (high == color.red)
        sixths = color.green - color.blue + (color.green < color.blue ? 6 * delta : 0);
    else if (high == color.green)
        sixths = color.blue - color.red + 2 * delta;
    else
        sixths = color.red - color.green + 4 * delta;
    QString text = QStringLiteral("hsl(");
    appendHue(text, delta == 0 ? 0.0 : 60.0 * sixths / delta, 1);
    text += u' ';
    appendUnits(text, roundedUnits(delta == 0 ? 0.0 : 100.0 * delta / std::min(sum, 510 - sum), 1), 1);
    text += QLatin1StringView("% ");
    appendUnits(text, roundedUnits(100.0 * sum / 510.0, 1), 1);
    return text + QLatin1StringView("%)");
}

QString cssOklchText(Components color)
{
    const Coordinates oklch = oklchFromComponents(color);
    QString text = QStringLiteral("oklch(");
    appendUnits(text, roundedUnits(oklch[0] * 100.0, 2), 2);
    text += QLatin1StringView("% ");
    appendUnits(text, roundedUnits(oklch[1], 5), 5);
    text += u' ';
    appendHue(text, oklch[2], 2);
    return text + u')';
}

QStringList cssFormTexts(Components color)
{
    return {u'#' + hexText(color), cssRgbText(color), cssHslText(color), cssOklchText(color)};
}

} // namespace colour

#include "ListPreview.h"

namespace colorlist {

namespace {

std::optional<int> strictPair(QStringView pair)
{
    if (pair.isEmpty())
        return std::nullopt;
    int number = 0;
    for (QChar c : pair) {
        const int digit = colour::hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        number = number * 16 + digit;
    }
    return number;
}

} // namespace

std::optional<colour::ColorValue> previewColor(QStringView value)
{
    const colour::ColorPairs pairs = colour::hexTextSplit(value.right(6));
    const auto red = strictPair(pairs.red);
    const auto green = strictPair(pairs.green);
    const auto blue = strictPair(pairs.blue);
    if (!red || !green || !blue)
        return std::nullopt;
    return colour::composeColor(*red, *green, *blue);
}

} // namespace colorlist

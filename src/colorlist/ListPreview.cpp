#include "ListPreview.h"

namespace colorlist {

namespace {

std::optional<int> strictPair(QStringView pair)
{
    if (pair.isEmpty() || pair.size() > 2)
        return std::nullopt;
    int number = 0;
    for (QChar c : pair) {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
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

#include "PictureScrollBars.h"

#include "colour/ColorRules.h"

namespace picker {

namespace {

int halfEven(double number)
{
    return static_cast<int>(colour::halfEvenRounding(number));
}

ScrollBarSetting barSetting(int length, int viewLength)
{
    if (length < viewLength)
        return {.enabled = false, .range = std::nullopt};
    if (length == viewLength)
        return {};
    const int overhang = length - viewLength;
    return {.enabled = true, .range = ScrollRange{overhang, halfEven(overhang / 20.0), halfEven(overhang / 5.0)}};
}

} // namespace

ScrollSettings pictureScrollBars(QSize picture, QSize viewport)
{
    return {barSetting(picture.width(), viewport.width()), barSetting(picture.height(), viewport.height())};
}

} // namespace picker

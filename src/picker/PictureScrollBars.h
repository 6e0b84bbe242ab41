#pragma once

#include <QSize>

#include <optional>

// How the picker's two scroll bars follow the picture and the viewport it is seen through. Pure logic.
namespace picker {

// A scroll bar's range and steps in twips.
struct ScrollRange
{
    int max = 0;
    int smallChange = 0;
    int largeChange = 0;
    friend bool operator==(const ScrollRange&, const ScrollRange&) = default;
};

// What to do with one scroll bar; an empty field leaves that part of the bar as it is.
struct ScrollBarSetting
{
    std::optional<bool> enabled;
    std::optional<ScrollRange> range;
    friend bool operator==(const ScrollBarSetting&, const ScrollBarSetting&) = default;
};

struct ScrollSettings
{
    ScrollBarSetting horizontal;
    ScrollBarSetting vertical;
    friend bool operator==(const ScrollSettings&, const ScrollSettings&) = default;
};

// Both sizes in twips, the viewport's border included. A direction in which the picture is larger than the
// viewport is enabled and gets Max = the overhang, SmallChange = a twentieth and LargeChange = a fifth of it,
// rounded half to even; a smaller one is disabled with its range kept; an equal one is left as it is. Plain int
// ranges: any picture that fits in memory scrolls over its whole size.
ScrollSettings pictureScrollBars(QSize picture, QSize viewport);

} // namespace picker

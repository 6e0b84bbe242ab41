#pragma once

#include <QRect>

// Layout figures are in twips, 15 to a pixel.
constexpr int twipsPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel.
constexpr int twips(int t)
{
    return (t + (t >= 0 ? twipsPerPixel / 2 : -twipsPerPixel / 2)) / twipsPerPixel;
}

// A rectangle given as left, top, width, height in twips.
constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// The same rectangle held as a QRect of twips.
constexpr QRect twipsRect(QRect t)
{
    return twipsRect(t.x(), t.y(), t.width(), t.height());
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * twipsPerPixel;
}

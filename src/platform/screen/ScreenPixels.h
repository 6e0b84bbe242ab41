#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>

class QScreen;

// A device pixel of a screen, counted from the screen's top-left corner.
struct ScreenPixel
{
    QScreen* screen = nullptr; // none when no screen holds the point it was found for
    QPoint pixel;
};

// The device pixel under a point in Qt's global coordinates, as the pointer stands there: a pointer on X11 stands
// on whole device pixels, and Qt gives its position divided by the screen's scale (a mouse event's
// globalPosition(), fractional where the scale is not whole; a widget's event rounds it).
ScreenPixel screenPixelAt(QPointF global);

// The device pixels of the screen in the square around the pixel, 2 radius + 1 across, the pixel at its middle;
// any pixel past the screen's edge is transparent. A null image when there is no screen or it cannot be read.
QImage screenPixels(const ScreenPixel& centre, int radius);

#pragma once

#include <QFrame>
#include <QPointF>

class QLabel;
class LoupePixels;

// A small window that follows the pointer while a pick runs: the 15 x 15 device pixels of the screen around the
// one under the pointer (the pixel a click there takes), each drawn eight logical pixels wide and high, the one
// under the pointer framed, and below them that pixel's #RRGGBB and names on lines of their own. It never takes the
// focus or any input, and never lies under the pointer nor over the pixels it shows.
class ScreenLoupe : public QFrame
{
    Q_OBJECT
public:
    // The owner's window is the loupe's parent window; the loupe goes with it.
    explicit ScreenLoupe(QWidget* owner);

    // Shows the pixels around the device pixel under the global point (as screenPixelAt finds it) and moves beside
    // the point, below and to the right or, where the screen ends, on the other side.
    void follow(QPointF global);

private:
    LoupePixels* m_pixels;
    QLabel* m_text;
};

#pragma once

#include <QFrame>
#include <QImage>

class QLabel;
class LoupePixels;

// The pixels of a rectangle of the screen in global coordinates, read from the screen that holds its centre; any
// pixel past that screen's edge is transparent. A null image when no screen holds the centre or it cannot be read.
QImage screenPixels(const QRect& area);

// A small window that follows the pointer while a pick runs: the 15 x 15 pixels of the screen around the pointer,
// each drawn eight times as wide and high, the one under the pointer framed, and below them that pixel's #RRGGBB
// and names on lines of their own. It never takes the focus or any input, and never lies under the pointer nor
// over the pixels it shows.
class ScreenLoupe : public QFrame
{
    Q_OBJECT
public:
    // The owner's window is the loupe's parent window; the loupe goes with it.
    explicit ScreenLoupe(QWidget* owner);

    // Shows the pixels around the global point and moves beside it, below and to the right or, where the screen
    // ends, on the other side.
    void follow(QPoint global);

private:
    LoupePixels* m_pixels;
    QLabel* m_text;
};

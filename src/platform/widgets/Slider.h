#pragma once

#include <QSlider>

// A horizontal 0-255 slider with two events:
// - changed(): the value changed by code (before setValue() returns), by keys, a track click or the wheel, or a
//   drag by the user has ended after moving the value;
// - scrolled(): the user moved the thumb while dragging it; value() already holds the new position.
// Setting the value it already holds raises nothing.
class Slider : public QSlider
{
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);

signals:
    void changed();
    void scrolled();

private:
    void onValueChanged();
    void onReleased();

    // A drag of the thumb is about to set the value: the next change of it is the user's scroll.
    bool m_dragMoving = false;
    bool m_scrolledSincePress = false;
};

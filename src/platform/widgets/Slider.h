#pragma once

#include <QSlider>

// A horizontal 0-255 slider with two events:
// - changed(): the value changed by code (before setValue() returns), by keys, a track click or the wheel, or a
//   drag by the user has ended after moving the value;
// - scrolled(): the user moved the thumb while dragging it; value() already holds the new position.
// Setting the value it already holds raises nothing. Use setValue() of this class, not of QSlider, from code.
class Slider : public QSlider
{
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);

    void setValue(int value);

signals:
    void changed();
    void scrolled();

private:
    void onValueChanged();
    void onReleased();

    bool m_settingByCode = false;
    bool m_scrolledSincePress = false;
};

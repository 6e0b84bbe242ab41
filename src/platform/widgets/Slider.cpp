#include "Slider.h"

#include <utility>

Slider::Slider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(0, 255);
    setTickPosition(QSlider::TicksBelow);
    // Only a drag moves the thumb by SliderMove, and it says so before it sets the value; a value set by code, even
    // in the middle of a drag, comes without it and is a change.
    connect(this, &QAbstractSlider::actionTriggered, this,
            [this](int action) { m_dragMoving = action == SliderMove && sliderPosition() != value(); });
    connect(this, &QSlider::valueChanged, this, &Slider::onValueChanged);
    connect(this, &QSlider::sliderReleased, this, &Slider::onReleased);
}

void Slider::onValueChanged()
{
    if (std::exchange(m_dragMoving, false) && isSliderDown()) {
        m_scrolledSincePress = true;
        emit scrolled();
        return;
    }
    emit changed();
}

void Slider::onReleased()
{
    if (!m_scrolledSincePress)
        return;
    m_scrolledSincePress = false;
    emit changed();
}

#include "Slider.h"

#include <QScopedValueRollback>

Slider::Slider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(0, 255);
    setTickPosition(QSlider::TicksBelow);
    connect(this, &QSlider::valueChanged, this, &Slider::onValueChanged);
    connect(this, &QSlider::sliderReleased, this, &Slider::onReleased);
}

void Slider::setValue(int value)
{
    // A set from code is a change even in the middle of a drag.
    QScopedValueRollback guard(m_settingByCode, true);
    QSlider::setValue(value);
}

void Slider::onValueChanged()
{
    if (isSliderDown() && !m_settingByCode) {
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

#include "ScrollBar.h"

#include <QKeyEvent>

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    const bool onward = (event->key() == Qt::Key_Right) != isRightToLeft();
    triggerAction(onward ? SliderSingleStepAdd : SliderSingleStepSub);
}

/*
 * Paints a box in one colour, reports button releases and notifies accessibility when its
 * description may have changed. A new colour and a new tool tip both pass through
 * describedTextChanged, while a mouse click and press() both end in mouseReleased.
 */
#include "ColorSwatch.h"
#include "platform/widgets/QtColor.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

ColorSwatch::ColorSwatch(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
}

void ColorSwatch::setBackColor(colour::ColorValue value)
{
    // Setting the colour already held repaints nothing and raises no signal.
    if (value == m_backColor)
        return;
    m_backColor = value;
    update();
    describedTextChanged();
    emit backColorChanged(value);
}

void ColorSwatch::press()
{
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    emit mouseReleased(Qt::LeftButton);
}

bool ColorSwatch::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTipChange)
        describedTextChanged();
    return QFrame::event(event);
}

void ColorSwatch::describedTextChanged()
{
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

void ColorSwatch::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), toQColor(m_backColor));
        if (hasFocus()) {
            // The box has no text, so show the focus as a dotted rectangle inside the border.
            QPen pen(toQColor(~m_backColor & 0xFFFFFF), 1, Qt::DotLine);
            painter.setPen(pen);
            // drawRect's outline reaches one pixel past the width: contents 20 wide give columns 1
            // to 18, one pixel clear on each side.
            painter.drawRect(contentsRect().adjusted(1, 1, -2, -2));
        }
    }
    // The painter above has ended with its block, because QFrame opens its own on this widget.
    QFrame::paintEvent(event);
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    emit mouseReleased(event->button());
}

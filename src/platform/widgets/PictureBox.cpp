#include "PictureBox.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

QColor toQColor(colour::ColorValue value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

colour::ColorValue fromQColor(const QColor& color)
{
    return colour::composeColor(color.red(), color.green(), color.blue());
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setBackColor(colour::ColorValue value)
{
    if (value == m_backColor)
        return;
    m_backColor = value;
    update();
    describedTextChanged();
    emit backColorChanged(value);
}

void PictureBox::press()
{
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    emit mouseReleased(Qt::LeftButton);
}

bool PictureBox::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTipChange)
        describedTextChanged();
    return QFrame::event(event);
}

void PictureBox::describedTextChanged()
{
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), toQColor(m_backColor));
        if (hasFocus()) {
            // The box has no text, so show the focus as a dotted rectangle inside the border.
            QPen pen(toQColor(~m_backColor & 0xFFFFFF), 1, Qt::DotLine);
            painter.setPen(pen);
            painter.drawRect(contentsRect().adjusted(1, 1, -2, -2));
        }
    }
    QFrame::paintEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    emit mouseReleased(event->button());
}

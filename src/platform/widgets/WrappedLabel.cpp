#include "WrappedLabel.h"

#include <QEvent>

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QSize WrappedLabel::sizeHint() const
{
    const QSize line = minimumSizeHint();
    return {line.width(), width() > line.width() ? heightForWidth(width()) : line.height()};
}

// A glyph from a fallback font can make a line taller than the label's own font says.
QSize WrappedLabel::minimumSizeHint() const
{
    if (m_measured != text()) {
        m_measured = text();
        m_lineHeight =
            fontMetrics().boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, 2000), int(alignment()), text()).height();
    }
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right(), m_lineHeight + margins.top() + margins.bottom()};
}

void WrappedLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_measured.reset();
    QLabel::changeEvent(event);
}

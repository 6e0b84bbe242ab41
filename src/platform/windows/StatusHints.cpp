#include "StatusHints.h"

#include <QEvent>
#include <QWidget>

StatusHints::StatusHints(std::function<void(const QString&)> show, QObject* parent)
    : QObject(parent), m_show(std::move(show))
{
}

void StatusHints::add(QWidget* control, const QString& hint)
{
    m_hints.insert(control, hint);
    control->setAccessibleDescription(hint);
    control->installEventFilter(this);
}

bool StatusHints::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const auto hint = m_hints.constFind(watched);
        if (hint != m_hints.constEnd())
            m_show(event->type() == QEvent::FocusIn ? *hint : ready());
    }
    return QObject::eventFilter(watched, event);
}

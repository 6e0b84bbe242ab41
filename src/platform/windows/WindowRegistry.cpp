#include "WindowRegistry.h"

#include <QEvent>

void WindowRegistry::add(QWidget* window)
{
    if (contains(window))
        return;
    m_windows << window;
    window->installEventFilter(this);
}

bool WindowRegistry::contains(const QWidget* window) const
{
    if (!window)
        return false;
    for (const auto& w : m_windows) {
        if (w == window)
            return true;
    }
    return false;
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isActiveWindow() && window != m_lastActive) {
            QWidget* previous = m_lastActive;
            m_lastActive = window;
            emit activated(previous, window);
        }
    }
    return false;
}

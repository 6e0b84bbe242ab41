#include "WindowRegistry.h"

void WindowRegistry::add(QWidget* window)
{
    if (!contains(window))
        m_windows << window;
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

QList<QWidget*> WindowRegistry::windows() const
{
    QList<QWidget*> alive;
    for (const auto& w : m_windows) {
        if (w)
            alive << w.data();
    }
    return alive;
}

WindowRegistry::Activated WindowRegistry::classify(const QWidget* activeWindow) const
{
    if (!activeWindow)
        return Activated::OtherApplication;
    return contains(activeWindow) ? Activated::ProgramWindow : Activated::OtherWindow;
}

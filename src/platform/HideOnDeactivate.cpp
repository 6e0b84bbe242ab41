#include "HideOnDeactivate.h"

#include "WindowRegistry.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

HideOnDeactivate::HideOnDeactivate(QWidget* window, const WindowRegistry& registry)
    : QObject(window), m_window(window), m_registry(registry)
{
    window->installEventFilter(this);
}

bool HideOnDeactivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::ActivationChange && !m_window->isActiveWindow() &&
        m_registry.classify(QApplication::activeWindow()) == WindowRegistry::Activated::ProgramWindow)
        m_window->hide();
    return false;
}

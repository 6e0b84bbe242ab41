#include "HideOnDeactivate.h"

#include "platform/windows/WindowRegistry.h"

#include <QWidget>

HideOnDeactivate::HideOnDeactivate(QWidget* window, WindowRegistry& registry) : QObject(window)
{
    registry.add(window);
    connect(&registry, &WindowRegistry::activated, this, [window](QWidget* previous, QWidget* now) {
        if (previous == window && now != window)
            window->hide();
    });
}

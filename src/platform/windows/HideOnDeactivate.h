#pragma once

#include <QObject>

class QWidget;
class WindowRegistry;

// Registers a window as one of the program's own, and hides it as soon as another of the program's own windows
// becomes active after it; a dialog, a message box, the help viewer or another application becoming active
// leaves it shown.
class HideOnDeactivate : public QObject
{
    Q_OBJECT
public:
    HideOnDeactivate(QWidget* window, WindowRegistry& registry);
};

#pragma once

#include <QObject>

class QWidget;
class WindowRegistry;

// Hides a window as soon as another of the program's own windows becomes active; a dialog, a message box, the
// help viewer or another application becoming active leaves it shown.
class HideOnDeactivate : public QObject
{
    Q_OBJECT
public:
    HideOnDeactivate(QWidget* window, const WindowRegistry& registry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    const WindowRegistry& m_registry;
};

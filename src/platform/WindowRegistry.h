#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// The program's own windows. Windows that hide on deactivation hide only when another of these becomes active,
// never for a dialog, a message box, the help viewer or another application.
class WindowRegistry
{
public:
    enum class Activated { ProgramWindow, OtherWindow, OtherApplication };

    void add(QWidget* window);
    bool contains(const QWidget* window) const;
    // The program's windows still alive, in the order they were added.
    QList<QWidget*> windows() const;

    // What kind of window the given one is; pass QApplication::activeWindow() on an ActivationChange.
    Activated classify(const QWidget* activeWindow) const;

private:
    QList<QPointer<QWidget>> m_windows;
};

#include "AccessibleWindow.h"

#include <QWidget>

AccessibleWindow::AccessibleWindow(QWidget* window)
    : QAccessibleWidget(window, window->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window)
{
}

QList<QWidget*> AccessibleWindow::shownChildren() const
{
    QList<QWidget*> shown;
    for (QObject* child : widget()->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && !control->isWindow() && !control->isHidden())
            shown << control;
    }
    return shown;
}

int AccessibleWindow::childCount() const
{
    return static_cast<int>(shownChildren().size());
}

QAccessibleInterface* AccessibleWindow::child(int index) const
{
    const QList<QWidget*> shown = shownChildren();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    return static_cast<int>(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}

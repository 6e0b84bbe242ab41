#include "AppendActions.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QWidget>

// QWidget::insertAction looks for the action, and for the action it goes before, along the widget's whole list on
// every call, so a menu that gains thousands of items takes time in the square of its length. Nothing in Qt's
// public interface appends a run of actions without that search, so this does what insertAction does, through
// the widget's and the action's private parts, for actions known to be new and going to the end.
#include <QtGui/private/qaction_p.h>
#include <QtWidgets/private/qwidget_p.h>

void appendActions(QWidget* widget, const QList<QAction*>& actions)
{
    QList<QAction*>& held = QWidgetPrivate::get(widget)->actions;
    for (QAction* action : actions) {
        Q_ASSERT(action && action->associatedObjects().indexOf(widget) < 0);
        held.append(action);
        QActionPrivate::get(action)->associatedObjects.append(widget);
        QActionEvent added(QEvent::ActionAdded, action);
        QCoreApplication::sendEvent(widget, &added);
    }
}

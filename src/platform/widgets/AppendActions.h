#pragma once

#include <QList>

class QAction;
class QWidget;

// Appends the actions to the end of the widget's actions in one go, as addAction does one at a time: the widget
// is told of each in turn, and an action deleted later leaves the widget. None of the actions may be the
// widget's already. The time it takes grows with the number appended, not with the number the widget holds.
void appendActions(QWidget* widget, const QList<QAction*>& actions);

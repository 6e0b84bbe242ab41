#pragma once

#include <QAccessibleWidget>

// A window made from a plain QWidget: a dialog when it is of the dialog type, a window otherwise. Its children
// are the controls in it that are shown; a control hidden for good, such as a list that only holds data, stays
// out of what a screen reader reads.
class AccessibleWindow : public QAccessibleWidget
{
public:
    explicit AccessibleWindow(QWidget* window);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> shownChildren() const;
};

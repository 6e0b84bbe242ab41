#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QWidget;

// One entry of a menu or of the menu bar, for a screen reader: its caption without access marks as its name,
// its shortcut or access key, whether it is shown, enabled, checked and the one under the keyboard, and the
// press that runs it (or opens its submenu).
class AccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // owner is the menu or menu bar that shows the action.
    AccessibleMenuItem(QWidget* owner, QAction* action);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<QWidget> m_owner;
    QPointer<QAction> m_action;
};

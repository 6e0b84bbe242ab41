#include "AccessibleMenuItem.h"

#include "platform/widgets/AccessMarks.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace {

QAction* activeAction(const QWidget* owner)
{
    if (const auto* menu = qobject_cast<const QMenu*>(owner))
        return menu->activeAction();
    if (const auto* bar = qobject_cast<const QMenuBar*>(owner))
        return bar->activeAction();
    return nullptr;
}

} // namespace

AccessibleMenuItem::AccessibleMenuItem(QWidget* owner, QAction* action) : m_owner(owner), m_action(action) {}

bool AccessibleMenuItem::isValid() const
{
    return m_owner && m_action;
}

QObject* AccessibleMenuItem::object() const
{
    return m_action;
}

QWindow* AccessibleMenuItem::window() const
{
    return m_owner ? m_owner->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleMenuItem::parent() const
{
    return QAccessible::queryAccessibleInterface(m_owner);
}

QAccessibleInterface* AccessibleMenuItem::child(int index) const
{
    return index == 0 && m_action->menu() ? QAccessible::queryAccessibleInterface(m_action->menu()) : nullptr;
}

int AccessibleMenuItem::childCount() const
{
    return m_action->menu() ? 1 : 0;
}

int AccessibleMenuItem::indexOfChild(const QAccessibleInterface* child) const
{
    return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
}

QAccessibleInterface* AccessibleMenuItem::childAt(int x, int y) const
{
    QAccessibleInterface* submenu = child(0);
    return submenu && submenu->rect().contains(x, y) ? submenu : nullptr;
}

QString AccessibleMenuItem::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name:
        return withoutAccessMarks(m_action->text());
    case QAccessible::Accelerator:
        return (m_action->shortcut().isEmpty() ? QKeySequence::mnemonic(m_action->text()) : m_action->shortcut())
            .toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

void AccessibleMenuItem::setText(QAccessible::Text, const QString&) {}

QRect AccessibleMenuItem::rect() const
{
    QRect local;
    if (const auto* menu = qobject_cast<const QMenu*>(m_owner.data()))
        local = menu->actionGeometry(m_action);
    else if (const auto* bar = qobject_cast<const QMenuBar*>(m_owner.data()))
        local = bar->actionGeometry(m_action);
    return local.translated(m_owner->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role AccessibleMenuItem::role() const
{
    return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State AccessibleMenuItem::state() const
{
    QAccessible::State state;
    state.invisible = !m_owner->isVisible() || !m_action->isVisible();
    state.disabled = m_action->isSeparator() || !m_action->isEnabled();
    state.focused = activeAction(m_owner) == m_action;
    state.checkable = m_action->isCheckable();
    state.checked = m_action->isChecked();
    state.hasPopup = m_action->menu() != nullptr;
    return state;
}

void* AccessibleMenuItem::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList AccessibleMenuItem::actionNames() const
{
    if (m_action->isSeparator())
        return {};
    return {m_action->menu() ? showMenuAction() : pressAction()};
}

void AccessibleMenuItem::doAction(const QString& actionName)
{
    if (!m_action->isEnabled())
        return;
    if (actionName == pressAction() && !m_action->menu()) {
        m_action->trigger();
    } else if (actionName == showMenuAction() && m_action->menu()) {
        // An open submenu closes; a closed one opens as it does from the keyboard, its entry made the active one.
        if (m_action->menu()->isVisible())
            m_action->menu()->hide();
        else if (auto* menu = qobject_cast<QMenu*>(m_owner.data()))
            menu->setActiveAction(m_action);
        else if (auto* bar = qobject_cast<QMenuBar*>(m_owner.data()))
            bar->setActiveAction(m_action);
    }
}

QStringList AccessibleMenuItem::keyBindingsForAction(const QString& actionName) const
{
    const QString key = text(QAccessible::Accelerator);
    return actionName == pressAction() && !key.isEmpty() ? QStringList{key} : QStringList{};
}

#include "Accessibility.h"

#include "platform/accessibility/AccessibleColorSwatch.h"
#include "platform/accessibility/AccessibleMenuItem.h"
#include "platform/accessibility/AccessibleWindow.h"
#include "platform/widgets/ColorSwatch.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// The menu or menu bar that shows the action, or null.
QWidget* menuOwner(const QAction* action)
{
    for (QObject* owner : action->associatedObjects()) {
        if (qobject_cast<QMenu*>(owner) || qobject_cast<QMenuBar*>(owner))
            return static_cast<QWidget*>(owner);
    }
    return nullptr;
}

// Qt asks the factories for each class of an object in turn, from its own up; a plain QWidget is the last class
// of the program's windows before Qt's generic account of a widget, and QAction that of every menu entry.
QAccessibleInterface* programInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("ColorSwatch"))
        return new AccessibleColorSwatch(static_cast<ColorSwatch*>(object));
    if (className == QLatin1String("QWidget")) {
        auto* window = static_cast<QWidget*>(object);
        return window->isWindow() ? new AccessibleWindow(window) : nullptr;
    }
    if (className == QLatin1String("QAction")) {
        auto* action = static_cast<QAction*>(object);
        QWidget* owner = menuOwner(action);
        return owner ? new AccessibleMenuItem(owner, action) : nullptr;
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(&programInterface);
}

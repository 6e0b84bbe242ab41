#include "KeyboardMenu.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

bool isMenuKeyStandIn(const QKeyEvent& key)
{
    return key.keyCombination() == (Qt::SHIFT | Qt::Key_F10);
}

void openMenuFromKeyboard(QWidget* widget)
{
    const QPoint at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &request);
}

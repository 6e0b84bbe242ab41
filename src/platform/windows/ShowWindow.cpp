#include "ShowWindow.h"

#include <QScreen>
#include <QWidget>

void showProgramWindow(QWidget* window, bool& shownBefore, QWidget* firstFocus)
{
    if (!shownBefore) {
        shownBefore = true;
        window->move(window->screen()->availableGeometry().center() - window->rect().center());
        if (firstFocus)
            firstFocus->setFocus();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

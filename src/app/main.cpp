#include "editor/Main.h"
#include "platform/QtDialogs.h"
#include "platform/UiFont.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The font of every window, set before any control exists: a control measures its text as it is made.
    QApplication::setFont(uiFont());
    // Under Wayland this is the window's application id, which ties it to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(HUEBENCH_APP_ID));
    QtDialogs dialogs;
    WindowRegistry registry;
    Main window(dialogs, registry, ProgramFolder::ofExecutable());
    window.show();
    window.activateWindow();
    return app.exec();
}

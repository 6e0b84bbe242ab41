#include "editor/Main.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/dialogs/QtDialogs.h"
#include "platform/drawing/ProgramStyle.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyProgramLook();
    installAccessibleInterfaces();
    // Under Wayland this is the window's application id, which ties it to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(HUEBENCH_APP_ID));
    QtDialogs dialogs;
    WindowRegistry registry;
    Main window(dialogs, registry, ProgramFolder::ofExecutable());
    window.show();
    window.activateWindow();
    return app.exec();
}

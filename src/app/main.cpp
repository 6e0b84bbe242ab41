#include "editor/Main.h"
#include "platform/QtDialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    WindowRegistry registry;
    Main window(dialogs, registry, ProgramFolder::ofExecutable());
    window.show();
    window.activateWindow();
    return app.exec();
}

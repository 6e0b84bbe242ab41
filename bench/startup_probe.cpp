// Starts like the program does and quits as soon as the window has painted once:
//   startup_probe main [FOLDER]   the program's Main window, with FOLDER as the program folder if given
//   startup_probe bare            a bare QMainWindow with a menu bar, the reference
#include "BareWindow.h"
#include "editor/Main.h"
#include "platform/dialogs/QtDialogs.h"
#include "platform/drawing/ProgramStyle.h"

#include <QApplication>
#include <QTimer>

#include <cstring>
#include <memory>

namespace {

class QuitOnFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QApplication app(argc, argv);
    QtDialogs dialogs;
    WindowRegistry registry;
    std::unique_ptr<QMainWindow> window;
    if (bare) {
        window = std::make_unique<QMainWindow>();
        buildBareWindow(*window);
    } else {
        applyProgramLook();
        const ProgramFolder folder =
            argc > 2 ? ProgramFolder(QString::fromLocal8Bit(argv[2])) : ProgramFolder::ofExecutable();
        window = std::make_unique<Main>(dialogs, registry, folder);
    }
    QuitOnFirstPaint quit;
    window->centralWidget()->installEventFilter(&quit);
    window->show();
    return app.exec();
}

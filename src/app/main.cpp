#include "editor/Main.h"
#include "app/CommandLine.h"
#include "app/PickCommand.h"
#include "colorlist/ColorListFolder.h"
#include "editor/RecentColors.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/dialogs/QtDialogs.h"
#include "platform/drawing/ProgramStyle.h"
#include "platform/languages/Languages.h"
#include "platform/windows/WindowRegistry.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>

namespace {

// The command line is read before the program reaches for the display, so that --help and --version work
// without one, and --pick says so when there is none.
commandline::Request readCommandLine(int& argc, char* argv[])
{
    const QCoreApplication reader(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(HUEBENCH_VERSION));
    languages::installTranslators(*QCoreApplication::instance(), languages::chooseLanguage(QLocale::system()));
    commandline::Request request = commandline::parse(QCoreApplication::arguments());
    if (request.action == commandline::Request::Action::Pick && !hasGraphicalSession()) {
        request.action = commandline::Request::Action::Exit;
        request.text = noSessionMessage();
        request.exitCode = 1;
    }
    return request;
}

} // namespace

int main(int argc, char* argv[])
{
    const commandline::Request request = readCommandLine(argc, argv);
    if (request.action == commandline::Request::Action::Exit) {
        std::fputs(request.text.toLocal8Bit().constData(), request.exitCode == 0 ? stdout : stderr);
        return request.exitCode;
    }

    QApplication app(argc, argv);
    const QString language = languages::chooseLanguage(QLocale::system());
    languages::installTranslators(app, language);
    if (request.action == commandline::Request::Action::Pick)
        return runPick(request.format);
    // Qt paints nothing on a display of fewer bits a pixel, and some of its controls crash there, so the program
    // ends before it makes a window.
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->depth() < 16) {
        std::fprintf(
            stderr, "%s\n",
            qPrintable(QCoreApplication::translate("main", "Huebench needs a display of 16 bits or more per pixel.")));
        return 1;
    }
    applyProgramLook();
    installAccessibleInterfaces();
    // Under Wayland this is the window's application id, which ties it to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(HUEBENCH_APP_ID));
    QtDialogs dialogs(language);
    WindowRegistry registry;
    const QString programFolder = ProgramFolder::ofExecutable().path();
    const QString userFolder = colorlist::userDataFolder();
    const QString listFolder = colorlist::settleListFolder(
        programFolder, userFolder, colorlist::chooseListFolder(colorlist::listFolderFacts(programFolder, userFolder)));
    Main window({dialogs, registry, ProgramFolder(programFolder, listFolder), language, recentColorsPath()});
    window.show();
    window.activateWindow();
    if (!request.picture.isEmpty())
        window.openPictureFile(request.picture);
    return app.exec();
}

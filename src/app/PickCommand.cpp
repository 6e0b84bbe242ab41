#include "PickCommand.h"

#include "platform/screen/ScreenColorPick.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

namespace {

struct PickTexts
{
    Q_DECLARE_TR_FUNCTIONS(PickCommand)
};

void printLine(std::FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stream);
}

} // namespace

bool hasGraphicalSession()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

QString noSessionMessage()
{
    return PickTexts::tr("Could not pick a color: there is no graphical session (neither DISPLAY nor "
                         "WAYLAND_DISPLAY is set).") +
           u'\n';
}

int runPick(commandline::PickFormat format)
{
    if (!ScreenColorPick::available()) {
        printLine(stderr, PickTexts::tr("Could not pick a color: this session offers no way to pick one (it needs "
                                        "X11, or a desktop portal with a color picker)."));
        return 1;
    }
    // On X11 the pointer and the keyboard are held by a window of one pixel, off the screen, for as long as the pick
    // runs; the portal's picker needs none.
    QWidget grabber(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    if (ScreenColorPick::picksWithThePointer()) {
        grabber.setGeometry(-10, -10, 1, 1);
        grabber.show();
    }
    ScreenColorPick pick(&grabber);
    int exitCode = 1;
    QObject::connect(&pick, &ScreenColorPick::picked, &pick, [format, &exitCode](colour::Components color) {
        printLine(stdout, commandline::pickedText(color, format));
        exitCode = 0;
    });
    QObject::connect(&pick, &ScreenColorPick::failed, &pick,
                     [] { printLine(stderr, PickTexts::tr("Could not read the color from the screen.")); });
    // The colour, or the failure, follows the end at once.
    QObject::connect(
        &pick, &ScreenColorPick::ended, &pick, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(&pick, &ScreenColorPick::start, Qt::QueuedConnection);
    QApplication::exec();
    return exitCode;
}

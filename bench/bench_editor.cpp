// The colour editor's hot paths and its start-up, each beside a reference measured in the same run:
// - a slider change through the whole handling chain (snap, linking, display refresh);
// - start-up to the first painted Main against a bare QMainWindow with a menu bar: the whole process, from
//   exec to exit after the first paint, and the window alone inside a running program;
// - the whole process started on a 32,767-entry colour list against one started on none.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "BareWindow.h"
#include "BenchSupport.h"
#include "editor/Main.h"
#include "platform/dialogs/QtDialogs.h"
#include "platform/widgets/Slider.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>

#include <vector>

#include <spawn.h>
#include <sys/wait.h>

namespace {

void showUntilPainted(QMainWindow& window)
{
    PaintWatch watch(window.centralWidget());
    window.show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

struct EditorFixture
{
    QtDialogs dialogs;
    WindowRegistry registry;
    QTemporaryDir folder;
    Main main{dialogs, registry, ProgramFolder(folder.path())};
    Slider* red = main.findChild<Slider*>(QStringLiteral("RedSlide"));
};

void BM_SliderChange(benchmark::State& state)
{
    EditorFixture e;
    const bool safetyAndLock = state.range(0) != 0;
    e.main.findChild<QCheckBox*>(QStringLiteral("Independent"))->setChecked(!safetyAndLock);
    e.main.findChild<QCheckBox*>(QStringLiteral("Safety"))->setChecked(safetyAndLock);
    int value = 0;
    for (auto _ : state) {
        // Values apart enough that every set moves the slider, and, with safety on, snaps it.
        value = (value + 77) % 256;
        e.red->setValue(value);
    }
    state.SetLabel(safetyAndLock ? "safety on, lock on" : "safety off, lock off");
}
BENCHMARK(BM_SliderChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StartupMain(benchmark::State& state)
{
    QtDialogs dialogs;
    QTemporaryDir folder;
    for (auto _ : state) {
        WindowRegistry registry;
        Main main(dialogs, registry, ProgramFolder(folder.path()));
        showUntilPainted(main);
    }
}
BENCHMARK(BM_StartupMain)->Unit(benchmark::kMillisecond);

void BM_StartupBareWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        buildBareWindow(window);
        showUntilPainted(window);
    }
}
BENCHMARK(BM_StartupBareWindow)->Unit(benchmark::kMillisecond);

// Runs startup_probe, with the arguments given, once for each round.
void runProbe(benchmark::State& state, std::initializer_list<QByteArray> arguments)
{
    const QByteArray probe = (QCoreApplication::applicationDirPath() + QStringLiteral("/startup_probe")).toLocal8Bit();
    std::vector<char*> argv{const_cast<char*>(probe.constData())};
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, probe.constData(), nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start startup_probe");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("startup_probe failed");
            return;
        }
    }
}

void BM_ProcessStartup(benchmark::State& state, const char* which)
{
    runProbe(state, {QByteArray(which)});
}
BENCHMARK_CAPTURE(BM_ProcessStartup, main, "main")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ProcessStartup, bare, "bare")->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole program started on a folder holding a long colour list, or none.
void BM_ProcessStartupWithColorList(benchmark::State& state)
{
    QTemporaryDir folder;
    if (state.range(0) > 0)
        writeColorsFile(folder, colorsFile(static_cast<int>(state.range(0))));
    runProbe(state, {QByteArray("main"), folder.path().toLocal8Bit()});
}
BENCHMARK(BM_ProcessStartupWithColorList)->Arg(0)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}

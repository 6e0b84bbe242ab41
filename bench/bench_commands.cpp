// The editor's commands as a user runs them, on the offscreen platform:
// - Generate Preview up to its Save As dialog, beside the bare write, read back and removal of the same document
//   that it passes through its temporary file, and View HTML Code up to the shown window, beside a bare text box
//   given the same document;
// - start-up, Add Current Color and Delete with a colour list of 32,767 entries, beside start-up with none.
#include "BenchSupport.h"
#include "colorlist/ListForm.h"
#include "editor/Main.h"
#include "page/HTMLForm.h"
#include "platform/widgets/ListBox.h"
#include "platform/dialogs/QtDialogs.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

// Answers every question at once: a name for Add, Yes for Delete, a cancel for the Save As dialog.
class AnsweringDialogs : public QtDialogs
{
public:
    std::optional<QString> saveFile(const FileRequest&) override { return std::nullopt; }
    QString askText(const TextRequest&) override { return QStringLiteral("Benchmark"); }
    bool askYesNo(const MessageRequest&) override { return true; }
};

const QByteArray& longListFile()
{
    static const QByteArray bytes = colorsFile(32767);
    return bytes;
}

// A program folder holding the given colours file, or none when it is null.
struct ColorsFolder : QTemporaryDir
{
    explicit ColorsFolder(const QByteArray& colors = QByteArray())
    {
        if (!colors.isNull())
            writeColorsFile(*this, colors);
    }
};

// The program started on its own folder, with dialogs that answer at once.
struct Program
{
    explicit Program(const QByteArray& colors = QByteArray()) : folder(colors) {}

    AnsweringDialogs dialogs;
    WindowRegistry registry;
    ColorsFolder folder;
    Main main{dialogs, registry, ProgramFolder(folder.path())};
};

QAction* action(Main& main, const char* name)
{
    return main.findChild<QAction*>(QString::fromLatin1(name));
}

// The preview document for the default colours, as View HTML Code shows it.
QString previewDocument(Main& main)
{
    action(main, "MViewHTML")->trigger();
    return main.htmlForm()->codeText();
}

void BM_GeneratePreviewToTheDialog(benchmark::State& state)
{
    Program program;
    Main& main = program.main;
    QAction* generate = action(main, "MGenerate");
    for (auto _ : state)
        generate->trigger();
}
BENCHMARK(BM_GeneratePreviewToTheDialog)->Unit(benchmark::kMillisecond);

void BM_DocumentFileRoundTrip(benchmark::State& state)
{
    Program program;
    Main& main = program.main;
    const QByteArray bytes = previewDocument(main).toUtf8();
    for (auto _ : state) {
        QFile file(program.folder.filePath(QStringLiteral("document.tmp")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the document");
            return;
        }
        file.close();
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot read the document back");
            return;
        }
        benchmark::DoNotOptimize(QString::fromUtf8(file.readAll()));
        file.close();
        file.remove();
    }
}
BENCHMARK(BM_DocumentFileRoundTrip)->Unit(benchmark::kMillisecond);

void BM_ViewHtmlCodeToTheShownWindow(benchmark::State& state)
{
    Program program;
    Main& main = program.main;
    main.show();
    QAction* view = action(main, "MViewHTML");
    for (auto _ : state) {
        view->trigger();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ViewHtmlCodeToTheShownWindow)->Unit(benchmark::kMillisecond);

void BM_BareTextBoxShown(benchmark::State& state)
{
    Program program;
    Main& main = program.main;
    const QString document = previewDocument(main);
    QPlainTextEdit box;
    box.setReadOnly(true);
    box.show();
    for (auto _ : state) {
        box.setPlainText(document);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_BareTextBoxShown)->Unit(benchmark::kMillisecond);

void BM_StartupWithColorList(benchmark::State& state)
{
    AnsweringDialogs dialogs;
    const ColorsFolder folder(colorsFile(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        WindowRegistry registry;
        Main main(dialogs, registry, ProgramFolder(folder.path()));
        benchmark::DoNotOptimize(&main);
    }
}
BENCHMARK(BM_StartupWithColorList)->Arg(0)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_FirstColorsMenuWithALongList(benchmark::State& state)
{
    AnsweringDialogs dialogs;
    const ColorsFolder folder(longListFile());
    WindowRegistry registry;
    for (auto _ : state) {
        state.PauseTiming();
        auto main = std::make_unique<Main>(dialogs, registry, ProgramFolder(folder.path()));
        auto* menu = main->findChild<QMenu*>(QStringLiteral("MColors"));
        state.ResumeTiming();
        emit menu->aboutToShow();
        state.PauseTiming();
        main.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstColorsMenuWithALongList)->Iterations(3)->Unit(benchmark::kMillisecond);

// The program started with 32,767 saved colours; restore() puts the file and the list back as they were.
struct LongList : Program
{
    LongList() : Program(longListFile()) {}

    void restore()
    {
        writeColorsFile(folder, longListFile());
        main.loadColorList();
    }
};

void BM_AddToALongList(benchmark::State& state)
{
    LongList list;
    QAction* add = action(list.main, "MAdd");
    for (auto _ : state) {
        add->trigger();
        state.PauseTiming();
        list.restore();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddToALongList)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_DeleteFromALongList(benchmark::State& state)
{
    LongList list;
    Main& main = list.main;
    main.show();
    action(main, "MModifyList")->trigger();
    while (!main.listForm()->isActiveWindow())
        QCoreApplication::processEvents();
    auto* deleteButton = main.listForm()->findChild<QPushButton*>(QStringLiteral("DeleteBtn"));
    auto* rows = main.listForm()->findChild<ListBox*>(QStringLiteral("VisibleColorList"));
    for (auto _ : state) {
        deleteButton->click();
        state.PauseTiming();
        if (main.listForm()->entries().size() != 32766)
            state.SkipWithError("Delete removed no entry");
        list.restore();
        rows->setCurrentRow(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteFromALongList)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}

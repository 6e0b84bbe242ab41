// Open Picture of a 2345 x 2345 JPEG, the largest picture whose scroll range would fit 16 bits, beside a bare
// QImage load of the same file measured in the same run: the command alone, and the command until the picture
// has been painted. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "BenchSupport.h"
#include "editor/Main.h"
#include "picker/PicForm.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/dialogs/QtDialogs.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Every open dialog chooses the same file.
class OneFileDialogs : public QtDialogs
{
public:
    QString path;

    std::optional<QString> openFile(const FileRequest&) override { return path; }
};

// The picture, written once: a photograph-like gradient with fine detail, so the decoder has real work.
const QString& picturePath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        QImage image(2345, 2345, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb(x * 255 / 2345, y * 255 / 2345, (x * 7 + y * 13 + (x * y) % 97) % 256);
        }
        const QString p = dir.filePath(QStringLiteral("large.jpg"));
        if (!image.save(p, "jpg", 90))
            qFatal("cannot write the benchmark picture");
        return p;
    }();
    return path;
}

struct PickerFixture
{
    OneFileDialogs dialogs;
    WindowRegistry registry;
    QTemporaryDir folder;
    Main main{dialogs, registry, ProgramFolder(folder.path())};
    PicForm* form = new PicForm(main, &main);
    CommonDialog dialog{dialogs, nullptr};

    PickerFixture() { dialogs.path = picturePath(); }
};

void BM_OpenPicture(benchmark::State& state)
{
    PickerFixture f;
    for (auto _ : state)
        f.form->openPicture(f.dialog);
    if (!f.form->isVisible())
        state.SkipWithError("the picture did not open");
}
BENCHMARK(BM_OpenPicture)->Unit(benchmark::kMillisecond);

void BM_OpenPictureUntilPainted(benchmark::State& state)
{
    PickerFixture f;
    auto* imageBox = f.form->findChild<QWidget*>(QStringLiteral("ImageBox"));
    for (auto _ : state) {
        PaintWatch watch(imageBox);
        f.form->openPicture(f.dialog);
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}
BENCHMARK(BM_OpenPictureUntilPainted)->Unit(benchmark::kMillisecond);

void BM_BareImageLoad(benchmark::State& state)
{
    const QString& path = picturePath();
    for (auto _ : state) {
        QImage image(path);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BareImageLoad)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}

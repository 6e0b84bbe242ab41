// Imports a palette as Import Colors does, into an empty colours file, and prints how far the import raised the
// process's peak memory, in kilobytes, on the first line, then each message the import gave, one a line.
//   import_palette PALETTE

#include "colorlist/PaletteCommands.h"
#include "colorlist/SavedColors.h"
#include "support/FakeEditor.h"

#include <QApplication>

#include <cstdio>
#include <sys/resource.h>

namespace {

long peakKilobytes()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: import_palette PALETTE\n", stderr);
        return 2;
    }
    FakeEditor editor;
    colorlist::SavedColors saved(editor.folder.path(), nullptr);
    editor.fakeDialogs.answerFile(FakeDialogs::Kind::OpenFile, app.arguments().at(1));
    editor.fakeDialogs.expectError();
    const long before = peakKilobytes();
    colorlist::importColors(saved, editor.fakeDialogs, nullptr);
    std::printf("%ld\n", peakKilobytes() - before);
    for (const FakeDialogs::Question& question : editor.fakeDialogs.questions()) {
        if (question.kind == FakeDialogs::Kind::Error)
            std::puts(qPrintable(question.text));
    }
    return 0;
}

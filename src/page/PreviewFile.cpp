#include "PreviewFile.h"

#include "platform/files/FilePaths.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/ScratchFile.h"
#include "platform/files/WholeFile.h"

#include <QCoreApplication>

namespace page {

namespace {

struct PreviewFileTexts
{
    Q_DECLARE_TR_FUNCTIONS(PreviewFile)
};

} // namespace

void passThroughPreviewFile(const ProgramFolder& folder, const QString& document)
{
    // The page passes through this file on its way to the window or the chosen file, which are given the page
    // itself: nothing reads the file back.
    ScratchFile file(folder.dataFile(previewTempName));
    file.write(document.toUtf8());
}

std::optional<QString> savePreviewPage(const QString& path, const QString& codeText)
{
    const auto failure = writeWholeFile(path, (codeText + QStringLiteral("\r\n")).toUtf8());
    if (!failure)
        return std::nullopt;
    return PreviewFileTexts::tr("Could not save %1: %2.").arg(shownPath(path), *failure);
}

} // namespace page

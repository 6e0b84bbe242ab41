/*
 * Settles where an export may write. The chosen path is first completed with an extension, then
 * checked against the program's own files, and a question is prepared for a name the user has not
 * yet confirmed. Nothing is written here.
 */
#include "ExportFiles.h"

#include "colorlist/ColorListFile.h"
#include "colorlist/ColorListLock.h"
#include "platform/files/FilePaths.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace colorlist {

namespace {

// The palette commands say these texts too: they are translated in their context.
struct ExportTexts
{
    Q_DECLARE_TR_FUNCTIONS(PaletteCommands)
};

} // namespace

QString completedPath(const QString& path, QLatin1String extension)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot counts only inside the name: ".colors" has it at 0 and "all2." has nothing after it,
    // so both get the extension added.
    const bool hasExtension = dot > 0 && dot + 1 < name.size();
    return hasExtension ? path : path + extension;
}

bool asksBeforeReplacing(const QString& chosen, const QString& target)
{
    const QFileInfo standing(target);
    // exists() follows a link and is false when its target is gone, so isSymLink() catches a
    // dangling link.
    return target != chosen && (standing.exists() || standing.isSymLink());
}

QString replaceQuestion(const QString& file)
{
    return ExportTexts::tr("%1 already exists. Do you want to replace it?").arg(file);
}

std::optional<QString> ownFileRefusal(const QString& dataFolder, const QString& path, const QString& file)
{
    if (writesOnto(path, colorFilePath(dataFolder)))
        return ExportTexts::tr("Could not export to %1: it is the color list itself.").arg(file);
    for (const QString& kept : {colorFileLockPath(dataFolder), joinedPath(dataFolder, previewTempName)}) {
        if (writesOnto(path, kept))
            return ExportTexts::tr("Could not export to %1: it is a file Huebench keeps for itself.").arg(file);
    }
    return std::nullopt;
}

} // namespace colorlist

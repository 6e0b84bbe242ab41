#include "SaveMessages.h"

#include "platform/files/FilePaths.h"
#include "colorlist/ColorListFile.h"

#include <QDir>
#include <QFileInfo>

namespace colorlist {

namespace {

QString nativeFilePath(const QString& folder)
{
    return shownPath(colorFilePath(folder));
}

} // namespace

QString saveFailureMessage(const QString& folder, const QString& reason)
{
    return QStringLiteral("Could not save the color list to %1: %2.").arg(nativeFilePath(folder), reason);
}

QString readFailureMessage(const QString& folder, const QString& reason)
{
    return QStringLiteral("Could not read the color list from %1: %2.").arg(nativeFilePath(folder), reason);
}

QString changedElsewhereMessage()
{
    return QStringLiteral("The color list was changed by another program. It has been reloaded; please try again.");
}

QString overFullMessage(const QString& folder)
{
    return QStringLiteral("The color list in %1 holds more than %2 colors; Huebench shows the first %2 and will not "
                          "change the file.")
        .arg(nativeFilePath(folder), QString::number(maxListEntries));
}

QString fullListMessage()
{
    return QStringLiteral("The color list is full: it holds %1 colors.").arg(maxListEntries);
}

QString unstorableNameMessage()
{
    return QStringLiteral("A color name cannot hold a double quote (\") or a line break. Please choose another name.");
}

QString unstorableValueMessage()
{
    return QStringLiteral("The Hex field holds a double quote (\"), which the color list cannot store.");
}

} // namespace colorlist

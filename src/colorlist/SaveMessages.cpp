#include "SaveMessages.h"

#include "colorlist/ColorListFile.h"

#include <QDir>

namespace colorlist {

QString saveFailureMessage(const QString& folder, const QString& reason)
{
    return QStringLiteral("Could not save the color list to %1: %2.")
        .arg(QDir::toNativeSeparators(colorFilePath(folder)), reason);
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

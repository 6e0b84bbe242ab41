/*
 * Turns paths into text; none of them needs to exist.
 */
#include "FilePaths.h"

#include <QDir>
#include <QFileInfo>

QString joinedPath(const QString& folder, const QString& name)
{
    return QDir::toNativeSeparators(folder) + QDir::separator() + name;
}

QString shownPath(const QString& path)
{
    // A relative path is completed from the current directory; links stay unresolved.
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString shownName(const QString& path)
{
    return QFileInfo(path).fileName();
}

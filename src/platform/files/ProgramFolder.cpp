#include "ProgramFolder.h"

#include "platform/files/FilePaths.h"

#include <QCoreApplication>

ProgramFolder ProgramFolder::ofExecutable()
{
    return ProgramFolder(QCoreApplication::applicationDirPath());
}

QString ProgramFolder::file(const QString& name) const
{
    return joinedPath(m_path, name);
}

QString ProgramFolder::dataFile(const QString& name) const
{
    return joinedPath(m_dataPath, name);
}

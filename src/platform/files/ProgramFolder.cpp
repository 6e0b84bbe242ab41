#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

ProgramFolder ProgramFolder::ofExecutable()
{
    return ProgramFolder(QCoreApplication::applicationDirPath());
}

QString ProgramFolder::file(const QString& name) const
{
    return QDir::toNativeSeparators(m_path) + QDir::separator() + name;
}

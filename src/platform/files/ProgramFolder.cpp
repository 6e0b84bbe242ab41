#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString joined(const QString& folder, const QString& name)
{
    return QDir::toNativeSeparators(folder) + QDir::separator() + name;
}

} // namespace

ProgramFolder ProgramFolder::ofExecutable()
{
    return ProgramFolder(QCoreApplication::applicationDirPath());
}

QString ProgramFolder::file(const QString& name) const
{
    return joined(m_path, name);
}

QString ProgramFolder::dataFile(const QString& name) const
{
    return joined(m_dataPath, name);
}

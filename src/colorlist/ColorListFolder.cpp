#include "ColorListFolder.h"

#include "colorlist/ColorListFile.h"
#include "platform/files/FilePaths.h"
#include "platform/files/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace colorlist {

namespace {

bool standsAt(const QString& path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

bool mayAccess(const QString& path, int mode)
{
    return ::access(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

ListFolder chooseListFolder(const ListFolderFacts& facts)
{
    const bool readOnlyProgramList = facts.programListExists && facts.programListReadable && !facts.programListWritable;
    if (facts.programFolderWritable && !readOnlyProgramList)
        return ListFolder::Program;
    if (facts.programListExists && !facts.userListExists)
        return ListFolder::UserFromProgram;
    return ListFolder::User;
}

ListFolderFacts listFolderFacts(const QString& programFolder, const QString& userFolder)
{
    const QString programList = colorFilePath(programFolder);
    return {mayAccess(programFolder, W_OK), standsAt(programList), mayAccess(programList, W_OK),
            mayAccess(programList, R_OK), standsAt(colorFilePath(userFolder))};
}

QString settleListFolder(const QString& programFolder, const QString& userFolder, ListFolder choice)
{
    if (choice == ListFolder::Program)
        return programFolder;
    if (!QDir().mkpath(userFolder))
        return programFolder;
    if (choice == ListFolder::User)
        return userFolder;
    const FileRead shipped = readWholeFile(colorFilePath(programFolder), colorFileMaxBytes);
    if (shipped.outcome != FileRead::Outcome::Read)
        return userFolder;
    return seedColorFile(userFolder, shipped.bytes) ? userFolder : programFolder;
}

QString userDataFolder()
{
    return joinedPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                      QStringLiteral("huebench"));
}

} // namespace colorlist

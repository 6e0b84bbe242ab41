#include "SaveMessages.h"

#include "colorlist/ColorListFile.h"
#include "platform/files/FilePaths.h"

#include <QCoreApplication>

namespace colorlist {

namespace {

struct SaveMessagesTexts
{
    Q_DECLARE_TR_FUNCTIONS(SaveMessages)
};

QString nativeFilePath(const QString& folder)
{
    return shownPath(colorFilePath(folder));
}

} // namespace

//: %1 is the colours file's path, %2 why, in a few words ("the disk is full").
QString saveFailureMessage(const QString& folder, const QString& reason)
{
    return SaveMessagesTexts::tr("Could not save the color list to %1: %2.").arg(nativeFilePath(folder), reason);
}

QString readFailureMessage(const QString& folder, const QString& reason)
{
    return SaveMessagesTexts::tr("Could not read the color list from %1: %2.").arg(nativeFilePath(folder), reason);
}

QString changedElsewhereMessage()
{
    return SaveMessagesTexts::tr(
        "The color list was changed by another program. It has been reloaded; please try again.");
}

QString overFullMessage(const QString& folder)
{
    return SaveMessagesTexts::tr("The color list in %1 holds more than %2 colors; Huebench shows the first %2 and "
                                 "will not change the file.")
        .arg(nativeFilePath(folder), QString::number(maxListEntries));
}

QString fullListMessage()
{
    return SaveMessagesTexts::tr("The color list is full: it holds %1 colors.").arg(maxListEntries);
}

QString unstorableNameMessage()
{
    return SaveMessagesTexts::tr(
        "A color name cannot hold a double quote (\") or a line break. Please choose another name.");
}

QString unstorableValueMessage()
{
    return SaveMessagesTexts::tr("The Hex field holds a double quote (\"), which the color list cannot store.");
}

} // namespace colorlist

#pragma once

#include <QString>

// Where the colours file lives. While the user can write the program folder, and colors.dat in it unless it
// cannot be read at all, the list stays beside the program: a colors.dat there that cannot be read is the list all
// the same, one the program will not rewrite, never a reason to show another. Otherwise (a program installed for
// all users) it lives in the user's own data folder, which the first time starts as a copy of the program folder's
// colors.dat, the list the program was shipped with, and from then on is the user's list.
namespace colorlist {

// What the choice is made from.
struct ListFolderFacts
{
    bool programFolderWritable = false; // the user may make and replace files in the program folder
    bool programListExists = false;     // something stands at colors.dat in the program folder
    bool programListWritable = false;   // the user may write what stands there
    bool programListReadable = false;   // the user may read what stands there, links followed
    bool userListExists = false;        // something stands at colors.dat in the user's data folder
};

enum class ListFolder {
    Program,        // the program folder
    User,           // the user's data folder, as it stands
    UserFromProgram // the user's data folder, starting as a copy of the program folder's colors.dat
};

// The rule above, over the facts.
ListFolder chooseListFolder(const ListFolderFacts& facts);

// The facts for the two folders as the file system has them now.
ListFolderFacts listFolderFacts(const QString& programFolder, const QString& userFolder);

// Carries the choice out and gives the folder the list then lives in. For the user's data folder it makes the
// folder and, for UserFromProgram, copies the program folder's colors.dat into it byte for byte, unless it cannot
// be read (the user's list then starts empty) or another start has already made one. When the user's folder or
// its copy cannot be made, the list stays in the program folder.
QString settleListFolder(const QString& programFolder, const QString& userFolder, ListFolder choice);

// The user's data folder for the list: "huebench" in $XDG_DATA_HOME, by default ~/.local/share/huebench.
QString userDataFolder();

} // namespace colorlist

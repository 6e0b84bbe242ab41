#pragma once

#include <QString>

// A folder and a file name joined by the platform's path separator: "/home/ann/huebench/colors.dat".
QString joinedPath(const QString& folder, const QString& name);

// A file as a message to the user names it: its whole path, with the platform's separators.
QString shownPath(const QString& path);
// A file the user has just chosen, as a message names it: its name alone, without its folder.
QString shownName(const QString& path);

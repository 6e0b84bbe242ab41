#pragma once

#include <QString>

#include <optional>

class QLockFile;

namespace colorlist {

// The name of the lock that guards the colours file in the folder: "colors.dat.lock" beside it.
QString colorFileLockPath(const QString& folder);

// Takes the lock, waiting a few seconds for another program to let it go and taking over one left by a program
// that ended, and one that names no program (empty, or noise) once it is two seconds old. A lock that cannot be read
// is waited for as a live program's, and then named with the reason. Gives nothing once the colours file may be
// written, or why it may not, in a few plain words to follow "Could not save the color list to <path>: ". A lock that
// cannot be made at all (a folder that cannot be written, a full disk) cannot guard a write that would fail the same
// way, so the write goes ahead and gives its own reason. It never blocks on what stands at the lock's name: anything
// there but a regular file no larger than a lock is refused before the lock is tried.
std::optional<QString> lockColorFile(QLockFile& lock);

} // namespace colorlist

#pragma once

#include <QString>

namespace colorlist {

// What the user is told when the colours file could not be rewritten.
QString saveFailureMessage(const QString& folder, const QString& reason);

// What the user is told when the colours file could not be read, so a command that would rewrite it did not.
QString readFailureMessage(const QString& folder, const QString& reason);

// What the user is told when the colours file changed under a command, which then reloaded it instead.
QString changedElsewhereMessage();

// What the user is told once after start, and for every command that would rewrite it, when the colours file
// holds more entries than a list can.
QString overFullMessage(const QString& folder);

// What the user is told when a command would make the list longer than a list can be.
QString fullListMessage();

// What the user is told when a name holds what the colours file cannot store.
QString unstorableNameMessage();

// What the user is told when the hex field holds what the colours file cannot store.
QString unstorableValueMessage();

} // namespace colorlist

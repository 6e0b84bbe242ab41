#pragma once

#include <QLatin1String>
#include <QString>

#include <optional>

// Where the exports (Export List, Export Page Theme) write: the name chosen, completed, and never a file the program
// keeps for itself.
namespace colorlist {

// The path with the extension added when its file's name has none ("all2" becomes "all2.css"; a leading dot, as in
// ".colors", starts no extension).
QString completedPath(const QString& path, QLatin1String extension);

// True when the export must ask before it writes target: the name was completed from the one chosen, which is all
// the dialog asked about, and something stands at the new name.
bool asksBeforeReplacing(const QString& chosen, const QString& target);

// The question it then asks of the file: "all2.css already exists. Do you want to replace it?"
QString replaceQuestion(const QString& file);

// Why an export may not write the file at path (named file in the message): by its name or any link to it, it is
// a file the program keeps in its data folder, the colours file, its lock or the preview's temporary file, which
// the program would read back, replace or delete as its own. Nothing for any other file.
std::optional<QString> ownFileRefusal(const QString& dataFolder, const QString& path, const QString& file);

} // namespace colorlist

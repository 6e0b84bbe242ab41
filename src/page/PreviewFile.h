#pragma once

#include <QString>

#include <optional>

class ProgramFolder;

namespace page {

// Passes the document through "Preview.tmp" in the data folder: written (over a file of the user's own left
// there) and deleted again. The commands show and save the document itself, never what the file held, so a
// full disk, a folder that cannot be written or anything else at that name (a link, a pipe, a folder, which are
// left alone) never cuts the page short.
void passThroughPreviewFile(const ProgramFolder& folder, const QString& document);

// Writes the page and one more CR LF to the file, replacing it only once the whole text is written. Gives a
// short message for the user when that fails; the old file is then left as it was, and so is anything there
// that is not a regular file (a pipe, a device).
std::optional<QString> savePreviewPage(const QString& path, const QString& codeText);

} // namespace page

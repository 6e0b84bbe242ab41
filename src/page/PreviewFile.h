#pragma once

#include <QString>

#include <optional>

class ProgramFolder;

namespace page {

inline constexpr char previewTempName[] = "Preview.tmp";

// The document as it comes back from a round trip through "Preview.tmp" in the program folder: written
// (replacing any such file), read back whole, deleted. When the folder cannot be written the document is
// taken as it is, so the commands still work from a folder the user may not write to.
QString throughPreviewFile(const ProgramFolder& folder, const QString& document);

// Writes the page and one more CR LF to the file, replacing it only once the whole text is written. Gives a
// short message for the user when that fails; the old file is then left as it was.
std::optional<QString> savePreviewPage(const QString& path, const QString& codeText);

} // namespace page

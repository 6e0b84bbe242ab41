#pragma once

#include "colorlist/ColorList.h"
#include "colorlist/PaletteFormats.h"

#include <QString>
#include <QtGlobal>

#include <optional>

class Dialogs;
class QUndoStack;
class QWidget;

// The colour list's way in from other tools and out to them: palette files, read and written by PaletteFormats.
// Every question and message goes under the command's title through the dialogs, over the parent window.
namespace colorlist {

class SavedColors;

// The largest palette file that is read: far more than any palette holds, small enough to read whole at once.
inline constexpr qint64 paletteMaxBytes = qint64(16) << 20;

// Import Colors: asks for a .gpl, .css, .txt, .json or .tokens file (its extension tells which; a first
// line "GIMP Palette" makes any file a GIMP palette) and appends every colour it holds to the colours file in one
// rewrite, as Add Current Color stores a colour, then reloads once. The import starts from the saved colours as loaded:
// when the file holds others now, it is reloaded, not rewritten. A palette that cannot be read, holds no colour or
// holds more than the list has room for changes nothing and says so. With a stack, the import is one step on it. The
// position of the first colour imported, when the list took them.
std::optional<qsizetype> importColors(SavedColors& saved, Dialogs& dialogs, QWidget* parent,
                                      QUndoStack* undo = nullptr);

// Where Export writes, and in which format.
struct ExportTarget
{
    QString path;
    PaletteFormat format;
};

// A name that ends in an extension of a format (paletteFormatOf), letter case free, is written in that format
// whatever filter was shown; a file name without an extension gets the filter's format and extension ("all2"
// becomes "all2.css"); any other name is written as it is, in the filter's format.
ExportTarget exportTarget(const QString& path, PaletteFormat filterFormat);

// Export List: asks for a file and one of the four formats and writes the saved colours where exportTarget says,
// whole, through the one safe writer. When the name was given an extension and a file of the new name stands
// there, it asks before replacing it, as the dialog asks for the name it was given. The list's own file, its lock
// and the preview's temporary file in the data folder are refused under any name or link that leads to them, and
// nothing is written. Entries whose value is not six hex digits are left out, and the message after the save says
// how many. When it wrote every entry, what it did in a line for the status bar.
std::optional<QString> exportList(const SavedColors& saved, Dialogs& dialogs, QWidget* parent);

} // namespace colorlist

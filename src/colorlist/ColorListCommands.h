#pragma once

#include "colorlist/ColorList.h"
#include "colorlist/ColorListFile.h"
#include "colorlist/ListSteps.h"

#include <optional>

class ColorEditor;
class Dialogs;
class QWidget;

namespace colorlist {

class SavedColors;

// Add Current Color: asks for a name and appends the name and the editor's hex field text to the colours file as
// it stands on disk (an empty-list marker included), then reloads the saved colours. An empty answer changes
// nothing; a name or hex text the file cannot store is refused with a message, as is a file that cannot be read or
// written. Every question and message goes through the dialogs, over the parent. With a stack, the add is a step
// on it.
void addCurrentColor(SavedColors& saved, Dialogs& dialogs, const ColorEditor& editor, QWidget* parent,
                     QUndoStack* undo = nullptr);

// Rewrites the saved colours' file by rewriteColorFile and reloads the saved colours from it. Every way it can
// fail is told under the title: a file that cannot be read is left as it was and nothing is reloaded; a file that
// changed since the command started from startedFrom is reloaded, not rewritten; a file that cannot be written is
// left as it was and reloaded; a file longer than a list can be, or a list the edit would make so, is left as it
// was. True when the file was rewritten, and then the rewrite is the undo step given, if any.
bool rewriteAndReload(SavedColors& saved, Dialogs& dialogs, QWidget* parent, const QString& title,
                      const std::optional<ColorList>& startedFrom, const RecordsEdit& edit, const ListUndo& undo = {});

} // namespace colorlist

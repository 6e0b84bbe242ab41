#pragma once

#include "colorlist/ColorListFile.h"

class Dialogs;
class QUndoStack;
class QWidget;

namespace colorlist {

class SavedColors;

// Where a list command's rewrite goes as an undo step, and the step's name; no stack, no step.
struct ListUndo
{
    QUndoStack* stack = nullptr;
    QString stepName;
};

// Puts a rewrite of the colours file that was saved on the stack as one step of that name. Undo writes back the
// bytes the file held before and redo the bytes written, each under the list's lock and only while the file holds
// what this program last wrote there, then reloads the saved colours. When the file holds anything else, or cannot
// be read or written, the step changes nothing, says why over the parent and leaves the stack.
void pushListStep(const ListUndo& undo, const RewriteResult& saved, SavedColors& colors, Dialogs& dialogs,
                  QWidget* parent);

} // namespace colorlist

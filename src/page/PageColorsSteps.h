#pragma once

#include <QString>

#include <functional>

class QUndoStack;

namespace page {

class PageColorsModel;

// Runs the change of the page colours as one step of the stack, of that name, when it changes any colour; undo and
// redo put every colour back as it was before or after.
void recordPageColors(QUndoStack& stack, PageColorsModel& colors, const QString& stepName,
                      const std::function<void()>& change);

} // namespace page

#include "ColorListCommands.h"

#include "colorlist/SaveMessages.h"
#include "colorlist/SavedColors.h"
#include "editor/ColorEditor.h"
#include "platform/dialogs/Dialogs.h"

#include <QCoreApplication>

namespace colorlist {

void addCurrentColor(SavedColors& saved, Dialogs& dialogs, const ColorEditor& editor, QWidget* parent, QUndoStack* undo)
{
    const QString title = QCoreApplication::translate("ColorListCommands", "Add Current Color");
    const QStringList rgb = editor.decimalTexts();
    const QString prompt =
        QCoreApplication::translate(
            "ColorListCommands",
            "Enter a name for this color to be saved in the color list.\nRed: %1, Green: %2, Blue: %3")
            .arg(rgb.value(0), rgb.value(1), rgb.value(2));
    const QString answer = dialogs.askText({parent, title, prompt, QString()});
    if (answer.isEmpty())
        return;
    const ColorEntry entry{storedName(answer), editor.hexValueText()};
    if (!isStorable(entry.name)) {
        dialogs.showError({parent, title, unstorableNameMessage()});
        return;
    }
    if (!isStorable(entry.value)) {
        dialogs.showError({parent, title, unstorableValueMessage()});
        return;
    }
    //: The undo step of an Add Current Color; %1 is the name given.
    const QString step = QCoreApplication::translate("ColorListCommands", "Add \"%1\"").arg(entry.name);
    rewriteAndReload(saved, dialogs, parent, title, std::nullopt,
                     [&entry](const ColorList& records) { return records + ColorList{entry}; }, {undo, step});
}

bool rewriteAndReload(SavedColors& saved, Dialogs& dialogs, QWidget* parent, const QString& title,
                      const std::optional<ColorList>& startedFrom, const RecordsEdit& edit, const ListUndo& undo)
{
    const QString& folder = saved.folder();
    const RewriteResult result = rewriteColorFile(folder, startedFrom, edit);
    switch (result.outcome) {
    case RewriteResult::Outcome::Saved:
        saved.load();
        pushListStep(undo, result, saved, dialogs, parent);
        return true;
    case RewriteResult::Outcome::Unreadable:
        // The list shown stays as it is: reloading would show an unknown list as an empty one.
        dialogs.showError({parent, title, readFailureMessage(folder, result.reason)});
        break;
    case RewriteResult::Outcome::Changed:
        saved.load();
        dialogs.showError({parent, title, changedElsewhereMessage()});
        break;
    case RewriteResult::Outcome::OverFull:
        dialogs.showError({parent, title, overFullMessage(folder)});
        break;
    case RewriteResult::Outcome::Full:
        dialogs.showError({parent, title, fullListMessage()});
        break;
    case RewriteResult::Outcome::NotSaved:
        dialogs.showError({parent, title, saveFailureMessage(folder, result.reason)});
        saved.load();
        break;
    }
    return false;
}

} // namespace colorlist

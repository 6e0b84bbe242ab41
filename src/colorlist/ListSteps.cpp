/*
 * Makes a saved rewrite of the colours file undoable. A step holds the whole file as bytes from
 * before and after the rewrite, and both directions go through one exchange that names the bytes
 * it expects to find. Success reloads the saved colours; anything else retires the step and tells
 * the user.
 */
#include "ListSteps.h"

#include "colorlist/SaveMessages.h"
#include "colorlist/SavedColors.h"
#include "platform/dialogs/Dialogs.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUndoCommand>
#include <QUndoStack>
#include <QWidget>

namespace colorlist {

namespace {

struct ListStepTexts
{
    Q_DECLARE_TR_FUNCTIONS(ListSteps)
};

// The colours and the dialogs are held by reference, so both must outlive the step on its stack.
class ListStep : public QUndoCommand
{
public:
    ListStep(const QString& name, const RewriteResult& saved, SavedColors& colors, Dialogs& dialogs, QWidget* parent)
        : QUndoCommand(name), m_before(saved.before), m_after(saved.after), m_colors(colors), m_dialogs(dialogs),
          m_parent(parent)
    {
    }

    void undo() override { replace(m_after, m_before, false); }
    // The step is made once it has happened: the stack's first redo finds it done.
    void redo() override
    {
        // QUndoStack::push() calls redo() at once. That first call only clears m_done; a redo
        // after an undo then does the replacement.
        if (!std::exchange(m_done, false))
            replace(m_before, m_after, true);
    }

private:
    void replace(const QByteArray& expected, const QByteArray& replacement, bool redoing)
    {
        const QString& folder = m_colors.folder();
        const RewriteResult result = replaceColorFile(folder, expected, replacement);
        if (result.outcome == RewriteResult::Outcome::Saved) {
            m_colors.load();
            return;
        }
        // An obsolete command is removed by the stack once this undo or redo returns, so a step
        // that failed is not offered again.
        setObsolete(true);
        QString message;
        switch (result.outcome) {
        case RewriteResult::Outcome::Unreadable:
            message = readFailureMessage(folder, result.reason);
            break;
        case RewriteResult::Outcome::NotSaved:
            message = saveFailureMessage(folder, result.reason);
            break;
        default:
            // Here the file holds something other than the expected bytes. It is loaded before the
            // message, so the program already shows the other content when the user reads why.
            m_colors.load();
            message = redoing ? ListStepTexts::tr("Could not redo: the color list was changed by another program.")
                              : ListStepTexts::tr("Could not undo: the color list was changed by another program.");
            break;
        }
        m_dialogs.showError({m_parent, redoing ? ListStepTexts::tr("Redo") : ListStepTexts::tr("Undo"), message});
    }

    QByteArray m_before;
    QByteArray m_after;
    SavedColors& m_colors;
    Dialogs& m_dialogs;
    // Turns null if the widget is destroyed while the step is still on the stack.
    QPointer<QWidget> m_parent;
    bool m_done = true;
};

} // namespace

void pushListStep(const ListUndo& undo, const RewriteResult& saved, SavedColors& colors, Dialogs& dialogs,
                  QWidget* parent)
{
    // The stack takes ownership of the step.
    if (undo.stack)
        undo.stack->push(new ListStep(undo.stepName, saved, colors, dialogs, parent));
}

} // namespace colorlist

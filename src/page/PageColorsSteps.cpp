/*
 * Turns a change into an undo step by comparing the whole theme before and after it, both schemes
 * included. Undo and redo therefore also overwrite colours changed outside a step.
 */
#include "PageColorsSteps.h"

#include "page/PageColorsModel.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace page {

namespace {

class PageColorsStep : public QUndoCommand
{
public:
    PageColorsStep(PageColorsModel& colors, PageTheme before, PageTheme after, const QString& name)
        : QUndoCommand(name), m_colors(colors), m_before(before), m_after(after)
    {
    }
    void undo() override { show(m_before); }
    // The step is made once it has happened: the stack's first redo finds it done.
    void redo() override
    {
        // QUndoStack::push() calls redo() at once; m_done skips that call alone, and later ones
        // apply m_after.
        if (!std::exchange(m_done, false))
            show(m_after);
    }

private:
    void show(const PageTheme& theme) { m_colors.setTheme(theme); }

    PageColorsModel& m_colors;
    PageTheme m_before;
    PageTheme m_after;
    bool m_done = true;
};

} // namespace

void recordPageColors(QUndoStack& stack, PageColorsModel& colors, const QString& stepName,
                      const std::function<void()>& change)
{
    const PageTheme before = colors.theme();
    change();
    // The stack takes ownership of the step.
    if (colors.theme() != before)
        stack.push(new PageColorsStep(colors, before, colors.theme(), stepName));
}

} // namespace page

#include "PageColorsSteps.h"

#include "page/PageColorsModel.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace page {

namespace {

class PageColorsStep : public QUndoCommand
{
public:
    PageColorsStep(PageColorsModel& colors, PageColors before, PageColors after, const QString& name)
        : QUndoCommand(name), m_colors(colors), m_before(before), m_after(after)
    {
    }
    void undo() override { show(m_before); }
    // The step is made once it has happened: the stack's first redo finds it done.
    void redo() override
    {
        if (!std::exchange(m_done, false))
            show(m_after);
    }

private:
    void show(const PageColors& colors)
    {
        for (PageRole role : pageRoles)
            m_colors.setColor(role, colors[role]);
    }

    PageColorsModel& m_colors;
    PageColors m_before;
    PageColors m_after;
    bool m_done = true;
};

} // namespace

void recordPageColors(QUndoStack& stack, PageColorsModel& colors, const QString& stepName,
                      const std::function<void()>& change)
{
    const PageColors before = colors.colors();
    change();
    if (colors.colors() != before)
        stack.push(new PageColorsStep(colors, before, colors.colors(), stepName));
}

} // namespace page

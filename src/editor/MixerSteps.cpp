#include "MixerSteps.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScopedValueRollback>
#include <QUndoStack>
#include <QWidget>

namespace {

// Steps of one control within this time of each other are one.
constexpr qint64 mergeMilliseconds = 1000;

bool isUserEdit(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

MixerSteps::MixerSteps(Access access, QUndoStack& stack, QObject* parent)
    : QObject(parent), m_access(std::move(access)), m_stack(stack)
{
}

void MixerSteps::watch(QWidget* control, const QString& stepName, bool merging)
{
    m_watched.insert(control, {stepName, merging});
    control->installEventFilter(this);
}

// The control handles the event while the filter looks on: the state before it and after it tell what it did.
bool MixerSteps::eventFilter(QObject* watched, QEvent* event)
{
    if (m_depth > 0 || !isUserEdit(event->type()) || !m_watched.contains(watched))
        return false;
    if (!m_before)
        m_before = m_access.state();
    {
        const QScopedValueRollback deeper(m_depth, m_depth + 1);
        QCoreApplication::sendEvent(watched, event);
    }
    finish(static_cast<QWidget*>(watched));
    return true;
}

void MixerSteps::finish(QWidget* control)
{
    // A drag goes on until the thumb is let go.
    if (m_access.dragging())
        return;
    const MixerState before = *std::exchange(m_before, std::nullopt);
    const MixerState after = m_access.state();
    const QString named = std::exchange(m_named, QString());
    if (after == before)
        return;
    const Watched& what = m_watched[control];
    const bool merging = named.isEmpty() && what.merging;
    // One id a control, so that only steps of the same control merge.
    const int merge = merging ? int(qHash(control) & 0x7fffffff) : -1;
    m_stack.push(new MixerStep(m_access, before, after, named.isEmpty() ? what.stepName : named, merge));
}

void MixerSteps::record(const QString& stepName, const std::function<void()>& change)
{
    if (m_depth > 0) {
        m_named = stepName;
        change();
        return;
    }
    const MixerState before = m_access.state();
    change();
    const MixerState after = m_access.state();
    if (after != before)
        m_stack.push(new MixerStep(m_access, before, after, stepName, -1));
}

MixerStep::MixerStep(const MixerSteps::Access& access, MixerState before, MixerState after, const QString& name,
                     int merge)
    : QUndoCommand(name), m_restore(access.restore), m_before(before), m_after(after), m_merge(merge)
{
    m_last.start();
}

void MixerStep::undo()
{
    m_restore(m_before);
}

// The step is made once it has happened: the stack's first redo finds it done.
void MixerStep::redo()
{
    if (std::exchange(m_done, false))
        return;
    m_restore(m_after);
}

bool MixerStep::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const MixerStep*>(other);
    if (m_last.hasExpired(mergeMilliseconds))
        return false;
    m_after = next->m_after;
    m_last.start();
    return true;
}

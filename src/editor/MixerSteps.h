#pragma once

#include "colour/ColorRules.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QUndoCommand>

#include <functional>
#include <optional>

class QUndoStack;
class QWidget;

// What the user sets in the colour editor's mixer: the colour, "Independent sliders" and "Only allow safety palette
// colors".
struct MixerState
{
    colour::Components color;
    bool independent = true;
    bool safety = false;
    friend bool operator==(const MixerState&, const MixerState&) = default;
};

// The undo steps of the mixer. Every edit the user makes on one of its controls becomes a step of the stack when
// it ends: a drag of a slider from press to release, a value typed and Enter, a click on a check box; the keys or the
// wheel on one slider within a second of each other make one step. A change brought in by a command is one step of
// its own name. Undo and redo put the mixer back as it was before or after, with no snap or link.
class MixerSteps : public QObject
{
    Q_OBJECT
public:
    struct Access
    {
        std::function<MixerState()> state;
        std::function<void(const MixerState&)> restore;
        std::function<bool()> dragging; // a slider's thumb is held
    };
    MixerSteps(Access access, QUndoStack& stack, QObject* parent);

    // Watches the control for the user's edits, which make steps of that name; those of a merging control within
    // a second of each other make one.
    void watch(QWidget* control, const QString& stepName, bool merging);

    // Runs the change as one step of that name, also when it comes in the middle of an edit of the user's, which it
    // then names.
    void record(const QString& stepName, const std::function<void()>& change);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish(QWidget* control);

    struct Watched
    {
        QString stepName;
        bool merging = false;
    };
    Access m_access;
    QUndoStack& m_stack;
    QHash<QObject*, Watched> m_watched;
    // The state before the edit under way, and how deep its events go into each other.
    std::optional<MixerState> m_before;
    int m_depth = 0;
    // A command's name for the edit under way, when one runs in it.
    QString m_named;
};

// One step of the mixer: the state before it and after it.
class MixerStep : public QUndoCommand
{
public:
    MixerStep(const MixerSteps::Access& access, MixerState before, MixerState after, const QString& name, int merge);

    void undo() override;
    void redo() override;
    int id() const override { return m_merge; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    std::function<void(const MixerState&)> m_restore;
    MixerState m_before;
    MixerState m_after;
    int m_merge;
    QElapsedTimer m_last;
    bool m_done = true;
};

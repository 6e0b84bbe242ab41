#pragma once

#include "colour/ColorRules.h"

#include <QHash>
#include <QObject>

#include <functional>

class ColorEditor;
class QDropEvent;
class QWidget;

// What the editor window takes by drag and drop: a colour dropped on one of its colour targets goes to that
// target, a local file dropped anywhere on the window opens as a picture. A file that is no picture Qt can read,
// and a text that is no colour dropped on a colour target, change nothing and say so in the editor's status bar.
// Other drops are refused.
class EditorDrops : public QObject
{
    Q_OBJECT
public:
    using TakeColor = std::function<void(colour::Components)>;
    // Opens the file as a picture; false when it is none.
    using OpenPicture = std::function<bool(const QString&)>;

    // Takes the drops over the window, which owns them, and speaks of them in the editor's status bar.
    EditorDrops(QWidget* window, ColorEditor& editor, OpenPicture openPicture);

    // A colour dropped on the target (or on a control inside it) is handed to take.
    void addColorTarget(QWidget* target, const TakeColor& take);
    // Opens the file as a dropped picture file is opened.
    void openPicture(const QString& file);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the drop would do, run now or only asked about; false when it would do nothing.
    bool handle(const QDropEvent& drop, bool run);

    QWidget* m_window;
    ColorEditor& m_editor;
    OpenPicture m_openPicture;
    QHash<QWidget*, TakeColor> m_colorTargets;
};

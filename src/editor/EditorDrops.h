#pragma once

#include "colour/ColorRules.h"

#include <QHash>
#include <QObject>

#include <functional>

class QDropEvent;
class QWidget;

// What the editor window takes by drag and drop: a colour dropped on one of its colour targets goes to that
// target, a local file dropped anywhere on the window opens as a picture. Other drops are refused.
class EditorDrops : public QObject
{
    Q_OBJECT
public:
    using TakeColor = std::function<void(colour::Components)>;

    EditorDrops(QWidget* window, std::function<void(const QString&)> openPicture);

    // A colour dropped on the target (or on a control inside it) is handed to take.
    void addColorTarget(QWidget* target, TakeColor take);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the drop would do, run now or only asked about; false when it would do nothing.
    bool handle(const QDropEvent& drop, bool run);

    QWidget* m_window;
    std::function<void(const QString&)> m_openPicture;
    QHash<QWidget*, TakeColor> m_colorTargets;
};

#pragma once

#include <QKeySequence>
#include <QList>

#include <functional>

class QWidget;

// The keys that close a window beside the editor as its Close button does: Ctrl+W on every one, Esc on those
// whose buttons do not leave Esc alone on purpose.
inline const QKeySequence closeWindowKey{Qt::CTRL | Qt::Key_W};
inline const QKeySequence escapeKey{Qt::Key_Escape};

// Runs the handler when one of the keys is pressed while the window is the active window, whichever of its
// controls has the focus. A menu opened over the window keeps its own keys.
void onWindowKeys(QWidget* window, const QList<QKeySequence>& keys, const std::function<void()>& handler);

#pragma once

#include <QKeySequence>
#include <QList>

#include <functional>

class QWidget;

// Ctrl+W: hides the active window of the program, as its close button or Close button does.
inline const QKeySequence closeWindowKey{Qt::CTRL | Qt::Key_W};
// Esc, on the windows that do not give it a meaning of their own.
inline const QKeySequence escapeKey{Qt::Key_Escape};

// Runs the handler when one of the keys is pressed while the window is the active window, whichever of its
// controls has the focus. A menu opened over the window keeps its own keys.
void onWindowKeys(QWidget* window, const QList<QKeySequence>& keys, const std::function<void()>& handler);

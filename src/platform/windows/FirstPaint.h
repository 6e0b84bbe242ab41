#pragma once

#include <functional>

class QObject;
class QWidget;

// Runs the work once, as soon as the program waits again after the widget's first painting: work that the user
// need not wait for before the window is on screen. The work is dropped if the context goes first.
void afterFirstPaint(QWidget* widget, QObject* context, std::function<void()> work);

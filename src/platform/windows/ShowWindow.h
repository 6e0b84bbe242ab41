#pragma once

class QWidget;

// Shows one of the program's small windows modeless, in front and active. The first time (shownBefore false,
// then set) it is also centred on its screen, with the focus on firstFocus when one is given.
void showProgramWindow(QWidget* window, bool& shownBefore, QWidget* firstFocus = nullptr);

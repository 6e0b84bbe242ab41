#pragma once

#include <Qt>

class QWidget;

// The flags of the program's small windows: a dialog of its owner, with a title and a close button and nothing
// more, of a fixed size.
inline constexpr Qt::WindowFlags programWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Shows one of the program's small windows modeless, in front and active. The first time (shownBefore false,
// then set) it is also centred on its screen, with the focus on firstFocus when one is given.
void showProgramWindow(QWidget* window, bool& shownBefore, QWidget* firstFocus = nullptr);

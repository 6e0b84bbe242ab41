#pragma once

class QKeyEvent;
class QWidget;

// True for Shift+F10, which stands for the Menu key on keyboards without one.
bool isMenuKeyStandIn(const QKeyEvent& key);

// Asks the widget for its context menu as the Menu key does: where its text cursor stands, or at its middle.
void openMenuFromKeyboard(QWidget* widget);

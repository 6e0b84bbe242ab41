#pragma once

#include <QWidget>

class WindowRegistry;

// The About box: the program's name, version and credits, with an OK button that only hides it. Ctrl+W hides it
// too, Esc and Enter do not; it hides as well when another of the program's windows becomes active. Closing it
// from its title bar discards it.
// Its controls are named AboutPics0 and 1, AboutLabels0 to 7 (there is no 4), TextLabel0 and 1, OK, and for
// the two etched separators Line1_<n> (grey) and Line2_<n> (white), n being 1 for the upper one and 0 for the lower.
class About : public QWidget
{
    Q_OBJECT
public:
    explicit About(WindowRegistry& registry, QWidget* parent = nullptr);

    // Shows the box in front, modeless; the first time in the middle of the screen, afterwards where it was.
    void showWindow();

private:
    bool m_shownBefore = false;
};

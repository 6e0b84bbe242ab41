#pragma once

#include <QWidget>

class WindowRegistry;

// The About box: the program's name, version and credits, with an OK button that only hides it. It hides as
// well when another of the program's windows becomes active; closing it from its title bar discards it.
class About : public QWidget
{
    Q_OBJECT
public:
    explicit About(WindowRegistry& registry, QWidget* parent = nullptr);

    // "Version " and the program's version number, as the box shows it.
    static QString versionText();

    // Shows the box in front, modeless; the first time in the middle of the screen, afterwards where it was.
    void showWindow();

private:
    bool m_shownBefore = false;
};

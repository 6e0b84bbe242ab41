#pragma once

#include <QObject>

#include <array>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QUndoStack;

// The editor window's menus and toolbar. The menu entries are the commands; each toolbar button runs the entry
// its tool tip names, so buttons can be moved or renumbered freely. Ctrl+Q runs Exit from any of the program's
// windows. Modify List, in the menu and on the toolbar, is enabled only while there is a list to modify; Export
// List while the list has an entry.
class MainActions : public QObject
{
    Q_OBJECT
public:
    // Builds the File, Edit, View, Colors and Help menus in the window's menu bar and the buttons of the toolbar.
    // Edit holds Undo and Redo, which undo and redo the stack's steps from any of the program's windows, then the
    // colour box's commands once they are added, Import Colors, Export List and the recent colours; View holds the
    // Page Preview action.
    MainActions(QMainWindow* window, QToolBar* toolbar, QAction* pagePreview, QUndoStack& undoStack);

    QAction* openPicture() const { return m_open; }
    QAction* generatePreview() const { return m_generate; }
    QAction* viewHtmlCode() const { return m_viewHtml; }
    QAction* exit() const { return m_exit; }
    QAction* selectColor() const { return m_choose; }
    QAction* addCurrentColor() const { return m_add; }
    QAction* modifyList() const { return m_modifyList; }
    QAction* helpContents() const { return m_contents; }
    QAction* helpOnHelp() const { return m_helpOnHelp; }
    QAction* about() const { return m_about; }
    QAction* importColors() const { return m_import; }
    QAction* exportList() const { return m_export; }
    QAction* importPageTheme() const { return m_importTheme; }
    QAction* exportPageTheme() const { return m_exportTheme; }
    // The Edit menu; the colour box's commands, given here, go after Undo and Redo.
    QMenu* editMenu() const { return m_edit; }
    void addColorCommands(QAction* copy, QMenu* copyAs, QAction* paste, QAction* pick);
    // The Colors menu, whose end holds the saved colours.
    QMenu* colorsMenu() const { return m_colors; }
    // The Edit menu's submenu of the colours brought in last.
    QMenu* recentColorsMenu() const { return m_recent; }

    // Enables or disables Modify List in the menu and on the toolbar, and Export List.
    void setListEnabled(bool enabled);
    // Gives the toolbar's Modify List button the picture of its enabled state.
    void refreshListButtonImage();

private:
    void buildMenus(QMainWindow* window, QAction* pagePreview, QUndoStack& undoStack);
    void buildToolbar();
    void buttonClick(QAction* button);

    QToolBar* m_toolbar;
    QMenu* m_edit = nullptr;
    QAction* m_colorCommandsEnd = nullptr;
    QMenu* m_colors = nullptr;
    QMenu* m_recent = nullptr;
    QAction* m_import = nullptr;
    QAction* m_export = nullptr;
    QAction* m_importTheme = nullptr;
    QAction* m_exportTheme = nullptr;
    QAction* m_open = nullptr;
    QAction* m_generate = nullptr;
    QAction* m_viewHtml = nullptr;
    QAction* m_exit = nullptr;
    QAction* m_choose = nullptr;
    QAction* m_add = nullptr;
    QAction* m_modifyList = nullptr;
    QAction* m_contents = nullptr;
    QAction* m_helpOnHelp = nullptr;
    QAction* m_about = nullptr;
    QAction* m_listButton = nullptr;

    struct Button;
    static const std::array<Button, 6> buttons;
};

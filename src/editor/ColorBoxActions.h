#pragma once

#include <QObject>
#include <QPoint>

class ColorEditor;
class ColorSwatch;
class QAction;
class QMenu;
class QWidget;
class ScreenColorPick;

// The colour box's commands beside its painted colour: Copy puts the current colour on the clipboard as #RRGGBB,
// Copy As as the text of one of the forms a page can use, Paste brings in a CSS colour from it, Pick from Screen
// brings in a pixel of the screen, and dragging the box carries the colour away. Copy and Paste answer Ctrl+C and
// Ctrl+V while the box has the focus; all of them are in its context menu, which Shift+F10 opens as the Menu key
// does, with the Page Preview action below them. A colour comes in exactly, by the editor's shared sequence.
class ColorBoxActions : public QObject
{
    Q_OBJECT
public:
    ColorBoxActions(ColorSwatch* box, ColorEditor& editor, QAction* pagePreview);

    // The commands, for other menus to offer them too: Copy, the Copy As menu, Paste and Pick from Screen
    // (Ctrl+Shift+P wherever the box's window is active).
    QAction* copyAction() const { return m_copy; }
    QMenu* copyAsMenu() const { return m_copyAs; }
    QAction* pasteAction() const { return m_paste; }
    QAction* pickAction() const { return m_pick; }
    // Enables Pick from Screen where the session offers a way to pick and no pick runs.
    void updatePick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copy();
    void paste();
    void showMenu(QPoint position);
    void fillCopyAs();
    void copyText(const QString& text);
    void dragColor();

    ColorSwatch* m_box;
    ColorEditor& m_editor;
    ScreenColorPick* m_screenPick;
    QAction* m_copy;
    QAction* m_paste;
    QAction* m_pick;
    QAction* m_pagePreview;
    QMenu* m_copyAs;
    QPoint m_pressedAt;
    bool m_leftDown = false;
};

#pragma once

#include "colorlist/ColorList.h"
#include "platform/dialogs/CommonDialog.h"

#include <QWidget>

#include <functional>

class Dialogs;
class ColorSwatch;
class ListBox;
class QAction;
class QPushButton;
class QUndoStack;
class WindowRegistry;

namespace colorlist {
class SavedColors;
}

// The Modify Color List window, a view of the saved colours showing their names; Change, Rename and Delete act on
// the current entry, rewrite the colours file and reload the saved colours from it. Every reload leaves no entry
// current. The current entry is set by selecting a row, and after a Delete it can be the first entry while no row
// is highlighted. The list's context menu (also the Menu key and Shift+F10) imports colours from a palette file and
// exports the list to one. Each rewrite is one step of the undo stack.
// It hides when closed (Close, Ctrl+W or its title bar), and when another of the program's windows becomes active
// after it.
class ListForm : public QWidget
{
    Q_OBJECT
public:
    // Questions and messages go through the dialogs; the window registers itself in the registry.
    ListForm(colorlist::SavedColors& saved, Dialogs& dialogs, QUndoStack& undo, WindowRegistry& registry,
             QWidget* parent = nullptr);

    // The position of the current entry, -1 for none.
    qsizetype currentEntry() const { return m_current; }

    // Shows the window, centred on the screen the first time, in front.
    void showWindow();
    // Shows the window with the entry at that position current, selected and in view, as after an import.
    void showEntry(qsizetype entry);

signals:
    // A line for the editor's status bar.
    void statusText(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activation();
    void selection();
    void preview();
    void setVisibleRow(int row);
    void setCurrent(qsizetype entry);
    void setEditingEnabled(bool enabled);
    void changeColor();
    void rename();
    void deleteEntry();
    void showListMenu(QPoint position);
    void importColors();
    // Rewrites the colours file with the change made to the entries it holds, when they are still the ones this
    // window shows, and reloads; every failure is told to the user.
    void rewrite(const QString& stepName, const std::function<void(colorlist::ColorList& entries)>& change);

    const colorlist::ColorList& entries() const;

    colorlist::SavedColors& m_saved;
    Dialogs& m_dialogs;
    QUndoStack& m_undo;
    CommonDialog m_dialog;
    qsizetype m_current = -1;
    // The row the next activation selects.
    int m_activationRow = 0;
    ListBox* m_visibleList;
    ColorSwatch* m_itemColor;
    QPushButton* m_change;
    QPushButton* m_rename;
    QPushButton* m_delete;
    QPushButton* m_close;
    QAction* m_import;
    QAction* m_export;
    bool m_shownBefore = false;
};

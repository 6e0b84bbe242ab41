#pragma once

#include "colorlist/ColorList.h"
#include "platform/dialogs/CommonDialog.h"

#include <QWidget>

#include <functional>

class ColorEditor;
class PictureBox;
class ListBox;
class QAction;
class QPushButton;

// The Modify Color List window. It holds the saved colours the editor loaded and shows their names; Change, Rename
// and Delete act on the current entry, rewrite the colours file and reload from it. The current entry is set by
// selecting a row, and after a Delete it can be the first entry while no row is highlighted. The list's context
// menu (also the Menu key and Shift+F10) imports colours from a palette file and exports the list to one.
// It hides when closed (Close, Ctrl+W or its title bar), and when another of the program's windows becomes active
// after it.
class ListForm : public QWidget
{
    Q_OBJECT
public:
    explicit ListForm(ColorEditor& editor, QWidget* parent = nullptr);

    // Takes the entries, in order, with no current entry.
    void setEntries(const colorlist::ColorList& entries);
    const colorlist::ColorList& entries() const { return m_entries; }
    // The position of the current entry, -1 for none.
    qsizetype currentEntry() const { return m_current; }

    // Shows the window, centred on the screen the first time, in front.
    void showWindow();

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
    void rewrite(const std::function<void(colorlist::ColorList& entries)>& change);

    ColorEditor& m_editor;
    CommonDialog m_dialog;
    colorlist::ColorList m_entries;
    qsizetype m_current = -1;
    ListBox* m_visibleList;
    PictureBox* m_itemColor;
    QPushButton* m_change;
    QPushButton* m_rename;
    QPushButton* m_delete;
    QPushButton* m_close;
    QAction* m_import;
    QAction* m_export;
    bool m_shownBefore = false;
};

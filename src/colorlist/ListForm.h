#pragma once

#include "colorlist/ColorList.h"
#include "platform/dialogs/CommonDialog.h"

#include <QWidget>

#include <functional>

class ColorEditor;
class PictureBox;
class ListBox;
class QPushButton;

// The Modify Color List window. Its lists hold the saved colours the editor loaded (names shown, names and values
// hidden, position for position); Change, Rename and Delete rewrite the colours file and reload from it.
// It hides when closed (Close, Ctrl+W or its title bar), and when another of the program's windows becomes active
// after it.
class ListForm : public QWidget
{
    Q_OBJECT
public:
    explicit ListForm(ColorEditor& editor, QWidget* parent = nullptr);

    // Refills the three lists with the entries, in order.
    void setEntries(const colorlist::ColorList& entries);
    // The entries as the hidden lists hold them.
    colorlist::ColorList entries() const;

    // Shows the window, centred on the screen the first time, in front.
    void showWindow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void activation();
    void selection();
    void preview();
    void setVisibleRow(int row);
    void setNameRow(int row);
    void setEditingEnabled(bool enabled);
    void changeColor();
    void rename();
    void deleteEntry();
    // Rewrites the colours file with the change made to the entries it holds, when they are still the ones this
    // window shows, and reloads; every failure is told to the user.
    void rewrite(const std::function<void(colorlist::ColorList& entries)>& change);
    int current() const;

    ColorEditor& m_editor;
    CommonDialog m_dialog;
    ListBox* m_visibleList;
    ListBox* m_nameList;
    ListBox* m_valueList;
    PictureBox* m_itemColor;
    QPushButton* m_change;
    QPushButton* m_rename;
    QPushButton* m_delete;
    QPushButton* m_close;
    bool m_shownBefore = false;
};

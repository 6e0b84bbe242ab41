#pragma once

#include "colorlist/ColorList.h"

#include <QObject>
#include <QTimer>

class QAction;
class QMenu;

namespace colorlist {

// The saved colours' section at the end of a menu: the placeholder item MColor0 "(Empty)", disabled and shown
// only while the list is empty, then one item per entry, named MColor1, MColor2, ... in list order and
// captioned with the entry's name (an ampersand marks an access key). The section follows the list it is given,
// touching only the items whose names changed.
class SavedColorItems : public QObject
{
    Q_OBJECT
public:
    // Appends the placeholder to the menu, which owns the items from then on.
    explicit SavedColorItems(QMenu* menu);

    // Brings the items in line with the entries' names. The items of a long list are made in slices while the
    // program waits for the user, once the window the menu belongs to has been painted; the menu makes what is
    // still missing as it opens.
    void showEntries(const ColorList& entries);

signals:
    // The user chose the item of the entry at this position.
    void chosen(qsizetype position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* newItem(qsizetype position);
    void insertItems(qsizetype position, qsizetype count);
    void removeItems(qsizetype position, qsizetype count);
    void renumberFrom(qsizetype position);
    // Makes the items still missing, for at most the time given (all of them for a negative time); true when
    // none is left to make.
    bool makeItems(qint64 milliseconds);
    void makeSlice();
    void makeRest();

    QMenu* m_menu;
    QAction* m_placeholder;
    // The entries whose names the section shows (sharing the caller's list); the first m_items.size() of them
    // have their items already.
    ColorList m_entries;
    QList<QAction*> m_items;
    QTimer m_slices;
    bool m_windowPainted = false;
};

} // namespace colorlist

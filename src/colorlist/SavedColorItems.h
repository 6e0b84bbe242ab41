#pragma once

#include <QObject>
#include <QTimer>

class QAbstractItemModel;
class QAction;
class QMenu;

namespace colorlist {

// The saved colours' section at the end of a menu: the placeholder item MColor0 "(Empty)", disabled and shown
// only while the list is empty, then one item per row of the model, named MColor1, MColor2, ... in row order and
// captioned with the row's display text (an ampersand marks an access key). The section follows the model's
// changes, touching only the items of the rows that changed. The items of a long list are made in slices while the
// program waits for the user, once the window the menu belongs to has been painted; the menu makes what is still
// missing as it opens.
class SavedColorItems : public QObject
{
    Q_OBJECT
public:
    // Appends the placeholder to the menu, which owns the items from then on, and the items of the model's rows.
    SavedColorItems(QMenu* menu, QAbstractItemModel* model);

signals:
    // The user chose the item of the row at this position.
    void chosen(qsizetype position);

private:
    QAction* newItem(int row);
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void recaption(int first, int last);
    void reset();
    void renumberFrom(qsizetype position);
    void showPlaceholder();
    // Makes the items still missing, for at most the time given (all of them for a negative time); true when
    // none is left to make. Then, or later in slices, makes the rest.
    bool makeItems(qint64 milliseconds);
    void makeSoon();
    void makeSlice();
    void makeRest();

    QMenu* m_menu;
    QAbstractItemModel* m_model;
    QAction* m_placeholder;
    // The items of the model's first rows; those of the rows after them are still to be made.
    QList<QAction*> m_items;
    QTimer m_slices;
    bool m_windowPainted = false;
};

} // namespace colorlist

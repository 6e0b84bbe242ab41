#include "ListBox.h"

#include <QAbstractItemModel>

ListBox::ListBox(QAbstractItemModel* model, QWidget* parent) : QListView(parent)
{
    setModel(model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { emit currentRowChanged(current.isValid() ? current.row() : -1); });
}

int ListBox::count() const
{
    return model()->rowCount();
}

QString ListBox::text(int row) const
{
    return model()->index(row, 0).data().toString();
}

int ListBox::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void ListBox::setCurrentRow(int row)
{
    if (row < 0) {
        selectionModel()->clear();
        return;
    }
    setCurrentIndex(model()->index(row, 0));
}

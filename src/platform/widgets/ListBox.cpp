#include "ListBox.h"

#include <QStringListModel>

ListBox::ListBox(QWidget* parent) : QListView(parent), m_model(new QStringListModel(this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { emit currentRowChanged(current.isValid() ? current.row() : -1); });
}

void ListBox::setItems(const QStringList& items)
{
    m_model->setStringList(items);
}

QStringList ListBox::items() const
{
    return m_model->stringList();
}

int ListBox::count() const
{
    return m_model->rowCount();
}

QString ListBox::text(int row) const
{
    return m_model->index(row).data().toString();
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
    setCurrentIndex(m_model->index(row));
}

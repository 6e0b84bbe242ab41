#pragma once

#include <QListView>

class QAbstractItemModel;

// A list of texts, one selectable row at a time: a view of the rows of a list model, showing each row's display
// text. Setting the current row by code raises currentRowChanged as a click does.
class ListBox : public QListView
{
    Q_OBJECT
public:
    // A view of the model, which it does not own.
    explicit ListBox(QAbstractItemModel* model, QWidget* parent = nullptr);

    int count() const;
    QString text(int row) const;
    // The current row, -1 for none.
    int currentRow() const;
    // Makes the row current (-1: none).
    void setCurrentRow(int row);

signals:
    void currentRowChanged(int row);
};

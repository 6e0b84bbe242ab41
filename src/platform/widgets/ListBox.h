#pragma once

#include <QListView>
#include <QStringList>

class QStringListModel;

// A list of texts, one selectable row at a time. It holds its rows as plain strings, so tens of thousands of
// them fill it in a moment. Setting the current row by code raises currentRowChanged as a click does.
class ListBox : public QListView
{
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    // Replaces every row; no row is current afterwards, and no signal is raised.
    void setItems(const QStringList& items);
    QStringList items() const;
    int count() const;
    QString text(int row) const;
    // The current row, -1 for none.
    int currentRow() const;
    // Makes the row current (-1: none).
    void setCurrentRow(int row);

signals:
    void currentRowChanged(int row);

private:
    QStringListModel* m_model;
};

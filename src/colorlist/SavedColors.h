#pragma once

#include "colorlist/ColorList.h"
#include "colour/ColorRules.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringView>

#include <optional>

namespace colorlist {

// The components a saved colour's value sets: zero-filled to six digits, cut by the hex-text split, each pair
// read by the hex-pair parse ("FF" gives blue 255, "" black).
colour::Components savedColorComponents(QStringView value);

// The saved colours as last loaded from the colours file in the data folder, one row an entry in file order: the
// model behind the Colors menu's items and the Modify Color List window. The file is the authority; every load
// reads it whole again and changes the rows as little as brings them in line with it. A row's display text is
// the entry's name.
class SavedColors : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        NameRole = Qt::UserRole + 1, // the entry's name
        ValueRole,                   // the entry's value, as the file holds it
        ColorRole                    // the QColor the entry sets as the current colour
    };

    SavedColors(QString folder, QObject* parent);

    // The folder that holds the colours file.
    const QString& folder() const { return m_folder; }
    // Reads the colours file again (an unreadable file gives the empty list) and says loaded().
    void load();
    // The entries in file order, markers left out.
    const ColorList& entries() const { return m_entries; }
    // True when the file held more entries than a list can, of which entries() are the first.
    bool isOverFull() const { return m_overFull; }
    // The components the saved colour at the position sets; nothing past the end of the list.
    std::optional<colour::Components> colorAt(qsizetype position) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    // A load begins: the rows may change from now until loaded().
    void loading();
    // A load has ended, whether or not any row changed.
    void loaded();

private:
    QString m_folder;
    ColorList m_entries;
    bool m_overFull = false;
};

} // namespace colorlist

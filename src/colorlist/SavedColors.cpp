#include "SavedColors.h"

#include "colorlist/ColorListFile.h"
#include "colorlist/ListEdit.h"

#include <QColor>

namespace colorlist {

colour::Components savedColorComponents(QStringView value)
{
    return colour::pairComponents(colour::hexTextSplit(colour::sixDigitZeroFill(value)));
}

SavedColors::SavedColors(QString folder, QObject* parent) : QAbstractListModel(parent), m_folder(std::move(folder)) {}

void SavedColors::load()
{
    ColorFileRead file = readColorFile(m_folder);
    m_overFull = file.overFull;
    const ColorList next = loadedEntries(std::move(file.records));
    emit loading();
    // The rows that change stay where they are, and only the difference in their number comes or goes, at the end
    // of them: an Add inserts one row, a Delete removes one, a rename changes one.
    const ListEdit edit = listEdit(m_entries, next);
    const qsizetype replaced = std::min(edit.removed, edit.added);
    for (qsizetype i = edit.first; i < edit.first + replaced; ++i)
        m_entries[i] = next[i];
    if (replaced > 0)
        emit dataChanged(index(int(edit.first)), index(int(edit.first + replaced - 1)));
    const qsizetype tail = edit.first + replaced;
    if (edit.removed > replaced) {
        beginRemoveRows({}, int(tail), int(edit.first + edit.removed - 1));
        m_entries.remove(tail, edit.removed - replaced);
        endRemoveRows();
    } else if (edit.added > replaced) {
        beginInsertRows({}, int(tail), int(edit.first + edit.added - 1));
        m_entries.insert(tail, edit.added - replaced, ColorEntry{});
        std::copy(next.cbegin() + tail, next.cbegin() + edit.first + edit.added, m_entries.begin() + tail);
        endInsertRows();
    }
    emit loaded();
}

std::optional<colour::Components> SavedColors::colorAt(qsizetype position) const
{
    if (position < 0 || position >= m_entries.size())
        return std::nullopt;
    return savedColorComponents(m_entries.at(position).value);
}

int SavedColors::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant SavedColors::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ColorEntry& entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return entry.name;
    case ValueRole:
        return entry.value;
    case ColorRole: {
        const colour::Components c = savedColorComponents(entry.value);
        return QColor(c.red, c.green, c.blue);
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> SavedColors::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(NameRole, "name");
    names.insert(ValueRole, "value");
    names.insert(ColorRole, "color");
    return names;
}

} // namespace colorlist

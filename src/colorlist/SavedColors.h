#pragma once

#include "colorlist/ColorList.h"
#include "colour/ColorRules.h"

#include <QObject>
#include <QString>
#include <QStringView>

#include <optional>

namespace colorlist {

// The components a saved colour's value sets: zero-filled to six digits, cut by the hex-text split, each pair
// read by the hex-pair parse ("FF" gives blue 255, "" black).
colour::Components savedColorComponents(QStringView value);

// The saved colours as last loaded from the colours file in the data folder: the list behind the Colors menu
// and the Modify Color List window. The file is the authority; every load reads it whole again.
class SavedColors : public QObject
{
    Q_OBJECT
public:
    SavedColors(QString folder, QObject* parent);

    // Reads the colours file again (an unreadable file gives the empty list) and says changed().
    void load();
    // The entries in file order, markers left out.
    const ColorList& entries() const { return m_entries; }
    // True when the file held more entries than a list can, of which entries() are the first.
    bool isOverFull() const { return m_overFull; }
    // The components the saved colour at the position sets; nothing past the end of the list.
    std::optional<colour::Components> colorAt(qsizetype position) const;

signals:
    void changed();

private:
    QString m_folder;
    ColorList m_entries;
    bool m_overFull = false;
};

} // namespace colorlist

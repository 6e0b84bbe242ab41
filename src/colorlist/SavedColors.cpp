#include "SavedColors.h"

#include "colorlist/ColorListFile.h"

namespace colorlist {

colour::Components savedColorComponents(QStringView value)
{
    return colour::pairComponents(colour::hexTextSplit(colour::sixDigitZeroFill(value)));
}

SavedColors::SavedColors(QString folder, QObject* parent) : QObject(parent), m_folder(std::move(folder)) {}

void SavedColors::load()
{
    ColorFileRead file = readColorFile(m_folder);
    m_overFull = file.overFull;
    m_entries = loadedEntries(std::move(file.records));
    emit changed();
}

std::optional<colour::Components> SavedColors::colorAt(qsizetype position) const
{
    if (position < 0 || position >= m_entries.size())
        return std::nullopt;
    return savedColorComponents(m_entries.at(position).value);
}

} // namespace colorlist

// Palettes and lists as lines of text, so that a failing comparison shows which colour or name differs.
#pragma once

#include "colorlist/ColorList.h"
#include "colorlist/PaletteFormats.h"

#include <QStringList>

namespace paletteLists {

// Each colour as "red green blue|name".
inline QStringList described(const colorlist::PaletteColors& colors)
{
    QStringList lines;
    for (const colorlist::PaletteColor& c : colors)
        lines << QStringLiteral("%1 %2 %3|%4").arg(c.color.red).arg(c.color.green).arg(c.color.blue).arg(c.name);
    return lines;
}

inline QStringList names(const colorlist::ColorList& entries)
{
    QStringList out;
    for (const colorlist::ColorEntry& entry : entries)
        out << entry.name;
    return out;
}

inline QStringList values(const colorlist::ColorList& entries)
{
    QStringList out;
    for (const colorlist::ColorEntry& entry : entries)
        out << entry.value;
    return out;
}

} // namespace paletteLists

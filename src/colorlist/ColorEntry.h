#pragma once

#include <QString>

namespace colorlist {

// One saved colour: the name the user gave it and its value, normally six hex digits RRGGBB but kept as any text.
struct ColorEntry
{
    QString name;
    QString value;
    friend bool operator==(const ColorEntry&, const ColorEntry&) = default;
};

} // namespace colorlist

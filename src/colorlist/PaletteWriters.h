#pragma once

#include "colorlist/ColorList.h"
#include "colorlist/PaletteFormats.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// The palette files an export writes, in the formats PaletteFormats reads.
namespace colorlist {

// What an export writes, and how many entries it wrote and left out.
struct PaletteExport
{
    QByteArray bytes;
    qsizetype written = 0;
    qsizetype leftOut = 0; // entries whose value is not six hex digits
};

// The entries in the format, in list order, as UTF-8 with a line feed after every line: each value as #RRGGBB in
// upper case (the GIMP format as three numbers), an empty name replaced by the value's six digits.
// - GIMP: "GIMP Palette", "Name: Huebench colors", "#", then a line an entry: the three numbers right-aligned in
//   three columns and separated by a space, a tab and the name;
// - CSS: ":root {", a line "  --identifier: #RRGGBB;" an entry with the identifiers of cssIdentifiers, "}";
// - text: a line "#RRGGBB name" an entry.
// An entry whose value is not six hex digits is left out.
PaletteExport writePalette(PaletteFormat format, const ColorList& entries);

// A name as a CSS identifier: lower case, each run of characters other than a-z and 0-9 as one "-", a "-" at
// either end dropped, "c-" before a leading digit; "color" for a name that leaves nothing.
QString cssIdentifier(QStringView name);

// The identifiers of the names in order, each made unique: the second and later uses of one get "-2", "-3" and so
// on, skipping any that another name already gave.
QStringList cssIdentifiers(const QStringList& names);

} // namespace colorlist

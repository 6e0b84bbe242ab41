#pragma once

#include "colorlist/ColorList.h"
#include "colorlist/PaletteFormats.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// The palette files an export writes, in the formats PaletteFormats reads.
namespace colorlist {

// What an export writes, how many entries it wrote and left out, and how many names it wrote otherwise than the
// list has them because the format cannot hold them as they are.
struct PaletteExport
{
    QByteArray bytes;
    qsizetype written = 0;
    qsizetype leftOut = 0; // entries whose value is not six hex digits
    qsizetype changed = 0; // names written otherwise, to fit the format
};

// The entries in the format, in list order, as UTF-8 with a line feed after every line: each value as #RRGGBB in
// upper case (the GIMP format as three numbers, Design Tokens as colour::tokensFile writes a colour), an empty name
// replaced by the value's six digits.
// - GIMP: "GIMP Palette", "Name: Huebench colors", "#", then a line an entry: the three numbers right-aligned in
//   three columns and separated by a space, a tab and the name;
// - CSS: ":root {", a line "  --name: #RRGGBB;" an entry, the name of cssNames as a serialised identifier, "}";
// - text: a line "#RRGGBB name" an entry;
// - Design Tokens: colour::tokensFile with a colour token an entry at the top, named by tokenNames.
// The GIMP and text formats end a name at the line's end and its readers drop white space at either end, so a
// name is written without it, and counted as changed; through CSS a name made unique is counted as changed, and
// through Design Tokens a name written otherwise in any way. An entry whose value is not six hex digits is left out.
PaletteExport writePalette(PaletteFormat format, const ColorList& entries);

// A name as the CSS format spells it: letters in lower case, each white space or control character as "-", every
// other character kept. The CSS reader gives it back from what writePalette writes.
QString cssName(QStringView name);

// The CSS names of the names in order, each made unique: the second and later uses of one get "-2", "-3" and so
// on, skipping any that another name already gave.
QStringList cssNames(const QStringList& names);

// A name as a Design Tokens name may be: a "$" at its start and each "{", "}" and "." as "_", every other character
// kept.
QString tokenName(QStringView name);

// The token names of the names in order, each made unique as cssNames makes them.
QStringList tokenNames(const QStringList& names);

// The identifier as CSS serialises one (CSSOM's "serialize an identifier", as CSS.escape() gives it): NUL as
// U+FFFD, control characters and a digit at the start (or after a "-" there) escaped as code points, a lone "-"
// and every other character below U+0080 but letters, digits, "-" and "_" escaped with a backslash, the rest kept.
QString serializedIdentifier(QStringView identifier);

} // namespace colorlist

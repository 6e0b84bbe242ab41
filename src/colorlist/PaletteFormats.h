#pragma once

#include "colorlist/ColorList.h"
#include "colour/ColorRules.h"

#include <QByteArrayView>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringView>

#include <limits>
#include <optional>

// The palette files that colour lists travel in to and from other tools, read and written as text:
// - a GIMP palette (.gpl): a "GIMP Palette" line, "Name:" and "Columns:" lines, comments from "#", and one line a
//   colour: red, green and blue as whole numbers separated by blanks, then the colour's name;
// - CSS (.css): a style sheet whose custom properties ("--name: value") hold the colours;
// - text (.txt): one colour a line, in any form a CSS colour takes, and a name after it;
// - W3C Design Tokens (.tokens.json, .tokens or any other .json): a JSON object whose colour tokens hold the
//   colours.
// The readers never fail: what is not a colour is skipped, and the colours that can be read are kept. They read
// bytes by TextEncoding's decodedText: UTF-16 and UTF-32 by their byte order mark, anything else as UTF-8 line by
// line where that is valid and as Latin-1 where it is not. The CSS reader is in PaletteCss, the Design Tokens one in
// colour/DesignTokens, the writers in PaletteWriters.
namespace colorlist {

enum class PaletteFormat { Gimp, Css, Text, Tokens };

// The format a file's name asks for by its extension, letter case free: .gpl, .css, .txt, .tokens or .json
// (.tokens.json among them); nothing for any other.
std::optional<PaletteFormat> paletteFormatOf(QStringView fileName);

// The format a palette file is read in: GIMP when its first line, after a byte order mark and blanks, is
// "GIMP Palette", whatever its name; otherwise the one its name asks for.
std::optional<PaletteFormat> paletteFormatOf(QStringView fileName, QByteArrayView bytes);

// The extension of the format's files, with its dot: ".gpl", ".css", ".txt" or ".tokens.json".
QLatin1String paletteExtension(PaletteFormat format);

// A colour a palette holds, with the name the file gives it (empty when it gives none).
struct PaletteColor
{
    QString name;
    colour::Components color;
    friend bool operator==(const PaletteColor&, const PaletteColor&) = default;
};
using PaletteColors = QList<PaletteColor>;

// Each reader gives the colours in file order, and stops at the first colour past maxColors: a palette of any length
// costs no more than the colours it is read for.
inline constexpr qsizetype allColors = std::numeric_limits<qsizetype>::max();

// GIMP: a line is a colour when its first three blank-separated words are whole numbers with an optional sign,
// each brought into 0-255 as GIMP does; its name is the rest of the line after them and the blanks after them,
// trailing blanks dropped. Every other line is skipped, so the header is not required.
PaletteColors readGimpPalette(QStringView text, qsizetype maxColors = allColors);

// Text: a line is a colour when its first word (blanks inside parentheses count as part of it) is a CSS colour;
// its name is the rest of the line after the blanks, trailing blanks dropped.
PaletteColors readTextColors(QStringView text, qsizetype maxColors = allColors);

// Design Tokens: every colour token (colour::readColorTokens), named by its path, the names joined by "."
// ("brand.accent"), as the format's aliases join them; nothing for a text that is not a JSON object.
PaletteColors readTokenColors(QStringView text, qsizetype maxColors = allColors);

// The colours of a palette's bytes in the format's way.
PaletteColors readPalette(PaletteFormat format, QByteArrayView bytes, qsizetype maxColors = allColors);

// The most characters an imported name keeps, so that no palette line of any length becomes a name the list and
// the Colors menu could not show.
inline constexpr qsizetype maxImportedNameLength = 1000;

// A palette's name as the colours file stores it, as Add Current Color stores a name: a double quote becomes a
// single quote, line breaks, tabs and other control characters become spaces, blanks at either end are dropped,
// "(Empty)" becomes "Empty", and a name that is then empty becomes the colour's hex text. Cut to
// maxImportedNameLength characters when isCutOnImport says so.
QString importedName(QStringView name, const QString& hexText);

// True when importedName cuts the name short: it is longer than maxImportedNameLength without the white space at
// its ends.
bool isCutOnImport(QStringView name);

// The palette's colours as entries of the list: the value six upper-case hex digits RRGGBB, the name by
// importedName. Every entry is storable.
ColorList importedEntries(const PaletteColors& colors);

} // namespace colorlist

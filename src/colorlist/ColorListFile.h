#pragma once

#include "colorlist/ColorList.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1String>
#include <QString>
#include <QStringView>

// The saved-colour file "colors.dat": one record per line, each line ended by CR LF, the last one too:
//
//     "name","value"<CR><LF>
//
// with no blanks around the comma and no escape inside the quotes. Text is stored as UTF-8. An empty list is
// the one line "(Empty)"<CR><LF> (eleven bytes); the record "(Empty)","" is the same marker with an empty value.
//
// Reading accepts every file the program writes and never invents an entry from what it does not write:
// - line ends are CR LF, a lone LF or a lone CR; the last line needs none;
// - a line is a record only when its first text after blanks and tabs is a double quote; blank lines, unquoted
//   lines and lines of noise are skipped;
// - a quoted field is the text up to the next double quote; a line whose quote never closes is skipped whole;
// - text after a closing quote, up to the next comma, is dropped ("Brick"x,"B22222"y gives Brick and B22222);
// - the value may be unquoted: then it is the text up to the next comma or double quote, blanks and tabs cut off
//   at both ends; a record without a value field gets an empty value; fields after the second are dropped;
// - NUL bytes are dropped wherever they stand (they are the zero-filled tail a crash can leave, never text);
// - a UTF-8 byte order mark at the start of the file is dropped;
// - a line that is valid UTF-8 is read as UTF-8, any other line as Latin-1, so old 8-bit files keep every byte.
// So a record read from any file is storable, and reading what is written gives the same records back.
namespace colorlist {

// The file's name in the program folder.
inline constexpr QLatin1String colorFileName("colors.dat");

// The reserved name of the empty-list marker, compared exactly, letter case significant.
inline constexpr QLatin1String emptyListMarkerName("(Empty)");

// True when the text can be a name or value in the file and read back unchanged: it holds no double quote,
// carriage return, line feed or NUL. Callers refuse a name that fails this before it reaches the list.
bool isStorable(QStringView text);
bool isStorable(const ColorEntry& entry);

// True for a record named exactly "(Empty)", whatever its value.
bool isEmptyListMarker(const ColorEntry& entry);

// The entries the program shows: the records without the markers, wherever they stand, in file order.
ColorList loadedEntries(ColorList records);

// The name an answer is saved under: "(Empty)" is reserved for the marker and becomes "Empty"; any other answer
// is kept as typed.
QString storedName(const QString& answer);

// Every record of the file's bytes in file order, markers included, by the reading rules above. Never fails.
ColorList parseColorList(QByteArrayView bytes);

// The file's bytes for the list: one record line per entry, or the eleven-byte marker line for an empty list.
// Every entry must be storable; an entry that is not would not read back as written.
QByteArray serializeColorList(const ColorList& list);

// The path of the colours file in the given folder.
QString colorFilePath(const QString& folder);

// Every record of the colours file in the folder, markers included; empty when the file is missing or
// cannot be read.
ColorList readColorFile(const QString& folder);

// The outcome of a save. On failure the reason is a few plain words for the user, to follow "Could not save the
// color list to <path>: ".
struct SaveResult
{
    bool saved = false;
    QString reason;
};

// Replaces the colours file in the folder with the list, whole: the new file takes the old one's place only
// once every byte is written, so any failure (a full disk, a folder that cannot be written to, a crash) leaves
// the old file as it was. A list with an entry that is not storable is refused and nothing is written.
SaveResult saveColorList(const QString& folder, const ColorList& list);

} // namespace colorlist

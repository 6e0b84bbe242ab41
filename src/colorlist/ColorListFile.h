#pragma once

#include "colorlist/ColorList.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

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
// - a line that is valid UTF-8 is read as UTF-8, any other line as Latin-1, so old 8-bit files keep every byte;
// - a file that starts with a UTF-16 or UTF-32 byte order mark holds no record: its text is in an encoding the file
//   is never written in, and read by the rules above it would lose records and turn its names into noise.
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

// The most entries a list holds; markers are not entries.
inline constexpr qsizetype maxListEntries = 32767;

// Every record of the file's bytes in file order, markers included, by the reading rules above. Never fails.
ColorList parseColorList(QByteArrayView bytes);

// The records of the bytes as parseColorList gives them, up to and including the maxEntries-th entry: reading
// stops there, so a file of any length costs no more than a full list.
struct ParsedRecords
{
    ColorList records;
    bool more = false; // the bytes hold a further entry after those records
};
ParsedRecords parseColorList(QByteArrayView bytes, qsizetype maxEntries);

// The file's bytes for the list: one record line per entry, or the eleven-byte marker line for an empty list.
// Every entry must be storable; an entry that is not would not read back as written.
QByteArray serializeColorList(const ColorList& list);

// The path of the colours file in the given folder.
QString colorFilePath(const QString& folder);

// The most the colours file may hold: far more than 32,767 records with long names, far less than would strain
// memory. A larger file is unreadable.
inline constexpr qint64 colorFileMaxBytes = qint64(256) << 20;

// What the colours file in a folder holds.
struct ColorFileRead
{
    ColorList records; // every record, markers included, in file order; empty unless the file was read
    // True when something stands at the file's name that could not be read (a folder, a pipe, a device, a link to
    // nothing, no right to read it, a read error, a file too large, a file in UTF-16 or UTF-32): the list it holds
    // is unknown, not empty.
    // A missing file is the empty list.
    bool unreadable = false;
    QString reason; // why it is unreadable, a few plain words
    // True when the file holds more than maxListEntries entries: records then ends with the last entry a list
    // can hold, and the file is never to be rewritten, so that none of the others is lost.
    bool overFull = false;
    QByteArray bytes; // the bytes read: the whole file, unless it is over-full
};

// Reads the colours file in the folder, without ever blocking or reading past colorFileMaxBytes, and parsing no
// further than the entry after the last one a list can hold.
ColorFileRead readColorFile(const QString& folder);

// The outcome of a save. On failure the reason is a few plain words for the user, to follow "Could not save the
// color list to <path>: ".
struct SaveResult
{
    bool saved = false;
    QString reason;
    QByteArray written; // the file's bytes, when saved
};

// Replaces the colours file in the folder with the list, whole: the new file takes the old one's place only
// once every byte is written, so any failure (a full disk, a folder that cannot be written to, a crash) leaves
// the old file as it was. A list with an entry that is not storable is refused and nothing is written.
SaveResult saveColorList(const QString& folder, const ColorList& list);

// The outcome of a rewrite.
struct RewriteResult
{
    enum class Outcome {
        Saved,      // the file holds the new list
        Unreadable, // the file could not be read, so nothing was written; reason says why
        Changed,    // the file no longer holds the entries the command started from; nothing was written
        NotSaved,   // the new list could not be written; reason says why, and the file is as it was
        OverFull,   // the file holds more entries than a list can, so nothing was written
        Full        // the new list would hold more entries than a list can, so nothing was written
    };
    // A rewrite that was not saved, and why.
    RewriteResult(Outcome failed, QString why = {}) : outcome(failed), reason(std::move(why)) {}
    // A rewrite that was saved.
    RewriteResult(QByteArray bytesBefore, QByteArray bytesAfter)
        : outcome(Outcome::Saved), before(std::move(bytesBefore)), after(std::move(bytesAfter))
    {
    }

    Outcome outcome;
    QString reason;
    // When saved, the bytes the file held before (those of an empty list when there was no file) and the bytes
    // written, so that the rewrite can be taken back and made again.
    QByteArray before;
    QByteArray after;
};

// What a command does to the file's records (markers included): the list to write in their place.
using RecordsEdit = std::function<ColorList(const ColorList& records)>;

// Rewrites the colours file from what it holds now, never from a copy in memory: reads it, hands its records to
// the edit and saves what that gives, all while holding the list's lock (see lockColorFile), so two programs on
// one file never undo each other's changes. With startedFrom, the command was chosen from those entries (markers left
// out): when the file holds others now, nothing is written.
RewriteResult rewriteColorFile(const QString& folder, const std::optional<ColorList>& startedFrom,
                               const RecordsEdit& edit);

// Takes a rewrite back, or makes it again: under the list's lock, and only when the file holds exactly the bytes
// expected (those this program last wrote), replaces it whole with the replacement. Changed when the file holds
// anything else; Unreadable, NotSaved and Saved as for a rewrite.
RewriteResult replaceColorFile(const QString& folder, const QByteArray& expected, const QByteArray& replacement);

// Makes the bytes the colours file in the folder unless something already stands at its name, under the list's
// lock, so a second program starting at the same moment never replaces a list the first one has begun to use.
// True when the folder then holds a colours file.
bool seedColorFile(const QString& folder, const QByteArray& bytes);

} // namespace colorlist

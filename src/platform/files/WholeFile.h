#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

// What reading a file gave: its bytes, or why there are none.
struct FileRead
{
    enum class Outcome {
        Read,      // bytes holds the whole file
        Missing,   // nothing at all stands at the name
        Unreadable // something stands there that could not be read: reason says what
    };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;
    QString reason; // a few plain words for the user, to follow "<file>: "; empty unless Unreadable
};

// Reads the whole file, following links, when it is a regular file of at most maxBytes. It never blocks and never
// reads without end: a folder, a pipe, a socket, a device, a link to nothing, a larger file and a failed read are
// all Unreadable. Missing is only a name under which nothing stands.
FileRead readWholeFile(const QString& path, qint64 maxBytes);

// The same, but stops once enough() says the bytes read so far (the start of the file) are enough, asking it
// after each read; the result is then Read with those bytes. The bound applies to what is read, not to the file.
FileRead readFileUntil(const QString& path, qint64 maxBytes, const std::function<bool(QByteArrayView)>& enough);

// Replaces the file with the bytes only once all of them are on disk, then syncs the folder that holds it, so the
// new file outlasts a power cut. A link is written through to the regular file it leads to. On any failure the
// old file stays as it was and the result is a short reason for the user ("the disk is full"); nothing on
// success. Something at the name that is not a regular file (a folder, a pipe, a device, a loop of links) is never
// replaced.
std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes);

// True when writing the file at path as writeWholeFile does, links followed, would replace or make the file at
// other: the same file (device and inode) when one stands at path, or else the same name in the same folder.
bool writesOnto(const QString& path, const QString& other);

// Writes all of the bytes to the open descriptor of an empty file through the file calls in use, and checks that
// the file then holds them all. On failure errno tells why (ENOSPC for a write cut short without a reason of its own).
bool writeAllBytes(int fd, const QByteArray& bytes);

// A few plain words for the user on why a file could not be read or written, for the errno value.
QString plainFileError(int error);

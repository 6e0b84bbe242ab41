#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// A file of the program's own at a fixed name, for as long as the object lives. It is made anew and exclusively,
// never through a link; a regular file of the user's own with no other name is taken over and cut to nothing.
// Whatever else stands at the name (a link, a pipe, a folder, someone else's file) is left alone and the scratch
// file is not open. When the object goes, the file is removed, if it is still the one made.
class ScratchFile
{
public:
    explicit ScratchFile(const QString& path);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Writes the bytes into the file; true when all of them are in it.
    bool write(const QByteArray& bytes);

private:
    QByteArray m_name;
    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

#include "ScratchFile.h"

#include "platform/files/WholeFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that only this user can have put there and that no other name shares: cutting it loses nothing that
// another name still shows.
bool isOwnPlainFile(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_nlink == 1 && status.st_uid == ::geteuid();
}

} // namespace

ScratchFile::ScratchFile(const QString& path) : m_name(QFile::encodeName(path))
{
    struct stat standing = {};
    const bool nameFree = ::lstat(m_name.constData(), &standing) != 0;
    if (nameFree) {
        m_fd = ::open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    } else if (isOwnPlainFile(standing)) {
        // Opened without following a link and without waiting on a pipe, should the name change hands meanwhile.
        m_fd = ::open(m_name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    }
    struct stat opened = {};
    const bool ours = m_fd >= 0 && ::fstat(m_fd, &opened) == 0 && isOwnPlainFile(opened);
    // A file just made is empty; one taken over is cut to nothing.
    if (m_fd >= 0 && (!ours || (!nameFree && ::ftruncate(m_fd, 0) != 0))) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_device = opened.st_dev;
    m_inode = opened.st_ino;
}

ScratchFile::~ScratchFile()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    struct stat standing = {};
    if (::lstat(m_name.constData(), &standing) == 0 && standing.st_dev == m_device && standing.st_ino == m_inode)
        ::unlink(m_name.constData());
}

bool ScratchFile::write(const QByteArray& bytes)
{
    return isOpen() && writeAllBytes(m_fd, bytes);
}

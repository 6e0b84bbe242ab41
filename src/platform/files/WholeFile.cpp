#include "WholeFile.h"

#include "platform/files/FileCalls.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct WholeFileTexts
{
    Q_DECLARE_TR_FUNCTIONS(WholeFile)
};

QString notRegular(const struct stat& status)
{
    return S_ISDIR(status.st_mode) ? WholeFileTexts::tr("it is a folder")
                                   : WholeFileTexts::tr("it is not a regular file");
}

QString tooLarge(qint64 maxBytes)
{
    return WholeFileTexts::tr("it is larger than %1 MB").arg((maxBytes + (1 << 20) - 1) >> 20);
}

// The same file, by device and inode, links followed; false when either cannot be looked up.
bool sameFile(const QString& a, const QString& b)
{
    struct stat first = {};
    struct stat second = {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// The name a link leads to in the end, as a write through it makes it; a loop ends where the lookups give up.
QString linksFollowed(QString path)
{
    constexpr int mostLinks = 40;
    for (int i = 0; i < mostLinks && QFileInfo(path).isSymLink(); ++i)
        path = QFileInfo(path).symLinkTarget();
    return path;
}

FileRead unreadable(const QString& reason)
{
    return {FileRead::Outcome::Unreadable, {}, reason};
}

// A name that cannot be looked up is missing only when nothing stands there; a link that leads nowhere stands.
FileRead failedLookup(const QByteArray& name, int error)
{
    struct stat link = {};
    if (error == ENOENT && ::lstat(name.constData(), &link) == 0)
        return unreadable(WholeFileTexts::tr("it is a link to a file that does not exist"));
    if (error == ENOENT)
        return {};
    return unreadable(plainFileError(error));
}

// Closes the descriptor when it goes.
struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

void syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFileInfo(path).canonicalFilePath()).absolutePath());
    const Descriptor dir{::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // A file system that cannot sync a folder (EINVAL) keeps its files as it does; nothing more can be done.
    if (dir.fd >= 0)
        fileCalls().sync(dir.fd);
}

} // namespace

QString plainFileError(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return WholeFileTexts::tr("the disk is full");
    case EIO:
        return WholeFileTexts::tr("the disk reported an error");
    default:
        return QString::fromLocal8Bit(std::strerror(error)).toLower();
    }
}

FileRead readWholeFile(const QString& path, qint64 maxBytes)
{
    return readFileUntil(path, maxBytes, {});
}

FileRead readFileUntil(const QString& path, qint64 maxBytes, const std::function<bool(QByteArrayView)>& enough)
{
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened, so a device is never opened at all; looked at again once open, in case
    // something else took the name in between.
    struct stat status = {};
    if (::stat(name.constData(), &status) != 0)
        return failedLookup(name, errno);
    if (!S_ISREG(status.st_mode))
        return unreadable(notRegular(status));
    if (!enough && status.st_size > maxBytes)
        return unreadable(tooLarge(maxBytes));

    const Descriptor file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0)
        return failedLookup(name, errno);
    if (::fstat(file.fd, &status) != 0)
        return unreadable(plainFileError(errno));
    if (!S_ISREG(status.st_mode))
        return unreadable(notRegular(status));

    // The size from fstat is only a hint: a file can grow while it is read, and some (under /proc) say 0. One byte
    // more than it says is room to see the end; a file that fills that room gets more, up to one byte past the
    // bound. A reader that may stop early reads a slice at a time, so that it reads no more than it needs.
    constexpr qint64 slice = qint64(1) << 20;
    const qint64 expected = enough ? std::min<qint64>(status.st_size, slice) : status.st_size;
    QByteArray bytes(qsizetype(std::min<qint64>(expected, maxBytes)) + 1, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > maxBytes)
                return unreadable(tooLarge(maxBytes));
            bytes.resize(qsizetype(std::min<qint64>(2 * total + 4096, maxBytes + 1)));
        }
        const qint64 room = enough ? std::min<qint64>(bytes.size() - total, slice) : bytes.size() - total;
        const ssize_t got = ::read(file.fd, bytes.data() + total, std::size_t(room));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return unreadable(plainFileError(errno));
        if (got == 0)
            break;
        total += got;
        if (enough && enough(QByteArrayView(bytes.constData(), total)))
            break;
    }
    bytes.truncate(total);
    return {FileRead::Outcome::Read, bytes, {}};
}

bool writesOnto(const QString& path, const QString& other)
{
    if (QFileInfo::exists(path))
        return sameFile(path, other);
    const QFileInfo made(linksFollowed(path));
    const QFileInfo kept(other);
    return made.fileName() == kept.fileName() && sameFile(made.absolutePath(), kept.absolutePath());
}

bool writeAllBytes(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = fileCalls().write(fd, data, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    // A write can report every byte and still not have put them all in the file.
    struct stat status = {};
    if (::fstat(fd, &status) != 0)
        return false;
    if (status.st_size != bytes.size()) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes)
{
    // Nothing at the name, or a link to nothing, is a file to make; anything else that cannot be looked up (a
    // loop of links) QSaveFile would replace with a file of its own.
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno != ENOENT)
            return plainFileError(errno);
    } else if (!S_ISREG(status.st_mode)) {
        return notRegular(status);
    }

    QSaveFile file(path);
    // Qt's own reason can be only its "Unknown error", in the user's language by Qt's own catalogue (a folder
    // turned read-only); say it plainly.
    const auto reason = [&file](const QString& fallback) {
        static constexpr const char* qtContext = "QIODevice";
        static constexpr const char* qtUnknown = "Unknown error";
        const QString qt = file.errorString();
        return qt.isEmpty() || qt == QCoreApplication::translate(qtContext, qtUnknown) ? fallback : qt;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return reason(WholeFileTexts::tr("the file could not be created"));
    // The bytes go straight to the new file's descriptor, so each write and the size it leaves are checked.
    if (!writeAllBytes(file.handle(), bytes) || fileCalls().sync(file.handle()) != 0) {
        const QString why = plainFileError(errno);
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return reason(WholeFileTexts::tr("the file could not be replaced"));
    syncFolderOf(path);
    return std::nullopt;
}

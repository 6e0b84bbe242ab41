#include "ColorListLock.h"

#include "colorlist/ColorListFile.h"
#include "platform/files/FilePaths.h"
#include "platform/files/WholeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace colorlist {

namespace {

struct ColorListLockTexts
{
    Q_DECLARE_TR_FUNCTIONS(ColorListLock)
};

// Another program holds the list's lock only while it reads and writes the file, well under a second each time.
constexpr int lockWaitMs = 5000;

// A lock holds a process id, a program name, a host name and two machine ids, one a line: a few hundred bytes.
// Anything larger was not written as a lock, and reading it whole could exhaust memory.
constexpr qint64 lockMaxBytes = 4096;

// QLockFile opens what stands at its name, and at the name of the second lock it takes while it removes a stale
// one, to read it whole: a pipe there would block it for good, a device or a huge file exhaust memory. Nothing
// at a name is fine, and so is a regular file of lock size, through a link or not.
std::optional<QString> notALockFile(const QString& lockPath)
{
    for (const QString& path : {lockPath, lockPath + QStringLiteral(".rmlock")}) {
        const QByteArray name = QFile::encodeName(path);
        const QString refused = ColorListLockTexts::tr("its lock file %1 is not a lock file").arg(shownPath(path));
        // Another program's lock comes and goes between any two looks at it: a name under which nothing stands
        // any longer is nothing, and a lock that stands is judged by that one look.
        struct stat status = {};
        if (::lstat(name.constData(), &status) != 0)
            continue;
        if (S_ISLNK(status.st_mode) && ::stat(name.constData(), &status) != 0) {
            if (errno == ENOENT && ::lstat(name.constData(), &status) != 0)
                continue;
            return refused;
        }
        if (!S_ISREG(status.st_mode) || status.st_size > lockMaxBytes)
            return refused;
    }
    return std::nullopt;
}

// QLockFile makes its file before it writes what it names, so a program killed in between leaves a lock that names
// no program. Such a lock older than this is one nobody is about to finish.
constexpr auto unnamedLockStale = std::chrono::seconds(2);

// What the lock that stands says of the program that holds it.
struct LockLook
{
    bool left = false;        // it was left by a program that ended
    bool unnamed = false;     // it names no program
    QString unreadableReason; // why it cannot be read, when it cannot
};

LockLook lookAt(const QLockFile& lock)
{
    const FileRead read = readWholeFile(lock.fileName(), lockMaxBytes);
    if (read.outcome == FileRead::Outcome::Unreadable)
        return {false, false, read.reason};
    qint64 pid = 0;
    QString host;
    QString program;
    if (!lock.getLockInfo(&pid, &host, &program)) {
        const QDateTime made = QFileInfo(lock.fileName()).lastModified();
        const bool old = made.isValid() && made.msecsTo(QDateTime::currentDateTime()) >
                                               std::chrono::milliseconds(unnamedLockStale).count();
        return {old, true, {}};
    }
    const bool ended = pid > 0 && host == QSysInfo::machineHostName() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
    return {ended, false, {}};
}

// QLockFile itself takes over a lock that names no program only once it is older than its stale lock time, which
// must stay long for a lock that names a live program, since a save may take more than a few seconds; the short
// time holds for one try at a lock known to name none.
bool takeOverUnnamedLock(QLockFile& lock)
{
    const std::chrono::milliseconds usual = lock.staleLockTimeAsDuration();
    lock.setStaleLockTime(unnamedLockStale);
    const bool taken = lock.tryLock(0);
    lock.setStaleLockTime(usual);
    return taken;
}

// Why a stale lock cannot be removed, judged by the steps QLockFile takes to remove it (open it for writing,
// then unlink it from its folder); nothing when it can be, and QLockFile will on its next try.
std::optional<QString> whyLockStays(const QString& lockPath)
{
    const QByteArray name = QFile::encodeName(lockPath);
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return plainFileError(errno);
    ::close(fd);
    const QByteArray folder = QFile::encodeName(QFileInfo(lockPath).absolutePath());
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return plainFileError(errno);
    // In a folder with the sticky bit only the owner of a file or of the folder may remove it.
    struct stat folderStatus = {};
    struct stat lockStatus = {};
    const uid_t me = ::geteuid();
    if (me != 0 && ::stat(folder.constData(), &folderStatus) == 0 && (folderStatus.st_mode & S_ISVTX) &&
        folderStatus.st_uid != me && ::stat(name.constData(), &lockStatus) == 0 && lockStatus.st_uid != me)
        return plainFileError(EPERM);
    return std::nullopt;
}

} // namespace

QString colorFileLockPath(const QString& folder)
{
    return colorFilePath(folder) + QStringLiteral(".lock");
}

// QLockFile's own wait sleeps ever longer between tries and can miss every moment a busy program lets go; short
// pauses of random length catch one.
std::optional<QString> lockColorFile(QLockFile& lock)
{
    const QDeadlineTimer deadline(lockWaitMs);
    for (;;) {
        if (auto refused = notALockFile(lock.fileName()))
            return refused;
        if (lock.tryLock(0))
            return std::nullopt;
        if (lock.error() != QLockFile::LockFailedError)
            return std::nullopt;
        const LockLook look = lookAt(lock);
        if (look.left) {
            if (const auto why = whyLockStays(lock.fileName()))
                return ColorListLockTexts::tr(
                           "the lock file %1 was left by a program that ended, and it cannot be removed (%2)")
                    .arg(shownPath(lock.fileName()), *why);
            if (look.unnamed && takeOverUnnamedLock(lock))
                return std::nullopt;
        }
        // A lock that cannot be read may be a live program's, so it is waited for as one.
        if (deadline.hasExpired() && !look.unreadableReason.isEmpty())
            return ColorListLockTexts::tr("its lock file %1 cannot be read (%2)")
                .arg(shownPath(lock.fileName()), look.unreadableReason);
        if (deadline.hasExpired())
            return ColorListLockTexts::tr("another program is still changing it");
        QThread::msleep(QRandomGenerator::global()->bounded(2u, 12u));
    }
}

} // namespace colorlist

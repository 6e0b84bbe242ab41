#pragma once

#include <QByteArray>
#include <QFile>
#include <QMetaType>
#include <QString>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

// What can stand at a name where the program expects a file of its own: each a thing it must neither block on,
// read without end, nor replace. The rights of a file do not stop root, so none of these relies on them.
enum class Hostile {
    Folder,
    DanglingLink,  // a link to a name under which nothing stands
    ReadFails,     // a link to a regular file whose every read fails (/proc/self/mem at offset 0)
    Pipe,          // a FIFO with no writer: opening it for reading waits for one
    EndlessDevice, // a link to a device that never ends, like /dev/zero (see endlessDevice())
    Socket,
    LinkToFile, // a link to a regular file in the same folder, named "target"
    LinkLoop    // a link to itself: following it never ends
};
Q_DECLARE_METATYPE(Hostile)

// A device that never ends, for links to lead to. A program that wrongly replaces a link's target must not take
// the machine's own /dev/zero with it, so where the test may make device nodes (as root) this is a node of its own
// like /dev/zero, in a folder of the test's; elsewhere /dev/zero itself, which only root could replace.
inline QByteArray endlessDevice()
{
    static const QByteArray device = [] {
        static QTemporaryDir folder;
        const QByteArray own = QFile::encodeName(folder.filePath(QStringLiteral("zero")));
        return ::mknod(own.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0 ? own : QByteArray("/dev/zero");
    }();
    return device;
}

// Makes the thing at the path, or stops the test program: a test cannot go on from a fixture it failed to make.
inline void makeHostile(const QString& path, Hostile kind)
{
    const QByteArray name = QFile::encodeName(path);
    bool made = false;
    switch (kind) {
    case Hostile::Folder:
        made = ::mkdir(name.constData(), 0755) == 0;
        break;
    case Hostile::DanglingLink:
        made = ::symlink("nothing-here", name.constData()) == 0;
        break;
    case Hostile::ReadFails:
        made = ::symlink("/proc/self/mem", name.constData()) == 0;
        break;
    case Hostile::Pipe:
        made = ::mkfifo(name.constData(), 0644) == 0;
        break;
    case Hostile::EndlessDevice:
        made = ::symlink(endlessDevice().constData(), name.constData()) == 0;
        break;
    case Hostile::Socket: {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (name.size() >= qsizetype(sizeof address.sun_path))
            qFatal("the socket path %s is too long", name.constData());
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        made = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        break;
    }
    case Hostile::LinkToFile:
        made = ::symlink("target", name.constData()) == 0;
        break;
    case Hostile::LinkLoop:
        made = ::symlink(name.constData(), name.constData()) == 0;
        break;
    }
    if (!made)
        qFatal("cannot make the test's hostile file %s", name.constData());
}

// The kind of thing that stands at the path itself, links not followed: what a test checks was left alone.
inline QString nodeKind(const QString& path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(status.st_mode)) {
        char target[4096];
        const ssize_t size = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
        return QStringLiteral("link to ") + QString::fromLocal8Bit(target, size < 0 ? 0 : size);
    }
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("pipe");
    if (S_ISSOCK(status.st_mode))
        return QStringLiteral("socket");
    return S_ISREG(status.st_mode) ? QStringLiteral("file") : QStringLiteral("device");
}

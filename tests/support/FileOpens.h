#pragma once

#include <QFile>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// Watches one file for being opened or read by anyone, through any name or link, as the kernel reports it. A test
// that checks only what the code asked for would miss a read that Qt makes on its own past the code's checks.
class FileOpenWatch
{
public:
    // Starts watching the file at the path (a link is followed to what it leads to), or stops the test program.
    explicit FileOpenWatch(const QString& path) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd < 0 || ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS) < 0)
            qFatal("cannot watch the test's file %s: %s", qPrintable(path), std::strerror(errno));
    }
    ~FileOpenWatch() { ::close(m_fd); }
    FileOpenWatch(const FileOpenWatch&) = delete;
    FileOpenWatch& operator=(const FileOpenWatch&) = delete;

    // Whether the file has been opened or read since the watch began. The kernel queues the event before the
    // open returns, so nothing is waited for.
    bool opened()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t size = ::read(m_fd, buffer, sizeof buffer);
            if (size < 0 && errno != EAGAIN)
                qFatal("cannot read the test's watch of a file: %s", std::strerror(errno));
            if (size <= 0)
                return m_opened;
            for (ssize_t at = 0; at < size;) {
                inotify_event event;
                std::memcpy(&event, buffer + at, sizeof event);
                m_opened = m_opened || (event.mask & (IN_OPEN | IN_ACCESS)) != 0;
                at += ssize_t(sizeof event) + ssize_t(event.len);
            }
        }
    }

private:
    int m_fd;
    bool m_opened = false;
};

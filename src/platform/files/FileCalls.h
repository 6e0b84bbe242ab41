#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>

// The system calls through which the program writes its files and makes them last: write(2) and fsync(2). The
// program always uses the system's own; a test puts others in their place (a full disk, a record of what was
// synced) for the life of a ScopedFileCalls.
struct FileCalls
{
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> sync;
};

// The calls in use.
const FileCalls& fileCalls();

// Puts the given calls in use until it goes, then the ones before it again.
class ScopedFileCalls
{
public:
    explicit ScopedFileCalls(FileCalls calls);
    ~ScopedFileCalls();
    ScopedFileCalls(const ScopedFileCalls&) = delete;
    ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

private:
    FileCalls m_previous;
};

// The system's own calls, for a test's stand-in to pass on to.
FileCalls systemFileCalls();

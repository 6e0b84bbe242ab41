#include "FileCalls.h"

#include <unistd.h>

#include <utility>

namespace {

FileCalls& current()
{
    static FileCalls calls = systemFileCalls();
    return calls;
}

} // namespace

const FileCalls& fileCalls()
{
    return current();
}

FileCalls systemFileCalls()
{
    return {[](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
            [](int fd) { return ::fsync(fd); }};
}

ScopedFileCalls::ScopedFileCalls(FileCalls calls) : m_previous(std::exchange(current(), std::move(calls))) {}

ScopedFileCalls::~ScopedFileCalls()
{
    current() = std::move(m_previous);
}

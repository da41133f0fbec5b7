/*
 * Sets the close-on-exec flag on descriptors and reads whole files through a descriptor that has
 * it from the start. CloseOnExec walks the process's open descriptors, or a range of numbers when
 * /proc cannot be listed, and leaves the marking to MarkOne, whose results it adds up.
 */
#include "app/closeonexec.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

bool MarkCloseOnExec(int fd)
{
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags < 0)
        return false;
    return (flags & FD_CLOEXEC) || ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC) == 0;
}

namespace {

// 1 when the descriptor was open and not marked, then marked.
int MarkOne(int fd)
{
    // An already marked descriptor counts 0 here, whereas MarkCloseOnExec reports it as success.
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags < 0 || (flags & FD_CLOEXEC))
        return 0;
    return ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC) == 0 ? 1 : 0;
}

}  // namespace

int CloseOnExec()
{
    int marked = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        const int own = ::dirfd(dir);
        while (dirent* entry = ::readdir(dir)) {
            char* end = nullptr;
            const long fd = std::strtol(entry->d_name, &end, 10);
            // Drops "." and "..", which have no digits, the standard streams, and the descriptor
            // of this listing, which closedir ends.
            if (end == entry->d_name || *end != '\0' || fd <= 2 || fd == own)
                continue;
            marked += MarkOne(static_cast<int>(fd));
        }
        ::closedir(dir);
        return marked;
    }
    // No /proc: every possible descriptor.
    const long most = ::sysconf(_SC_OPEN_MAX);
    const int last = most > 0 && most < 65536 ? static_cast<int>(most) : 65536;
    for (int fd = 3; fd < last; ++fd)
        marked += MarkOne(fd);
    return marked;
}

bool ReadFileCloseOnExec(const std::string& path, std::string& bytes, std::size_t most)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::string read;
    char chunk[16384];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        // The sign is tested before the cast, as -1 would turn into a huge size. On failure
        // `bytes` keeps its old content.
        if (n < 0 || read.size() + static_cast<std::size_t>(n) > most) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        read.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (ok)
        bytes = std::move(read);
    return ok;
}

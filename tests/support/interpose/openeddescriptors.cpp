// The calls are taken over under their own names and their 64-bit names
// alike: the headers must not turn one into the other here.
#undef _FILE_OFFSET_BITS
#include "support/interpose/openeddescriptors.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <thread>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Living watches; at 0 the calls taken over are passed on with nothing recorded.
std::atomic<int> watches{0};
std::atomic<int> opened{0};
// Which threads count, measured against `watching`, the thread that made the latest Watch.
std::atomic<openeddescriptors::Watch::Threads> whose{openeddescriptors::Watch::Threads::This};
std::atomic<std::thread::id> watching{};

std::mutex& Lock()
{
    // Built at first use, so a call made while other static objects are still being set up finds
    // it ready.
    static std::mutex lock;
    return lock;
}

// The descriptors a child program would inherit, one text for each; read and changed only under
// Lock().
std::vector<std::string>& Found()
{
    static std::vector<std::string> found;
    return found;
}

// The C library's own call of that name.
template <typename Function>
Function Real(const char* name)
{
    // RTLD_NEXT searches the libraries after this one. An ordinary lookup could find the function
    // defined below, which would then call itself without end.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// The descriptor a call just made (or none, below 0).
void Seen(const char* call, const char* path, int fd)
{
    // A failed call leaves here before anything can change errno, so the caller still reads the
    // real call's error.
    if (fd < 0 || watches.load() == 0)
        return;
    const bool own = std::this_thread::get_id() == watching.load();
    const auto threads = whose.load();
    // This drops calls from other threads, Others drops the watching thread's own; with a further
    // value both pass.
    if ((threads == openeddescriptors::Watch::Threads::This && !own) ||
        (threads == openeddescriptors::Watch::Threads::Others && own))
        return;
    ++opened;
    // Counted before the flag is looked at: an open with O_CLOEXEC raises Opened() by 1 but adds
    // nothing to Inheritable().
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags < 0 || (flags & FD_CLOEXEC))
        return;
    std::lock_guard<std::mutex> hold(Lock());
    // Gives "open /tmp/a" where there is a path, and just "socket" where there is none.
    Found().push_back(std::string(call) + (path ? std::string(" ") + path : std::string()));
}

// The call was made by a sanitizer's runtime, not by the program: it
// checks whether memory can be read through a pipe it closes at once.
bool BySanitizer(const void* caller)
{
    // dladdr names the library that holds the return address; an address it cannot place counts as
    // the program's.
    Dl_info info{};
    if (!caller || !::dladdr(caller, &info) || !info.dli_fname)
        return false;
    const std::string library = info.dli_fname;
    for (const char* runtime : {"libasan", "libubsan", "liblsan", "libtsan", "libclang_rt"})
        if (library.find(runtime) != std::string::npos)
            return true;
    return false;
}

// Whether the caller passed a third argument; reading one that was not passed is undefined.
// O_TMPFILE is made of several bits and shares one with O_DIRECTORY, so the whole value is
// compared: O_DIRECTORY alone takes no mode.
bool TakesMode(int flags)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
}

}  // namespace

namespace openeddescriptors {

// The threads, list and count are set before `watches` goes up, so that Seen does not record
// against a former watch's settings. They are shared by the whole program: a new Watch empties
// what an earlier one gathered.
Watch::Watch(Threads threads)
{
    whose = threads;
    watching = std::this_thread::get_id();
    {
        std::lock_guard<std::mutex> hold(Lock());
        Found().clear();
    }
    opened = 0;
    ++watches;
}

Watch::~Watch()
{
    // Ends the recording only; the list and the count stay until the next Watch starts.
    --watches;
}

int Watch::Opened() const
{
    return opened.load();
}

// Answers with a copy made under the lock, as other threads may still be adding to the list.
std::vector<std::string> Watch::Inheritable() const
{
    std::lock_guard<std::mutex> hold(Lock());
    return Found();
}

}  // namespace openeddescriptors

extern "C" {

// Defines one replacement for a variadic open call. #NAME gives the text both for the lookup, done
// once and kept in a static, and for the record. The mode is passed on in every case; it is 0
// where the flags call for none, and the real call then ignores it.
#define TAKE_OVER_OPEN(NAME)                                                              \
    int NAME(const char* path, int flags, ...)                                            \
    {                                                                                     \
        mode_t mode = 0;                                                                  \
        if (TakesMode(flags)) {                                                           \
            va_list more;                                                                 \
            va_start(more, flags);                                                        \
            mode = va_arg(more, mode_t);                                                  \
            va_end(more);                                                                 \
        }                                                                                 \
        static const auto real = Real<int (*)(const char*, int, ...)>(#NAME);             \
        const int fd = real(path, flags, mode);                                           \
        Seen(#NAME, path, fd);                                                            \
        return fd;                                                                        \
    }
TAKE_OVER_OPEN(open)
TAKE_OVER_OPEN(open64)

#define TAKE_OVER_OPENAT(NAME)                                                            \
    int NAME(int dir, const char* path, int flags, ...)                                   \
    {                                                                                     \
        mode_t mode = 0;                                                                  \
        if (TakesMode(flags)) {                                                           \
            va_list more;                                                                 \
            va_start(more, flags);                                                        \
            mode = va_arg(more, mode_t);                                                  \
            va_end(more);                                                                 \
        }                                                                                 \
        static const auto real = Real<int (*)(int, const char*, int, ...)>(#NAME);        \
        const int fd = real(dir, path, flags, mode);                                      \
        Seen(#NAME, path, fd);                                                            \
        return fd;                                                                        \
    }
TAKE_OVER_OPENAT(openat)
TAKE_OVER_OPENAT(openat64)

int __open_2(const char* path, int flags)
{
    // The C library's headers turn a two-argument open into this call when fortified, so taking
    // over open alone would miss it. It has no mode to pass on.
    static const auto real = Real<int (*)(const char*, int)>("__open_2");
    const int fd = real(path, flags);
    Seen("__open_2", path, fd);
    return fd;
}

int __open64_2(const char* path, int flags)
{
    static const auto real = Real<int (*)(const char*, int)>("__open64_2");
    const int fd = real(path, flags);
    Seen("__open64_2", path, fd);
    return fd;
}

// Has no flags argument, so its descriptor cannot be close-on-exec from the start.
int creat(const char* path, mode_t mode)
{
    static const auto real = Real<int (*)(const char*, mode_t)>("creat");
    const int fd = real(path, mode);
    Seen("creat", path, fd);
    return fd;
}

FILE* fopen(const char* path, const char* mode)
{
    static const auto real = Real<FILE* (*)(const char*, const char*)>("fopen");
    FILE* file = real(path, mode);
    // fileno needs a stream; a failed fopen is handed on as -1, which Seen ignores.
    Seen("fopen", path, file ? fileno(file) : -1);
    return file;
}

FILE* fopen64(const char* path, const char* mode)
{
    static const auto real = Real<FILE* (*)(const char*, const char*)>("fopen64");
    FILE* file = real(path, mode);
    Seen("fopen64", path, file ? fileno(file) : -1);
    return file;
}

int socket(int domain, int type, int protocol) noexcept
{
    static const auto real = Real<int (*)(int, int, int)>("socket");
    const int fd = real(domain, type, protocol);
    // SOCK_CLOEXEC travels inside `type`, so Seen asks the descriptor itself rather than reading
    // the arguments.
    Seen("socket", nullptr, fd);
    return fd;
}

int socketpair(int domain, int type, int protocol, int fds[2]) noexcept
{
    static const auto real = Real<int (*)(int, int, int, int*)>("socketpair");
    const int done = real(domain, type, protocol, fds);
    // The array holds descriptors only after success. Both ends are recorded, so one call raises
    // Opened() by 2.
    if (done == 0) {
        Seen("socketpair", nullptr, fds[0]);
        Seen("socketpair", nullptr, fds[1]);
    }
    return done;
}

int accept(int listener, sockaddr* address, socklen_t* length)
{
    static const auto real = Real<int (*)(int, sockaddr*, socklen_t*)>("accept");
    const int fd = real(listener, address, length);
    // On Linux the new descriptor does not take over the listener's close-on-exec flag; accept4
    // can set it through its flags.
    Seen("accept", nullptr, fd);
    return fd;
}

int accept4(int listener, sockaddr* address, socklen_t* length, int flags)
{
    static const auto real = Real<int (*)(int, sockaddr*, socklen_t*, int)>("accept4");
    const int fd = real(listener, address, length, flags);
    Seen("accept4", nullptr, fd);
    return fd;
}

int pipe(int fds[2]) noexcept
{
    static const auto real = Real<int (*)(int*)>("pipe");
    const int done = real(fds);
    // The return address must be taken here, where it points at the caller of pipe; inside
    // BySanitizer it would point back into this function.
    if (done == 0 && !BySanitizer(__builtin_return_address(0))) {
        Seen("pipe", nullptr, fds[0]);
        Seen("pipe", nullptr, fds[1]);
    }
    return done;
}

int pipe2(int fds[2], int flags) noexcept
{
    static const auto real = Real<int (*)(int*, int)>("pipe2");
    const int done = real(fds, flags);
    // The same exception for the sanitizers as in pipe, whatever flags they pass.
    if (done == 0 && !BySanitizer(__builtin_return_address(0))) {
        Seen("pipe2", nullptr, fds[0]);
        Seen("pipe2", nullptr, fds[1]);
    }
    return done;
}

int dup(int fd) noexcept
{
    static const auto real = Real<int (*)(int)>("dup");
    const int copy = real(fd);
    // A copy made by dup starts without close-on-exec even where `fd` has it, so it is listed when
    // watched.
    Seen("dup", nullptr, copy);
    return copy;
}

int mkstemp(char* name)
{
    static const auto real = Real<int (*)(char*)>("mkstemp");
    const int fd = real(name);
    // By now the real call has put the chosen letters in place of the X's, so the record shows the
    // file's actual name.
    Seen("mkstemp", name, fd);
    return fd;
}

int mkstemp64(char* name)
{
    static const auto real = Real<int (*)(char*)>("mkstemp64");
    const int fd = real(name);
    Seen("mkstemp64", name, fd);
    return fd;
}

int mkostemp(char* name, int flags)
{
    static const auto real = Real<int (*)(char*, int)>("mkostemp");
    const int fd = real(name, flags);
    // O_CLOEXEC in `flags` keeps the file out of Inheritable(), which plain mkstemp has no way to
    // ask for.
    Seen("mkostemp", name, fd);
    return fd;
}

int mkostemp64(char* name, int flags)
{
    static const auto real = Real<int (*)(char*, int)>("mkostemp64");
    const int fd = real(name, flags);
    Seen("mkostemp64", name, fd);
    return fd;
}

}  // extern "C"

// Close-on-exec: a descriptor opened without O_CLOEXEC is marked by
// CloseOnExec (and stays open), and a program started afterwards (fork and
// exec) holds none of them; a program started from one thread while
// another opens the program's files holds none of those either.
#include "app/closeonexec.h"
#include "app/machineid.h"
#include "app/secretstore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

bool Marked(int fd)
{
    const int flags = ::fcntl(fd, F_GETFD);
    return flags >= 0 && (flags & FD_CLOEXEC);
}

// Whether a program started by fork and exec holds the descriptor: the
// shell's test of an open descriptor, in the started program.
bool StartedProgramHolds(int fd)
{
    const std::string script = "exec 2>/dev/null; : >&" + std::to_string(fd);
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl("/bin/sh", "sh", "-c", script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(CloseOnExec, MarksADescriptorOpenedWithoutItAndClosesNone)
{
    int ends[2];
    ASSERT_EQ(0, ::pipe(ends));
    ASSERT_FALSE(Marked(ends[0]));
    ASSERT_FALSE(Marked(ends[1]));
    ASSERT_TRUE(StartedProgramHolds(ends[1]));  // the fault the call mends

    EXPECT_GE(CloseOnExec(), 2);
    EXPECT_TRUE(Marked(ends[0]));
    EXPECT_TRUE(Marked(ends[1]));
    EXPECT_FALSE(StartedProgramHolds(ends[1]));
    // Still open and working in the program itself.
    ASSERT_EQ(1, ::write(ends[1], "x", 1));
    char c = 0;
    EXPECT_EQ(1, ::read(ends[0], &c, 1));
    EXPECT_EQ('x', c);
    // Nothing left to mark: a second call marks none.
    EXPECT_EQ(0, CloseOnExec());
    ::close(ends[0]);
    ::close(ends[1]);
}

TEST(CloseOnExec, LeavesTheStandardDescriptorsAlone)
{
    const int before = ::fcntl(2, F_GETFD);
    ASSERT_GE(before, 0);
    ::fcntl(2, F_SETFD, before & ~FD_CLOEXEC);
    CloseOnExec();
    EXPECT_FALSE(Marked(2));
    ::fcntl(2, F_SETFD, before);
}

TEST(CloseOnExec, MarksOneDescriptor)
{
    const int fd = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_FALSE(Marked(fd));
    EXPECT_TRUE(MarkCloseOnExec(fd));
    EXPECT_TRUE(Marked(fd));
    EXPECT_FALSE(StartedProgramHolds(fd));
    ::close(fd);
    EXPECT_FALSE(MarkCloseOnExec(fd));  // no longer open
}

// The descriptors the process holds of files in the folder (not those its
// own start opens and closes again: its libraries).
std::vector<std::string> HeldBy(pid_t pid, const std::string& files)
{
    std::vector<std::string> held;
    const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return {"(no " + folder + ")"};
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || std::atoi(name.c_str()) <= 2)
            continue;
        char target[512] = {};
        const ssize_t length = ::readlink((folder + "/" + name).c_str(), target, sizeof target - 1);
        const std::string path = length > 0 ? std::string(target, static_cast<std::size_t>(length)) : "";
        if (path.compare(0, files.size(), files) == 0)
            held.push_back(name + " " + path);
    }
    ::closedir(dir);
    return held;
}

// One thread makes and reads the program's key file and reads the
// machine's id over and over, as another thread of the program might,
// while this one starts programs as a library does (no marking first, no
// descriptors closed in the child): none holds any of those files.
TEST(CloseOnExec, AProgramStartedWhileAnotherThreadOpensFilesHoldsNone)
{
    char folder[] = "/tmp/tolvenmark-cloexec-XXXXXX";
    ASSERT_NE(nullptr, ::mkdtemp(folder));
    const std::string idFile = std::string(folder) + "/machine-id";
    {
        const int fd = ::open(idFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::string id = "0123456789abcdef0123456789abcdef\n";
        ASSERT_EQ(static_cast<ssize_t>(id.size()), ::write(fd, id.data(), id.size()));
        ::close(fd);
    }
    CloseOnExec();  // what the test itself holds
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::thread opener([&] {
        for (int i = 0; !stop; ++i) {
            const std::string keyFile = std::string(folder) + "/key" + std::to_string(i % 4);
            ::unlink(keyFile.c_str());
            KeyFileSecretStore keys(keyFile);
            const auto sealed = keys.Protect("secret");
            if (sealed)
                keys.Unprotect(*sealed);
            Uuid uuid{};
            SystemUuidSource(idFile, idFile).Create(uuid);
            ++rounds;
        }
    });
    std::vector<std::string> held;
    int started = 0;
    for (int i = 0; i < 300 && held.empty(); ++i) {
        const char* argv[] = {"sleep", "30", nullptr};
        pid_t child = 0;
        if (::posix_spawn(&child, "/bin/sleep", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            continue;
        ++started;
        held = HeldBy(child, folder);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    stop = true;
    opener.join();
    std::system(("rm -rf '" + std::string(folder) + "'").c_str());
    EXPECT_EQ(300, started);
    EXPECT_GT(rounds.load(), 0) << "the other thread opened nothing";
    EXPECT_EQ(std::vector<std::string>(), held);
}

}  // namespace

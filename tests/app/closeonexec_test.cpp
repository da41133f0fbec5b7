// Close-on-exec: a descriptor opened without O_CLOEXEC is marked by
// CloseOnExec (and stays open), and a program started afterwards (fork and
// exec) holds none of them.
#include "app/closeonexec.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace

// A test under a window manager that gets none: where openbox is installed
// and does not start (another manager holds the screen, it ends at once, it
// never manages the screen) the test fails and says why; it skips only where
// openbox is not installed, and under CI that skip fails the test program
// too. The failing openbox is a stand-in of that name first on the PATH.
#include "support/desktop.h"
#include "support/requiremanager.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The PATH of the test program for the life of the object: `dir` first,
// or `dir` alone.
class PathWith {
public:
    PathWith(const std::string& dir, bool alone)
    {
        const char* path = std::getenv("PATH");
        old_ = path ? path : "";
        const std::string now = alone ? dir : dir + ":" + old_;
        setenv("PATH", now.c_str(), 1);
    }
    ~PathWith() { setenv("PATH", old_.c_str(), 1); }
    PathWith(const PathWith&) = delete;
    PathWith& operator=(const PathWith&) = delete;

private:
    std::string old_;
};

// A folder of its own with an executable "openbox" running the script (none
// when the script is empty).
std::string FolderWithOpenbox(const std::string& script)
{
    char pattern[] = "/tmp/tolvenmark-openbox-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir)
        return {};
    if (!script.empty()) {
        const std::string path = std::string(dir) + "/openbox";
        std::ofstream(path) << "#!/bin/sh\n" << script << "\n";
        chmod(path.c_str(), 0755);
    }
    return dir;
}

// What a test under a window manager does at its start, with a bound short
// enough for a test of the start itself.
void TestNeedingAManager()
{
    Desktop desktop;
    std::string why;
    const bool started = desktop.StartWindowManager(3s, &why);
    REQUIRE_WINDOW_MANAGER(started, why);
}

struct Failing {
    const char* name;
    const char* openbox;  // the stand-in's script; empty: the real one, with a manager on the screen
    const char* reason;   // in the failure
};

class ManagerThatDoesNotStart : public ::testing::TestWithParam<Failing> {};

TEST_P(ManagerThatDoesNotStart, FailsTheTestWithTheReason)
{
    const Failing& c = GetParam();
    Desktop holder;
    ASSERT_TRUE(holder.Available()) << "no display";
    if (!*c.openbox)
        START_WINDOW_MANAGER(holder);
    const std::string dir = FolderWithOpenbox(c.openbox);
    {
        const PathWith path(dir, false);
        EXPECT_FATAL_FAILURE(TestNeedingAManager(), c.reason);
    }
    std::system(("rm -rf '" + dir + "'").c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManagerThatDoesNotStart,
    ::testing::Values(Failing{"ScreenHeld", "", "another window manager holds the screen"},
                      Failing{"EndsAtOnce", "exit 3", "openbox ended as it started (exit code 3)"},
                      Failing{"NeverManages", "exec sleep 60", "openbox did not manage the screen within 3000 ms"}),
    [](const ::testing::TestParamInfo<Failing>& info) { return std::string(info.param.name); });

// Without openbox on the PATH the test skips (run by the test below, in a
// test program of its own: here, under CI, the skip would fail this one).
TEST(ManagerNotInstalled, DISABLED_SkipsTheTest)
{
    const std::string dir = FolderWithOpenbox("");
    const PathWith path(dir, true);
    Desktop desktop;
    START_WINDOW_MANAGER(desktop);
    ADD_FAILURE() << "started a window manager that is not installed";
}

TEST(ManagerNotInstalled, SkipsOnlyOutsideCi)
{
    const auto run = [](const char* ci) {
        const pid_t child = fork();
        if (child == 0) {
            if (ci)
                setenv("CI", ci, 1);
            else
                unsetenv("CI");
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            execl("/proc/self/exe", "managerstart", "--gtest_also_run_disabled_tests",
                  "--gtest_filter=ManagerNotInstalled.DISABLED_SkipsTheTest", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(0, run(nullptr)) << "a skip outside CI";
    EXPECT_EQ(1, run("true")) << "a skip under CI";
}

}  // namespace

// The evidence a program started by a test leaves when it has not done what
// the test waits for: its log, what its process runs and a backtrace of each
// of its threads, printed with the failure of the wait (its main window, its
// connection to the scripted server); bounded where gdb hangs or is missing,
// and never leaving the program stopped.
#include "support/e2esetup.h"
#include "support/programrunner.h"
#include "support/scriptedserver.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// What the program is started with: the test's settings home, its own
// variables over the test's environment (the last value of a name set
// twice), its standard output and error in its log.
TEST(ProgramRunnerStart, GivesTheProgramItsHomeItsVariablesAndItsLog)
{
    ::setenv("TOLVEN_FROM_TEST", "kept", 1);
    ProgramRunner program{"/bin/sh"};
    program.SetEnv("TOLVEN_FIRST", "one");
    program.SetEnv("TOLVEN_FIRST", "two");
    program.SetEnv("PATH", "/usr/bin:/bin");
    ASSERT_TRUE(program.Start({"-c", "echo \"$HOME|$XDG_CONFIG_HOME|$NO_AT_BRIDGE|$TOLVEN_FIRST|$PATH|$TOLVEN_FROM_TEST\"; "
                                     "echo to-error >&2"}));
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
    ::unsetenv("TOLVEN_FROM_TEST");
    const std::string log = program.Log();
    EXPECT_NE(std::string::npos,
              log.find(program.Home() + "|" + program.ConfigDir() + "|1|two|/usr/bin:/bin|kept\n"))
        << log;
    EXPECT_NE(std::string::npos, log.find("to-error")) << log;
}

// A program that cannot be started fails its start, with the reason in its
// log, rather than seeming to run while it never does.
TEST(ProgramRunnerStart, OneThatCannotRunFailsItsStartWithTheReason)
{
    ProgramRunner program{"/nonexistent/tolvenmark"};
    EXPECT_FALSE(program.Start({"-log"}));
    EXPECT_FALSE(program.Running());
    EXPECT_NE(std::string::npos, program.Log().find("could not start /nonexistent/tolvenmark: No such file"))
        << program.Log();
}

// A program that writes a line to its log and then waits, as one that hangs
// at its start does.
class Waiting : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Start({"-c", "echo 'first words' >&2; exec sleep 600"}));
        ASSERT_TRUE(program.WaitForLog("first words", 20s)) << program.Log();
        // Waiting in the sleep it became: blocked in its system call, not
        // just exec'd (a loaded machine may not have run it that far yet).
        ASSERT_TRUE(ShownWithin([&] { return Runs().find("sleep") != std::string::npos && InItsSleep(); }, 20s))
            << Runs() << ", state " << State() << ", in system call " << SystemCall();
    }

    // The system call the process is in (its number, "running" when in
    // none), as the kernel tells it.
    std::string SystemCall() const
    {
        std::ifstream in("/proc/" + std::to_string(program.Pid()) + "/syscall");
        std::string call;
        in >> call;
        return call;
    }
    // Asleep in the sleep's system call (nanosleep or clock_nanosleep).
    bool InItsSleep() const
    {
        const std::string call = SystemCall();
        return State() == 'S' && (call == std::to_string(SYS_nanosleep) || call == std::to_string(SYS_clock_nanosleep));
    }

    std::string Runs() const
    {
        char exe[4096] = {};
        const ssize_t length =
            ::readlink(("/proc/" + std::to_string(program.Pid()) + "/exe").c_str(), exe, sizeof exe - 1);
        return length > 0 ? std::string(exe, static_cast<std::size_t>(length)) : std::string();
    }

    // The state letter of the process (R, S, T for stopped...).
    char State() const
    {
        std::ifstream in("/proc/" + std::to_string(program.Pid()) + "/stat");
        std::string stat;
        std::getline(in, stat);
        const std::size_t at = stat.rfind(')');
        return at == std::string::npos || at + 2 >= stat.size() ? '?' : stat[at + 2];
    }

    ProgramRunner program{"/bin/sh"};
};

TEST_F(Waiting, ItsEvidenceHoldsItsLogWhatItRunsAndWhereEachThreadWaits)
{
    const std::string evidence = program.Evidence();
    EXPECT_NE(std::string::npos, evidence.find("first words")) << evidence;
    EXPECT_NE(std::string::npos, evidence.find("runs " + Runs())) << evidence;
    EXPECT_NE(std::string::npos, evidence.find("(sleep): S (sleeping)")) << evidence;
    // gdb's backtrace of its one thread, down in the wait.
    EXPECT_NE(std::string::npos, evidence.find("Thread 1")) << evidence;
    EXPECT_NE(std::string::npos, evidence.find("nanosleep")) << evidence;
    EXPECT_NE('T', State()) << "left stopped";
    EXPECT_TRUE(program.Running());
}

// A gdb that hangs, and none at all, on the PATH the evidence starts gdb from.
class WithGdbOf : public Waiting {
protected:
    void TearDown() override
    {
        if (!path.empty())
            ::setenv("PATH", path.c_str(), 1);
        if (!dir.empty())
            std::system(("rm -rf '" + dir + "'").c_str());
    }
    // A directory with only the gdb of this text (none where empty) in
    // place of the PATH.
    void OnlyGdb(const std::string& script)
    {
        char tmpl[] = "/tmp/tolvenmark-gdb-XXXXXX";
        ASSERT_NE(nullptr, ::mkdtemp(tmpl));
        dir = tmpl;
        if (!script.empty()) {
            std::ofstream(dir + "/gdb") << script;
            ASSERT_EQ(0, ::chmod((dir + "/gdb").c_str(), 0755));
        }
        path = std::getenv("PATH");
        ::setenv("PATH", (dir + ":/usr/bin:/bin").c_str(), 1);
        if (script.empty())
            ::setenv("PATH", dir.c_str(), 1);
    }
    std::string dir, path;
};

TEST_F(WithGdbOf, OneThatHangsIsEndedAtTheBoundWithTheProgramGoingOn)
{
    // It stops the program, as gdb does as it attaches, and never ends.
    OnlyGdb("#!/bin/sh\nkill -STOP " + std::to_string(program.Pid()) + "\nexec sleep 600\n");
    const auto start = std::chrono::steady_clock::now();
    const std::string evidence = program.Evidence(2s);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_NE(std::string::npos, evidence.find("gdb did not finish within 2000 ms")) << evidence;
    EXPECT_NE(std::string::npos, evidence.find("first words")) << evidence;
    EXPECT_TRUE(ShownWithin([&] { return State() != 'T'; }, 5s)) << "left stopped";
}

TEST_F(WithGdbOf, NoneTellsSoWithTheLog)
{
    OnlyGdb("");
    const std::string evidence = program.Evidence(10s);
    EXPECT_NE(std::string::npos, evidence.find("gdb could not be started")) << evidence;
    EXPECT_NE(std::string::npos, evidence.find("first words")) << evidence;
}

// The waits that give up on the program print its evidence with their
// failure.
TEST_F(Waiting, AMainWindowThatDoesNotComeFailsWithTheEvidence)
{
    EXPECT_NONFATAL_FAILURE(MainWindowOrEvidence(0, program, "Tolvenmark - alice"), "nanosleep");
    EXPECT_NONFATAL_FAILURE(MainWindowOrEvidence(0, program, "Tolvenmark - alice"),
                            "the main window \"Tolvenmark - alice\" did not come");
    EXPECT_EQ(7u, MainWindowOrEvidence(7, program, "Tolvenmark - alice"));
}

TEST_F(Waiting, AConnectionThatDoesNotComeFailsWithTheEvidence)
{
    ScriptedServer server(60s);
    server.Accept(200ms);
    server.Start();
    EXPECT_FALSE(server.WaitDone(120s));
    ASSERT_EQ(1u, server.Failures().size());
    const std::string failure = server.Failures().front();
    EXPECT_NE(std::string::npos, failure.find("no connection within the time-out")) << failure;
    EXPECT_NE(std::string::npos, failure.find("first words")) << failure;
    EXPECT_NE(std::string::npos, failure.find("nanosleep")) << failure;
}

// A server whose life ends while it waits has not waited on the program:
// no evidence is taken of it.
TEST_F(Waiting, AServerWhoseLifeEndsBeforeTheConnectionCameTakesNoEvidence)
{
    ScriptedServer server(200ms);
    server.Accept(120s);
    server.Start();
    EXPECT_FALSE(server.WaitDone(120s));
    ASSERT_EQ(1u, server.Failures().size());
    EXPECT_EQ("no connection before the server stopped or its lifetime ended", server.Failures().front());
}

}  // namespace


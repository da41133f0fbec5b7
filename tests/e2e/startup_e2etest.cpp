// The real program under Xvfb: it starts with a private settings home, shows
// its main frame, and ends through its normal shutdown when it gets SIGTERM
// (the program closes its main frame as on a close that cannot be vetoed),
// exiting 0 with a complete settings file. A second copy for the same user
// is refused without touching the settings, and a bad command line ends the
// program with its usage text (message boxes go to the log with
// TOLVENMARK_BOXES_TO_LOG=1).
#include "support/e2esetup.h"
#include "support/programrunner.h"
#include "support/scriptedserver.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

const char* const READY = "Starting client and setting up timers.";

std::string SettingsPath(const ProgramRunner& runner)
{
    return runner.ConfigDir() + "/tolvenmark/tolvenmark.conf";
}

bool Exists(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

bool WaitForCount(const ProgramRunner& runner, const std::string& part, size_t count, std::chrono::seconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (Count(runner.Log(), part) >= count)
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

void Prepare(ProgramRunner& runner)
{
    runner.SetEnv("TOLVENMARK_BOXES_TO_LOG", "1");
}

TEST(Startup, ShowsTheMainFrameAndSavesOnClose)
{
    ProgramRunner program(TOLVENMARK_EXE);
    Prepare(program);
    ASSERT_TRUE(program.Start({"-log"}));
    ASSERT_TRUE(program.WaitForLog(READY, 60s)) << program.Log();
    // The services are made in their fixed order.
    const std::string log = program.Log();
    size_t previous = 0;
    for (const char* line : {"Initializing core.", "Version 6.3.37 / wxWidgets 3.", "Create config object.",
                             "Config read.", "Logging on.", "Create bitmaps.", "Create collections.",
                             "Create convention cards.", "Create game logic & user.", "Create client window.", READY}) {
        const size_t at = log.find(line);
        ASSERT_NE(at, std::string::npos) << line << "\n" << log;
        EXPECT_GT(at, previous) << line;
        previous = at;
    }
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(60s), 0) << program.Log();

    const std::string settings = ReadFile(SettingsPath(program));
    for (const char* line : {"[Preferences]", "Version=6.3.37", "RegistryVersion=dword:00000002", "ModernUI2=",
                             "ClubNL=dword:00000001", "Accounts=", "LoginAccount=", "MaxPanelOffsetToHand=0.5",
                             "[FormSettings]", "DockTricks=dword:00000001"})
        EXPECT_NE(settings.find(line), std::string::npos) << line << "\n" << settings;
}

TEST(Startup, SecondCopyIsRefusedAndChangesNothing)
{
    ProgramRunner first(TOLVENMARK_EXE);
    Prepare(first);
    ASSERT_TRUE(first.Start({}));
    ASSERT_TRUE(first.WaitForLog(READY, 60s)) << first.Log();

    // Settings that a start would act on (erase everything, switch clubs).
    const std::string path = SettingsPath(first);
    {
        std::ofstream out(path, std::ios::binary);
        out << "Erase=dword:00000001\n[Preferences]\nClubUK=dword:00000001\nCardSpacing=dword:00000014\n";
    }
    const std::string before = ReadFile(path);

    ProgramRunner second(TOLVENMARK_EXE, first.Home());
    Prepare(second);
    ASSERT_TRUE(second.Start({"nl"}));
    EXPECT_NE(second.Wait(60s), 0);
    const std::string log = second.Log();
    EXPECT_NE(log.find("Another instance is running?"), std::string::npos) << log;
    EXPECT_NE(log.find("Quitting app."), std::string::npos) << log;
    EXPECT_EQ(ReadFile(path), before);

    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(60s), 0);
}

TEST(Startup, BadCommandLineEndsWithItsText)
{
    struct Case {
        std::vector<std::string> args;
        const char* text;
    };
    const Case cases[] = {
        {{"bogus"}, "Invalid argument: bogus\nUseage: "},
        {{"-c", "7"}, "Invalid club: 7"},
        {{"-C", "xx"}, "Invalid club code: xx"},
    };
    for (const auto& c : cases) {
        ProgramRunner program(TOLVENMARK_EXE);
        Prepare(program);
        ASSERT_TRUE(program.Start(c.args));
        EXPECT_NE(program.Wait(60s), 0) << c.text;
        EXPECT_NE(program.Log().find(c.text), std::string::npos) << program.Log();
        EXPECT_FALSE(Exists(SettingsPath(program))) << "a refused start writes no settings";
    }
}

TEST(Startup, NoEnabledClubNeedsAnAccountOfTheCommandLine)
{
    ProgramRunner program(TOLVENMARK_EXE);
    Prepare(program);
    const std::string dir = program.ConfigDir() + "/tolvenmark";
    ::mkdir(program.ConfigDir().c_str(), 0700);
    ::mkdir(dir.c_str(), 0700);
    std::ofstream(dir + "/tolvenmark.conf") << "[Preferences]\nClubNL=dword:00000000\n[Hosts]\nHostsNL=127.0.0.1\n";
    ASSERT_TRUE(program.Start({}));
    EXPECT_NE(program.Wait(60s), 0);
    EXPECT_NE(program.Log().find("Tolvenmark hasn't been installed correctly. Please download the latest version of "
                                 "Tolvenmark and install again."),
              std::string::npos)
        << program.Log();

    // With an account given on the command line the start goes on (and logs
    // on at once, here to a server that only listens).
    ScriptedServer server(60s);
    server.Accept().Silent(30s);
    server.Start();
    ProgramRunner again(TOLVENMARK_EXE, program.Home());
    Prepare(again);
    ASSERT_TRUE(again.Start({"-u", "anna", "-p", "secret", "-C", "nl", "--port", std::to_string(server.Port())}));
    ASSERT_TRUE(WaitForCount(again, READY, 1, 60s)) << again.Log();
    again.Signal(SIGTERM);
    EXPECT_EQ(again.Wait(60s), 0);
    const std::string settings = ReadFile(SettingsPath(again));
    EXPECT_EQ(settings.find("anna"), std::string::npos) << "the account of one run is not saved";
    EXPECT_EQ(settings.find("secret"), std::string::npos);
}

TEST(Startup, ClubChoiceSurvivesTheNextStart)
{
    ProgramRunner program(TOLVENMARK_EXE);
    Prepare(program);
    ASSERT_TRUE(program.Start({"nl"}));
    ASSERT_TRUE(program.WaitForLog(READY, 60s)) << program.Log();
    program.Signal(SIGTERM);
    ASSERT_EQ(program.Wait(60s), 0);

    ProgramRunner again(TOLVENMARK_EXE, program.Home());
    Prepare(again);
    ASSERT_TRUE(again.Start({}));
    // Both runs write to the same log of their shared home.
    ASSERT_TRUE(WaitForCount(again, READY, 2, 60s)) << again.Log();
    again.Signal(SIGTERM);
    ASSERT_EQ(again.Wait(60s), 0);

    const std::string settings = ReadFile(SettingsPath(again));
    EXPECT_NE(settings.find("ClubNL=dword:00000001"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("ClubAU"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("ClubUK"), std::string::npos) << settings;
}

}  // namespace

// The real program at rest against the scripted server: logged on, with the
// director's console (the server grants the director's right), Board
// Results (F7) and the competition results (F8) up and nothing happening to
// it, its threads sleep but for the main window's 250 ms tick: over a quiet
// span it wakes no more than that tick asks. A window painting at the
// display's rate, or a timer polling for what could wake the program itself
// (a signal), wakes it many times more.
#include "support/desktop.h"
#include "support/e2esetup.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr int CMD_LOGIN = 9;
// The main window's tick: 4 a second.
constexpr int TICKS_PER_SECOND = 4;

// The times the program's threads went to sleep and woke (their voluntary
// context switches); a thread preempted under load does not count.
long Sleeps(pid_t pid)
{
    long sleeps = 0;
    const std::string base = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* tasks = opendir(base.c_str())) {
        while (dirent* entry = readdir(tasks)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream status(base + "/" + entry->d_name + "/status");
            std::string line;
            while (std::getline(status, line))
                if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                    sleeps += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
        }
        closedir(tasks);
    }
    return sleeps;
}

TEST(RestingProgram, WakesForItsOwnTickAloneWithItsWindowsUp)
{
    Desktop desktop;
    ASSERT_TRUE(desktop.Available()) << "no display";
    std::string why;
    ASSERT_TRUE(desktop.StartWindowManager(15s, &why)) << why;
    ASSERT_TRUE(desktop.CanType()) << "the display has no test extension (keys)";

    std::atomic<bool> consoleAsked{false};
    std::atomic<bool> done{false};
    ScriptedServer server(180s);
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|player|20|0|")
        // A competition (activity 20): F8 is enabled there.
        .Send("43|20|1|Evening pairs|10|12|0|0|0|1|25")
        .SilentUntil([&] { return consoleAsked.load(); }, 60s)
        // The director's right: the console shows.
        .Send("52|4|1")
        .SilentUntil([&] { return done.load(); }, 120s);
    server.Start();

    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "");
    ASSERT_TRUE(program.Start(LogOnArgs("player", server.Port())));
    auto state = [&] { return Describe(server, program); };
    const Desktop::Window main = desktop.WaitFor("Tolvenmark", false, 30s);
    ASSERT_NE(0u, main) << state();
    ASSERT_TRUE(program.WaitForLog("You have successfully logged in to Tolvenmark.", 30s)) << state();
    consoleAsked = true;
    ASSERT_NE(0u, desktop.WaitFor("TD Tools", true, 20s)) << state();
    // The user turns to the main window for its keys.
    ASSERT_TRUE(desktop.BringToFront(main)) << state();
    desktop.Key("F7");
    const Desktop::Window results = desktop.WaitFor("Board Results", false, 20s);
    ASSERT_NE(0u, results) << "the keyboard in \"" << desktop.Title(desktop.Active()) << "\"; " << state();
    // Opened by the user, it takes the keyboard once mapped; then he turns
    // back to the main window.
    ASSERT_TRUE(desktop.WaitActive(results)) << state();
    ASSERT_TRUE(desktop.BringToFront(main)) << state();
    desktop.Key("F8");
    ASSERT_NE(0u, desktop.WaitFor("Competition Results", false, 20s))
        << "the keyboard in \"" << desktop.Title(desktop.Active()) << "\"; " << state();
    ASSERT_TRUE(desktop.ManagerCaughtUp()) << state();

    // The wakes a second over a span; the tick's, and one of slack (the
    // keep-alive, the desktop's word of a window).
    const auto rate = [&](std::chrono::milliseconds span) {
        const long before = Sleeps(program.Pid());
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(span);
        const long woke = Sleeps(program.Pid()) - before;
        return woke / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    constexpr double ALLOWED = TICKS_PER_SECOND + 1.0;
    // Come to rest: a second as quiet as that, within ten.
    bool settled = false;
    double last = 0;
    for (int i = 0; i < 10 && !settled; ++i)
        settled = (last = rate(1s)) <= ALLOWED;
    EXPECT_TRUE(settled) << "never at rest, waking " << last << " times a second";
    const double quiet = rate(5s);
    EXPECT_LE(quiet, ALLOWED) << "wakes a second over 5 s";

    done = true;
    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}

}  // namespace

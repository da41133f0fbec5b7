// The tests' barrier after keys and clicks, with and without a window manager
// on the display: a key comes back once the real program has read it. While
// the program is stopped it reads nothing, so the barrier is not had and the
// key does not come back; it comes back once the program runs again. Both
// ways of typing into the program (the desktop's and the plain keyboard's)
// are held to it. Only the program acted on answers for itself: another
// copy shown beside it does not; and a key it never reads fails the test,
// naming it.
#include "support/desktop.h"
#include "support/requiremanager.h"
#include "support/e2esetup.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

// After the test framework: the X headers define names such as None.
#include "support/xkeyboard.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr int CMD_LOGIN = 9;

class Barrier : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (!desktop.Available() || !desktop.CanType())
            GTEST_SKIP() << "no display or no test keyboard";
        if (GetParam())
            START_WINDOW_MANAGER(desktop);
        server.Accept().Expect(CMD_LOGIN).Send("9|0|player|20|0|").Silent(90s);
        server.Start();
        WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n");
        ASSERT_TRUE(program.Start(LogOnArgs("player", server.Port())));
        main = GetParam() ? MainWindowOrEvidence(desktop.WaitFor("Tolvenmark - player", false, 30s), program,
                                                 "Tolvenmark - player")
                          : MainWindowOrEvidence(keyboard.WaitFor("Tolvenmark - player", 30s, false), program,
                                                 "Tolvenmark - player");
        ASSERT_NE(0u, main) << program.Log();
        ASSERT_TRUE(program.WaitForLog("You have successfully logged in to Tolvenmark.", 30s)) << program.Log();
        // The main window has the keyboard: the desktop's choice, or the
        // test's where no manager chooses.
        if (GetParam())
            ASSERT_TRUE(desktop.WaitActive(main, 20s)) << program.Log();
        else
            keyboard.Focus(main);
    }
    void TearDown() override
    {
        if (program.Pid() > 0) {
            program.Signal(SIGCONT);
            program.Signal(SIGTERM);
            EXPECT_EQ(0, program.Wait(30s)) << program.Log();
        }
        server.Stop();
    }

    // The key (Shift alone: the program does nothing with it) sent by
    // `press` on a thread of its own while the program is stopped.
    void KeyWhileStopped(const std::function<void()>& press)
    {
        ASSERT_TRUE(keyboard.CaughtUp()) << program.Log();
        program.Signal(SIGSTOP);
        std::atomic<bool> back{false};
        std::thread typing([&] {
            press();
            back = true;
        });
        // The program reads no ping while it is stopped: a second for it to
        // answer, and for the key to come back, which it must not.
        EXPECT_FALSE(keyboard.CaughtUp(1s));
        EXPECT_FALSE(back) << "the key came back before the program read it";
        program.Signal(SIGCONT);
        typing.join();
        EXPECT_TRUE(back);
        EXPECT_TRUE(keyboard.CaughtUp()) << program.Log();
    }

    Desktop desktop;
    XKeyboard keyboard;
    ScriptedServer server{120s};
    ProgramRunner program{TOLVENMARK_EXE};
    Window main = 0;
};

TEST_P(Barrier, TheProgramAnswersThroughItsOwnWindow)
{
    // Under a manager the root's children are its frames, which answer no
    // ping: the program's window is asked.
    EXPECT_TRUE(keyboard.CaughtUp()) << program.Log();
    std::string why;
    EXPECT_TRUE(desktop.ProgramCaughtUp(10s, &why)) << why;
}

TEST_P(Barrier, AKeyOfTheDesktopComesBackOnceTheProgramReadIt)
{
    Desktop typist;
    KeyWhileStopped([&] { typist.Key("Shift_L"); });
}

TEST_P(Barrier, AKeyOfThePlainKeyboardComesBackOnceTheProgramReadIt)
{
    XKeyboard typist;
    KeyWhileStopped([&] { typist.Press(XK_Shift_L); });
}

// A second copy of the program shown beside the one acted on, which the
// test names: the copy answers pings, and says nothing of whether the one
// acted on has read the key.
TEST_P(Barrier, AnotherProgramsAnswerIsNoBarrier)
{
    ScriptedServer otherServer{120s};
    otherServer.Accept().Expect(CMD_LOGIN).Send("9|0|other|20|0|").Silent(90s);
    otherServer.Start();
    ProgramRunner other{TOLVENMARK_EXE};
    WriteTestSettings(other, "[Preferences]\nAutoShowTables=0\n");
    ASSERT_TRUE(other.Start(LogOnArgs("other", otherServer.Port())));
    program.ActOn();
    const Window otherMain =
        GetParam()
            ? MainWindowOrEvidence(desktop.WaitFor("Tolvenmark - other", false, 30s), other, "Tolvenmark - other")
            : MainWindowOrEvidence(keyboard.WaitFor("Tolvenmark - other", 30s, false), other, "Tolvenmark - other");
    ASSERT_NE(0u, otherMain) << other.Log();
    ASSERT_TRUE(other.WaitForLog("You have successfully logged in to Tolvenmark.", 30s)) << other.Log();
    Desktop typist;
    KeyWhileStopped([&] { typist.Key("Shift_L"); });
    other.Signal(SIGTERM);
    EXPECT_EQ(0, other.Wait(30s)) << other.Log();
}

// The time-out: a key the stopped program does not read fails the test,
// saying which program did not answer.
TEST_P(Barrier, AKeyTheProgramDoesNotReadFailsTheTestWithTheReason)
{
    ASSERT_TRUE(keyboard.CaughtUp()) << program.Log();
    program.Signal(SIGSTOP);
    std::string why;
    EXPECT_FALSE(desktop.ProgramCaughtUp(1s, &why));
    const std::string expected = "the program (pid " + std::to_string(program.Pid()) + ") did not answer a ping";
    EXPECT_NE(std::string::npos, why.find(expected)) << why;
    Desktop typist;
    EXPECT_NONFATAL_FAILURE(typist.Key("Shift_L"), "no barrier after the key Shift_L: " + expected);
    program.Signal(SIGCONT);
    EXPECT_TRUE(keyboard.CaughtUp()) << program.Log();
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, Barrier, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "UnderOpenbox" : "WithoutManager";
                         });

}  // namespace

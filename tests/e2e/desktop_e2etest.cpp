// What a new user meets, on a desktop with a window manager (openbox on the
// test's own display): the log-on dialog on top of the main window with the
// keyboard, the keys of the log-on and account dialogs, a message box with
// its title bar centred on its dialog, the saved window geometry back on the
// screen at normal and large fonts, a tournament's start that leaves another
// program's window on top, and a whole start, log-on and exit without a
// GTK warning.
#include "support/desktop.h"
#include "support/requiremanager.h"
#include "support/e2esetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;
using Window = Desktop::Window;

namespace {

constexpr int CMD_LOGIN = 9;
const char* const READY = "Starting client and setting up timers.";

// One window manager for the whole program: the display is this test
// program's own (xvfb-run), and every test starts the client afresh.
Desktop* desktop = nullptr;

class DesktopEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        desktop = new Desktop();
        managed = desktop->StartWindowManager(std::chrono::seconds(15), &why);
    }
    void TearDown() override
    {
        delete desktop;
        desktop = nullptr;
    }
    static bool managed;
    static std::string why;
};
bool DesktopEnvironment::managed = false;
std::string DesktopEnvironment::why;

const auto* const environment = ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);

#define REQUIRE_DESKTOP()                                                               \
    do {                                                                                \
        REQUIRE_WINDOW_MANAGER(DesktopEnvironment::managed, DesktopEnvironment::why);   \
        if (!desktop->CanType())                                                        \
            GTEST_SKIP() << "no test keyboard on the display (scripts/install-deps)";   \
    } while (false)

// The clubs of a new user point at the scripted server.
const std::string NEW_USER = "[Hosts]\nHostsAU=127.0.0.1\nHostsUK=127.0.0.1\nHostsNL=127.0.0.1\n";

bool Inside(const Desktop::Rect& inner, const Desktop::Rect& outer)
{
    return inner.Inside(outer);
}

std::string Describe(const Desktop::Rect& r)
{
    return r.Describe();
}

// A shown window that is none of the known ones (a message box has no title).
Window WaitForNewWindow(const std::vector<Window>& known, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        for (Window window : desktop->Stacking())
            if (std::find(known.begin(), known.end(), window) == known.end())
                return window;
        std::this_thread::sleep_for(50ms);
    }
    return 0;
}

TEST(Desktop, FirstStartTheLogOnDialogOnTopAndTheKeysDoWhatTheySay)
{
    REQUIRE_DESKTOP();
    ScriptedServer server(90s);
    std::vector<std::string> login;
    server.Accept(60s)
        .Expect(CMD_LOGIN, [&](const Frame& f) { login = f.fields; }, 60s)
        .Send("9|0|newcomer|20|0|")
        .Silent(20s);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    WriteSettingsFile(program, NEW_USER);
    ASSERT_TRUE(program.Start({"-log", "--port", std::to_string(server.Port())}));

    // 1. The log-on dialog comes up above the main window, with the keyboard.
    const Window main = MainWindowOrEvidence(desktop->WaitFor("Tolvenmark"), program, "Tolvenmark");
    const Window logon = MainWindowOrEvidence(desktop->WaitFor("Login"), program, "Login");
    ASSERT_NE(0u, main) << program.Log();
    ASSERT_NE(0u, logon) << program.Log();
    ASSERT_TRUE(desktop->WaitActive(logon)) << "the keyboard is in window " << desktop->Active();
    ASSERT_GT(desktop->SettledFrame(logon).width, 0) << program.Log();
    EXPECT_TRUE(desktop->StackedAbove(logon, main));
    EXPECT_EQ(logon, desktop->Active());
    // Centred on the main window where the desktop has it (the toolkit's
    // record of the main window's place may lag behind the desktop's).
    const Desktop::Rect mainRect = desktop->FrameRect(main);
    const Desktop::Rect logonRect = desktop->FrameRect(logon);
    EXPECT_NEAR(mainRect.x + mainRect.width / 2, logonRect.x + logonRect.width / 2, 6)
        << Describe(logonRect) << " on " << Describe(mainRect);
    EXPECT_NEAR(mainRect.y + mainRect.height / 2, logonRect.y + logonRect.height / 2, 6)
        << Describe(logonRect) << " on " << Describe(mainRect);

    // Without an account Return presses Add (Login is not offered).
    desktop->Key("Return");
    const Window account = desktop->WaitFor("Account");
    ASSERT_NE(0u, account) << program.Log();
    ASSERT_TRUE(desktop->WaitActive(account));
    EXPECT_TRUE(desktop->StackedAbove(account, logon));

    // The keyboard starts in the name: a short name, then Return (OK),
    // brings the message box.
    desktop->Type("ab");
    desktop->Key("Return");
    const Window box = WaitForNewWindow({main, logon, account}, 10s);
    ASSERT_NE(0u, box) << program.Log();
    ASSERT_TRUE(desktop->WaitActive(box));
    ASSERT_GT(desktop->SettledFrame(box).width, 0) << program.Log();

    // 2. The box has a title bar and a border, lies on the screen and is
    // centred on the account dialog.
    const Desktop::Extents frame = desktop->FrameExtents(box);
    EXPECT_GT(frame.top, 10) << "no title bar";
    EXPECT_GT(frame.left + frame.right + frame.bottom, 0) << "no border";
    const Desktop::Rect boxRect = desktop->FrameRect(box);
    const Desktop::Rect accountRect = desktop->FrameRect(account);
    EXPECT_TRUE(Inside(boxRect, desktop->Screen())) << Describe(boxRect);
    EXPECT_NEAR(accountRect.x + accountRect.width / 2, boxRect.x + boxRect.width / 2, 6)
        << Describe(boxRect) << " on " << Describe(accountRect);
    EXPECT_NEAR(accountRect.y + accountRect.height / 2, boxRect.y + boxRect.height / 2, 6)
        << Describe(boxRect) << " on " << Describe(accountRect);
    EXPECT_TRUE(desktop->StackedAbove(box, account));

    // Return closes the box; the name is typed again, Tab leads to the
    // password, Return saves the account.
    desktop->Key("Return");
    ASSERT_TRUE(desktop->WaitActive(account));
    desktop->Key("a", true);
    desktop->Type("newcomer");
    desktop->Key("Tab");
    desktop->Type("secret");
    desktop->Key("Return");
    ASSERT_TRUE(desktop->WaitGone("Account")) << program.Log();
    ASSERT_TRUE(desktop->WaitActive(logon));

    // Now Return is Login (not Add again): the log-on of the new account.
    desktop->Key("Return");
    ASSERT_TRUE(desktop->WaitGone("Login")) << program.Log();
    EXPECT_EQ(0u, desktop->Find("Account"));
    ASSERT_NE(0u, MainWindowOrEvidence(desktop->WaitFor("Tolvenmark - newcomer", false, 30s), program,
                                       "Tolvenmark - newcomer"))
        << program.Log();
    ASSERT_GE(login.size(), 2u);
    EXPECT_NE(login.end(), std::find(login.begin(), login.end(), "newcomer")) << testing::PrintToString(login);
    EXPECT_NE(login.end(), std::find(login.begin(), login.end(), "secret")) << testing::PrintToString(login);

    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(30s)) << program.Log();

    // 5. A whole start, log-on and exit without a complaint of the toolkit.
    EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(program.Log())) << program.Log();
}

TEST(Desktop, EscapeClosesTheAccountDialogThenTheLogOnDialog)
{
    REQUIRE_DESKTOP();
    ProgramRunner program(TOLVENMARK_EXE);
    WriteSettingsFile(program, NEW_USER);
    ASSERT_TRUE(program.Start({"-log"}));
    const Window logon = desktop->WaitFor("Login");
    ASSERT_NE(0u, logon) << program.Log();
    ASSERT_TRUE(desktop->WaitActive(logon));
    desktop->Key("Return");
    const Window account = desktop->WaitFor("Account");
    ASSERT_NE(0u, account) << program.Log();
    ASSERT_TRUE(desktop->WaitActive(account));

    desktop->Key("Escape");
    EXPECT_TRUE(desktop->WaitGone("Account"));
    ASSERT_TRUE(desktop->WaitActive(logon));
    desktop->Key("Escape");
    EXPECT_TRUE(desktop->WaitGone("Login"));
    // The program goes on, logged off, its menus usable again.
    EXPECT_TRUE(desktop->PingAnswered(MainWindowOrEvidence(desktop->WaitFor("Tolvenmark"), program, "Tolvenmark")))
        << program.Log();
    EXPECT_TRUE(program.Running());
    EXPECT_NE(0u, desktop->Find("Tolvenmark"));
    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(30s)) << program.Log();
}

// A box that answers the user's own key takes the keyboard as any window he
// opens does. The user's log-on refused after Return on Login: the
// refusal's message takes the keyboard and Return answers it; the log-on
// dialog comes back and his next Return logs on. A reconnection's refusal
// comes by itself (the user clicks it away), and in the log-on dialog that
// follows, Alt+D brings "Delete account?" with the keyboard: Return
// answers it.
TEST(Desktop, BoxesThatAnswerTheUsersKeysInTheLogOnTakeTheKeyboard)
{
    REQUIRE_DESKTOP();
    ScriptedServer server(120s);
    std::atomic<bool> drop{false};
    server.Accept(60s)
        .Expect(CMD_LOGIN, {}, 60s)
        .Send("9|6|")
        .Accept(60s)
        .Expect(CMD_LOGIN, {}, 60s)
        .Send("9|0|alice|20|0|")
        .SilentUntil([&] { return drop.load(); }, 60s)
        .Drop()
        .Accept(20s)
        .Expect(CMD_LOGIN)
        .Send("9|6|")
        .Silent(60s);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    // alice's account saved (its password in the older plain form).
    WriteSettingsFile(program, "[Hosts]\nHostsTS=127.0.0.1\n[Preferences]\nClubTS=dword:00000001\n"
                               "Accounts=alice:s3cret:10;\nLoginAccount=alice-0\nAutoShowTables=0\n");
    ASSERT_TRUE(program.Start({"-log", "--port", std::to_string(server.Port())}));
    const Window main = MainWindowOrEvidence(desktop->WaitFor("Tolvenmark"), program, "Tolvenmark");
    Window logon = MainWindowOrEvidence(desktop->WaitFor("Login"), program, "Login");
    ASSERT_NE(0u, main) << program.Log();
    ASSERT_NE(0u, logon) << program.Log();
    ASSERT_TRUE(desktop->WaitActive(logon)) << program.Log();

    // 1. Return on Login, refused: the refusal has the keyboard.
    desktop->Key("Return");
    ASSERT_TRUE(program.WaitForLog("Log-on refused with code 6.", 30s)) << program.Log();
    const Window refusal = WaitForNewWindow({main, logon}, 10s);
    ASSERT_NE(0u, refusal) << program.Log();
    EXPECT_TRUE(desktop->WaitActive(refusal)) << "the keyboard is in " << desktop->Title(desktop->Active());
    desktop->Key("Return");
    logon = desktop->WaitFor("Login");
    ASSERT_NE(0u, logon) << "Return did not answer the refusal" << program.Log();
    ASSERT_TRUE(desktop->WaitActive(logon)) << program.Log();
    desktop->Key("Return");
    ASSERT_NE(0u,
              MainWindowOrEvidence(desktop->WaitFor("Tolvenmark - alice", false, 30s), program, "Tolvenmark - alice"))
        << program.Log();

    // 2. The reconnection refused: its message came by itself.
    const std::string cameByItself = "A message box came by itself (its default button at ";
    drop = true;
    ASSERT_TRUE(program.WaitForLog("Log-on refused with code 6.", 30s, 2)) << program.Log();
    ASSERT_TRUE(program.WaitForLog(cameByItself, 20s)) << program.Log();
    const std::string log = program.Log();
    int x = 0, y = 0;
    ASSERT_EQ(2, std::sscanf(log.c_str() + log.rfind(cameByItself) + cameByItself.size(), "%d,%d", &x, &y));
    Window again = 0;
    ASSERT_TRUE(ShownWithin([&] {
        for (Window window : desktop->Stacking())
            if (window != main && desktop->Title(window) == "Tolvenmark")
                again = window;
        return again != 0;
    })) << program.Log();
    ASSERT_GT(desktop->SettledFrame(again).width, 0) << program.Log();
    const Desktop::Rect area = desktop->ClientRect(again);
    desktop->Click(area.x + x, area.y + y);
    logon = desktop->WaitFor("Login");
    ASSERT_NE(0u, logon) << program.Log();
    ASSERT_TRUE(desktop->WaitActive(logon)) << program.Log();

    // 3. Alt+D: "Delete account?" has the keyboard; Return answers Yes.
    desktop->Key("d", false, false, true);
    const Window question = desktop->WaitFor("alice");
    ASSERT_NE(0u, question) << "active: " << desktop->Title(desktop->Active()) << program.Log();
    EXPECT_TRUE(desktop->WaitActive(question)) << "the keyboard is in " << desktop->Title(desktop->Active());
    desktop->Key("Return");
    EXPECT_TRUE(desktop->WaitGone("alice")) << "Return did not answer the question" << program.Log();
    EXPECT_TRUE(desktop->WaitActive(logon)) << program.Log();

    program.Signal(SIGTERM);
    program.Wait(30s);
    server.Stop();
}

// 3. A saved geometry brings the window back where it was, wholly on the
// screen with its frame, at normal and at large fonts, and a second start
// finds it there again.
TEST(Desktop, SavedGeometryComesBackOnTheScreen)
{
    REQUIRE_DESKTOP();
    for (const char* scale : {"1", "1.5"}) {
        SCOPED_TRACE(std::string("font scale ") + scale);
        ProgramRunner program(TOLVENMARK_EXE);
        WriteSettingsFile(program, "[FormSettings]\nClientFrame=0;0;1280;880;0\n");
        std::string saved;
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE("start " + std::to_string(start + 1));
            program.SetEnv("GDK_DPI_SCALE", scale);
            ASSERT_TRUE(program.Start({"-log"}));
            ASSERT_NE(0u, MainWindowOrEvidence(desktop->WaitFor("Login"), program, "Login")) << program.Log();
            const Window main = MainWindowOrEvidence(desktop->WaitFor("Tolvenmark"), program, "Tolvenmark");
            ASSERT_NE(0u, main);
            ASSERT_GT(desktop->SettledFrame(main).width, 0) << program.Log();
            const Desktop::Rect rect = desktop->FrameRect(main);
            EXPECT_TRUE(Inside(rect, desktop->Screen())) << Describe(rect);
            EXPECT_EQ(0, rect.x) << Describe(rect);
            EXPECT_EQ(0, rect.y) << Describe(rect);
            EXPECT_EQ(1280, rect.width) << Describe(rect);
            program.Signal(SIGTERM);
            ASSERT_EQ(0, program.Wait(30s)) << program.Log();
            const std::string settings = ReadFile(program.ConfigDir() + "/tolvenmark/tolvenmark.conf");
            const size_t at = settings.find("ClientFrame=");
            ASSERT_NE(std::string::npos, at) << settings;
            const std::string entry = settings.substr(at, settings.find('\n', at) - at);
            EXPECT_EQ(0u, entry.rfind("ClientFrame=0;0;1280;", 0)) << entry;
            if (start == 1)
                EXPECT_EQ(saved, entry) << "the window moved or changed between two starts";
            saved = entry;
        }
    }
}

// 7. A tournament's start (a system message that used to raise the main
// window) leaves the window the user works in on top, with the keyboard.
TEST(Desktop, ATournamentStartDoesNotCoverTheWindowInUse)
{
    REQUIRE_DESKTOP();
    ScriptedServer server(60s);
    std::atomic<bool> sent{false};
    std::atomic<bool> go{false};
    server.Accept()
        .Expect(CMD_LOGIN)
        .Send("9|0|player|20|0|")
        .Do([&](ScriptedServer&) {
            // The news once the other window is on top; a test that ended
            // before leaves the script waiting no longer than its own bound.
            const auto end = std::chrono::steady_clock::now() + 60s;
            while (!go && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(20ms);
        })
        .Send("19|27")
        .Do([&](ScriptedServer&) { sent = true; })
        .Silent(20s);
    server.Start();
    ProgramRunner program(TOLVENMARK_EXE);
    WriteSettingsFile(program, "[Hosts]\nHostsTS=127.0.0.1\n[Preferences]\nAutoShowTables=0\n");
    ASSERT_TRUE(program.Start({"-log", "-C", "TS", "-u", "player", "-p", "pw", "--port", std::to_string(server.Port())}));
    const Window main =
        MainWindowOrEvidence(desktop->WaitFor("Tolvenmark - player", false, 30s), program, "Tolvenmark - player");
    ASSERT_NE(0u, main) << program.Log();

    const Window other = desktop->OpenOtherWindow("Another program");
    ASSERT_TRUE(desktop->WaitActive(other));
    ASSERT_TRUE(desktop->StackedAbove(other, main));
    go = true;
    ASSERT_TRUE(program.WaitForLog("The tournament has started.", 20s)) << program.Log();
    // Whatever the program asked of the desktop on the news has been asked
    // (its loop has gone round: a ping answered) and done (the manager has
    // handled all that reached it before).
    ASSERT_TRUE(desktop->PingAnswered(main)) << program.Log();
    ASSERT_TRUE(desktop->ManagerCaughtUp()) << program.Log();
    EXPECT_TRUE(sent);
    EXPECT_TRUE(desktop->StackedAbove(other, main));
    EXPECT_EQ(other, desktop->Active());

    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(30s)) << program.Log();
    server.Stop();
}

}  // namespace

// The first window of its kind in a session, on a desktop with a window
// manager (openbox on the test's own display): the real program, seated
// South at a board of the scripted game server, is closed by its title
// bar's close box while the board is on; the exit warning comes up centred
// on the main window (not at the screen's corner over the menu bar) without
// a complaint of the toolkit.
#include "support/desktop.h"
#include "support/requiremanager.h"
#include "support/e2esetup.h"
#include "support/e2etable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Window = Desktop::Window;

namespace {

TEST(FirstWindows, TheFirstExitWarningOfASessionComesUpOnTheMainWindow)
{
    Desktop desktop;
    if (!desktop.Available() || !desktop.CanType())
        GTEST_SKIP() << "no display with a test keyboard (scripts/install-deps)";
    START_WINDOW_MANAGER(desktop);
    ScriptedServer server(120s);
    std::string deal;
    for (int i = 1; i <= 52; ++i)
        deal += static_cast<char>('A' + i);
    // Board 7, South (the user) deals and is to call.
    ScriptAliceSeatedSouth(server.Accept()).NewBoard(2, 70, 1, 7, deal, 2, 1);
    server.Silent(90s);
    server.Start();

    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n");
    program.SetEnv("TOLVENMARK_TABLE_TO_LOG", "1");
    ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));
    const std::string table = WaitForTable(program, "[box: ", 30s);
    ASSERT_NE(std::string::npos, table.find("[box: ")) << program.Log();
    const Window main =
        MainWindowOrEvidence(desktop.WaitFor("Tolvenmark - alice", false, 20s), program, "Tolvenmark - alice");
    ASSERT_NE(0u, main) << program.Log();
    // The main window where the desktop and the program have put it, and
    // the program's loop past its start: the close box is handled at once.
    ASSERT_TRUE(desktop.WaitActive(main, 20s)) << program.Log();
    ASSERT_GT(desktop.SettledFrame(main).width, 0) << program.Log();

    // The close box during the board: the exit warning, the first dialog of
    // its kind in this session.
    desktop.Close(main);
    const Window warning = desktop.WaitFor("Tolvenmark", true, 15s);
    ASSERT_NE(0u, warning) << program.Log();
    const Desktop::Rect seen = desktop.SettledFrame(warning);
    const Desktop::Rect mainRect = desktop.FrameRect(main);
    const Desktop::Rect screen = desktop.Screen();
    ASSERT_GT(seen.width, 0) << "the warning never settled";
    EXPECT_TRUE(seen.Inside(screen)) << seen.Describe();
    EXPECT_FALSE(seen.x <= screen.x + 5 && seen.y <= screen.y + 5) << "at the screen's corner: " << seen.Describe();
    EXPECT_LE(std::abs((seen.x + seen.width / 2) - (mainRect.x + mainRect.width / 2)), 20)
        << seen.Describe() << " over " << mainRect.Describe();
    EXPECT_LE(std::abs((seen.y + seen.height / 2) - (mainRect.y + mainRect.height / 2)), 20)
        << seen.Describe() << " over " << mainRect.Describe();

    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(30s)) << program.Log();
    EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(program.Log())) << program.Log();
}

}  // namespace

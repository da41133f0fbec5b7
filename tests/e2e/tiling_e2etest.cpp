// The real program under a tiling window manager (i3, which
// tests/support/ondisplay starts when MANAGER=i3): such a manager gives
// every window the size of its tile, whatever the program asked for, and
// gives it at once and again as windows come and go. The user logs on (the
// Tables window comes up, and the manager puts the main window beside it,
// half as wide) and is seated at a table, then closes the Tables window
// (the main window takes the whole screen again): the toolkit never
// complains of a window laid out below the least size it needs (a
// Gtk-CRITICAL or Gtk-WARNING line on the program's standard error).
#include "support/desktop.h"
#include "support/e2esetup.h"
#include "support/e2etable.h"  // ScriptAliceSeatedSouth

#include <gtest/gtest.h>

#include <csignal>
#include <string>

using namespace std::chrono_literals;

namespace {

TEST(UnderATilingManager, JoiningATableLeavesTheToolkitWithoutComplaint)
{
    Desktop desktop;
    ASSERT_TRUE(desktop.Available()) << "no display";
    // The manager is the display's own here: a test run without one tests
    // nothing.
    ASSERT_TRUE(desktop.ManagerRuns()) << "no window manager runs: MANAGER=i3 (tests/support/ondisplay)";

    ScriptedServer server(120s);
    // The connection stays until the program ends.
    ScriptAliceSeatedSouth(server.Accept()).SilentUntilClosed(60s);
    server.Start();

    ProgramRunner program(TOLVENMARK_EXE);
    // The settings of a new user: the Tables window comes up beside the
    // main window at the log-on, and the manager tiles the two.
    WriteTestSettings(program, "");
    ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));

    ASSERT_TRUE(program.WaitForLog("You are now south at this table.", 20s)) << Describe(server, program);
    const Desktop::Window tables = desktop.WaitFor("Tables", true, 20s);
    ASSERT_NE(0u, tables) << program.Log();
    const Desktop::Window main =
        MainWindowOrEvidence(desktop.WaitFor("Tolvenmark - alice", false, 10s), program, "Tolvenmark - alice");
    ASSERT_NE(0u, main) << program.Log();
    const int screen = desktop.Screen().width;
    EXPECT_TRUE(ShownWithin([&] { return desktop.ClientRect(main).width < screen * 3 / 4; }))
        << "the main window is not tiled beside the Tables window";
    std::string why;
    ASSERT_TRUE(desktop.ProgramCaughtUp(10s, &why)) << why;

    desktop.Close(tables);
    ASSERT_TRUE(desktop.WaitGone("Tables")) << program.Log();
    EXPECT_TRUE(ShownWithin([&] { return desktop.ClientRect(main).width > screen * 3 / 4; }))
        << "the main window did not take the screen again";
    ASSERT_TRUE(desktop.ProgramCaughtUp(10s, &why)) << why;

    EXPECT_EQ(std::vector<std::string>(), GtkComplaints(program.Log())) << program.Log();
    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
    EXPECT_TRUE(server.WaitDone(30s)) << Describe(server, program);
}

}  // namespace

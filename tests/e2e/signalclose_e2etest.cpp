// A termination signal (SIGTERM, as a desktop's log-out sends, or SIGINT)
// closes the real program as its Exit does whatever modal runs stand: the
// Account dialog over the log-on dialog, a box over those two (three runs
// deep), a confirmation over the log-on dialog, a server's box or request
// over Options. The program ends with 0, its close saved what a close saves (the
// main window's place) and the server received nothing after the signal
// (the system's close sends no log-out).
#include "support/boxdesktoptest.h"
#include "support/desktop.h"
#include "support/e2esetup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using namespace boxlog;

namespace {

constexpr int CMD_LOGIN = 9;

// What stands as the signal comes.
enum class Runs {
    AccountOverLogOn,
    BoxOverAccountOverLogOn,
    ConfirmationOverLogOn,
    ServerBoxOverOptions,
    StartQuestionOverOptions
};

struct SignalCase {
    const char* name;
    Runs runs;
    int signal;
    std::size_t depth;  // the modal runs the program says are ended
    const char* outer;  // the title of the outermost one, ended last
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

const std::string kEnded = "The modal run of \"";

class SignalClose : public BoxDesktopTest, public ::testing::WithParamInterface<SignalCase> {
protected:
    std::string State() const { return user.State(); }

    // The program started logged off at the log-on dialog (alice's account
    // saved where `account`), the dialog with the keyboard.
    void AtTheLogOnDialog(bool account)
    {
        if (account)
            WriteSettingsFile(program, "[Hosts]\nHostsTS=127.0.0.1\n[Preferences]\nClubTS=dword:00000001\n"
                                       "Accounts=alice:s3cret:10;\nLoginAccount=alice-0\nAutoShowTables=0\n");
        else
            WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n");
        ASSERT_TRUE(program.Start({"-log"}));
        main = MainWindowOrEvidence(desktop.WaitFor("Tolvenmark"), program, "Tolvenmark");
        ASSERT_NE(0u, main) << State();
        logon = MainWindowOrEvidence(desktop.WaitFor("Login"), program, "Login");
        ASSERT_NE(0u, logon) << State();
        ASSERT_TRUE(desktop.WaitActive(logon)) << State();
    }

    // The Account dialog opened from the log-on dialog (Return presses Add
    // where no account is saved), with the keyboard.
    void OpenAccount()
    {
        desktop.Key("Return");
        account = desktop.WaitFor("Account");
        ASSERT_NE(0u, account) << State();
        ASSERT_TRUE(desktop.WaitActive(account)) << State();
        ASSERT_TRUE(desktop.PingAnswered(account)) << State();
    }

    Desktop::Window main = 0;
    Desktop::Window logon = 0;
    Desktop::Window account = 0;
};

TEST_P(SignalClose, EndsTheProgramAsItsExitDoes)
{
    const SignalCase& c = GetParam();
    switch (c.runs) {
    case Runs::AccountOverLogOn:
        AtTheLogOnDialog(false);
        ASSERT_FALSE(HasFatalFailure());
        OpenAccount();
        break;
    case Runs::BoxOverAccountOverLogOn: {
        AtTheLogOnDialog(false);
        ASSERT_FALSE(HasFatalFailure());
        OpenAccount();
        ASSERT_FALSE(HasFatalFailure());
        // A name too short: OK brings the message box over the dialog.
        desktop.Type("ab");
        desktop.Key("Return");
        Desktop::Window box = 0;
        ASSERT_TRUE(ShownWithin([&] {
            for (Desktop::Window window : desktop.Stacking())
                if (window != main && window != logon && window != account)
                    box = window;
            return box != 0;
        })) << State();
        ASSERT_TRUE(desktop.WaitActive(box)) << State();
        ASSERT_TRUE(desktop.PingAnswered(box)) << State();
        break;
    }
    case Runs::ConfirmationOverLogOn: {
        AtTheLogOnDialog(true);
        ASSERT_FALSE(HasFatalFailure());
        // Alt+D: "Delete account?", titled with the account's name.
        desktop.Key("d", false, false, true);
        const Desktop::Window question = desktop.WaitFor("alice");
        ASSERT_NE(0u, question) << State();
        ASSERT_TRUE(desktop.WaitActive(question)) << State();
        ASSERT_TRUE(desktop.PingAnswered(question)) << State();
        break;
    }
    case Runs::ServerBoxOverOptions:
    case Runs::StartQuestionOverOptions: {
        // A server's message, or its question whether to go to a
        // tournament that starts (its answer, whichever, is the session's
        // and goes nowhere now).
        server.Accept()
            .Expect(CMD_LOGIN)
            .Send("9|0|alice|20|0|")
            .SilentUntil([this] { return go > 0; }, 120s)
            .Send(c.runs == Runs::ServerBoxOverOptions ? "19|116" : "19|62|5|Cup 5|120")
            .Silent(120s);
        server.Start();
        WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n");
        ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));
        main = MainWindowOrEvidence(desktop.WaitFor("Tolvenmark - alice", false, 30s), program, "Tolvenmark - alice");
        ASSERT_NE(0u, main) << State();
        ASSERT_TRUE(user.TurnTo(main));
        desktop.Key("comma", true);
        const Desktop::Window options = desktop.WaitFor("Options", true, 10s);
        ASSERT_NE(0u, options) << State();
        ASSERT_TRUE(desktop.WaitActive(options)) << State();
        ASSERT_TRUE(desktop.PingAnswered(options)) << State();
        go = 1;
        ASSERT_TRUE(program.WaitForLog(kInSight, 20s)) << State();
        break;
    }
    }
    ASSERT_FALSE(HasFatalFailure());

    const std::size_t before = server.Received().size();
    program.Signal(c.signal);
    EXPECT_EQ(0, program.Wait(30s)) << "the signal did not end the program as its Exit does" << State();
    server.Stop();
    // Each run ended, innermost first, before the close.
    const std::string log = program.Log();
    std::size_t ended = 0;
    for (std::size_t at = log.find(kEnded); at != std::string::npos; at = log.find(kEnded, at + 1))
        ++ended;
    EXPECT_EQ(c.depth, ended) << State();
    const std::string outer = kEnded + c.outer + "\" is ended";
    EXPECT_EQ(log.rfind(kEnded), log.find(outer)) << "not ended innermost first" << State();
    EXPECT_NE("", SavedMainWindowEntry(program)) << "the close saved nothing" << State();
    EXPECT_EQ(before, server.Received().size()) << "the close sent " << State();
    EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(log)) << State();
}

INSTANTIATE_TEST_SUITE_P(
    SignalClose, SignalClose,
    ::testing::Values(SignalCase{"AccountOverLogOnTerm", Runs::AccountOverLogOn, SIGTERM, 2, "Login"},
                      SignalCase{"AccountOverLogOnInt", Runs::AccountOverLogOn, SIGINT, 2, "Login"},
                      SignalCase{"BoxOverAccountOverLogOnTerm", Runs::BoxOverAccountOverLogOn, SIGTERM, 3, "Login"},
                      SignalCase{"BoxOverAccountOverLogOnInt", Runs::BoxOverAccountOverLogOn, SIGINT, 3, "Login"},
                      SignalCase{"ConfirmationOverLogOnTerm", Runs::ConfirmationOverLogOn, SIGTERM, 2, "Login"},
                      SignalCase{"ServerBoxOverOptionsTerm", Runs::ServerBoxOverOptions, SIGTERM, 2, "Options"},
                      SignalCase{"ServerBoxOverOptionsInt", Runs::ServerBoxOverOptions, SIGINT, 2, "Options"},
                      SignalCase{"StartQuestionOverOptionsTerm", Runs::StartQuestionOverOptions, SIGTERM, 2, "Options"}),
    [](const ::testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

}  // namespace

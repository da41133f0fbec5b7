// Votes at the table and the question about a player who left, from the
// server's message through the real receiver to the frame the real sender
// writes back.
#include "controls/support/modaltesting.h"
#include "mainwindow/support/clientframefixture.h"
#include "mainwindow/support/recordingsender.h"
#include "protocol/commandcodes.h"
#include "protocol/serverrequest.h"
#include "support/scriptedserver.h"
#include "table/tablecontroller.h"
#include "table/userleavetableopiniondialog.h"
#include "table/votecontroller.h"
#include "table/voteframe.h"

namespace {

// Feeds server messages to the main window's real receiver and reads the answers from a
// RecordingSender that stands in as serverCommand. Receive starts the path, Shown gives the vote
// window that is open now, and Sent picks the answers of one command out of all recorded frames.
// The votes use a plain window, while the question about a player who left is a modal dialog and
// needs a ModalScript set up before events are pumped. The sender is made after the main window
// and dropped before it.
class TableVotes : public ClientFrameTest {
protected:
    void SetUp() override
    {
        ClientFrameTest::SetUp();
        sender = std::make_unique<RecordingSender>(*frame, core, *settings, clock);
        core.user.state = STATE_LOBBY;  // messages pass once logged on
        core.user.chair = Chair(Chair::SOUTH);
    }
    void TearDown() override
    {
        sender.reset();
        ClientFrameTest::TearDown();
    }
    void Receive(const std::string& notation)
    {
        frame->Parts().serverRequest->HandleData(ScriptedServer::FromNotation(notation));
    }
    // Asked for anew at each use: a pointer kept from before an answer may belong to a window that
    // has closed. It is null when no vote is open.
    VoteFrame* Shown() const { return frame->Parts().tableController->GetVoteController()->GetVoteFrame(); }
    std::vector<std::string> Sent(int code) const
    {
        std::vector<std::string> frames;
        // rfind with position 0 tests the start of the frame only. The bar is part of the prefix,
        // so code 104 would not match a frame that begins with 1040.
        for (const std::string& f : sender->Frames())
            if (f.rfind(std::to_string(code) + "|", 0) == 0)
                frames.push_back(f);
        return frames;
    }

    std::unique_ptr<RecordingSender> sender;
};

TEST_F(TableVotes, AnswersGoBackWithTheVotesTypeAndId)
{
    // An older server: the data follows the answer flag.
    Receive("1040|3|41|1|eric|1|b|$");
    // The second vote comes while the first is still open. The window must go on showing eric's
    // question, and the one for vote 42 is expected once the first is answered.
    Receive("1040|8|42|3|wendy|1||$");
    ASSERT_NE(nullptr, Shown());
    EXPECT_EQ("eric want to undo his/her last bid. Do you accept?", Shown()->GetQuestion());
    ASSERT_TRUE(ClickButton(Shown(), VoteFrame::ID_NO));
    // Lets the answered window close and the waiting vote come up before Shown() is asked again.
    PumpEvents();
    ASSERT_NE(nullptr, Shown());
    ASSERT_TRUE(ClickButton(Shown(), VoteFrame::ID_YES));
    PumpEvents();
    EXPECT_EQ(nullptr, Shown());
    const std::string code = std::to_string(CLI_VOTE_RESPONSE);
    // The fields after the code are the vote's type, its id and the answer: vote 41 of type 3 got
    // No (0), vote 42 of type 8 got Yes (1).
    EXPECT_EQ((std::vector<std::string>{code + "|3|41|0", code + "|8|42|1"}), Sent(CLI_VOTE_RESPONSE));
}

TEST_F(TableVotes, ANewerServersTimeOutStartsTheCountdownAndTheVerdictClosesTheWindow)
{
    // Must come before the message, since the server's version is what this case changes: the
    // field 90~ is then expected to start the countdown at 90 seconds.
    sender->sender.SetServerVersion(60370, "", false);
    Receive("1040|7|43|1|eric|1|90~|$");
    VoteFrame* window = Shown();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(90, window->GetSecondsLeft());
    EXPECT_EQ("Send report", window->GetButton(VoteFrame::ID_YES)->GetLabel());
    // The verdict carries the same type and id (7 and 43) as the open vote. No button was pressed,
    // so the window must go without an answer being sent.
    Receive("1043|7|43|1|$");
    PumpEvents();
    EXPECT_EQ(nullptr, Shown());
    EXPECT_TRUE(Sent(CLI_VOTE_RESPONSE).empty());
}

TEST_F(TableVotes, TheReportQuestionAnswersOnceTheUserDecides)
{
    ModalScript script;
    script.Expect([](wxDialog* dialog) {
        auto* opinion = dynamic_cast<UserLeaveTableOpinionDialog*>(dialog);
        ASSERT_NE(nullptr, opinion);
        EXPECT_EQ("eric has left the table prematurely.", opinion->GetQuestion());
        // The ticks are given by hand, so the test does not wait for a real timer before it
        // presses the button.
        for (int i = 0; i < 10; ++i)
            opinion->Tick();
        EXPECT_TRUE(ClickButton(opinion, UserLeaveTableOpinionDialog::ID_REPORT));
    });
    Receive("1028|31|eric|1|0|0|$");
    Receive("1028|32|wendy|3|0|0|$");
    EXPECT_EQ(0, script.Shown()) << "the messages are handled before any question opens";
    // Both questions open inside the one PumpEvents below, so the second expectation has to be in
    // place before it. The script answers them in order of arrival: 31 with a report (1), 32
    // without (0).
    script.Expect([](wxDialog* dialog) {
        EXPECT_TRUE(ClickButton(dialog, UserLeaveTableOpinionDialog::ID_DONT_REPORT));
    });
    PumpEvents();
    const std::string code = std::to_string(CLI_USER_LEAVE_OPINION);
    EXPECT_EQ((std::vector<std::string>{code + "|31|1", code + "|32|0"}), Sent(CLI_USER_LEAVE_OPINION));
}

}  // namespace

// Play invitations as the server sends them to the main window: one vote
// window at a time in arrival order, the answer (yes, no, closed) sent with
// the invitation's reference and id, withdrawals on screen and in the queue.
#include "controls/support/modaltesting.h"
#include "mainwindow/invitecontroller.h"
#include "mainwindow/support/clientframefixture.h"
#include "mainwindow/support/recordingsender.h"
#include "protocol/commandcodes.h"
#include "protocol/serverrequest.h"
#include "support/scriptedserver.h"
#include "table/voteframe.h"
#include "model/utf8.h"

#include <wx/button.h>

namespace {

class Invitations : public ClientFrameTest {
protected:
    void SetUp() override
    {
        ClientFrameTest::SetUp();
        sender = std::make_unique<RecordingSender>(*frame, core, *settings, clock);
        core.user.state = STATE_LOBBY;  // messages pass once logged on
    }
    void TearDown() override
    {
        sender.reset();
        ClientFrameTest::TearDown();
    }
    // SRV_INVITE_PLAY: cancel flag, reference, id, organiser, second text,
    // seat, team 1, team 2, partner, boards.
    void Receive(bool cancel, int reference, int id, const std::string& organiser, int boards = 16,
                 const std::string& partner = "carol")
    {
        frame->Parts().serverRequest->HandleData(ScriptedServer::FromNotation(
            "1054|" + std::string(cancel ? "1" : "0") + "|" + std::to_string(reference) + "|" + std::to_string(id) +
            "|" + organiser + "|x|2|Lions|Tigers|" + partner + "|" + std::to_string(boards) + "|$"));
    }
    VoteFrame* Shown() const { return frame->Parts().inviteController->GetVoteFrame(); }
    // Presses a button of the vote window on screen and lets it go.
    void Press(int id)
    {
        VoteFrame* window = Shown();
        ASSERT_NE(nullptr, window);
        ASSERT_TRUE(ClickButton(window, id)) << id;
        PumpEvents();
    }
    std::vector<std::string> Answers() const
    {
        std::vector<std::string> answers;
        for (const std::string& f : sender->Frames())
            if (f.rfind(std::to_string(CLI_INVITE_PLAY) + "|", 0) == 0)
                answers.push_back(f);
        return answers;
    }

    std::unique_ptr<RecordingSender> sender;
};

TEST_F(Invitations, HugeNamesInAnInvitationAndItsWithdrawalAreShownCut)
{
    // The server's names of any length: the question shows an organiser's
    // and a partner's name cut to a name's length and the teams' to a
    // title's, each ended with an ellipsis; so does the withdrawal.
    // (Four fields of a quarter of the longest message each.)
    const std::string ellipsis = utf8::ELLIPSIS;
    const std::string digits(25000, '1');
    const std::string spaces(25000, ' ');
    frame->Parts().serverRequest->HandleData(ScriptedServer::FromNotation(
        "1054|0|7|41|anna" + spaces + "|x|2|Lions" + spaces + "|be" + digits + "|c" + digits + "|16|$"));
    VoteFrame* shown = Shown();
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(wxString::FromUTF8("anna" + std::string(45, ' ') + ellipsis + " organizes a teams match of 16 boards.\n\n"
                                 "Team 1: Lions" + std::string(94, ' ') + ellipsis + "\nTeam 2: be" +
                                 std::string(97, '1') + ellipsis + "\n\nYour partner will be: c" +
                                 std::string(48, '1') + ellipsis + "\n\nDo you want to join?"),
              shown->GetQuestion());
    frame->Parts().serverRequest->HandleData(ScriptedServer::FromNotation(
        "1054|1|7|41|" + digits + "|x|2|Lions|Tigers|carol|16|$"));
    EXPECT_EQ(wxString::FromUTF8("The invitation of " + std::string(49, '1') + ellipsis + " has been cancelled."),
              shown->GetStatus());
}

TEST_F(Invitations, OneAtATimeInArrivalOrderEachAnsweredWithItsReference)
{
    Receive(false, 7, 41, "bob", 24);
    Receive(false, 8, 42, "dave", 12, "erin");
    VoteFrame* first = Shown();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("Invitation", first->GetTitle());
    EXPECT_EQ("bob organizes a teams match of 24 boards.\n\nTeam 1: Lions\nTeam 2: Tigers\n\n"
              "Your partner will be: carol\n\nDo you want to join?",
              first->GetQuestion());
    EXPECT_TRUE(first->GetButton(VoteFrame::ID_YES)->IsShown());
    EXPECT_TRUE(first->GetButton(VoteFrame::ID_NO)->IsShown());
    EXPECT_EQ(1u, frame->Parts().inviteController->Queued()) << "the second waits";

    Press(VoteFrame::ID_YES);
    VoteFrame* second = Shown();
    ASSERT_NE(nullptr, second);
    EXPECT_NE(wxNOT_FOUND, second->GetQuestion().Find("dave organizes a teams match of 12 boards."));
    EXPECT_NE(wxNOT_FOUND, second->GetQuestion().Find("Your partner will be: erin"));
    Press(VoteFrame::ID_NO);
    EXPECT_EQ(nullptr, Shown());
    const std::string code = std::to_string(CLI_INVITE_PLAY);
    EXPECT_EQ((std::vector<std::string>{code + "|7|41|1", code + "|8|42|0"}), Answers());
}

TEST_F(Invitations, WithdrawnOnScreenLeavesOnlyCloseAndSendsNothing)
{
    Receive(false, 7, 41, "bob");
    Receive(true, 7, 41, "bob");
    VoteFrame* window = Shown();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ("The invitation of bob has been cancelled.", window->GetStatus());
    EXPECT_FALSE(window->GetButton(VoteFrame::ID_YES)->IsShown());
    EXPECT_FALSE(window->GetButton(VoteFrame::ID_NO)->IsShown());
    EXPECT_TRUE(window->GetButton(VoteFrame::ID_CLOSE)->IsShown());
    Press(VoteFrame::ID_CLOSE);
    EXPECT_TRUE(Answers().empty());
    EXPECT_EQ(1, std::count(core.printed.begin(), core.printed.end(), "invite not found."));
}

TEST_F(Invitations, ClosedWithoutAnAnswerSendsMinusOne)
{
    Receive(false, 3, 9, "bob");
    ASSERT_NE(nullptr, Shown());
    Shown()->Close();  // as the desktop's close does
    PumpEvents();
    EXPECT_EQ(nullptr, Shown());
    EXPECT_EQ((std::vector<std::string>{std::to_string(CLI_INVITE_PLAY) + "|3|9|-1"}), Answers());
}

// The session that sent them ends (its connection lost): the invitation on
// screen goes without an answer and the queued ones with it; none of them
// is put to the user or answered in the next session.
TEST_F(Invitations, AnEndedSessionsInvitationsGoUnanswered)
{
    Receive(false, 3, 9, "bob");
    Receive(false, 4, 10, "dave");
    ASSERT_NE(nullptr, Shown());
    frame->ConnectionStatus(false);
    PumpEvents();
    EXPECT_EQ(nullptr, Shown());
    EXPECT_EQ(0u, frame->Parts().inviteController->Queued());
    EXPECT_TRUE(Answers().empty());

    core.user.state = STATE_LOBBY;  // the next session
    Receive(false, 5, 11, "erin");
    ASSERT_NE(nullptr, Shown());
    Press(VoteFrame::ID_YES);
    EXPECT_EQ(nullptr, Shown());
    EXPECT_EQ((std::vector<std::string>{std::to_string(CLI_INVITE_PLAY) + "|5|11|1"}), Answers());
}

TEST_F(Invitations, WithdrawnWhileQueuedIsNeverShownAndOnlyTheFirstCopyGoes)
{
    Receive(false, 1, 10, "bob");
    Receive(false, 2, 11, "dave");
    Receive(false, 3, 12, "erin");
    Receive(false, 4, 12, "erin", 32);  // the same id again: both copies queued
    Receive(true, 2, 11, "dave");
    Receive(true, 3, 12, "erin");  // only the first queued copy of 12 goes
    EXPECT_EQ(1u, frame->Parts().inviteController->Queued());
    Press(VoteFrame::ID_NO);
    VoteFrame* next = Shown();
    ASSERT_NE(nullptr, next);
    EXPECT_NE(wxNOT_FOUND, next->GetQuestion().Find("erin organizes a teams match of 32 boards."));
    Press(VoteFrame::ID_YES);
    EXPECT_EQ(nullptr, Shown());
    // The withdrawal of 12 erased its entry: the answer to the copy left is
    // not sent.
    const std::string code = std::to_string(CLI_INVITE_PLAY);
    EXPECT_EQ((std::vector<std::string>{code + "|1|10|0"}), Answers());
    EXPECT_EQ(1, std::count(core.printed.begin(), core.printed.end(), "invite not found."));
}

TEST_F(Invitations, SameIdTwiceBothShownAnswerCarriesTheLaterReference)
{
    Receive(false, 1, 12, "erin", 8);
    Receive(false, 5, 12, "erin", 20);
    EXPECT_NE(wxNOT_FOUND, Shown()->GetQuestion().Find("of 8 boards"));
    Press(VoteFrame::ID_YES);
    ASSERT_NE(nullptr, Shown());
    EXPECT_NE(wxNOT_FOUND, Shown()->GetQuestion().Find("of 20 boards"));
    Press(VoteFrame::ID_YES);
    const std::string code = std::to_string(CLI_INVITE_PLAY);
    EXPECT_EQ((std::vector<std::string>{code + "|5|12|1", code + "|5|12|1"}), Answers());
}

}  // namespace

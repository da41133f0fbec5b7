// Votes at the table: questions one at a time in arrival order, the status
// lines of votes, verdicts and answers, the countdown (stepped by hand), the
// automatic claim's window, and the reset when the table is left.
#include "support/tablefixture.h"

#include "controls/support/modaltesting.h"
#include "table/votecontroller.h"
#include "table/voteframe.h"
#include "model/utf8.h"

#include <wx/radiobut.h>

namespace {

// Plays the server's part at the table: votes, verdicts, cancels and other players' answers go
// straight into the vote controller, and the tests read back the window it shows, the status lines
// it writes and the calls it makes on the host. A vote's id ties these messages together. Two
// counts are followed separately: votes waiting for the window, and votes whose verdict or cancel
// has not come. Closing a window does not by itself open the next question, so the event loop has
// to run before the tests look again. A second fixture adds a finished auction, which the claim
// proposals need.
class Votes : public TableFixture {
protected:
    // Dereferences the table controller on each use, so neither this nor Shown() may be called
    // once a test has destroyed that controller.
    VoteController& Controller() { return *controller->GetVoteController(); }
    // Asked afresh after each step, because the window changes with the question; it is null while
    // no vote window is open. A pointer kept from before a Press must not be used after it.
    VoteFrame* Shown() { return Controller().GetVoteFrame(); }

    // The defaults make a vote that expects an answer. Whether it counts as the user's own follows
    // from the chair, South in these tests. What data means depends on the type: for an undo "b"
    // gives the wording for a bid, while "c" and "x" give that for a play; for a claim it is the
    // number of tricks, such as "10".
    static Vote Make(int id, int type, int chair, const std::string& name = "anna", bool answerExpected = true,
                     const std::string& data = std::string(), int timeout = -1)
    {
        Vote vote;
        vote.id = id;
        vote.type = type;
        vote.chair = chair;
        vote.name = name;
        vote.data = data;
        vote.answerExpected = answerExpected;
        vote.timeout = timeout;
        return vote;
    }
    // Presses a button of the window on screen and lets it go.
    void Press(int id)
    {
        // The ASSERTs leave only this helper, not the test that called it, so a failed press is
        // reported and the test still runs on.
        VoteFrame* window = Shown();
        ASSERT_NE(nullptr, window);
        ASSERT_TRUE(ClickButton(window, id)) << id;
        // Lets the closed window be destroyed and a waiting question open; without it Shown()
        // could not yet tell the next state.
        PumpEvents(3);
    }
    // Each entry reads type, vote id, answer: "VoteResponse 8 41 1" is a yes (1) to vote 41 of
    // type 8, the new board. The host's calls are not cleared between presses, so the list grows
    // and a test compares all answers so far.
    std::vector<std::string> Answers() const
    {
        std::vector<std::string> answers;
        for (const std::string& call : host.calls)
            if (call.rfind("VoteResponse", 0) == 0)
                answers.push_back(call);
        return answers;
    }
    // Asks for the button's own visibility. Buttons that do not fit the question still exist but
    // are hidden, so GetButton can be used for them too.
    static bool ShownButton(VoteFrame* window, int id) { return window->GetButton(id)->IsShown(); }
    // Shown buttons, in the row's order: "YNOC" letters.
    static std::string Buttons(VoteFrame* window)
    {
        std::string shown;
        // The order of this array fixes the order of the letters, so a window with Yes and No
        // gives "YN", not "NY", and one comparison checks both what is shown and what is hidden.
        const std::pair<int, char> buttons[] = {{VoteFrame::ID_YES, 'Y'}, {VoteFrame::ID_NO, 'N'},
                                                {VoteFrame::ID_OK, 'O'}, {VoteFrame::ID_CLOSE, 'C'}};
        for (const auto& [id, letter] : buttons)
            if (ShownButton(window, id))
                shown += letter;
        return shown;
    }
};

// Follows two votes from arrival to answer. Answering takes a vote off the screen but does not end
// it, which is why both still count as open at the end although nothing is shown or queued.
TEST_F(Votes, QuestionsComeOneAtATimeInArrivalOrderAndAnswersGoBack)
{
    Controller().OnVote(Make(41, VOTE_NEW_BOARD, Chair::WEST, "wendy"));
    Controller().OnVote(Make(42, VOTE_UNDO, Chair::EAST, "eric", true, "b"));
    VoteFrame* first = Shown();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("New board request", first->GetTitle());
    EXPECT_EQ("wendy requests a new board. Do you accept?\n\nAt least two players have to agree.",
              first->GetQuestion());
    EXPECT_EQ("YN", Buttons(first));
    EXPECT_EQ(1u, Controller().QueuedCount()) << "the second waits";
    // Two votes have come but the user's attention was asked for once: the waiting question has
    // not called for it.
    EXPECT_EQ(1, host.Count("RequestAttention"));

    Press(VoteFrame::ID_YES);
    EXPECT_EQ(std::vector<std::string>{"VoteResponse 8 41 1"}, Answers());
    // Fetched again, since the press has closed the first window and the pumped events have opened
    // this one.
    VoteFrame* second = Shown();
    ASSERT_NE(nullptr, second);
    EXPECT_EQ("Undo", second->GetTitle());
    EXPECT_EQ("eric want to undo his/her last bid. Do you accept?", second->GetQuestion());
    Press(VoteFrame::ID_NO);
    EXPECT_EQ((std::vector<std::string>{"VoteResponse 8 41 1", "VoteResponse 3 42 0"}), Answers());
    EXPECT_EQ(nullptr, Shown());
    EXPECT_EQ((std::vector<std::string>{"wendy requests a new board.",
                                        "eric has asked to undo his / her last action. The game is paused until "
                                        "the request is completed."}),
              host.SystemLines());
    // Both stay open until their verdicts.
    EXPECT_EQ(2u, Controller().OpenCount());
}

// Guards the moment between two windows: the controller must have let go of the old window by the
// time its destructor ends, yet must not create the next one from inside that destruction.
TEST_F(Votes, TheNextQuestionOpensOnlyAfterTheWindowIsGone)
{
    Controller().OnVote(Make(1, VOTE_KEEP_TABLE_OPPONENTS, Chair::WEST));
    Controller().OnVote(Make(2, VOTE_KEEP_TABLE_PARTNER, Chair::NORTH));
    VoteFrame* first = Shown();
    ASSERT_NE(nullptr, first);
    // The destruction itself opens nothing: the next question waits for
    // the event loop.
    delete first;  // as the toolkit does with a destroyed window at idle time
    // Null here shows that the controller holds no pointer to the deleted window, while the second
    // vote is still in the queue.
    EXPECT_EQ(nullptr, Shown());
    EXPECT_EQ(1u, Controller().QueuedCount());
    PumpEvents(3);
    ASSERT_NE(nullptr, Shown());
    EXPECT_EQ("Your partner would like to continue playing with the opponents on a regular competition table.\n"
              "What is your answer?",
              Shown()->GetQuestion());
}

// Vote 1 is on screen with 2 and 3 waiting. Cancelling 2 leaves one in the queue; cancelling 1
// then closes the window, and the next one opened must be 3.
TEST_F(Votes, ACancelRemovesAQueuedVoteAndClosesTheShownOne)
{
    Controller().OnVote(Make(1, VOTE_NEW_BOARD, Chair::WEST));
    Controller().OnVote(Make(2, VOTE_NEW_BOARD, Chair::EAST));
    Controller().OnVote(Make(3, VOTE_UNDO, Chair::EAST));
    Controller().OnVoteCancel(2);
    EXPECT_EQ(1u, Controller().QueuedCount());
    Controller().OnVoteCancel(1);
    PumpEvents(3);
    ASSERT_NE(nullptr, Shown());
    EXPECT_EQ(3, Shown()->vote.id) << "the cancelled vote is never shown";
    EXPECT_TRUE(Answers().empty()) << "a window closed by the server sends nothing";
    // Only vote 3 is left: a cancel ends a vote for good, whether it was queued or shown.
    EXPECT_EQ(1u, Controller().OpenCount());
    // A cancel for an unknown id changes nothing.
    Controller().OnVoteCancel(99);
    EXPECT_EQ(1u, Controller().OpenCount());
    EXPECT_NE(nullptr, Shown());
}

// These votes are made with an answer expected, so it is the user's own chair, not that flag, that
// keeps the window away.
TEST_F(Votes, OwnVotesGiveOnlyAStatusLine)
{
    const std::pair<int, const char*> cases[] = {
        {VOTE_PARTNERSHIP, "You have requested your partner to continue playing together."},
        {VOTE_KEEP_TABLE_PARTNER, "You have requested to continue playing in the current setup."},
        {VOTE_KEEP_TABLE_OPPONENTS, ""},
        {VOTE_UNDO, "You have asked to undo your last action. The game is paused until the request is completed."},
        {VOTE_AUTOMATIC_CLAIM, ""},
        {VOTE_REPORT_PLAYER, ""},
        {VOTE_NEW_BOARD, "A new board is requested."},
    };
    int id = 10;
    for (const auto& [type, line] : cases) {
        host.lines.clear();
        Controller().OnVote(Make(++id, type, Chair::SOUTH, "south"));
        // An empty line in the table stands for no status line at all: *line is then the
        // terminating zero, and the expected list is empty rather than a list holding an empty
        // string.
        EXPECT_EQ(*line ? std::vector<std::string>{line} : std::vector<std::string>(), host.SystemLines()) << type;
        EXPECT_EQ(nullptr, Shown()) << type;
    }
    EXPECT_EQ(0u, Controller().QueuedCount());
    // One for each kind above: an own vote is remembered without being shown, so that its verdict
    // can later be told from the asker's side.
    EXPECT_EQ(7u, Controller().OpenCount());
}

// The opposite of an own vote: the chair is another player's, and the missing answer alone
// suppresses the question. A claim is the exception, tested further down.
TEST_F(Votes, AVoteThatExpectsNoAnswerIsNotShown)
{
    Controller().OnVote(Make(5, VOTE_REPORT_PLAYER, Chair::EAST, "eric", false));
    EXPECT_EQ(nullptr, Shown());
    EXPECT_TRUE(host.SystemLines().empty());
}

TEST_F(Votes, EachKindOfQuestion)
{
    // The labels for yes and no are compared even where the buttons are hidden, so a row with "O"
    // still has to give the default texts.
    struct Case {
        int type;
        std::string data;
        const char* title;
        const char* question;
        const char* buttons;
        const char* yes;
        const char* no;
    };
    const Case cases[] = {
        {VOTE_KEEP_TABLE_OPPONENTS, "", "A Question...",
         "Your opponents would like to continue playing on a regular competition table.\nWhat is your answer?", "YN",
         "&Yes", "&No"},
        {VOTE_UNDO, "c", "Undo", "eric want to undo his/her last play. Do you accept?", "YN", "&Yes", "&No"},
        {VOTE_REPORT_PLAYER, "", "Player leaves table",
         "It isn't allowed to leave the table before the end of a round on purpose.\n\nIf you think eric has left "
         "with a valid reason (p.e. loss of connection), you don't send a report.\n\nIf you think eric has left on "
         "purpose, you do send a report. The player mentioned will receive a warning. When a player is given "
         "multiple warnings, he or she can receive a demotion.\n\nDo you want to send a report for leaving the "
         "table prematurely?",
         "YN", "Send report", "Don't send"},
        // A kind this client does not know: nothing to answer but a disabled OK.
        {5, "", "A Question...", "", "O", "&Yes", "&No"},
    };
    int id = 0;
    for (const Case& c : cases) {
        Controller().OnVote(Make(++id, c.type, Chair::EAST, "eric", true, c.data));
        VoteFrame* window = Shown();
        ASSERT_NE(nullptr, window) << c.type;
        EXPECT_EQ(c.title, window->GetTitle()) << c.type;
        EXPECT_EQ(c.question, window->GetQuestion()) << c.type;
        EXPECT_EQ(c.buttons, Buttons(window)) << c.type;
        EXPECT_EQ(c.yes, window->GetButton(VoteFrame::ID_YES)->GetLabel()) << c.type;
        EXPECT_EQ(c.no, window->GetButton(VoteFrame::ID_NO)->GetLabel()) << c.type;
        if (std::string(c.buttons) == "O")
            EXPECT_FALSE(window->GetButton(VoteFrame::ID_OK)->IsEnabled());
        // The server's verdict takes every kind away.
        Controller().OnVoteVerdict(VoteResult{id, c.type, 0});
        PumpEvents(3);
        EXPECT_EQ(nullptr, Shown()) << c.type;
    }
}

// The one question answered by radio buttons instead of Yes and No. The chosen button's value is
// the answer sent, and the same number comes back to the asker as the verdict, where it selects
// the reason quoted.
TEST_F(Votes, PartnershipIsAnsweredWithAChoiceAndTheDeclineReasonComesBack)
{
    Controller().OnVote(Make(7, VOTE_PARTNERSHIP, Chair::NORTH, "nora"));
    VoteFrame* window = Shown();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ("Your partner requests to continue playing with you.\nWhat is your answer?", window->GetQuestion());
    EXPECT_EQ("O", Buttons(window));
    EXPECT_FALSE(window->GetButton(VoteFrame::ID_OK)->IsEnabled()) << "nothing chosen yet";
    // The accepting value 1 stands first and 0 already is a refusal with its own reason, so the
    // values do not follow the order of the list. Each button's id is the base plus its value.
    const std::pair<int, const char*> choices[] = {{1, "Ok."},
                                                   {0, "&No, happy to play next time."},
                                                   {2, "&No, I’m about to stop."},
                                                   {3, "&No, I’m already engaged."},
                                                   {4, "&No, I prefer to play individually."}};
    for (const auto& [value, label] : choices) {
        auto* radio = wxDynamicCast(window->FindWindow(VoteFrame::ID_CHOICE_BASE + value), wxRadioButton);
        ASSERT_NE(nullptr, radio) << value;
        // The labels contain a typographic apostrophe, so they are converted from UTF-8 explicitly
        // instead of through the locale's encoding.
        EXPECT_EQ(wxString::FromUTF8(label), radio->GetLabel()) << value;
    }
    auto* third = wxDynamicCast(window->FindWindow(VoteFrame::ID_CHOICE_BASE + 3), wxRadioButton);
    // SetValue does not send a radio button event, so the event is built and processed by hand
    // below; without it the window would not learn of the choice and OK would stay disabled.
    third->SetValue(true);
    wxCommandEvent chosen(wxEVT_RADIOBUTTON, third->GetId());
    chosen.SetEventObject(third);
    chosen.SetInt(1);
    third->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_TRUE(window->GetButton(VoteFrame::ID_OK)->IsEnabled());
    Press(VoteFrame::ID_OK);
    // Type 0, vote 7, answer 3: the value behind the chosen button, not a plain yes or no.
    EXPECT_EQ(std::vector<std::string>{"VoteResponse 0 7 3"}, Answers());

    // The asker's side: his own vote declined with the third reason.
    host.lines.clear();
    Controller().OnVote(Make(8, VOTE_PARTNERSHIP, Chair::SOUTH, "south"));
    Controller().OnVoteVerdict(VoteResult{8, VOTE_PARTNERSHIP, 3});
    EXPECT_EQ((std::vector<std::string>{"You have requested your partner to continue playing together.",
                                        "Your partner has declined your request by responding "
                                        "'I’m already engaged'."}),
              host.SystemLines());
}

// The wording depends on type, result and who asked. A partnership with result 1 reads "Your
// partner has accepted" for the asker and "You have accepted" for the one who was asked; result 5,
// which has no reason, writes nothing.
TEST_F(Votes, VerdictLines)
{
    struct Case {
        int type;
        bool own;
        int result;
        std::string data;
        const char* line;  // "" for none
    };
    const Case cases[] = {
        {VOTE_PARTNERSHIP, true, 1, "",
         "Your partner has accepted your request to continue playing together. You are now a fixed partnership "
         "until your Tarvelo session ends."},
        {VOTE_PARTNERSHIP, false, 1, "",
         "You have accepted the request to continue playing together. You are now a fixed partnership until your "
         "Tarvelo session ends."},
        {VOTE_PARTNERSHIP, true, 0, "", "Your partner has declined your request by responding 'happy to play next time'."},
        {VOTE_PARTNERSHIP, true, 4, "",
         "Your partner has declined your request by responding 'I prefer to play individually'."},
        {VOTE_PARTNERSHIP, true, 5, "", ""},
        {VOTE_PARTNERSHIP, false, 0, "", ""},
        {VOTE_KEEP_TABLE_PARTNER, true, 1, "", ""},
        {VOTE_KEEP_TABLE_PARTNER, true, 0, "",
         "Your partner declined the request to continue playing with your current fellow players."},
        {VOTE_KEEP_TABLE_PARTNER, false, 0, "", ""},
        {VOTE_KEEP_TABLE_OPPONENTS, false, 1, "",
         "All players accepted the request to continue playing. The table will be converted to a normal competition "
         "table."},
        {VOTE_KEEP_TABLE_OPPONENTS, true, 0, "",
         "Your opponent has declined the request to continue playing with your current fellow players."},
        {VOTE_KEEP_TABLE_OPPONENTS, false, 0, "", ""},
        {VOTE_UNDO, false, 1, "b", "Last bid of anna has been undone."},
        {VOTE_UNDO, false, 1, "x", "Last play of anna has been undone."},
        {VOTE_UNDO, true, 0, "b", "The request to undo was declined. The game can be resumed."},
        {VOTE_AUTOMATIC_CLAIM, false, 1, "9", "Claim proposition has been accepted."},
        {VOTE_AUTOMATIC_CLAIM, false, 0, "9", "The board is cancelled."},
        {VOTE_REPORT_PLAYER, false, 1, "", "Your report of anna leaving the table has been received."},
        {VOTE_REPORT_PLAYER, false, 0, "", "You didn't report anna leaving the table."},
        {VOTE_NEW_BOARD, false, 1, "", "The request for a new board is accepted."},
        {VOTE_NEW_BOARD, false, 2, "", "The request for a new board is declined."},
        {5, false, 1, "", ""},
    };
    int id = 100;
    for (const Case& c : cases) {
        ++id;
        // Known to the controller but never shown (no answer expected).
        Controller().OnVote(Make(id, c.type, c.own ? Chair::SOUTH : Chair::EAST, c.own ? "south" : "anna", false,
                                 c.data));
        // Cleared after the vote and before the verdict, because the arrival may write a line of
        // its own, as an undo request does.
        host.lines.clear();
        Controller().OnVoteVerdict(VoteResult{id, c.type, c.result});
        EXPECT_EQ(*c.line ? std::vector<std::string>{c.line} : std::vector<std::string>(), host.SystemLines())
            << c.type << " own " << c.own << " result " << c.result;
    }
    EXPECT_EQ(0u, Controller().OpenCount()) << "each verdict ends its vote";
    // A verdict for a vote not known: no name, no chair.
    host.lines.clear();
    // The name comes from the remembered vote, not from the verdict. With nothing remembered it is
    // empty, which leaves the two spaces in the expected line.
    Controller().OnVoteVerdict(VoteResult{999, VOTE_REPORT_PLAYER, 1});
    EXPECT_EQ(std::vector<std::string>{"Your report of  leaving the table has been received."}, host.SystemLines());
}

// No vote with these ids was ever announced: the line is made from the name and result passed in.
// Answers to other kinds, here the undo, write nothing.
TEST_F(Votes, NewBoardAnswersOfOtherPlayers)
{
    Controller().OnVoteResponse("wendy", VoteResult{3, VOTE_NEW_BOARD, 1});
    Controller().OnVoteResponse("eric", VoteResult{3, VOTE_NEW_BOARD, 0});
    Controller().OnVoteResponse("nora", VoteResult{4, VOTE_UNDO, 1});
    EXPECT_EQ((std::vector<std::string>{"wendy agrees with a new board.", "eric does not agree with a new board."}),
              host.SystemLines());
}

// The kept parts are 49 characters long, such as "anna" and 45 tabs, and the ellipsis makes 50.
// Tabs and spaces count like letters and are not trimmed, so a name of blanks stays blank up to
// the ellipsis.
TEST_F(Votes, AHugeNameIsShownCutToTheLengthOfAName)
{
    // The server's name of any length: the question, the line of the vote,
    // the verdict's line and another player's answer show its first
    // characters of a name's length and an ellipsis.
    const std::pair<std::string, std::string> names[] = {
        {"anna" + std::string(40000, '\t'), "anna" + std::string(45, '\t')},
        {std::string(110000, ' '), std::string(49, ' ')},
        {std::string(110000, 'e'), std::string(49, 'e')},
    };
    int id = 70;
    for (const auto& [name, kept] : names) {
        const std::string shown = kept + utf8::ELLIPSIS;
        host.lines.clear();
        Controller().OnVote(Make(++id, VOTE_UNDO, Chair::EAST, name, true, "b"));
        ASSERT_NE(nullptr, Shown());
        EXPECT_EQ(wxString::FromUTF8(shown + " want to undo his/her last bid. Do you accept?"), Shown()->GetQuestion());
        Controller().OnVoteVerdict(VoteResult{id, VOTE_UNDO, 1});
        PumpEvents(3);
        EXPECT_EQ(nullptr, Shown());
        // Sent as a new board answer although the vote was an undo, since that is the kind that
        // writes a line. The vote has already ended, so the name must be cut on this path too.
        Controller().OnVoteResponse(name, VoteResult{id, VOTE_NEW_BOARD, 1});
        EXPECT_EQ((std::vector<std::string>{shown + " has asked to undo his / her last action. The game is paused "
                                                    "until the request is completed.",
                                            "Last bid of " + shown + " has been undone.",
                                            shown + " agrees with a new board."}),
                  host.SystemLines());
    }
}

// Each tick shows the seconds left and then takes one off. From 90, tick 1 stands at 90 and tick
// 31 at 60, both silent; tick 32 gives 59, the first warning; tick 90 gives 1, and tick 91 finds 0
// and expires.
TEST_F(Votes, CountdownWarnsDuringTheLastMinuteThenExpires)
{
    Controller().OnVote(Make(9, VOTE_NEW_BOARD, Chair::WEST, "wendy", true, "", 90));
    VoteFrame* window = Shown();
    ASSERT_NE(nullptr, window);
    for (int tick = 1; tick <= 31; ++tick) {
        window->CountDown();
        ASSERT_EQ("", window->GetStatus()) << tick;
    }
    window->CountDown();
    EXPECT_EQ("59 seconds remaining.", window->GetStatus());
    for (int tick = 33; tick <= 90; ++tick)
        window->CountDown();
    EXPECT_EQ("1 second remaining.", window->GetStatus());
    // The 91st tick, one more than the timeout.
    window->CountDown();
    EXPECT_EQ("Question has expired.", window->GetStatus());
    EXPECT_EQ("YN", Buttons(window)) << "the window stays; the server decides";
    EXPECT_TRUE(Answers().empty());
}

class AutomaticClaim : public Votes {
protected:
    void SetUp() override
    {
        // The base set-up builds the table, so it has to run before a board can be dealt on it.
        Votes::SetUp();
        // 4S by South (the user) ... the claim is about the tricks of the
        // contract on the table.
        NewBoard(Chair::SOUTH);
        // The three passes end the auction with 4S as the contract. Against it "10" tricks is just
        // made and "9" is one down.
        Auction({"4S", "P", "P", "P"});
    }
};

// A claim differs from the other questions in two ways: it opens although no answer is expected,
// and its verdict does not close the window but is shown in it.
TEST_F(AutomaticClaim, AboutAnOpponentOffersAcceptAndCancelEvenWithoutAnAnswerExpected)
{
    Controller().OnVote(Make(20, VOTE_AUTOMATIC_CLAIM, Chair::EAST, "eric", false, "10", 60));
    VoteFrame* window = Shown();
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(controller->allHandsFaceUp);
    EXPECT_EQ("Claim proposition", window->GetTitle());
    // Built with the same translation the window uses, so the test does not depend on the wording;
    // the check for an empty text keeps the comparisons below from passing on nothing.
    const std::string proposal = translations->GetContractResultText(*game.GetHistory(), 10, false);
    EXPECT_FALSE(proposal.empty());
    EXPECT_EQ(Controller().GetClaimProposalText(window->vote), proposal);
    EXPECT_NE(wxNOT_FOUND, window->GetQuestion().Find("eric didn't finish the board."));
    EXPECT_TRUE(window->GetQuestion().EndsWith("\n\nProposition: " + wxString::FromUTF8(proposal) + "."));
    EXPECT_EQ("YN", Buttons(window));
    EXPECT_EQ("&Accept", window->GetButton(VoteFrame::ID_YES)->GetLabel());
    EXPECT_EQ("Cancel &board", window->GetButton(VoteFrame::ID_NO)->GetLabel());

    // The verdict replaces the status and leaves only Close; the countdown stops.
    for (int tick = 0; tick < 10; ++tick)
        window->CountDown();
    // Ten ticks from 60 leave the status at 51 seconds, so there is a countdown text for the
    // verdict to replace.
    ASSERT_NE("", window->GetStatus());
    Controller().OnVoteVerdict(VoteResult{20, VOTE_AUTOMATIC_CLAIM, 1});
    PumpEvents(3);
    ASSERT_EQ(window, Shown()) << "stays until the user closes it";
    EXPECT_EQ("Claim proposition has been accepted.", window->GetStatus());
    EXPECT_EQ("C", Buttons(window));
    window->CountDown();
    EXPECT_EQ("Claim proposition has been accepted.", window->GetStatus()) << "the expiry does not overwrite it";
    Press(VoteFrame::ID_CLOSE);
    EXPECT_EQ(nullptr, Shown());
    EXPECT_TRUE(Answers().empty()) << "no answer expected, and Close sends none";
}

// Whether the press reaches the server depends on the vote's flag, not on the button. The second
// vote also proves that Accept closed the first window: otherwise it would have been queued, and
// No would have been pressed on vote 21.
TEST_F(AutomaticClaim, AcceptWithoutAnAnswerExpectedSendsNothing)
{
    Controller().OnVote(Make(21, VOTE_AUTOMATIC_CLAIM, Chair::WEST, "wendy", false, "9"));
    Press(VoteFrame::ID_YES);
    EXPECT_TRUE(Answers().empty());
    Controller().OnVote(Make(22, VOTE_AUTOMATIC_CLAIM, Chair::WEST, "wendy", true, "9"));
    Press(VoteFrame::ID_NO);
    EXPECT_EQ(std::vector<std::string>{"VoteResponse 6 22 0"}, Answers());
}

// The partner's side has nothing to decide about its own unfinished board, so neither Accept nor
// Cancel is offered, only Close.
TEST_F(AutomaticClaim, AboutThePartnerShowsOnlyTheInformation)
{
    Controller().OnVote(Make(23, VOTE_AUTOMATIC_CLAIM, Chair::NORTH, "nora", false, "10"));
    VoteFrame* window = Shown();
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(window->GetQuestion().StartsWith("Your partner nora didn't finish the board."));
    EXPECT_EQ("C", Buttons(window));
}

TEST_F(AutomaticClaim, ASpectatorReadsAStatusLine)
{
    // Set before the vote comes in, as the controller chooses between window and status line on
    // arrival.
    user.chair = Chair(Chair::SPECTATOR);
    Controller().OnVote(Make(24, VOTE_AUTOMATIC_CLAIM, Chair::NORTH, "nora", false, "10"));
    EXPECT_EQ(nullptr, Shown());
    const std::string proposal = translations->GetContractResultText(*game.GetHistory(), 10, false);
    // An ASSERT, because the next check reads the first line and must not run on an empty list.
    ASSERT_EQ(1u, host.SystemLines().size());
    EXPECT_EQ("nora didn't finish the board. To be able to get a result, Tolvenmark has determined how many tricks "
              "could have been made with open cards (from the last played card). The other party can now accept "
              "the score " + proposal + " or cancel the board.",
              host.SystemLines()[0]);
}

TEST_F(Votes, LeavingTheTableDestroysTheWindowAndShowsNothingMore)
{
    Controller().OnVote(Make(1, VOTE_NEW_BOARD, Chair::WEST));
    Controller().OnVote(Make(2, VOTE_NEW_BOARD, Chair::EAST));
    ASSERT_NE(nullptr, Shown());
    // Reset empties the table but keeps the controller, so its counts can still be read. The
    // events pumped afterwards give a wrongly kept question the chance to open.
    controller->Reset();
    PumpEvents(3);
    EXPECT_EQ(nullptr, Shown());
    EXPECT_EQ(0u, Controller().QueuedCount());
    EXPECT_EQ(0u, Controller().OpenCount());
    EXPECT_TRUE(Answers().empty());
}

TEST_F(Votes, TheControllerGoesWithAWindowOpenAndOneQueued)
{
    Controller().OnVote(Make(1, VOTE_NEW_BOARD, Chair::WEST));
    Controller().OnVote(Make(2, VOTE_NEW_BOARD, Chair::EAST));
    // Destroys the controller itself, unlike Reset() above. The fixture's helpers go through it,
    // so the check below searches the toolkit's list of top-level windows instead.
    controller.reset();
    PumpEvents(3);
    for (wxWindow* window : wxTopLevelWindows)
        if (!window->IsBeingDeleted())
            EXPECT_EQ(nullptr, dynamic_cast<VoteFrame*>(window)) << "no vote window left";
}

}  // namespace

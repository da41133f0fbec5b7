// The claims of the table: the claim dialog's choices and texts, the checks
// before it opens, the claim as the table sees it (status line, the
// defenders' answer window) and the answers, against a host that records
// what would go to the server and the status line.
#include "support/recordingclaimhost.h"
#include "support/tablefixture.h"

#include "controls/labelctrl.h"
#include "controls/support/modaltesting.h"
#include "model/activitytype.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/history.h"
#include "table/claimcontroller.h"
#include "table/claimdialog.h"
#include "table/claimhost.h"
#include "table/claimresponseframe.h"
#include "table/claimrules.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The table's fixture (settings, English texts, fonts, a game with South
// logged in, a main window) with the claims on top.
class Claims : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        claimHost.window = window;
        claimHost.table = panel;
        claimHost.game = &game;
        claimHost.other = &user;
        claims = std::make_unique<ClaimController>(claimHost);
    }
    void TearDown() override
    {
        claims.reset();
        TableFixture::TearDown();
    }

    // 1NT by the dealer (all others pass), with the tricks won so far.
    void Contract(int declarer, int tricksNS, int tricksEW)
    {
        NewBoard(declarer);
        Auction({"1N", "P", "P", "P"});
        ASSERT_TRUE(game.GetHistory()->auctionClosed);
        game.GetHistory()->tricksNS = tricksNS;
        game.GetHistory()->tricksEW = tricksEW;
    }
    std::vector<int> EnabledChoices(const ClaimDialog& dialog) const
    {
        std::vector<int> enabled;
        for (int i = 0; i < 14; ++i)
            if (dialog.GetTricksBox()->IsItemEnabled(i))
                enabled.push_back(i);
        return enabled;
    }
    // A text that ends with the contract's result for the count.
    std::string Said(const std::string& start, int count) const
    {
        return start + translations->GetContractResultText(*game.GetHistory(), count, false) + ".";
    }
    static std::vector<int> Range(int from, int to)
    {
        std::vector<int> counts;
        for (int i = from; i <= to; ++i)
            counts.push_back(i);
        return counts;
    }
    RecordingClaimHost claimHost;
    std::unique_ptr<ClaimController> claims;
};

TEST_F(Claims, TheDialogOffersWhatTheDeclarerCanStillReachAndSaysWhatACountMeans)
{
    struct Case {
        int declarer, tricksNS, tricksEW;
        std::vector<int> enabled;
        int selected;
        std::string text;
    };
    const std::vector<Case> cases = {
        // Declarer's side 4, defenders 3: 4 to 10, the most chosen.
        {Chair::SOUTH, 4, 3, Range(4, 10), 10, "You are claiming 6 more tricks for "},
        // Before the first trick is complete every count is possible.
        {Chair::SOUTH, 0, 0, Range(0, 13), 13, "You are claiming 13 more tricks for "},
        // East declares: his side's tricks are East-West's.
        {Chair::EAST, 5, 2, Range(2, 8), 8, "You are claiming 6 more tricks for "},
        // Nothing left to play.
        {Chair::NORTH, 9, 4, Range(9, 9), 9, "You are conceding all remaining tricks for "},
    };
    for (const Case& c : cases) {
        Contract(c.declarer, c.tricksNS, c.tricksEW);
        ClaimDialog dialog(window);
        dialog.SetHistory(game.GetHistory());
        dialog.Initialize();
        EXPECT_EQ(c.enabled, EnabledChoices(dialog)) << c.declarer << " " << c.tricksNS << "-" << c.tricksEW;
        EXPECT_EQ(c.selected, dialog.GetSelectedTricks());
        EXPECT_EQ(c.selected, dialog.GetTricksBox()->GetSelection());
        EXPECT_EQ(Said(c.text, c.selected), dialog.GetResultLabel()->GetLabel().utf8_string());
    }

    Contract(Chair::SOUTH, 4, 3);
    ClaimDialog dialog(window);
    dialog.SetHistory(game.GetHistory());
    dialog.Initialize();
    const struct {
        int count;
        std::string text;
    } choices[] = {
        {4, "You are conceding all remaining tricks for "},
        {5, "You are claiming 1 more trick for "},
        {7, "You are claiming 3 more tricks for "},
    };
    for (const auto& choice : choices) {
        dialog.SelectTricks(choice.count);
        EXPECT_EQ(choice.count, dialog.GetSelectedTricks());
        EXPECT_EQ(Said(choice.text, choice.count), dialog.GetResultLabel()->GetLabel().utf8_string());
    }
    EXPECT_EQ("Claiming", dialog.GetTitle());
    EXPECT_EQ("Tricks", dialog.GetTricksBox()->GetLabel());
    EXPECT_EQ(ClaimDialog::ID_DIALOG, dialog.GetId());
    EXPECT_EQ(wxString("ClaimDialog"), dialog.GetClassInfo()->GetClassName());
    const std::unique_ptr<wxObject> byName(wxCreateDynamicObject("ClaimDialog"));
    EXPECT_NE(nullptr, wxDynamicCast(byName.get(), ClaimDialog));
}

TEST_F(Claims, OlderServersTakeNoExplanation)
{
    ClaimDialog dialog(window);
    dialog.ApplyServerVersion(60520);
    EXPECT_TRUE(dialog.GetExplanationCtrl()->IsShown());
    EXPECT_TRUE(dialog.GetCaption()->IsShown());
    EXPECT_EQ("Explanation:", dialog.GetCaption()->GetLabel());
    dialog.GetExplanationCtrl()->SetValue("squeeze");
    EXPECT_EQ("squeeze", dialog.GetExplanation());

    dialog.ApplyServerVersion(60519);
    EXPECT_FALSE(dialog.GetExplanationCtrl()->IsShown());
    EXPECT_FALSE(dialog.GetCaption()->IsShown());
    EXPECT_EQ("", dialog.GetExplanation());
}

TEST_F(Claims, TheDeclarersClaimIsSentWithTheChosenCountAndExplanation)
{
    Contract(Chair::SOUTH, 4, 3);
    {
        ModalScript script;
        script.Expect([&](wxDialog* shown) {
            auto* dialog = wxDynamicCast(shown, ClaimDialog);
            ASSERT_NE(nullptr, dialog);
            EXPECT_EQ(Range(4, 10), EnabledChoices(*dialog));
            dialog->SelectTricks(9);
            dialog->ApplyServerVersion(60520);
            dialog->GetExplanationCtrl()->SetValue("trumps are good");
            EXPECT_TRUE(ClickButton(dialog, ClaimDialog::ID_OK));
        });
        claims->ShowClaim();
    }
    EXPECT_EQ((std::vector<std::string>{"Claim 9 'trumps are good'"}), claimHost.sent);
    EXPECT_TRUE(claimHost.lines.empty()) << "nothing shown before the server sends the claim back";

    // Cancel sends nothing.
    {
        ModalScript script;
        script.Expect([&](wxDialog* dialog) { EXPECT_TRUE(ClickButton(dialog, ClaimDialog::ID_CANCEL)); });
        claims->ShowClaim();
    }
    EXPECT_EQ(1u, claimHost.sent.size());

    // Only the declarer (or who acts for others) claims; others get no message.
    user.chair = Chair(Chair::WEST);
    {
        ModalScript none;
        claims->ShowClaim();
        EXPECT_EQ(0, none.Shown());
    }
    user.actForOthersRight = true;
    {
        ModalScript script;
        script.Expect([&](wxDialog* dialog) { EXPECT_TRUE(ClickButton(dialog, ClaimDialog::ID_OK)); });
        claims->ShowClaim();
    }
    EXPECT_EQ("Claim 10 ''", claimHost.sent.back());
}

TEST_F(Claims, ATournamentRefusesAClaimInTheLastTwentySecondsOfARunningRound)
{
    Contract(Chair::SOUTH, 4, 3);
    struct Case {
        int activity;
        bool countdown;
        int secondsLeft;
        bool refused;
    };
    const Case cases[] = {
        {ACTIVITY_TOURNAMENT, true, 20, true},
        {ACTIVITY_TOURNAMENT, true, 0, true},
        {ACTIVITY_TOURNAMENT, true, 21, false},
        // Without a countdown there is no end of round to protect.
        {ACTIVITY_TOURNAMENT, false, 0, false},
        {ACTIVITY_COMPETITION, true, 5, false},
        {ACTIVITY_TEAMS, true, 5, false},
        {ACTIVITY_NONE, false, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.refused, ClaimRefusedAtEndOfRound(c.activity, c.countdown, c.secondsLeft))
            << c.activity << " " << c.countdown << " " << c.secondsLeft;
        claimHost.activityType = c.activity;
        claimHost.countdown = c.countdown;
        claimHost.secondsLeft = c.secondsLeft;
        const std::size_t before = claimHost.sent.size();
        if (c.refused) {
            wxTEST_DIALOG(claims->ShowClaim(), wxExpectModal<MessageDialog>(
                                                   wxOK, "It's not possible to claim just before the end of the round."));
            EXPECT_EQ(before, claimHost.sent.size());
        } else {
            ModalScript script;
            script.Expect([&](wxDialog* dialog) { EXPECT_TRUE(ClickButton(dialog, ClaimDialog::ID_OK)); });
            claims->ShowClaim();
            EXPECT_EQ(before + 1, claimHost.sent.size());
        }
    }
}

TEST_F(Claims, EveryoneButVisitorsSeesTheClaimAndTheDefendersAreAsked)
{
    // South declares 1NT with 4 tricks in; the claim is for 10 of 13.
    Contract(Chair::SOUTH, 4, 3);
    struct Case {
        int chair;
        bool line;
        bool asked;
    };
    const Case cases[] = {
        {Chair::SOUTH, true, false},     // declarer
        {Chair::NORTH, true, false},     // dummy
        {Chair::SPECTATOR, true, false}, // spectator
        {Chair::VISITOR, false, false},
        {Chair::WEST, true, true},
        {Chair::EAST, true, true},
    };
    for (const Case& c : cases) {
        claimHost.lines.clear();
        claims->CloseResponseWindow();
        PumpEvents(3);
        user.chair = Chair(c.chair);
        claims->Claim(700, 10, "");
        ASSERT_EQ(c.line ? 1u : 0u, claimHost.lines.size()) << c.chair;
        if (c.line) {
            EXPECT_EQ("line: " + Said("Declarer claims all remaining tricks for ", 10), claimHost.lines[0]);
        }
        EXPECT_EQ(c.asked, claims->GetResponseWindow() != nullptr) << c.chair;
    }
    EXPECT_EQ(2, claimHost.alerts);
    EXPECT_EQ((std::vector<std::string>{"save", "reset", "save", "reset"}), claimHost.focus);

    // East is asked: the claim's text, no explanation, Decline has the keyboard.
    ClaimResponseFrame* asked = claims->GetResponseWindow();
    ASSERT_NE(nullptr, asked);
    EXPECT_EQ(700, asked->GetClaim());
    EXPECT_EQ(ClaimResponseFrame::ID_FRAME, asked->GetId());
    EXPECT_EQ("Claim", asked->GetTitle());
    EXPECT_EQ(0, asked->GetWindowStyleFlag() & wxCLOSE_BOX);
    EXPECT_NE(0, asked->GetWindowStyleFlag() & wxSTAY_ON_TOP);
    EXPECT_FALSE(asked->GetExplanationLabel()->IsShown());
    EXPECT_EQ(0, asked->GetClaimLabel()->GetLabel().Find("Declarer claims"));
    EXPECT_EQ("&Accept", asked->GetAcceptButton()->GetLabel());
    EXPECT_EQ("&Decline", asked->GetDeclineButton()->GetLabel());
    const int plainHeight = asked->GetClientSize().GetHeight();

    // With an explanation: the status line carries it, the window grows by it.
    claimHost.lines.clear();
    claims->Claim(701, 4, "the rest are losers");
    PumpEvents(3);
    ASSERT_EQ(1u, claimHost.lines.size());
    EXPECT_EQ("line: " + Said("Declarer concedes all remaining tricks for ", 4) + " Explanation: the rest are losers",
              claimHost.lines[0]);
    ClaimResponseFrame* replaced = claims->GetResponseWindow();
    ASSERT_NE(nullptr, replaced);
    EXPECT_EQ(701, replaced->GetClaim());
    EXPECT_TRUE(replaced->GetExplanationLabel()->IsShown());
    EXPECT_EQ("Explanation: the rest are losers", replaced->GetExplanationLabel()->GetLabel());
    EXPECT_GT(replaced->GetClientSize().GetHeight(), plainHeight);
    int open = 0;
    for (wxWindow* child : window->GetChildren())
        if (!child->IsBeingDeleted() && dynamic_cast<ClaimResponseFrame*>(child))
            ++open;
    EXPECT_EQ(1, open) << "a new claim replaces the open window";
}

TEST_F(Claims, TheAnswersAreSentAndShown)
{
    Contract(Chair::SOUTH, 4, 3);
    user.chair = Chair(Chair::WEST);

    // Accepting sends the answer and closes the window.
    claims->Claim(800, 10, "");
    ASSERT_NE(nullptr, claims->GetResponseWindow());
    EXPECT_TRUE(ClickButton(claims->GetResponseWindow(), ClaimResponseFrame::ID_ACCEPT));
    PumpEvents(3);
    EXPECT_EQ(nullptr, claims->GetResponseWindow());
    claims->Claim(801, 10, "");
    EXPECT_TRUE(ClickButton(claims->GetResponseWindow(), ClaimResponseFrame::ID_DECLINE));
    PumpEvents(3);
    EXPECT_EQ(nullptr, claims->GetResponseWindow());
    EXPECT_EQ((std::vector<std::string>{"ClaimResponse 800 1", "ClaimResponse 801 2"}), claimHost.sent);

    // The server's answers as status lines.
    struct Step {
        int claim, answer;
        std::string line;
    };
    const Step steps[] = {
        {900, 1, "The claim is accepted by one of the opponents."},
        {900, 1, "The claim is accepted by both opponents."},
        {901, 1, "The claim is accepted by one of the opponents."},
        {902, 1, "The claim is accepted by one of the opponents."},  // another claim
        {902, 2, "The claim is declined."},
        {902, 1, "The claim is accepted by one of the opponents."},  // the decline forgot it
        {903, 7, ""},
    };
    for (const Step& step : steps) {
        claimHost.lines.clear();
        claims->ClaimResponse(step.claim, step.answer, Chair::EAST);
        if (step.line.empty())
            EXPECT_TRUE(claimHost.lines.empty());
        else
            EXPECT_EQ(std::vector<std::string>{"line: " + step.line}, claimHost.lines) << step.claim << " " << step.answer;
    }

    // A decline by the other defender closes this defender's window of that
    // claim, not of another.
    claims->Claim(950, 10, "");
    claims->ClaimResponse(949, 2, Chair::EAST);
    PumpEvents(3);
    ASSERT_NE(nullptr, claims->GetResponseWindow());
    claims->ClaimResponse(950, 2, Chair::EAST);
    PumpEvents(3);
    EXPECT_EQ(nullptr, claims->GetResponseWindow());
    EXPECT_EQ(2u, claimHost.sent.size()) << "the closed window answered nothing";
}

}  // namespace

namespace {

// The table in the upper part of the main window, the chat below it with
// its entry line at the top, as the main window shows them: the window
// leaves the hands the defender judges by and the line he may be typing in
// in sight.
TEST_F(Claims, TheAnswerWindowHidesNeitherTheDefendersHandNorTheDummysNorTheChatEntry)
{
    panel->SetSize(wxRect(0, 0, 1600, 560));
    auto* entry = new wxTextCtrl(window, wxID_ANY, wxEmptyString, wxPoint(60, 565), wxSize(950, 30));
    claimHost.chatEntry = entry;
    PumpEvents(3);
    const struct {
        int user;
        int declarer;
    } cases[] = {{Chair::SOUTH, Chair::EAST}, {Chair::SOUTH, Chair::WEST}, {Chair::WEST, Chair::SOUTH},
                 {Chair::NORTH, Chair::WEST}};
    for (const auto& c : cases) {
        SCOPED_TRACE("user " + std::to_string(c.user) + ", declarer " + std::to_string(c.declarer));
        user.chair = Chair(c.user);
        Contract(c.declarer, 3, 2);
        controller->UpdateSeats();
        PumpEvents(3);
        claims->Claim(600 + c.user, 10, "");
        PumpEvents(3);
        ClaimResponseFrame* asked = claims->GetResponseWindow();
        ASSERT_NE(nullptr, asked);
        const wxRect placed = asked->GetScreenRect();
        const wxRect own = Hand(c.user)->GetScreenRect();
        const wxRect dummy = Hand(Chair(c.declarer).Partner().GetValue())->GetScreenRect();
        EXPECT_FALSE(placed.Intersects(own)) << "own hand";
        EXPECT_FALSE(placed.Intersects(dummy)) << "dummy";
        EXPECT_FALSE(placed.Intersects(entry->GetScreenRect())) << "chat entry";
        const wxRect main(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
        EXPECT_TRUE(main.Contains(placed)) << placed.x << "," << placed.y;
        asked->Close(true);
        PumpEvents(3);
        game.ClearBoard();
    }
}

// The declarer's dialog is centred on the main window at the size it shows
// with, wherever he sits.
TEST_F(Claims, TheClaimDialogIsCentredOnTheMainWindowWhereverTheDeclarerSits)
{
    new wxPanel(window, wxID_ANY, wxPoint(0, 560), wxSize(1600, 300));
    panel->SetSize(wxRect(0, 0, 1600, 560));
    PumpEvents(3);
    const wxRect main = window->GetScreenRect();
    const wxPoint centre(main.x + main.width / 2, main.y + main.height / 2);
    for (int declarer : {Chair::SOUTH, Chair::WEST, Chair::NORTH, Chair::EAST}) {
        SCOPED_TRACE("declarer " + std::to_string(declarer));
        user.chair = Chair(declarer);
        Contract(declarer, 3, 2);
        controller->UpdateSeats();
        PumpEvents(3);
        ModalScript script;
        script.Expect([&](wxDialog* dialog) {
            const wxRect placed = dialog->GetScreenRect();
            EXPECT_NEAR(centre.x, placed.x + placed.width / 2, 1);
            EXPECT_NEAR(centre.y, placed.y + placed.height / 2, 1);
            // At the size it shows with: its contents fit it.
            EXPECT_EQ(dialog->GetSizer()->GetMinSize(), dialog->GetClientSize());
            EXPECT_TRUE(ClickButton(dialog, ClaimDialog::ID_CANCEL));
        });
        claims->ShowClaim();
        game.ClearBoard();
    }
}

TEST(ClaimWindowPlace, ClearOfTheHandsInsideTheArea)
{
    const wxRect area(100, 50, 1000, 700);
    const wxSize size(300, 120);
    // Free: the centre.
    EXPECT_EQ(wxPoint(450, 340), ClaimWindowPlace(area, size, {}, {}));
    // A hand over the centre: somewhere clear of it, inside the area.
    const wxRect hand(350, 300, 500, 200);
    const wxPoint at = ClaimWindowPlace(area, size, {hand}, {});
    EXPECT_FALSE(wxRect(at, size).Intersects(hand));
    EXPECT_TRUE(area.Contains(wxRect(at, size)));
    // Nothing is clear: as little of the hands as can be.
    const wxRect everything(100, 50, 1000, 700);
    const wxPoint anywhere = ClaimWindowPlace(area, size, {everything}, {});
    EXPECT_TRUE(area.Contains(wxRect(anywhere, size)));
    // Among clear places the other hands are avoided as well.
    const wxRect top(100, 50, 1000, 300);
    const wxPoint below = ClaimWindowPlace(area, size, {hand}, {top});
    EXPECT_FALSE(wxRect(below, size).Intersects(hand));
    EXPECT_FALSE(wxRect(below, size).Intersects(top));
    // A window larger than the area starts at its corner.
    EXPECT_EQ(area.GetTopLeft(), ClaimWindowPlace(area, wxSize(2000, 900), {hand}, {}));
}

}  // namespace

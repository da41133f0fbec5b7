// Around the table, in the real table view: the information and score
// panels fed by the game and the controller, the round countdown with a
// hand-set clock, the quick menu's buttons and the requests they send, the
// carousel's end-of-round panel, the leave-table warning and the table
// message that pauses the game.
#include "support/tablefixture.h"
#include "model/activitytype.h"

#include "controls/buttonpanel.h"
#include "controls/support/modaltesting.h"
#include "model/carousel.h"
#include "model/tournament.h"
#include "support/manualclock.h"
#include "table/carouselpanels.h"
#include "table/gameinfopanel.h"
#include "table/leavetablewarningdialog.h"
#include "table/quickmenupanel.h"
#include "table/scoreinfopanel.h"

#include <wx/checkbox.h>

namespace {

using AroundTableTest = TableFixture;

void Press(wxWindow* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

TEST_F(AroundTableTest, GameInformationFollowsTheBoard)
{
    controller->scoring = 1;
    GameInfoPanel* info = panel->GetGameInfoPanel();
    EXPECT_EQ("Dlr/Vul", info->GetCaption(0));
    EXPECT_EQ("Contract", info->GetCaption(1));
    EXPECT_EQ("Tricks", info->GetCaption(2));
    NewBoard(Chair::NORTH);
    EXPECT_EQ("Match Points 7", info->GetTitle());
    EXPECT_EQ("North / None", info->GetValue(0));
    EXPECT_EQ("-", info->GetValue(1));
    EXPECT_EQ("", info->GetValue(2));
    Auction({"1N", "P", "P", "P"});
    EXPECT_EQ("1NT by N", info->GetValue(1));
    EXPECT_EQ("Decl 0 - Def 0", info->GetValue(2));
    ASSERT_TRUE(game.MakePlay(Card(14), Chair(Chair::EAST)));
    ASSERT_TRUE(game.MakePlay(Card(27), Chair(Chair::SOUTH)));
    ASSERT_TRUE(game.MakePlay(Card(40), Chair(Chair::WEST)));
    ASSERT_TRUE(game.MakePlay(Card(1), Chair(Chair::NORTH)));
    EXPECT_EQ("Decl 0 - Def 1", info->GetValue(2));
}

TEST_F(AroundTableTest, ScorePanelShowsTheTableScoreFromTheUsersSide)
{
    ScoreInfoPanel* score = panel->GetScoreInfoPanel();
    controller->scoring = 2;
    controller->host = "T3";
    score->SetCaptions();
    EXPECT_EQ("Board", score->GetCaption(0));
    EXPECT_EQ("Score", score->GetCaption(1));
    EXPECT_EQ("Last", score->GetCaption(2));
    controller->SetTableScore(4, 23, 18, 0, 3);
    EXPECT_EQ("5", score->GetValue(0));
    EXPECT_EQ("+5 (We: 23 They: 18)", score->GetValue(1));
    EXPECT_EQ("+3 ", score->GetValue(2));
    // A spectator who turned the view to East sees the East-West side.
    user.chair = Chair(Chair::SPECTATOR);
    controller->ViewFromChair(Chair(Chair::EAST));
    score->RedrawScore();
    EXPECT_EQ("-5 (We: 18 They: 23)", score->GetValue(1));
    user.chair = Chair(Chair::SOUTH);
    controller->ResetScore();
    EXPECT_EQ("1", score->GetValue(0));
    EXPECT_EQ("0 (We: 0 They: 0)", score->GetValue(1));
    EXPECT_EQ("-", score->GetValue(2));
    score->RedrawScore();
    EXPECT_EQ("-", score->GetValue(2));

    // In tournament mode a table score changes nothing; the round shows.
    controller->SetScoreInfoMode(true);
    EXPECT_EQ("Round", score->GetCaption(1));
    EXPECT_EQ("Time left", score->GetCaption(2));
    controller->SetTableScore(9, 40, 2, 0, 1);
    EXPECT_EQ(0, score->GetStoredScore().boardsPlayed);
    auto held = std::make_shared<Tournament>();
    Tournament& tournament = *held;
    tournament.currentRound = 2;
    tournament.rounds = 7;
    tournament.twoHalves = true;
    tournament.secondHalf = true;
    tournament.boardsPerRound = 8;
    host.tournament = held;
    controller->value1 = 5;
    controller->value2 = 1;
    NewBoard(Chair::SOUTH);  // board 7: the third of the round's half of four
    controller->SetRoundInfo(tournament);
    EXPECT_EQ("Table T3", score->GetTitle());
    EXPECT_EQ("3/4", score->GetValue(0));
    EXPECT_EQ("2/7 - 2nd half", score->GetValue(1));
    EXPECT_EQ("", score->GetValue(2));
    host.tournament = nullptr;
}

TEST_F(AroundTableTest, RoundCountdownRunsOnTheClockAndStopsAtZero)
{
    ManualClock clock;
    ScoreInfoPanel* score = panel->GetScoreInfoPanel();
    score->SetClock(clock);
    wxTimer timer;
    wxTimerEvent tick(timer);
    controller->SetRoundTimer(90);
    EXPECT_TRUE(score->IsCountdownRunning());
    EXPECT_EQ("1:30", score->GetValue(2));
    clock.Advance(1000);
    score->OnTimer(tick);
    EXPECT_EQ("1:29", score->GetValue(2));
    // A late tick that jumps past zero still ends the countdown at 0:00.
    clock.Advance(88500);
    score->OnTimer(tick);
    EXPECT_EQ("0:01", score->GetValue(2));
    clock.Advance(2000);
    score->OnTimer(tick);
    EXPECT_EQ("0:00", score->GetValue(2));
    EXPECT_FALSE(score->IsCountdownRunning());
    // Stopping keeps the text; a new start counts from the new value.
    controller->SetRoundTimer(0);
    EXPECT_EQ(-1, score->GetRoundTimer());
    EXPECT_EQ("0:00", score->GetValue(2));
    controller->SetRoundTimer(3700);
    EXPECT_EQ("1:01:40", score->GetValue(2));
}

TEST_F(AroundTableTest, QuickMenuButtonsShowWhenTheirRequestMakesSense)
{
    QuickMenuPanel* menu = panel->GetQuickMenu();
    auto shown = [&](int id) { return menu->GetButton(id)->IsShown(); };
    TheSession().activityType = ACTIVITY_NONE;
    NewBoard(Chair::SOUTH);
    panel->UpdateSidePanels();
    EXPECT_FALSE(shown(QuickMenuPanel::ID_CLAIM));
    EXPECT_FALSE(shown(QuickMenuPanel::ID_UNDO));
    EXPECT_FALSE(shown(QuickMenuPanel::ID_CALL_DIRECTOR));
    EXPECT_FALSE(shown(QuickMenuPanel::ID_SETUP_TEAMS));
    // South declares 1NT: claim; undo once he called at a table allowing it.
    controller->undoAllowed = true;
    Auction({"1N", "P", "P", "P"});
    panel->UpdateSidePanels();
    EXPECT_TRUE(shown(QuickMenuPanel::ID_CLAIM));
    EXPECT_TRUE(shown(QuickMenuPanel::ID_UNDO));
    game.SetPaused(true);
    panel->UpdateSidePanels();
    EXPECT_FALSE(shown(QuickMenuPanel::ID_CLAIM));
    game.SetPaused(false);
    TheSession().activityType = ACTIVITY_TOURNAMENT;
    panel->UpdateSidePanels();
    EXPECT_TRUE(shown(QuickMenuPanel::ID_CALL_DIRECTOR));
    TheSession().activityType = ACTIVITY_TEAMS;
    panel->UpdateSidePanels();
    EXPECT_TRUE(shown(QuickMenuPanel::ID_SETUP_TEAMS));
    EXPECT_FALSE(shown(QuickMenuPanel::ID_CALL_DIRECTOR));
}

TEST_F(AroundTableTest, QuickMenuButtonsSendTheirRequests)
{
    QuickMenuPanel* menu = panel->GetQuickMenu();
    controller->number = 12;
    // Undo and director call only after Yes.
    wxTEST_DIALOG(Press(menu->GetButton(QuickMenuPanel::ID_UNDO)),
                  wxExpectModal<MessageDialog>(wxNO, "Do you want to undo your last action?"));
    EXPECT_EQ(0, host.Count("Undo"));
    wxTEST_DIALOG(Press(menu->GetButton(QuickMenuPanel::ID_UNDO)), wxExpectModal<MessageDialog>(wxYES));
    EXPECT_EQ(1, host.Count("Undo 12"));
    wxTEST_DIALOG(Press(menu->GetButton(QuickMenuPanel::ID_CALL_DIRECTOR)),
                  wxExpectModal<MessageDialog>(wxYES, "Do you want to call the tournamentdirector?"));
    EXPECT_EQ(1, host.Count("CallDirector 12"));
    Press(menu->GetButton(QuickMenuPanel::ID_CLAIM));
    EXPECT_EQ(1, host.Count("ShowClaim"));
    Press(menu->GetButton(QuickMenuPanel::ID_SETUP_TEAMS));
    EXPECT_EQ(1, host.Count("TeamsSetup 12"));
    Press(menu->GetButton(QuickMenuPanel::ID_KEEP_PARTNER));
    EXPECT_EQ(1, host.Count("KeepPartner 1"));
    // While a reply is awaited a keep request is dropped.
    host.busy = true;
    Press(menu->GetButton(QuickMenuPanel::ID_KEEP_TABLE));
    EXPECT_EQ(0, host.Count("KeepTable"));
    host.busy = false;
    Press(menu->GetButton(QuickMenuPanel::ID_KEEP_TABLE));
    EXPECT_EQ(1, host.Count("KeepTable 1"));
}

TEST_F(AroundTableTest, CarouselButtonsFollowTheRegistration)
{
    Carousel carousel;
    controller->SetCarousel(&carousel);
    QuickMenuPanel* menu = panel->GetQuickMenu();
    ButtonPanel* keepPartner = menu->GetButton(QuickMenuPanel::ID_KEEP_PARTNER);
    ButtonPanel* keepTable = menu->GetButton(QuickMenuPanel::ID_KEEP_TABLE);
    carousel.Reset();
    EXPECT_FALSE(keepPartner->IsShown());
    EXPECT_FALSE(keepTable->IsShown());
    // Registered individually and queued: "Continue with this partner".
    menu->Hide();
    carousel.SetRegistration(2, 1, "");
    carousel.SetPlayState(Carousel::kPlayQueued, false);
    EXPECT_TRUE(keepPartner->IsShown());
    EXPECT_FALSE(keepTable->IsShown());
    EXPECT_TRUE(keepPartner->IsEnabled());
    carousel.SetUserSetting(Carousel::kKeepPartner, true);
    EXPECT_TRUE(keepPartner->IsShown());
    EXPECT_FALSE(keepPartner->IsEnabled());
    EXPECT_TRUE(keepPartner->highlighted);
    // Switched on: grey (224, 224, 224 darkened at 80).
    EXPECT_EQ(wxColour(179, 179, 179), QuickMenuPanel::TOGGLED_COLOUR);
    EXPECT_EQ(QuickMenuPanel::TOGGLED_COLOUR, keepPartner->GetFaceColour());
    // Registered with a partner: no keep-partner button; its partner mark
    // is light blue (112, 170, 255 lightened at 120).
    carousel.SetRegistration(3, 1, "bob");
    EXPECT_FALSE(keepPartner->IsShown());
    EXPECT_EQ(wxColour(140, 187, 255), QuickMenuPanel::PARTNER_COLOUR);
    EXPECT_EQ(QuickMenuPanel::PARTNER_COLOUR, keepPartner->GetFaceColour());
    // Both partnerships fixed: only "Keep opponents".
    carousel.SetTablePlayers(1, 1, 1, 1);
    EXPECT_TRUE(keepTable->IsShown());
    EXPECT_FALSE(keepPartner->IsShown());
    controller->SetCarousel(nullptr);
}

TEST_F(AroundTableTest, EndOfRoundPanelSaysWhatTheTableWaitsFor)
{
    Carousel carousel;
    controller->SetCarousel(&carousel);
    CarouselEndRoundPanel* end = panel->GetEndRoundPanel();
    // Registered with a partner, round over, the user ready, the partner not.
    carousel.SetRegistration(3, 1, "bob");
    carousel.SetPlayState(Carousel::kPlayRoundOver, true);
    carousel.SetTablePlayers(0, 0, 2, 0);  // South made the choice
    EXPECT_EQ("Waiting for your partner's choice.", end->GetStatus());
    EXPECT_EQ("You are registered with bob.", end->GetMessage());
    EXPECT_TRUE(end->GetNewRoundButton()->IsShown());
    EXPECT_TRUE(end->GetNewRoundButton()->highlighted);
    // New Round while selected withdraws the choice; Quit stops playing.
    Press(end->GetNewRoundButton());
    EXPECT_EQ(1, host.Count("CarouselReady 0"));
    Press(end->GetQuitButton());
    EXPECT_EQ(1, host.Count("CarouselQuit 1"));
    // The partner left: New Round goes.
    carousel.SetRegistration(4, 1, "bob");
    EXPECT_EQ("Your partner has left the table.", end->GetStatus());
    EXPECT_FALSE(end->GetNewRoundButton()->IsShown());
    // Queued for a new table.
    carousel.SetRegistration(2, 1, "");
    carousel.SetPlayState(Carousel::kPlayQueued, true);
    EXPECT_EQ("Searching for new arrangement.", end->GetStatus());
    // A spectator's panel keeps its texts.
    user.chair = Chair(Chair::SPECTATOR);
    carousel.SetRegistration(1, 1, "bob");
    EXPECT_EQ("Searching for new arrangement.", end->GetStatus());
    controller->SetCarousel(nullptr);
}

TEST_F(AroundTableTest, LeaveWarningGivesItsThreeChoices)
{
    struct Case {
        bool ticked;
        int button;
        int result;
    };
    const Case cases[] = {{false, wxID_OK, LeaveTableWarningDialog::LEAVE},
                          {true, wxID_OK, LeaveTableWarningDialog::LEAVE_AND_RETURN},
                          {true, wxID_CANCEL, LeaveTableWarningDialog::STAY},
                          {false, wxID_CANCEL, LeaveTableWarningDialog::STAY}};
    for (const Case& c : cases) {
        LeaveTableWarningDialog dialog(window, 10000, "LeaveTableWarningDialog");
        EXPECT_EQ("Tolvenmark", dialog.GetTitle());
        EXPECT_TRUE(dialog.GetGameInProgressLabel()->GetLabel().StartsWith(
            "It's not allowed to leave the table while playing a board."));
        ModalScript script;
        script.Expect([&](wxDialog* shown) {
            dialog.GetReturnOption()->SetValue(c.ticked);
            ASSERT_TRUE(ClickButton(shown, c.button));
        });
        EXPECT_EQ(c.result, dialog.ShowModal()) << c.ticked << " " << c.button;
    }
}

TEST(LeaveWarningText, TheBoardsWarningLosesItsOwnQuestionOnly)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"It's not allowed.\nSanctions may follow.\n\nDo you want to leave the table?",
         "It's not allowed.\nSanctions may follow."},
        {"Niet toegestaan.\n\nEerste vraag?\n\nWilt u de tafel verlaten?", "Niet toegestaan.\n\nEerste vraag?"},
        {"One paragraph only.", "One paragraph only."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, LeaveTableWarningDialog::WithoutClosingQuestion(c.text).utf8_string()) << c.text;
}

TEST_F(AroundTableTest, ATableMessageHoldsThePauseUntilItCloses)
{
    NewBoard(Chair::SOUTH);
    TableMessageDialog* message = controller->GetTableMessageDialog();
    message->ShowAndPauseGame("The director is coming.", "Tournament director requested");
    message->ShowAndPauseGame("Still coming.", "Tournament director requested");
    EXPECT_TRUE(game.IsPaused());
    EXPECT_FALSE(controller->GetBiddingBox()->IsShown());
    ASSERT_EQ(2u, host.messageClosed.size());
    host.messageClosed[0]();
    EXPECT_TRUE(game.IsPaused());
    // A message closed twice (its answer, then its window's end) gives its
    // pause back once: the other message's pause stands.
    host.messageClosed[0]();
    EXPECT_TRUE(game.IsPaused());
    EXPECT_EQ(1, message->open);
    host.messageClosed[1]();
    EXPECT_FALSE(game.IsPaused());
    EXPECT_EQ(2, host.Count("UpdateControls"));
    // The resume brought the turn back: South deals and calls.
    EXPECT_TRUE(controller->GetBiddingBox()->IsShown());
}

TEST_F(AroundTableTest, ATableMessageClosedAfterANewBoardGivesNoPauseBack)
{
    NewBoard(Chair::SOUTH);
    TableMessageDialog* message = controller->GetTableMessageDialog();
    message->ShowAndPauseGame("The director is coming.", "Tournament director requested");
    NewBoard(Chair::SOUTH);  // the new board ends the pauses of the one before
    EXPECT_FALSE(game.IsPaused());
    message->ShowAndPauseGame("Still coming.", "Tournament director requested");
    ASSERT_EQ(2u, host.messageClosed.size());
    host.messageClosed[0]();  // the old message: the new board's pause stays
    EXPECT_TRUE(game.IsPaused());
    host.messageClosed[1]();
    EXPECT_FALSE(game.IsPaused());
    EXPECT_EQ(0, game.GetPauseCounter());
}

}  // namespace

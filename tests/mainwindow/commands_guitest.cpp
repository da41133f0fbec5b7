// The main window's commands: what each menu command and table action sends
// (exact frames through a recording sender), which questions it asks
// (answered through the modal-dialog hook) and what it refuses. Real windows
// under Xvfb.
#include "app/urls.h"
#include "controls/aboutdialog.h"
#include "controls/inputdialog.h"
#include "controls/messageframe.h"
#include "controls/support/modaltesting.h"
#include "lobby/servetabledialog.h"
#include "mainwindow/browserlink.h"
#include "mainwindow/chathandler.h"
#include "mainwindow/boardresulthostadapter.h"
#include "mainwindow/clientframecards.h"
#include "mainwindow/clientframecontacts.h"
#include "mainwindow/identityhostadapter.h"
#include "mainwindow/menubar.h"
#include "mainwindow/vugraphhostadapter.h"
#include "model/board.h"
#include "model/conventioncarddefaults.h"
#include "model/history.h"
#include "user/identitycontroller.h"
#include "user/identityframe.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "tournaments/boardresultframe.h"
#include "table/viewplayedgamedialog.h"
#include "tournaments/carouselsetupdialog.h"
#include "protocol/serverrequest.h"
#include "user/contactsframe.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/handpanel.h"
#include "table/tablepanel.h"
#include "table/biddingboxframe.h"
#include "mainwindow/support/clientframefixture.h"
#include "mainwindow/support/recordingsender.h"
#include "tournaments/teamscontroller.h"
#include "tournaments/teamssetupframe.h"
#include "tournaments/tournamentcontroller.h"
#include "model/activitytype.h"
#include "model/game.h"
#include "model/teams.h"
#include "user/optionsdialog.h"

#include <gtest/gtest.h>
#include <wx/slider.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Frames = std::vector<std::string>;

// Answers a message box with a button flag (Cancel where the box shows
// none: closed without a button), keeping its text and caption.
ModalScript::Action Answer(int flag, std::string* text = nullptr, std::string* caption = nullptr)
{
    // The lambda runs later, when the script meets the dialog, so text and caption must point to
    // strings that outlive the command which opens the box.
    return [flag, text, caption](wxDialog* dialog) {
        auto* box = dynamic_cast<MessageDialog*>(dialog);
        ASSERT_NE(nullptr, box) << "expected a message box, got \"" << dialog->GetTitle() << "\"";
        if (text)
            *text = box->GetLabelCtrl()->GetLabel().utf8_string();
        if (caption)
            *caption = box->GetTitle().utf8_string();
        // Any flag other than a hidden Cancel is clicked without a look at whether its button is
        // shown, so a caller has to pass one that the box really offers.
        if (flag == wxCANCEL && !box->GetButton(wxCANCEL)->IsShown())
            box->Close();  // closed without a button
        else
            ClickButton(box, box->GetButton(flag)->GetId());
    };
}

// Types into a short input and presses OK (or Cancel), keeping its title.
ModalScript::Action Type(const wxString& value, bool ok = true, std::string* title = nullptr,
                         long* maxLength = nullptr)
{
    return [value, ok, title, maxLength](wxDialog* dialog) {
        auto* input = dynamic_cast<InputDialog*>(dialog);
        ASSERT_NE(nullptr, input) << "expected an input, got \"" << dialog->GetTitle() << "\"";
        if (title)
            *title = input->GetTitle().utf8_string();
        auto* entry = wxDynamicCast(input->FindWindow(InputDialog::ID_ENTRY), wxTextCtrl);
        ASSERT_NE(nullptr, entry);
        entry->SetValue(value);
        // The digits are appended one at a time, so a length limit shows itself as characters that
        // do not arrive. With "x" in the entry, nine digits would make ten characters if nothing
        // stopped them.
        if (maxLength) {
            entry->SetInsertionPointEnd();
            for (const char* c : {"1", "2", "3", "4", "5", "6", "7", "8", "9"})
                entry->WriteText(c);
            *maxLength = static_cast<long>(entry->GetValue().length());
            // Puts the wanted value back, so that the digits typed for the measurement do not go
            // out with OK.
            entry->SetValue(value);
        }
        // A blank value ends the dialog as Cancel too, whatever ok says; the OK button is pressed
        // only for a value with something in it besides blanks.
        if (!ok || value.Strip(wxString::both).empty())
            input->EndModal(wxCANCEL);
        else
            ClickButton(input, InputParts::ID_OK);
    };
}

// Presses OK in one of the stand-in dialogs after letting the test set it up.
template <typename Dialog>
ModalScript::Action Confirm(std::function<void(Dialog*)> prepare)
{
    // Ends the dialog with wxID_OK directly instead of clicking its button, so what the button's
    // own handler would do is not part of these tests. If the cast fails, ASSERT_NE leaves the
    // lambda and prepare never sees a null dialog.
    return [prepare](wxDialog* dialog) {
        auto* d = dynamic_cast<Dialog*>(dialog);
        ASSERT_NE(nullptr, d) << "got \"" << dialog->GetTitle() << "\"";
        prepare(d);
        d->EndModal(wxID_OK);
    };
}

// Fixture for the commands: the base fixture's window plus a sender that records frames, a browser
// launcher that only notes addresses, and a table numbered 12 and labelled T12. The expected
// frames carry either the number or the label, so changing one here changes many expectations. The
// user's state is written straight into core; no server answers, so what a command sends has no
// effect on it.
class Commands : public ClientFrameTest {
protected:
    void SetUp() override
    {
        // The base class comes first: the sender is built on its frame, core, settings and clock,
        // and the table controller is taken from its frame.
        ClientFrameTest::SetUp();
        sender = std::make_unique<RecordingSender>(*frame, core, *settings, clock);
        // Returning true reports each page as opened. The launcher replaced here is kept, because
        // the new one captures this fixture and must not stay installed after it.
        previousLauncher = SetBrowserLauncher([this](const wxString& address) {
            opened.push_back(address.utf8_string());
            return true;
        });
        table = frame->Parts().tableController;
        table->number = 12;
        table->label = "T12";
        // The widest range, so that the level check stops nobody unless a test narrows it.
        table->lowestLevel = 0;
        table->highestLevel = 99;
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the launcher refers to this fixture and the
        // sender was built on the frame, so both go before the base class removes the window.
        SetBrowserLauncher(previousLauncher);
        sender.reset();
        ClientFrameTest::TearDown();
    }

    void AtTable(int state, int chair)
    {
        // Chairs 0 to 3 are North to West, 4 is a spectator and 5 a visitor; -1 goes with state 2,
        // a user who is not at a table. State 3 is the table's host, 4 somebody else at it.
        core.user.userName = "alice";
        core.user.state = state;
        core.user.chair = Chair(chair);
    }
    void Guest() { core.user.SetRoleLevel(ROLE_GUEST); }
    // With on, the user (seated North) is in a running board at a full table
    // and has made its first call: leaving is leaving a game in progress.
    void GameInProgress(bool on)
    {
        if (!on) {
            core.game.Reset();
            return;
        }
        SeatAtARunningBoard();
        // Checks that the setup worked, as otherwise a test expecting the question would fail for
        // the wrong reason. ASSERT leaves only this helper; the calling test runs on.
        ASSERT_FALSE(table->CanLeaveWithoutWarning());
    }
    // A menu click: the toolkit's own path (disabled items do nothing,
    // check items turn over first).
    void Click(int id)
    {
        // Enabling the item first means that Click tests what the command itself refuses, not what
        // the menu greys out. Tests about disabled items use ProcessCommand or Key instead.
        frame->Parts().menu->Enable(id, true);
        frame->ProcessCommand(id);
    }
    // A key of the window's accelerator table: the command without the menu.
    void Key(int id)
    {
        // No menu takes part here, so nothing checks whether the item is enabled and nothing turns
        // a check mark over; the window's handler has to do both.
        wxCommandEvent event(wxEVT_MENU, id);
        frame->GetEventHandler()->ProcessEvent(event);
    }
    Frames Sent() const { return sender->Frames(); }
    Menu* Bar() const { return frame->Parts().menu; }

    std::unique_ptr<RecordingSender> sender;
    TableController* table = nullptr;
    std::vector<std::string> opened;
    BrowserLauncher previousLauncher;
};

// ---- taking a seat ------------------------------------------------------------------

TEST_F(Commands, RequestSitByPermissionPlaceLevelAndReservation)
{
    struct Case {
        const char* what;
        int state;
        int currentChair;
        int wantedChair;
        bool guest;
        int level;  // the user's level for the table's scoring (pairs: kind 1)
        int lowest, highest;
        bool reserved;
        bool freeSeating;
        Frames frames;
        std::string line;  // a status line expected in the output
        int boxes;         // message boxes shown (the membership question, answered No)
    };
    // A row ends in a frame, a status line or a box, or in silence for reserved seats and for the
    // running tournament round. The frame is 14, the table's label and the chair: West at T12
    // gives "14|T12|3".
    const std::vector<Case> cases = {
        {"a free seat", 4, 5, 0, false, 5, 0, 99, false, true, {"14|T12|0"}, "", 0},
        {"West", 4, 4, 3, false, 5, 0, 99, false, true, {"14|T12|3"}, "", 0},
        {"the seat one has", 4, 0, 0, false, 5, 0, 99, false, true, {}, "You are already north at this table.", 0},
        {"a spectator again", 4, 4, 4, false, 5, 0, 99, false, true, {}, "You are already spectator at this table.",
         0},
        {"below the table's levels", 4, 5, 1, false, 5, 7, 10, false, true, {},
         "This table accepts players of level 7 to 10, while you are of level 5.", 0},
        {"above the table's levels", 4, 5, 1, false, 12, 7, 10, false, true, {},
         "This table accepts players of level 7 to 10, while you are of level 12.", 0},
        {"level limits do not apply to spectators", 4, 5, 4, false, 12, 7, 10, false, true, {"14|T12|4"}, "", 0},
        {"reserved seats, not the host", 4, 5, 2, false, 5, 0, 99, true, true, {}, "", 0},
        {"reserved seats, the host", 3, 5, 2, false, 5, 0, 99, true, true, {"14|T12|2"}, "", 0},
        {"reserved seats do not stop a visitor", 4, 4, 5, false, 5, 0, 99, true, true, {"14|T12|5"}, "", 0},
        {"a guest asking for a seat", 4, 5, 0, true, 5, 0, 99, false, true, {}, "", 1},
        {"a guest becoming spectator", 4, 5, 4, true, 5, 0, 99, false, true, {"14|T12|4"}, "", 0},
        {"seated in a running tournament round", 4, 1, 4, false, 5, 0, 99, false, false, {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one user, so he is reset before the row's own values are set; otherwise
        // the guest role of one row could decide the next.
        core.user.Reset();
        AtTable(c.state, c.currentChair);
        if (c.guest)
            Guest();
        core.user.SetLevel(1, c.level);
        // The table's scoring has to match the kind whose level was just set, since the level for
        // the table's scoring is the one held against its range.
        table->scoring = 1;
        table->lowestLevel = c.lowest;
        table->highestLevel = c.highest;
        table->reserved = c.reserved;
        frame->SetFreeSeating(c.freeSeating);
        sender->Clear();
        // The output grows from row to row, so only the text added after this point is judged.
        const wxString before = Output();
        ModalScript script;
        // One answer is scripted for each box the row expects; a row with 0 leaves the script
        // empty.
        for (int i = 0; i < c.boxes; ++i)
            script.Expect(Answer(wxNO));
        frame->GetRoutes()->activities.RequestSit(Chair(c.wantedChair));
        EXPECT_EQ(c.frames, Sent());
        const wxString added = Output().Mid(before.length());
        if (!c.line.empty())
            EXPECT_NE(wxNOT_FOUND, added.Find(wxString::FromUTF8(c.line))) << added;
        else
            EXPECT_TRUE(added.empty()) << added;
    }
}

TEST_F(Commands, SitItemsOfTheMenuSendTheirSeat)
{
    AtTable(4, 5);
    // The loop relies on the four seat ids being consecutive, in the order North, East, South,
    // West, which is also the order of the chairs 0 to 3 in the frames.
    for (int id = MENU_SIT_NORTH; id <= MENU_SIT_WEST; ++id)
        Click(id);
    // The four requests above have only been sent, not granted, so the chair is still 5 and
    // Visitor is still the place the user has.
    Click(MENU_VISITOR);  // already a visitor: nothing
    Click(MENU_SPECTATOR);
    EXPECT_EQ((Frames{"14|T12|0", "14|T12|1", "14|T12|2", "14|T12|3", "14|T12|4"}), Sent());
}

// ---- leaving -------------------------------------------------------------------------

TEST_F(Commands, LeaveTableAsksDuringAGameInProgress)
{
    struct Case {
        const char* what;
        bool inProgress;
        bool freeSeating;
        int answer;  // 0: no question expected
        Frames frames;
    };
    // Leaving is joining the lobby, table 1, hence "66|1|0". The 19 frames report the question and
    // then the choice; Yes adds the report before the leave itself, so the order of the frames
    // counts.
    const std::vector<Case> cases = {
        {"no game in progress", false, true, 0, {"66|1|0"}},
        {"stays at the table", true, true, wxNO,
         {"19|User is given the choice to leave a game in progress...",
          "19|User decides not to leave the game in progress."}},
        {"leaves", true, true, wxYES,
         {"19|User is given the choice to leave a game in progress...", "19|User leaves a game in progress!",
          "66|1|0"}},
        {"seated in a running tournament round: warned all the same", true, false, wxNO,
         {"19|User is given the choice to leave a game in progress...",
          "19|User decides not to leave the game in progress."}},
        // Closed without an answer (as when its session is gone): no choice
        // of his is told.
        {"the question closed unanswered", true, true, wxCANCEL,
         {"19|User is given the choice to leave a game in progress..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AtTable(4, 0);
        GameInProgress(c.inProgress);
        frame->SetFreeSeating(c.freeSeating);
        // A leave sent by one row must not leave the window waiting, because a busy window drops
        // the next row's command without a question.
        frame->SetBusy(false);
        sender->Clear();
        // Declared outside the script's block: the answer writes them while the box is open and
        // the checks read them after the script is gone.
        std::string text;
        std::string caption;
        {
            ModalScript script;
            if (c.answer)
                script.Expect(Answer(c.answer, &text, &caption));
            Click(MENU_LEAVE_TABLE);
        }
        EXPECT_EQ(c.frames, Sent());
        if (c.answer) {
            EXPECT_EQ("Tolvenmark", caption);
            EXPECT_NE(std::string::npos, text.find("It's not allowed to leave the table while playing a board."));
        }
    }
}

TEST_F(Commands, CommandsThatWaitForAnAnswerAreDroppedWhileAnotherWaits)
{
    AtTable(3, 0);
    GameInProgress(true);  // would ask: the question must not come either
    frame->SetBusy(true);
    // Kept alive over the whole test, with nothing expected, so that its count can show that no
    // question was asked.
    ModalScript script;  // no dialog expected
    for (int id : {MENU_NEW_BOARD, MENU_UNDO, MENU_LEAVE_TABLE})
        Click(id);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(0, script.Shown());

    frame->SetBusy(false);
    // Of the three clicks from here on, two send. New board goes out and makes the window busy,
    // the first Undo is dropped and not queued, and the second goes out once the flag is cleared.
    Click(MENU_NEW_BOARD);
    EXPECT_TRUE(frame->IsBusy());  // the new board awaits its answer
    Click(MENU_UNDO);              // refused while it waits
    frame->SetBusy(false);
    Click(MENU_UNDO);
    EXPECT_EQ((Frames{"10|12|0", "2041|12"}), Sent());
}

// ---- hosting ---------------------------------------------------------------------------

TEST_F(Commands, HostingCommandsSendTheirFrames)
{
    AtTable(3, 0);
    Click(MENU_RESET_SCORE);
    // A check item is first put in the state opposite to the wanted one, because the click turns
    // it over before the command reads it. Reserved seats goes from off to on and its frame ends
    // in 1; Moderator table goes from on to off and sends 0.
    frame->Parts().menu->Check(MENU_RESERVED_SEATS, false);
    Click(MENU_RESERVED_SEATS);  // turns the check mark on
    frame->Parts().menu->Check(MENU_MODERATOR_TABLE, true);
    Click(MENU_MODERATOR_TABLE);  // turns it off
    EXPECT_EQ((Frames{"31|", "2018|12|4|1", "61|0"}), Sent());
}

TEST_F(Commands, ShortInputsSendTheTrimmedValueAndNothingWhenBlank)
{
    AtTable(3, 0);
    struct Case {
        int id;
        wxString value;
        bool ok;
        std::string title;
        Frames frames;
    };
    // Setting and removing a commentator share a title and differ in the frame's flag, 1 or 0.
    // Blanks round the value are cut, so "  bob " is sent as "bob" and " C-17 " as "C-17".
    const std::vector<Case> cases = {
        {MENU_TRANSFER, "  bob ", true, "Table transfer", {"26|T12|bob"}},
        {MENU_TRANSFER, "   ", true, "Table transfer", {}},
        {MENU_TRANSFER, "bob", false, "Table transfer", {}},
        {MENU_REMOVE_USER, "carl", true, "Remove user", {"29|carl"}},
        {MENU_SET_COMMENTATOR, "dora", true, "Set commentator", {"60|1|dora"}},
        {MENU_REMOVE_COMMENTATOR, "dora", true, "Set commentator", {"60|0|dora"}},
        {MENU_COURSE_SELECT, " C-17 ", true, "Select course", {"51|C-17"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + " \"" + c.value.utf8_string() + "\"");
        sender->Clear();
        std::string title;
        {
            ModalScript script;
            script.Expect(Type(c.value, c.ok, &title));
            Click(c.id);
        }
        EXPECT_EQ(c.title, title);
        EXPECT_EQ(c.frames, Sent());
    }
}

TEST_F(Commands, ShortInputsTakeEightCharacters)
{
    AtTable(3, 0);
    long length = 0;
    ModalScript script;
    // Cancelled on purpose, as only the length matters: "x" and the digits 1 to 7 fill the eight
    // places, and 8 and 9 are no longer taken.
    script.Expect(Type("x", false, nullptr, &length));
    Click(MENU_TRANSFER);
    EXPECT_EQ(8, length);
}

TEST_F(Commands, ServeByActivity)
{
    AtTable(2, -1);
    // A competition serves a table through the serve dialog.
    TheSession().activityType = ACTIVITY_COMPETITION;
    {
        ModalScript script;
        // The level is set for kind 2, the number that the quick-play test stores for Butler, and
        // equals the highest level entered in the dialog below.
        core.user.SetLevel(2, 9);
        script.Expect([](wxDialog* dialog) {
            auto* d = dynamic_cast<ServeTableDialog*>(dialog);
            ASSERT_NE(nullptr, d) << "got \"" << dialog->GetTitle() << "\"";
            for (int id : {ServeTableDialog::ID_BUTLER, ServeTableDialog::ID_RECREATIONAL}) {
                wxDynamicCast(d->FindWindow(id), wxRadioButton)->SetValue(true);
                // SetValue on a radio button sends no event, so the choice is announced by hand;
                // without it the dialog's handlers would not learn of the change.
                wxCommandEvent choice(wxEVT_RADIOBUTTON, id);
                d->GetEventHandler()->ProcessEvent(choice);
            }
            wxDynamicCast(d->FindWindow(ServeTableDialog::ID_LOWEST), wxSpinCtrl)->SetValue(3);
            wxDynamicCast(d->FindWindow(ServeTableDialog::ID_HIGHEST), wxSpinCtrl)->SetValue(9);
            ClickButton(d, ServeTableDialog::ID_OK);
        });
        Click(MENU_SERVE);
    }
    // Butler, recreational, levels 3 to 9, 6 boards, undo allowed, no status text.
    EXPECT_EQ((Frames{"12|1|2|1|1|3|9|6|1|0||0|0"}), Sent());

    // A teams activity opens a new match without a chair, the user's own
    // match with one; a tournament does nothing.
    sender->Clear();
    TeamsController* teams = frame->Parts().teamsController;
    auto match = std::make_shared<Teams>();
    // The away side sits at table 12, the fixture's own table, which makes match 21 the user's own
    // once he has a chair there.
    match->id = 21;
    match->away.tableNumber = 12;
    teams->SetTeams(match);
    TheSession().activityType = ACTIVITY_TEAMS;
    Click(MENU_SERVE);
    // A new match has no id yet, so its window is kept under 0. Window 21 must still be missing at
    // this point, or the next click would prove nothing.
    ASSERT_NE(nullptr, teams->GetFrame(0));
    EXPECT_TRUE(teams->GetFrame(0)->IsShown());
    EXPECT_EQ(nullptr, teams->GetFrame(21));
    AtTable(3, 0);
    Click(MENU_SERVE);
    ASSERT_NE(nullptr, teams->GetFrame(21));
    EXPECT_EQ(12, teams->GetFrame(21)->GetTeams().away.tableNumber);
    // Hidden first, so that the tournament click can be seen to leave it hidden.
    teams->GetFrame(21)->Hide();
    TheSession().activityType = ACTIVITY_TOURNAMENT;
    Click(MENU_SERVE);
    EXPECT_FALSE(teams->GetFrame(21)->IsShown());
    // Opening the match windows sent nothing either: this covers everything since the sender was
    // cleared above.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Commands, GuestsAreExplainedTheirMissingRightsAndSendNothing)
{
    AtTable(2, -1);
    Guest();
    TheSession().activityType = ACTIVITY_COMPETITION;
    // Sized in advance because the script keeps pointers to the elements; a vector that grew later
    // could move them.
    std::vector<std::string> captions(3);
    {
        ModalScript script;
        script.Expect(Answer(wxNO, nullptr, &captions[0]));
        script.Expect(Answer(wxNO, nullptr, &captions[1]));
        script.Expect(Answer(wxNO, nullptr, &captions[2]));
        Click(MENU_SERVE);
        // The refusal also shows in the return value: false for table 7, while the lobby below
        // gives true for the same guest.
        EXPECT_FALSE(frame->GetRoutes()->activities.JoinTable(7));
        GetLobbyServices()->ShowCarouselSetup(true);
    }
    EXPECT_EQ((std::vector<std::string>{"Membership", "Membership", "Membership"}), captions);
    // The lobby can always be joined.
    EXPECT_TRUE(frame->GetRoutes()->activities.JoinTable(1));
    EXPECT_EQ((Frames{"66|1|0"}), Sent());
    // No was answered three times, so no page may have been opened in the browser.
    EXPECT_TRUE(opened.empty());
}

// ---- following a player ------------------------------------------------------------

TEST_F(Commands, FollowingSendsTheSeatedPlayersNameAndNeverAFreeSeat)
{
    AtTable(4, 4);
    frame->GetRoutes()->table.SitUser("ann", Chair::NORTH, true);
    // An ampersand marks a shortcut letter in a menu label, so a name holding one tests that the
    // frame carries the plain name and not a label's form of it.
    frame->GetRoutes()->table.SitUser("C&D", Chair::SOUTH, true);
    // Writes the seated names into the Follow items and disables those of free seats; the checks
    // on the menu depend on it.
    frame->UpdateControls(true);
    Menu* menu = frame->Parts().menu;
    EXPECT_EQ("ann", menu->FindItem(MENU_FOLLOW_NORTH)->GetItemLabelText());
    EXPECT_EQ("<empty>", menu->FindItem(MENU_FOLLOW_NORTH + 1)->GetItemLabelText());
    EXPECT_FALSE(menu->IsEnabled(MENU_FOLLOW_NORTH + 1));

    // The items follow the chairs, so North plus 2 is South. Following nobody sends the flag 0
    // with an empty name.
    frame->ProcessCommand(MENU_FOLLOW_NORTH);
    frame->ProcessCommand(MENU_FOLLOW_NORTH + 2);
    Key(MENU_FOLLOW_NORTH + 1);  // a free seat, even when asked for directly
    frame->ProcessCommand(MENU_FOLLOW_NOBODY);
    EXPECT_EQ((Frames{"2028|1|ann", "2028|1|C&D", "2028|0|"}), Sent());
}

// ---- the keyboard ----------------------------------------------------------------------

TEST_F(Commands, KeysOfDisabledItemsDoNothingAndCheckItemsTurnOver)
{
    AtTable(4, 0);
    // Brings the menu into line with the user's state set above; without it the check below would
    // read an older state of the items.
    frame->UpdateControls(true);
    ASSERT_FALSE(frame->Parts().menu->IsEnabled(MENU_UNDO));
    Key(MENU_UNDO);  // F5 without the right to undo
    EXPECT_TRUE(Sent().empty());

    // Shift+F3 docks the auction as a click on the item would.
    config->dockBidding = true;
    // Item and setting start out alike, both on, so that one press must turn both off.
    frame->Parts().menu->Check(MENU_DOCK_BIDDING, true);
    Key(MENU_DOCK_BIDDING);
    EXPECT_FALSE(frame->Parts().menu->IsChecked(MENU_DOCK_BIDDING));
    EXPECT_FALSE(config->dockBidding);
    EXPECT_FALSE(table->GetTablePanel()->IsBiddingDocked());
    // Through the menu the item has already been turned over when the command runs, so the command
    // must not turn it again: one click leads from off to on, not back to off.
    frame->ProcessCommand(MENU_DOCK_BIDDING);
    EXPECT_TRUE(frame->Parts().menu->IsChecked(MENU_DOCK_BIDDING));
    EXPECT_TRUE(config->dockBidding);
}

TEST_F(Commands, HelpPagesOpenInTheBrowserAndF1OpensTheWebsite)
{
    // The addresses are set after the window was built, so the commands have to read them at the
    // moment they run.
    config->urls->siteUrl = "https://www.example.org/";
    config->urls->portalUrl = "https://portal.example.org/";
    config->urls->contactUrl = "https://www.example.org/contact";
    Key(MENU_WEBSITE);  // F1
    frame->ProcessCommand(MENU_PORTAL);
    frame->ProcessCommand(MENU_CONTACT_PAGE);
    Key(MENU_HELP_KEY);  // the old F1 command does nothing
    EXPECT_EQ((std::vector<std::string>{"https://www.example.org/", "https://portal.example.org/",
                                        "https://www.example.org/contact"}),
              opened);
}

TEST_F(Commands, AboutOpensTheAboutDialog)
{
    wxString title;
    ModalScript script;
    script.Expect([&title](wxDialog* dialog) {
        // EXPECT and not ASSERT, so that a wrong dialog is still ended below and does not stay
        // open.
        EXPECT_NE(nullptr, dynamic_cast<AboutDialog*>(dialog));
        EXPECT_EQ(AboutDialog::ID_DIALOG, dialog->GetId());
        title = dialog->GetTitle();
        dialog->EndModal(wxID_OK);
    });
    frame->ProcessCommand(MENU_ABOUT);
    EXPECT_FALSE(title.empty());
}

TEST_F(Commands, ViewCommandsOfTheTableAndTheSatelliteWindows)
{
    AtTable(4, 4);
    Key(MENU_VIEW_NORTH + 2);  // sent by the table view; no item
    EXPECT_EQ(Chair::SOUTH, table->GetViewedChair());
    Bar()->Check(MENU_DECLARER_VIEW, false);
    Click(MENU_DECLARER_VIEW);
    EXPECT_TRUE(table->IsDeclarerView());
    EXPECT_TRUE(Bar()->IsChecked(MENU_DECLARER_VIEW));  // the update reads it back
    Bar()->Check(MENU_HIDE_CLOSED_HANDS, false);
    Click(MENU_HIDE_CLOSED_HANDS);
    EXPECT_TRUE(table->GetHideCardsDuringKibitz());
    // The bidding box is the table's own (it shows it at the user's turn in
    // the auction; the table tests cover that); the key only reaches it.
    Key(MENU_BIDDING_BOX);
    ASSERT_NE(nullptr, table->GetBiddingBox());
    // This one runs the other way: the item starts checked, the click clears it, and the setting
    // must follow to false.
    Bar()->Check(MENU_SHOW_TRICKS, true);
    Click(MENU_SHOW_TRICKS);
    EXPECT_FALSE(config->showTricksAfterLead);
    Bar()->Check(MENU_PLAYED_CARDS, false);
    Click(MENU_PLAYED_CARDS);
    EXPECT_TRUE(table->showPlayedCards);

    // Stopped beforehand, so that a running timer afterwards can only come from the Tables
    // command.
    frame->Parts().tablesFrame->GetRefreshTimer()->Stop();
    Click(MENU_TABLES);
    EXPECT_TRUE(frame->Parts().tablesFrame->IsShown());
    // Shown with fresh lists asked for (the Refresh button rests meanwhile).
    EXPECT_TRUE(frame->Parts().tablesFrame->GetRefreshTimer()->IsRunning());
    // None of these four commands may add a frame of its own; the single frame expected at the end
    // of the test covers them as well.
    Click(MENU_BOARD_RESULTS);
    Click(MENU_CONTACTS);
    Click(MENU_TD_TOOLS);
    Click(MENU_VUGRAPH_TOOLS);
    EXPECT_TRUE(frame->Satellites().BoardResults()->IsShown());
    EXPECT_TRUE(frame->Parts().contactsFrame->IsShown());
    EXPECT_TRUE(frame->Satellites().DirectorTools()->IsShown());
    EXPECT_TRUE(frame->Parts().vugraphOperatorFrame->IsShown());
    // The tables window's fresh lists are the only request.
    EXPECT_EQ((Frames{"2042|"}), Sent());
}

TEST_F(Commands, OptionsRefreshTheTableOnlyWhenTheAppearanceChanged)
{
    // Taken before the three runs of the dialog, which must add one redraw in all: none for
    // Cancel, none for OK without a change, one for the new spacing.
    const int redraws = table->GetRedrawCount();
    {
        ModalScript script;
        script.Expect([](wxDialog* dialog) {
            EXPECT_NE(nullptr, dynamic_cast<OptionsDialog*>(dialog));
            dialog->EndModal(wxID_CANCEL);
        });
        // OK without a change, then OK after a change of the card spacing.
        script.Expect([](wxDialog* dialog) { ClickButton(dialog, OptionsDialog::ID_OK); });
        script.Expect([](wxDialog* dialog) {
            auto* spacing = wxDynamicCast(dialog->FindWindow(OptionsDialog::ID_CARD_SPACING), wxSlider);
            ASSERT_NE(nullptr, spacing);
            // One step up from the present value is enough to count as a change, provided that the
            // slider does not already stand at its highest value.
            spacing->SetValue(spacing->GetValue() + 1);
            ClickButton(dialog, OptionsDialog::ID_OK);
        });
        Key(MENU_OPTIONS);  // Ctrl+,
        Key(MENU_OPTIONS);
        Key(MENU_OPTIONS);
    }
    EXPECT_EQ(redraws + 1, table->GetRedrawCount());
}

// ---- joining ------------------------------------------------------------------------------

TEST_F(Commands, JoinATableByNumberOrThroughItsLink)
{
    AtTable(2, -1);
    EXPECT_TRUE(frame->GetRoutes()->activities.JoinTable(7));
    frame->Parts().chatHandler->AskJoinTable("T&9");
    // This question comes in a window that does not block, so it needs no script: the test fetches
    // the window and presses its buttons itself.
    MessageFrame* window = frame->Parts().chatHandler->GetJoinTableWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ("Join table", window->GetTitle());
    EXPECT_NE(wxNOT_FOUND, window->GetLabelCtrl()->GetLabel().Find("T&9")) << window->GetLabelCtrl()->GetLabel();
    ClickButton(window, window->GetButton(wxYES)->GetId());
    // The window is kept for the next link.
    frame->Parts().chatHandler->AskJoinTable("T3");
    EXPECT_EQ(window, frame->Parts().chatHandler->GetJoinTableWindow());
    ClickButton(window, window->GetButton(wxNO)->GetId());
    // A number travels in frame 66 and a label from a link in frame 6. The ampersand of "T&9" has
    // to survive both in the window's text and in the frame. The No for T3 sends nothing.
    EXPECT_EQ((Frames{"66|7|0", "6|T&9|0"}), Sent());

    // Offline no question comes.
    core.user.state = STATE_OFFLINE;
    // Hidden by hand, so that its staying hidden shows that the link was ignored.
    window->Hide();
    frame->Parts().chatHandler->AskJoinTable("T4");
    EXPECT_FALSE(window->IsShown());
}

TEST_F(Commands, AJoinWaitsForTheEndOfTheActivityChange)
{
    AtTable(2, -1);
    // The user is in activity 3 and asks for table 17 in activity 8, so the change goes out first
    // and the table is remembered.
    TheSession().activityId = 3;
    EXPECT_TRUE(frame->GetRoutes()->activities.JoinActivity(8, 17));
    EXPECT_EQ((Frames{"2004|8"}), Sent());
    sender->Clear();

    // The change ends in another activity: the join stays pending.
    frame->GetRoutes()->activities.ActivityChangeEnd(ActivityProcess());
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(17, frame->GetRoutes()->activities.PendingTable());

    // The test plays the server's part here: the session's activity is set before the end of the
    // change is announced, because the pending join is held against it.
    TheSession().activityId = 8;
    frame->GetRoutes()->activities.ActivityChangeEnd(ActivityProcess());
    EXPECT_EQ((Frames{"66|17|0"}), Sent());
    // Both are cleared once the join has gone out, so that a later change of activity does not
    // send it again.
    EXPECT_EQ(-1, frame->GetRoutes()->activities.PendingTable());
    EXPECT_EQ(-1, frame->GetRoutes()->activities.PendingActivity());

    // A pending lobby is never replayed.
    sender->Clear();
    // Table 1 is the lobby. The activity is reached, but no "66|1|0" may follow the change.
    EXPECT_TRUE(frame->GetRoutes()->activities.JoinActivity(9, 1));
    TheSession().activityId = 9;
    frame->GetRoutes()->activities.ActivityChangeEnd(ActivityProcess());
    EXPECT_EQ((Frames{"2004|9"}), Sent());
}

// ---- looking up boards, quick play, options --------------------------------------------

TEST_F(Commands, PlayedBoardLookUp)
{
    AtTable(2, -1);
    TheSession().activityType = ACTIVITY_COMPETITION;
    {
        ModalScript script;
        script.Expect(Confirm<ViewPlayedGameDialog>([](ViewPlayedGameDialog* d) {
            EXPECT_EQ(1, d->GetScoringType());
            EXPECT_TRUE(d->GetPairsButton()->IsShown());
            d->GetNumberField()->ChangeValue("23");
            d->SetScoringType(2);
        }));
        Click(MENU_PLAYED_BOARD);
    }
    EXPECT_EQ(23, frame->GetRoutes()->results.RequestedPlayedBoard());
    // The scoring chosen in the dialog is kept in the session, which is why the next dialog opens
    // with 2 and not 1.
    EXPECT_EQ(2, TheSession().playedGameScoring);
    // In a tournament the pairs choice is hidden and the frame carries -1 in place of a scoring,
    // although the dialog still holds 2.
    TheSession().activityType = ACTIVITY_TOURNAMENT;
    {
        ModalScript script;
        script.Expect(Confirm<ViewPlayedGameDialog>([](ViewPlayedGameDialog* d) {
            EXPECT_EQ(2, d->GetScoringType());
            EXPECT_FALSE(d->GetPairsButton()->IsShown());
            d->GetNumberField()->ChangeValue("4");
        }));
        frame->GetRoutes()->results.AskPlayedBoard();
    }
    {
        // A number that is not from 1 up is never asked for.
        ModalScript script;
        // Confirm skips the dialog's OK button, so it is the caller that has to turn the 0 away.
        script.Expect(Confirm<ViewPlayedGameDialog>([](ViewPlayedGameDialog* d) {
            d->GetNumberField()->ChangeValue("0");
        }));
        frame->GetRoutes()->results.AskPlayedBoard();
    }
    // The flag comes first on the wire.
    EXPECT_EQ((Frames{"7|0|2|23", "7|0|-1|4"}), Sent());
}

TEST_F(Commands, QuickPlayRegistration)
{
    AtTable(2, -1);
    config->tarveloPartner = "old";
    // Both scorings offered.
    frame->Parts().serverRequest->GetCarousel()->SetAvailability(2, false);
    ModalScript script;
    script.Expect(Confirm<CarouselSetupDialog>([](CarouselSetupDialog* d) {
        EXPECT_TRUE(d->GetPanel()->IsWithPartner());
        EXPECT_EQ("old", d->GetPartnerName());
        EXPECT_EQ(-1, d->GetScoringMethod());
        // The remembered partner is replaced, so the new name must appear both in the frame and in
        // the settings afterwards.
        d->GetPanel()->GetPartnerField()->ChangeValue("bea");
        // SetValue sends no event, so the choice has to be read from the button itself when the
        // dialog ends.
        d->GetPanel()->GetRadio(CarouselSetupPanel::ID_BUTLER)->SetValue(true);
    }));
    GetLobbyServices()->ShowCarouselSetup(true);
    EXPECT_EQ((Frames{"2023|2|bea|0"}), Sent());
    EXPECT_EQ("bea", config->tarveloPartner);
    EXPECT_EQ(2, config->tarveloScoringMethod);
}

TEST_F(Commands, IdentityAndTournamentInformation)
{
    AtTable(2, -1);
    TheSession().activityId = 77;
    Click(MENU_IDENTITY);
    frame->SetBusy(false);  // the server has answered the identity's requests
    Click(MENU_TOURNAMENT_INFO);
    // Identity windows are found by user name; the user's own is not marked as another's, unlike
    // carol's in the test further down.
    IdentityFrame* identity = frame->Parts().identityController->GetFrame("alice");
    ASSERT_NE(nullptr, identity);
    EXPECT_TRUE(identity->IsShown());
    EXPECT_FALSE(identity->IsOther());
    const Frames sent = Sent();
    // Searched for instead of compared as a whole, because the identity window sends requests of
    // its own.
    EXPECT_NE(sent.end(), std::find(sent.begin(), sent.end(), "2006|77")) << "the information is asked for";
}

}  // namespace

namespace {

// The player menu of a hand's caption and the played-board page reach the
// main window's tournament and identity controllers through its adapters.
TEST_F(Commands, ADirectorEditsAPlayerFromTheTableAndOpensIdentitiesFromAPlayedBoard)
{
    sender->sender.SetServerVersion(60600, "6.06.00", false);
    AtTable(4, Chair::SOUTH);
    core.user.directorRight = true;
    frame->GetRoutes()->table.SitUser("bob", Chair::NORTH, true);
    HandPanel* north = table->GetTablePanel()->GetHand(Chair(Chair::NORTH));
    ASSERT_EQ("bob", north->GetPlayerName());
    const std::vector<int> items = north->PlayerMenuItems();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(HandPanel::ID_EDIT_PARTICIPANT, items.back());
    sender->Clear();
    // The popup menu itself is not opened; the panel gets the event its item would send, with the
    // panel as the source.
    wxCommandEvent edit(wxEVT_MENU, HandPanel::ID_EDIT_PARTICIPANT);
    edit.SetEventObject(north);
    north->GetEventHandler()->ProcessEvent(edit);
    EXPECT_EQ((Frames{"2049|bob"}), Sent()) << "the participant is asked for";

    frame->Satellites().BoardResults()->ShowIdentity("carol");
    IdentityFrame* identity = frame->Parts().identityController->GetFrame("carol");
    ASSERT_NE(nullptr, identity);
    EXPECT_TRUE(identity->IsShown());
    EXPECT_TRUE(identity->IsOther());
}

}  // namespace

namespace {

// The roles the feature hosts share are the main window's, written once:
// every adapter answers them alike (the debug switch, the card store, the
// user's name, the seated players, the server's log of a game).
TEST_F(Commands, TheSharedRolesAnswerAlikeThroughEachAdapter)
{
    AtTable(STATE_TABLE, Chair::SOUTH);
    ConventionCardDefaults cards;
    core.cards = &cards;
    // The adapters are built beside the window's own on the same frame and parts, so equal answers
    // have to come from the shared state and not from a copy in one of them.
    ClientFrameTable& tableHost = *frame->GetTableHost();
    ClientFrameCards cardHost(*frame, frame->Parts());
    ClientFrameContacts contactsHost(*frame, frame->Parts());
    ClientFrameIdentityHost identityHost(*frame, frame->Parts());
    ClientFrameBoardResultHost resultsHost(*frame, frame->Parts());
    const std::unique_ptr<VugraphOperatorServices> console = MakeVugraphOperatorServices(*frame, frame->Parts());

    // Both values are tried, as an adapter with a fixed answer would pass with one of them.
    for (const bool debug : {true, false}) {
        core.debug = debug;
        EXPECT_EQ(debug, tableHost.IsDebug()) << debug;
        EXPECT_EQ(debug, console->IsDebug()) << debug;
    }

    EXPECT_EQ(&cards, cardHost.GetConventionCards());
    EXPECT_EQ(&cards, identityHost.GetConventionCards());
    EXPECT_EQ(&cards, tableHost.GetCardServices()->GetConventionCards());

    EXPECT_EQ("alice", cardHost.GetUserName());
    EXPECT_EQ("alice", contactsHost.GetUserName());
    // The name stays "alice" in core; logging off alone must make the adapters answer with an
    // empty one.
    core.loggedOn = false;
    EXPECT_EQ("", cardHost.GetUserName());
    EXPECT_EQ("", contactsHost.GetUserName());
    core.loggedOn = true;

    frame->GetRoutes()->table.SitUser("bob", Chair::NORTH, true);
    EXPECT_EQ("bob", console->GetPlayerName(Chair(Chair::NORTH)));
    EXPECT_EQ("", console->GetPlayerName(Chair(Chair::EAST)));

    ASSERT_NE(nullptr, frame->Parts().serverLogController);
    CBoard board;
    // Board id, board number and game id all differ, so "2048|31|71" shows that the two ids are
    // sent and not the number 3.
    board.id = 31;
    board.number = 3;
    // The game is built on a pointer to the board, so the board is declared first and outlives it.
    CHistory game(&board);
    game.id = 71;
    sender->Clear();
    resultsHost.ShowServerLog(game);
    EXPECT_EQ((Frames{"2048|31|71"}), Sent()) << "the server's log of that game is asked for";
}

}  // namespace

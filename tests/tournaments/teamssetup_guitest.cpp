// The teams set-up window through its controller, with real windows under
// Xvfb: who may edit, what a record shows, what a submission sends, and how
// the window hides and goes.
#include "tournaments/teamscontroller.h"
#include "tournaments/teamssetupframe.h"

#include "app/language.h"
#include "support/eventpump.h"
#include "model/clientuser.h"
#include "support/fakeloggedonuser.h"
#include "support/fakemainwindowaccess.h"
#include "model/teams.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The id withdrawn from the user in one test and then expected in the host's list of denials.
constexpr int PERMISSION_TEAMS_SETUP = 4;

// The host the controller talks to in these tests. It supplies the logged-on user and the parent
// window, and records refusals and submissions instead of showing or sending them.
class RecordingHost : public TeamsHost, public FakeLoggedOnUser, public FakeMainWindowAccess {
public:
    void HandlePermissionDenied(const UserPermission& permission, wxWindow*) override { denied.push_back(permission.id); }
    wxWindow* GetActiveFrame() override { return owner; }
    // Stores a copy, so a submission keeps its values when the window or its record changes later.
    void SendTeamsMatchSetup(const Teams& teams) override { sent.push_back(teams); }

    wxWindow* owner = nullptr;
    std::vector<int> denied;
    std::vector<Teams> sent;
};

// Gives null when the id is missing or the control is of another type. The callers use the result
// at once, so a changed control type ends the test run instead of failing one expectation.
template <typename T>
T* Find(wxWindow* frame, int id)
{
    return dynamic_cast<T*>(frame->FindWindow(id));
}

class TeamsSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before the first window is made, since the tests compare the displayed texts,
        // and released last in TearDown, when the windows are gone.
        translations = std::make_unique<Language>(1, 1);
        translations->Install();
        owner = new wxFrame(nullptr, wxID_ANY, "owner");
        owner->Show();
        auto recording = std::make_unique<RecordingHost>();
        // The plain pointer is taken before the host is moved into the controller, which owns it
        // from then on. It may be used only while the controller lives.
        host = recording.get();
        host->owner = owner;
        host->user.userName = "me";
        controller = std::make_unique<TeamsController>(std::move(recording));
    }
    void TearDown() override
    {
        // The controller goes before the owner window. Destroying a top-level window is deferred
        // by the toolkit, so the events are pumped to carry it out before the translations are
        // released.
        controller.reset();
        owner->Destroy();
        PumpEvents();
        translations.reset();
    }
    // Every record made here has tables 7 and 8; tests that need more set it on the result.
    std::shared_ptr<Teams> Hosted(int id, const std::string& by)
    {
        auto t = std::make_shared<Teams>();
        t->id = id;
        t->host = by;
        t->home.tableNumber = 7;
        t->away.tableNumber = 8;
        return t;
    }
    // Hands the click straight to the frame's event handler, without mouse or focus. The handler
    // has finished when this returns, so what was sent can be checked on the next line.
    void Press(TeamsSetupFrame* frame, int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(frame->FindWindow(id));
        frame->GetEventHandler()->ProcessEvent(click);
    }
    wxString Label(TeamsSetupFrame* frame, int id) { return Find<wxButton>(frame, id)->GetLabel(); }

    std::unique_ptr<Language> translations;
    wxFrame* owner = nullptr;
    RecordingHost* host = nullptr;
    std::unique_ptr<TeamsController> controller;
};

TEST_F(TeamsSetup, ANewMatchOpensWithTheDefaults)
{
    controller->Show(nullptr);
    // Id 0 stands for the window of a match that has no record yet.
    TeamsSetupFrame* frame = controller->GetFrame(0);
    ASSERT_NE(nullptr, frame);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ("Teams", frame->GetTitle());
    EXPECT_EQ("Teams", frame->GetName());
    EXPECT_EQ("&OK", Label(frame, wxID_OK));
    EXPECT_EQ("&Cancel", Label(frame, wxID_CANCEL));
    EXPECT_TRUE(Find<wxButton>(frame, wxID_OK)->IsShown());
    EXPECT_FALSE(Find<wxButton>(frame, TeamsSetupFrame::ID_SECOND_HALF)->IsShown());
    EXPECT_EQ(12, Find<wxSpinCtrl>(frame, TeamsSetupFrame::ID_BOARDS)->GetValue());
    EXPECT_EQ(4, Find<wxSpinCtrl>(frame, TeamsSetupFrame::ID_BOARDS)->GetMin());
    EXPECT_EQ(32, Find<wxSpinCtrl>(frame, TeamsSetupFrame::ID_BOARDS)->GetMax());
    EXPECT_EQ(999, Find<wxSpinCtrl>(frame, TeamsSetupFrame::ID_HOME_CARRY_OVER)->GetMax());
    EXPECT_FALSE(Find<wxCheckBox>(frame, TeamsSetupFrame::ID_SPECTATORS)->GetValue());
    EXPECT_EQ("Not at closed table", Find<wxCheckBox>(frame, TeamsSetupFrame::ID_SPECTATORS)->GetLabel());
    EXPECT_FALSE(Find<wxCheckBox>(frame, TeamsSetupFrame::ID_VIDEO)->GetValue());
    wxChoice* results = Find<wxChoice>(frame, TeamsSetupFrame::ID_RESULT_MODE);
    ASSERT_EQ(3u, results->GetCount());
    EXPECT_EQ("Both tables (including players)", results->GetString(0));
    EXPECT_EQ("Both tables (spectators only)", results->GetString(1));
    EXPECT_EQ("Only own table", results->GetString(2));
    EXPECT_EQ(0, results->GetSelection());
    // The row labels name the seats and the room of each pair.
    std::vector<wxString> labels;
    // Looks at exactly two levels below the frame's first child, so wrapping the rows in another
    // panel would leave the list empty. Children come in the order they were created, which is the
    // order the expected labels have.
    for (wxWindow* child : frame->GetChildren().GetFirst()->GetData()->GetChildren())
        for (wxWindow* inner : child->GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(inner); text && text->GetLabel().StartsWith("Team "))
                labels.push_back(text->GetLabel());
    EXPECT_EQ((std::vector<wxString>{"Team 1 - NS Open:", "Team 1 - EW Closed:", "Team 2 - EW Open:",
                                     "Team 2 - NS Closed:"}),
              labels);
}

TEST_F(TeamsSetup, EditableByTheHostOrFromLevelForty)
{
    struct Case {
        const char* what;
        // A new match needs a marker of its own, because the empty string already means a record
        // without a host.
        std::string host;  // "(new)": no record
        int level;
        bool secondHalf;
        bool editable;
    };
    // Level 40 is the boundary: 39 may only look at another's match, 40 may edit it. The host may
    // edit at level 0, and an empty host name does not make anyone the host.
    const Case cases[] = {
        {"a new match, any level", "(new)", 0, false, true},
        {"another's match at level 39", "anna", 39, true, false},
        {"another's match at level 40", "anna", 40, true, true},
        {"another's match at level 50", "anna", 50, false, true},
        {"the user's own match at level 0", "me", 0, true, true},
        {"a match without a host at level 20", "", 20, false, false},
    };
    // Each record gets a new id and so a window of its own; no case sees the state an earlier one
    // left behind.
    int id = 1;
    for (const Case& c : cases) {
        host->user.roleLevel = c.level;
        std::shared_ptr<Teams> record;
        if (c.host != "(new)") {
            record = Hosted(id++, c.host);
            record->secondHalf = c.secondHalf;
        }
        controller->Show(record);
        TeamsSetupFrame* frame = controller->GetFrame(record ? record->id : 0);
        ASSERT_NE(nullptr, frame) << c.what;
        // Walks the ids as numbers, so they must stay consecutive up to two past the away
        // carry-over: a gap would give a null window here.
        for (int field = TeamsSetupFrame::ID_HOME_NORTH; field <= TeamsSetupFrame::ID_AWAY_CARRY_OVER + 2; ++field)
            EXPECT_EQ(c.editable, frame->FindWindow(field)->IsEnabled()) << c.what << ", control " << field;
        EXPECT_EQ(c.editable, frame->FindWindow(TeamsSetupFrame::ID_VIDEO)->IsEnabled()) << c.what;
        EXPECT_EQ(c.editable, frame->FindWindow(wxID_OK)->IsShown()) << c.what;
        // The button needs both the right to edit and the record's offer. Level 39 has the offer
        // but not the right, so it stays hidden there.
        EXPECT_EQ(c.editable && c.secondHalf, frame->FindWindow(TeamsSetupFrame::ID_SECOND_HALF)->IsShown())
            << c.what;
        EXPECT_TRUE(frame->FindWindow(wxID_CANCEL)->IsEnabled()) << c.what;
        EXPECT_TRUE(frame->FindWindow(wxID_CANCEL)->IsShown()) << c.what;
    }
    // Opening a match read-only is not a denial; the host hears of none in any of the cases.
    EXPECT_TRUE(host->denied.empty());
}

TEST_F(TeamsSetup, WithoutThePermissionNoWindowOpens)
{
    // Withdrawn after the controller was made, so the permission has to be read when Show is
    // called and not kept from construction.
    host->user.SetPermission(PERMISSION_TEAMS_SETUP, false, CAUSE_WITHDRAWN);
    controller->Show(nullptr);
    EXPECT_EQ(nullptr, controller->GetFrame(0));
    EXPECT_EQ((std::vector<int>{PERMISSION_TEAMS_SETUP}), host->denied);
}

TEST_F(TeamsSetup, AHostedMatchShowsItsHostAndItsValues)
{
    auto record = Hosted(5, "anna");
    record->boardsPerHalf = 16;
    // The box is worded the other way round, "Not at closed table", so false in the record shows
    // as ticked and a ticked box is sent as false.
    record->spectatorsAtClosedTable = false;
    // The choice lists the modes backwards: mode 0 is entry 2, mode 1 is entry 1 and mode 2 is
    // entry 0.
    record->resultMode = 0;
    // Any check for exactly 1 would fail here: 3 must tick the box too. The box holds only on or
    // off, so the submission brings back 1.
    record->videoMode = 3;
    // The record keeps players as N, E, S, W while the fields run N, S, E, W. So "hs" is player 2
    // in the record but the second field, and the submission has to undo that exchange.
    const char* home[4] = {"hn", "he", "hs", "hw"};
    const char* away[4] = {"an", "ae", "as", "aw"};
    for (int seat = 0; seat < 4; ++seat) {
        record->home.players[seat] = home[seat];
        record->away.players[seat] = away[seat];
    }
    record->home.carryOver = 9;
    record->away.carryOver = 11;
    controller->Show(record);
    TeamsSetupFrame* frame = controller->GetFrame(5);
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ("Teams - Hosted by anna", frame->GetTitle());
    EXPECT_EQ("Update", Label(frame, wxID_OK));
    EXPECT_EQ("&Close", Label(frame, wxID_CANCEL));
    EXPECT_EQ(16, Find<wxSpinCtrl>(frame, TeamsSetupFrame::ID_BOARDS)->GetValue());
    EXPECT_TRUE(Find<wxCheckBox>(frame, TeamsSetupFrame::ID_SPECTATORS)->GetValue());
    EXPECT_TRUE(Find<wxCheckBox>(frame, TeamsSetupFrame::ID_VIDEO)->GetValue());
    EXPECT_EQ(2, Find<wxChoice>(frame, TeamsSetupFrame::ID_RESULT_MODE)->GetSelection());
    // Fields 10001-10008: home N, S, E, W, then away N, S, E, W.
    const char* fields[8] = {"hn", "hs", "he", "hw", "an", "as", "ae", "aw"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(fields[i], Find<wxTextCtrl>(frame, TeamsSetupFrame::ID_HOME_NORTH + i)->GetValue()) << i;
    EXPECT_EQ(9, Find<wxSpinCtrl>(frame, TeamsSetupFrame::ID_HOME_CARRY_OVER)->GetValue());
    EXPECT_EQ(11, Find<wxSpinCtrl>(frame, TeamsSetupFrame::ID_AWAY_CARRY_OVER)->GetValue());
    // No video available: the box is hidden, its state still goes out.
    EXPECT_FALSE(frame->FindWindow(TeamsSetupFrame::ID_VIDEO)->IsShown());
    Press(frame, wxID_OK);
    ASSERT_EQ(1u, host->sent.size());
    const Teams& sent = host->sent[0];
    EXPECT_EQ(5, sent.id);
    EXPECT_EQ(1, sent.videoMode);
    EXPECT_EQ(0, sent.resultMode);
    EXPECT_FALSE(sent.spectatorsAtClosedTable);
    EXPECT_EQ(16, sent.boardsPerHalf);
    EXPECT_EQ("hs", sent.home.players[2]);
    EXPECT_EQ("ae", sent.away.players[1]);
    EXPECT_EQ(11, sent.away.carryOver);
    // The host and the table numbers are not typed by the user; they come along from the record
    // that was shown.
    EXPECT_EQ("anna", sent.host);
    EXPECT_EQ(7, sent.home.tableNumber);
    // An existing match stays open after it is submitted.
    EXPECT_TRUE(frame->IsShown());
}

TEST_F(TeamsSetup, SubmissionsCarryWhatTheUserChose)
{
    struct Case {
        const char* what;
        int id;
        bool offered;       // the record offers the second half
        int button;
        int resultMode;     // of the record shown
        bool secondHalf;    // sent
        int sentResultMode;
        bool shownAfter;
    };
    // The order matters for the last case, which opens match 6 again and expects the selection
    // left by the second one. Mode 7 has no entry in the choice, so entry 1 stays and mode 1 is
    // sent.
    const Case cases[] = {
        {"a new match: OK sends and hides", 0, false, wxID_OK, 2, false, 2, false},
        {"an existing match: OK sends and stays", 6, false, wxID_OK, 1, false, 1, true},
        {"the move for the second half", 7, true, TeamsSetupFrame::ID_SECOND_HALF, 2, true, 2, true},
        {"OK while the move is offered does not ask for it", 8, true, wxID_OK, 2, false, 2, true},
        // The window of match 6 shows mode 1 from the case above.
        {"an unknown result mode keeps the selection", 6, false, wxID_OK, 7, false, 1, true},
    };
    for (const Case& c : cases) {
        host->sent.clear();
        // For id 0 this record is made but not shown; Show gets null, and the expected mode 2
        // comes from the default entry 0.
        auto record = Hosted(c.id, "me");
        record->secondHalf = c.offered;
        record->resultMode = c.resultMode;
        controller->Show(c.id == 0 ? nullptr : record);
        TeamsSetupFrame* frame = controller->GetFrame(c.id);
        ASSERT_NE(nullptr, frame) << c.what;
        // ChangeValue sends no text event, so the submission has to read the field itself to find
        // "typed".
        Find<wxTextCtrl>(frame, TeamsSetupFrame::ID_AWAY_NORTH)->ChangeValue("typed");
        Press(frame, c.button);
        ASSERT_EQ(1u, host->sent.size()) << c.what;
        // The flag tells which button was pressed, not what the record offered: match 8 offers the
        // move, yet OK sends false.
        EXPECT_EQ(c.secondHalf, host->sent[0].secondHalf) << c.what;
        EXPECT_EQ(c.sentResultMode, host->sent[0].resultMode) << c.what;
        EXPECT_EQ("typed", host->sent[0].away.players[0]) << c.what;
        EXPECT_EQ(c.shownAfter, frame->IsShown()) << c.what;
        // A window hidden by its submission is still kept under its id.
        EXPECT_EQ(frame, controller->GetFrame(c.id)) << c.what;
    }
}

TEST_F(TeamsSetup, TheServersRecordReplacesWhatWasTypedAndTheNewMatchWindowIsReused)
{
    controller->Show(Hosted(3, "me"));
    TeamsSetupFrame* frame = controller->GetFrame(3);
    ASSERT_NE(nullptr, frame);
    wxTextCtrl* field = Find<wxTextCtrl>(frame, TeamsSetupFrame::ID_HOME_NORTH);
    field->ChangeValue("typed");
    // A separate record with the same id, so the window must take its values from the new object
    // and not from the one it was opened with.
    auto update = Hosted(3, "me");
    update->home.players[0] = "server";
    update->boardsPerHalf = 20;
    controller->SetTeams(update);
    EXPECT_EQ("server", field->GetValue());
    EXPECT_EQ(20, Find<wxSpinCtrl>(frame, TeamsSetupFrame::ID_BOARDS)->GetValue());

    // The new-match window comes back with the defaults.
    controller->Show(nullptr);
    TeamsSetupFrame* fresh = controller->GetFrame(0);
    Find<wxTextCtrl>(fresh, TeamsSetupFrame::ID_HOME_NORTH)->ChangeValue("old");
    Find<wxSpinCtrl>(fresh, TeamsSetupFrame::ID_BOARDS)->SetValue(30);
    Press(fresh, wxID_CANCEL);
    EXPECT_FALSE(fresh->IsShown());
    // The hidden window is shown again rather than a second one made: the pointer is the same,
    // while the name goes back to empty and the boards from 30 to 12.
    controller->Show(nullptr);
    EXPECT_EQ(fresh, controller->GetFrame(0));
    EXPECT_TRUE(fresh->IsShown());
    EXPECT_EQ("", Find<wxTextCtrl>(fresh, TeamsSetupFrame::ID_HOME_NORTH)->GetValue());
    EXPECT_EQ(12, Find<wxSpinCtrl>(fresh, TeamsSetupFrame::ID_BOARDS)->GetValue());
}

TEST_F(TeamsSetup, PlayerNamesTakeTenCharacters)
{
    controller->Show(nullptr);
    TeamsSetupFrame* frame = controller->GetFrame(0);
    for (int id = TeamsSetupFrame::ID_HOME_NORTH; id < TeamsSetupFrame::ID_HOME_NORTH + 8; ++id) {
        wxTextCtrl* field = Find<wxTextCtrl>(frame, id);
        // The letters are written one at a time at the insertion point, as typing would do, so the
        // limit acts on each: "k" and "l" are dropped.
        field->SetFocus();
        for (char c : std::string("abcdefghijkl"))
            field->WriteText(wxString(c));
        EXPECT_EQ("abcdefghij", field->GetValue()) << id;
    }
}

TEST_F(TeamsSetup, APlayerNameLongerThanItsFieldGoesBackWhole)
{
    // The field takes ten typed characters but shows the server's longer
    // name; submitting the match sends that name as the record has it,
    // unless the user typed another.
    auto record = Hosted(4, "me");
    record->home.players[0] = "longer-than-ten";
    // Eleven characters, one more than can be typed, so this field too starts with a name over the
    // limit before the user's text replaces it.
    record->away.players[0] = "eleven-char";
    controller->Show(record);
    TeamsSetupFrame* frame = controller->GetFrame(4);
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ("longer-than-ten", Find<wxTextCtrl>(frame, TeamsSetupFrame::ID_HOME_NORTH)->GetValue());
    Find<wxTextCtrl>(frame, TeamsSetupFrame::ID_AWAY_NORTH)->ChangeValue("typed");
    Press(frame, wxID_OK);
    ASSERT_EQ(1u, host->sent.size());
    EXPECT_EQ("longer-than-ten", host->sent[0].home.players[0]);
    EXPECT_EQ("typed", host->sent[0].away.players[0]);
}

TEST_F(TeamsSetup, CloseAllHidesAndADestroyedWindowIsForgotten)
{
    controller->Show(nullptr);
    controller->Show(Hosted(4, "me"));
    TeamsSetupFrame* fresh = controller->GetFrame(0);
    TeamsSetupFrame* hosted = controller->GetFrame(4);
    // Hides the windows without destroying them, so both pointers remain valid for the checks
    // below.
    controller->CloseAll();
    EXPECT_FALSE(fresh->IsShown());
    EXPECT_FALSE(hosted->IsShown());
    EXPECT_EQ(fresh, controller->GetFrame(0));
    // A close that cannot be refused destroys the window.
    hosted->Close(true);
    // The destruction is deferred; the controller's entry is checked only after the events have
    // run.
    PumpEvents();
    EXPECT_EQ(nullptr, controller->GetFrame(4));
    EXPECT_EQ(fresh, controller->GetFrame(0));
    // The controller goes first: its windows stay with the toolkit.
    controller.reset();
    fresh->Destroy();
    PumpEvents();
}

}  // namespace

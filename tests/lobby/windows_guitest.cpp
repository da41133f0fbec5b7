// The tables window, the serve dialog and the lobby panel under Xvfb, with
// a recording main window behind them.
#include "controls/frontpanelframe.h"
#include "lobby/activitylistctrl.h"
#include "lobby/lobbypanel.h"
#include "tournaments/carouselfrontpanel.h"
#include "lobby/servetabledialog.h"
#include "lobby/tablelistctrl.h"
#include "lobby/tablesframe.h"
#include "lobby/userlistctrl.h"
#include "controls/buttonpanel.h"
#include "model/activitytype.h"
#include "model/contact.h"
#include "protocol/commanddata.h"
#include "support/gtkkeys.h"
#include "support/lobbyfixture.h"
#include "controls/listselection.h"
#include "model/utf8.h"

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>

namespace {

// The fields of a table-users message after kind, table and count.
std::string UserFields(const std::vector<std::tuple<int, std::string, bool>>& users)
{
    // The separator goes between users, not after the last: chair 3, "amy", not connected gives 3,
    // amy and 0, and an empty list gives an empty text.
    std::string text;
    for (const auto& [chair, name, connected] : users) {
        if (!text.empty())
            text += '\x02';
        text += std::to_string(chair) + '\x02' + name + '\x02' + (connected ? "1" : "0");
    }
    return text;
}

// A table-users message of kind 7, read up to the user records (as the
// message handler leaves it).
std::unique_ptr<CommandData> UsersMessage(int table, const std::vector<std::tuple<int, std::string, bool>>& users)
{
    auto data = std::make_unique<CommandData>();
    // The literal is split after the first \x02 because a hex escape takes all the hex digits that
    // follow: "\x027" would be the one character 0x27. For table 4 with three users the fields are
    // 17, 7, 4, 3 and then the records, closed by \x06.
    const std::string frame = "17\x02" "7\x02" + std::to_string(table) + "\x02" + std::to_string(users.size()) +
                              "\x02" + UserFields(users) + "\x06";
    data->Parse(frame.data(), frame.size());
    // These reads use up kind, table and count. The next one must meet the first user's chair,
    // since UpdateTableUsers starts at the records.
    data->GetInt();
    data->GetInt();
    data->GetInt();
    return data;
}

}  // namespace

// The tables window over a small fixed world: competition 20, where the session is, with the lobby
// as table 1 and two hosted tables 4 and 6, and tournament 30 without tables. The helpers select
// rows by number or id, play the server's part and send button events.
class TablesFrameTest : public LobbyTest {
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        auto competition = AddActivity(20, ACTIVITY_COMPETITION, "Evening");
        // Both counts start at 1, so a test can tell a count the window has updated from one it
        // left alone.
        for (int n : {1, 4, 6}) {
            auto t = competition->GetTables()->getOrCreate(n);
            t->host = n == 1 ? "#LOBBY#" : "host" + std::to_string(n);
            t->players = 1;
            t->total = 1;
        }
        AddActivity(30, ACTIVITY_TOURNAMENT, "Cup", 1);
        // The session has to name its activity before the window fills its lists, because the
        // first test expects 20 to be selected without a click.
        TheSession().activityId = 20;
        TheSession().activityType = ACTIVITY_COMPETITION;
        tables = new TablesFrame(frame, TablesFrame::ID_FRAME, "Tables");
        tables->Show();
        tables->UpdateActivities();
        PumpEvents();
    }
    // Looks the row up by table number, so tests don't depend on how the list is sorted. A number
    // that isn't listed changes nothing and fails nothing here.
    void SelectTable(int number)
    {
        TableListCtrl* list = tables->GetTableList();
        for (long row = 0; row < list->GetItemCount(); ++row)
            if (list->GetRecord(row)->number == number)
                list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                   wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        PumpEvents();
    }
    void SelectActivity(int id)
    {
        // The rows carry a pointer to their activity record as item data; the id is read from
        // there and not from the row's text.
        ActivityListCtrl* list = tables->GetActivityList();
        for (long row = 0; row < list->GetItemCount(); ++row)
            if (reinterpret_cast<const lobby::ActivityRecord*>(list->GetItemData(row))->id == id)
                list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                   wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        PumpEvents();
        // The fixture has no server, so the answer to the window's question for this activity's
        // tables is played at once.
        ServerAnswersTables(id);
    }
    // The server's table list for the activity (the window asked for it).
    void ServerAnswersTables(int id)
    {
        // The tables are already in the collection; telling its observers is enough to make the
        // window show them. An unknown id is passed over.
        if (auto activity = lobby.activities.find(id))
            activity->GetTables()->notifyChanged();
        PumpEvents();
    }
    wxButton* Button(int id) { return wxDynamicCast(tables->FindWindow(id), wxButton); }
    // The event goes straight to the window's handler and not through the button, so it arrives
    // even when the button is disabled. ButtonsFollowStateAndActivityType depends on this for its
    // clicks on Serve.
    void Click(int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(tables->FindWindow(id));
        tables->GetEventHandler()->ProcessEvent(event);
        PumpEvents();
    }

    // A child of `frame`, which destroys it in the base TearDown; there is nothing to free here.
    TablesFrame* tables = nullptr;
};

TEST_F(TablesFrameTest, ActivityListSelectsTheCurrentActivityAndShowsItsTables)
{
    EXPECT_EQ("Tables", tables->GetTitle());
    EXPECT_EQ(2, tables->GetActivityList()->GetItemCount());
    EXPECT_EQ(20, tables->GetActivityList()->GetSelectedId());
    // The lobby is a row like the others: 1, 4 and 6 make three.
    EXPECT_EQ(3, tables->GetTableList()->GetItemCount());
    EXPECT_EQ("Join &Table", Button(TablesFrame::ID_JOIN)->GetLabel());
    EXPECT_FALSE(Button(TablesFrame::ID_INFO)->IsShown());
    EXPECT_FALSE(tables->FindWindow(TablesFrame::ID_CLOSE)->IsShown());

    // Activity 30 is not the one the session is in, so the button now offers to join the activity
    // and no longer a table.
    SelectActivity(30);
    EXPECT_EQ("Join &Activity", Button(TablesFrame::ID_JOIN)->GetLabel());
    EXPECT_TRUE(Button(TablesFrame::ID_INFO)->IsShown());
    EXPECT_EQ(0, tables->GetTableList()->GetItemCount());
}

TEST_F(TablesFrameTest, UsersAnswerFillsTheListAndTheSelectedRowsCounts)
{
    SelectTable(4);
    // Sent with zoe first, but the list must show amy, bo, zoe: the players come before the
    // spectator.
    auto answer = UsersMessage(4, {{Chair::SPECTATOR, "zoe", true}, {Chair::NORTH, "amy", false}, {Chair::SOUTH, "bo", true}});
    tables->UpdateTableUsers(4, *answer);
    UserListCtrl* users = tables->GetUsersList();
    ASSERT_EQ(3, users->GetItemCount());
    EXPECT_EQ("amy", users->GetItemText(0, 1));
    EXPECT_EQ("zoe", users->GetItemText(2, 1));
    // The message carries no activity type; the window has to add it to each user record itself.
    EXPECT_EQ(ACTIVITY_COMPETITION, users->GetUser(0)->activityType);
    EXPECT_FALSE(users->GetUser(0)->connected);
    TableListCtrl* list = tables->GetTableList();
    // North and South are the 2 players, and the spectator makes the total 3. Both counts were 1
    // before the answer.
    EXPECT_EQ(2, list->GetSelectedData()->players);
    EXPECT_EQ(3, list->GetSelectedData()->total);

    // A late answer for another table changes nothing.
    auto late = UsersMessage(6, {{Chair::EAST, "x", true}});
    tables->UpdateTableUsers(6, *late);
    EXPECT_EQ(3, users->GetItemCount());

    // The lobby table counts only its players (everyone listed).
    SelectTable(1);
    auto lobbyUsers = UsersMessage(1, {{Chair::VISITOR, "a", true}, {Chair::VISITOR, "b", true}});
    tables->UpdateTableUsers(1, *lobbyUsers);
    // Visitors count as players here, which gives 2, while the total keeps the 1 it got in SetUp.
    EXPECT_EQ(2, list->GetSelectedData()->players);
    EXPECT_EQ(1, list->GetSelectedData()->total);
}

TEST_F(TablesFrameTest, TheUsersListKeepsTheKeysWhileItsUsersAreOnTheirWay)
{
    // The user picks a table and goes on into its (still empty) user list.
    SelectTable(4);
    UserListCtrl* users = tables->GetUsersList();
    // Key presses reach only the active window, so it is raised before its list takes the focus.
    tables->Raise();
    users->SetFocus();
    // The focus arrives through the window system some time after SetFocus, so the test waits for
    // it before it sends keys.
    ASSERT_TRUE(PumpUntil([&] { return listselection::HasKeyboard(*users); }));
    // ASSERT_TRUE leaves only this lambda when it fails; the test itself goes on with the next
    // line.
    auto press = [&](unsigned key) {
        ASSERT_TRUE(gtkkeys::Press(tables->GetHandle(), key));
        PumpEvents();
    };
    // Counts entries that begin with "Join", which covers JoinTable and JoinActivity alike.
    auto joins = [&] {
        return std::count_if(lobby.calls.begin(), lobby.calls.end(),
                             [](const std::string& call) { return call.rfind("Join", 0) == 0; });
    };
    // Keys before the users came: they stay in the list and join nothing.
    press(gtkkeys::DOWN);
    press(gtkkeys::RETURN);
    EXPECT_TRUE(listselection::HasKeyboard(*users));
    EXPECT_EQ(0, joins());

    auto answer = UsersMessage(4, {{Chair::SPECTATOR, "zoe", true}, {Chair::NORTH, "amy", true},
                                   {Chair::SOUTH, "bo", true}});
    tables->UpdateTableUsers(4, *answer);
    PumpEvents();
    ASSERT_EQ(3, users->GetItemCount());
    EXPECT_TRUE(users->IsShown());
    EXPECT_TRUE(listselection::HasKeyboard(*users));
    // The first row becomes current when the users arrive, without a key, so the next Down has a
    // row to start from.
    EXPECT_EQ(0, listselection::CurrentRow(*users));
    // Down and Return open the player: his identity is asked, no table joined.
    press(gtkkeys::DOWN);
    press(gtkkeys::RETURN);
    EXPECT_EQ("bo", users->GetSelectedName());
    EXPECT_EQ(0, joins());
    EXPECT_EQ(1, std::count(lobby.calls.begin(), lobby.calls.end(), "ShowIdentity bo"));
    EXPECT_TRUE(tables->IsShown());

    // The users asked again (a refresh) come in another order: bo stays
    // selected and current, by his name.
    auto again = UsersMessage(4, {{Chair::WEST, "bo", true}, {Chair::NORTH, "cy", true}});
    // Now bo sits West and a new player North, so his old row number proves nothing; the selection
    // has to be found again by name.
    tables->UpdateTableUsers(4, *again);
    PumpEvents();
    EXPECT_EQ("bo", users->GetSelectedName());
    // Selected and current are separate states of a list row. If they parted after a refresh, the
    // arrow keys would go on from a row other than the highlighted one.
    EXPECT_EQ(users->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), listselection::CurrentRow(*users));
    EXPECT_TRUE(listselection::HasKeyboard(*users));
}

// Each case picks an activity and a table, clicks Join and expects exactly one call. The window
// hides after a join, but stays when the join is refused or the user is a director.
TEST_F(TablesFrameTest, JoinGoesToTheActivityOrTheTableAndHides)
{
    struct Case {
        const char* what;
        int activity;  // selected activity (-1 none)
        // -1 leaves the table unselected; the window then passes -1 on, as in "JoinActivity 30
        // -1".
        int table;
        bool joinAllowed;
        bool director;
        std::string call;
        bool shownAfter;
    };
    const Case cases[] = {
        {"table in the current activity", 20, 4, true, false, "JoinTable 4", false},
        {"another activity", 30, -1, true, false, "JoinActivity 30 -1", false},
        {"no activity selected", -1, 6, true, false, "JoinTable 6", false},
        {"joining not allowed", 20, 4, false, false, "HandlePermissionDenied 5", true},
        {"director keeps the window", 20, 4, true, true, "JoinTable 4", true},
    };
    for (const Case& c : cases) {
        // The case before may have hidden the window.
        tables->Show();
        lobby.calls.clear();
        // Permission 5 is the one Join asks for; when it is withheld, the same number comes back
        // in "HandlePermissionDenied 5".
        lobby.user.SetPermission(5, c.joinAllowed, 1);
        lobby.user.directorRight = c.director;
        tables->UpdateActivities();
        PumpEvents();
        // Refills the table list of activity 20, so the case without a selected activity still
        // finds table 6 in it.
        ServerAnswersTables(20);
        if (c.activity >= 0) {
            SelectActivity(c.activity);
        } else {
            ActivityListCtrl* activities = tables->GetActivityList();
            // A state of 0 under this mask clears both flags, which leaves no activity selected or
            // focused.
            for (long row = 0; row < activities->GetItemCount(); ++row)
                activities->SetItemState(row, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        }
        if (c.table >= 0)
            SelectTable(c.table);
        // Selecting rows may leave entries of its own, so the log is emptied again right before
        // the click.
        lobby.calls.clear();
        Click(TablesFrame::ID_JOIN);
        // An ASSERT and not an EXPECT: with an empty log, the calls[0] below would read past the
        // end.
        ASSERT_EQ(1u, lobby.calls.size()) << c.what;
        EXPECT_EQ(c.call, lobby.calls[0]) << c.what;
        EXPECT_EQ(c.shownAfter, tables->IsShown()) << c.what;
    }
}

// Walks the window through connection states and activity types, then clicks Serve for teams and
// for a competition. The cases share one window, so each also checks that the state before it has
// left nothing behind.
TEST_F(TablesFrameTest, ButtonsFollowStateAndActivityType)
{
    struct Case {
        int state, type;
        bool join, serve;
        const char* serveLabel;
    };
    const Case cases[] = {
        {STATE_OFFLINE, ACTIVITY_COMPETITION, false, false, "&Serve table..."},
        {STATE_CONNECTING, ACTIVITY_COMPETITION, false, false, "&Serve table..."},
        {STATE_LOBBY, ACTIVITY_COMPETITION, true, true, "&Serve table..."},
        {STATE_LOBBY, ACTIVITY_TEAMS, true, true, "Create &Match..."},
        {STATE_LOBBY, ACTIVITY_TOURNAMENT, true, false, "&Serve table..."},
        {STATE_TABLE_PLAYING, ACTIVITY_COMPETITION, true, false, "&Serve table..."},
    };
    for (const Case& c : cases) {
        lobby.user.state = c.state;
        TheSession().activityType = c.type;
        // Setting the state on the user tells nobody; the window works out its buttons when it is
        // called here.
        tables->OnStateChanged(c.state);
        EXPECT_EQ(c.join, Button(TablesFrame::ID_JOIN)->IsEnabled()) << c.state << " " << c.type;
        EXPECT_EQ(c.serve, Button(TablesFrame::ID_SERVE)->IsEnabled()) << c.state << " " << c.type;
        EXPECT_EQ(c.serveLabel, Button(TablesFrame::ID_SERVE)->GetLabel()) << c.state << " " << c.type;
    }
    // Going offline empties the lists.
    EXPECT_EQ(0, tables->GetActivityList()->GetItemCount());
    EXPECT_EQ(0, tables->GetTableList()->GetItemCount());

    // Only the session changes, with no call to the window, so the click itself has to look at the
    // activity type to choose between a match and a table.
    TheSession().activityType = ACTIVITY_TEAMS;
    lobby.calls.clear();
    Click(TablesFrame::ID_SERVE);
    EXPECT_EQ((std::vector<std::string>{"ShowNewTeamsMatch"}), lobby.calls);
    TheSession().activityType = ACTIVITY_COMPETITION;
    lobby.calls.clear();
    // With this answer the window takes the table as served and hides.
    lobby.served = true;
    Click(TablesFrame::ID_SERVE);
    EXPECT_EQ((std::vector<std::string>{"ShowServeTable"}), lobby.calls);
    EXPECT_FALSE(tables->IsShown());
}

TEST_F(TablesFrameTest, RefreshIsLockedForTwoSecondsAndDoesNothingWhileBusy)
{
    tables->RequestRefresh();
    EXPECT_FALSE(Button(TablesFrame::ID_REFRESH)->IsEnabled());
    EXPECT_TRUE(tables->GetRefreshTimer()->IsRunning());
    EXPECT_TRUE(tables->GetRefreshTimer()->IsOneShot());
    // A tick made by hand spares the test the two seconds. It carries the timer's own id, so the
    // window handles it like a real one.
    wxTimerEvent tick(*tables->GetRefreshTimer());
    tables->GetEventHandler()->ProcessEvent(tick);
    EXPECT_TRUE(Button(TablesFrame::ID_REFRESH)->IsEnabled());

    // The tick above did not come from the timer, which may still be running; stopped here, it can
    // show below that the busy click did not start it.
    tables->GetRefreshTimer()->Stop();
    lobby.busy = true;
    Click(TablesFrame::ID_REFRESH);
    EXPECT_TRUE(Button(TablesFrame::ID_REFRESH)->IsEnabled());
    EXPECT_FALSE(tables->GetRefreshTimer()->IsRunning());
}

TEST_F(TablesFrameTest, CloseHidesAndF6IsTheCloseCommand)
{
    // Closing must hide the window and not destroy it, since the same pointer is shown again two
    // lines on.
    tables->Close(false);
    EXPECT_FALSE(tables->IsShown());
    tables->Show();
    wxCommandEvent close(wxEVT_BUTTON, TablesFrame::ID_CLOSE);
    tables->GetEventHandler()->ProcessEvent(close);
    EXPECT_FALSE(tables->IsShown());
    EXPECT_NE(nullptr, tables->GetAcceleratorTable());
}

// Needs no window and no fixture: the reply text comes from a static function, with the English
// texts installed first.
TEST(TablesSearch, ReplyTextsByWhereThePlayerIs)
{
    Language english(1, 1);
    english.Install();
    struct Case {
        bool success;
        bool present;
        // 0 stands for no table, which gives the activity's title, and 1 for the lobby. Other
        // numbers give a table, as with 8 below.
        int table;
        std::string expected;
    };
    // The last case is present in the lobby, yet gives an empty text, because a failed search wins
    // over what the contact says.
    const Case cases[] = {
        {true, false, 0, "ann is not logged in."},
        {true, true, 0, "ann is present at the activity " + english.FormatActivityTitle(1, "Evening", false) + "."},
        {true, true, 1, "ann is present in the lobby."},
        {false, true, 1, ""},
    };
    for (const Case& c : cases) {
        Contact contact;
        contact.name = "ann";
        contact.present = c.present;
        contact.activityType = ACTIVITY_COMPETITION;
        contact.activityName = "Evening";
        contact.location.number = c.table;
        EXPECT_EQ(c.expected, TablesFrame::SearchReplyText(c.success, &contact).utf8_string()) << c.table;
    }
    Contact atTable;
    atTable.name = "ann";
    atTable.present = true;
    atTable.location.number = 8;
    atTable.location.host = "bob";
    const std::string text = TablesFrame::SearchReplyText(true, &atTable).utf8_string();
    // Looks for the parts only, because the table is named by a link whose marks lie between the
    // words and the host.
    EXPECT_NE(std::string::npos, text.find("ann is present at table")) << text;
    EXPECT_NE(std::string::npos, text.find("bob")) << text;
}

// Opens the serve dialog without showing it. A test sets the session and the user's levels before
// Open, because the dialog takes its defaults from them.
class ServeDialogTest : public LobbyTest {
protected:
    void Open()
    {
        dialog = new ServeTableDialog(frame);
        // Sends the init event that showing the dialog would send, so the controls hold their
        // values without a modal loop.
        dialog->InitDialog();
    }
    void TearDown() override
    {
        // The dialog goes before its parent frame. The pointer is null when no dialog was opened
        // or the test has destroyed it itself.
        if (dialog)
            dialog->Destroy();
        LobbyTest::TearDown();
    }
    // Gives null when the id is unknown or the control is of another class, so a wrong T shows up
    // as a crash on use and not as a wrong value.
    template <typename T>
    T* Control(int id)
    {
        return wxDynamicCast(dialog->FindWindow(id), T);
    }
    ServeTableDialog* dialog = nullptr;
};

TEST_F(ServeDialogTest, DefaultLevelRangeAroundTheUsersLevel)
{
    TheSession().activityType = ACTIVITY_COMPETITION;
    struct Case {
        int level;
        int lowest, highest;
    };
    // Three levels to each side, kept within 1 to 12: level 5 gives 2 to 8, level 2 would start at
    // -1 and gets 1, level 11 would end at 14 and gets 12.
    const Case cases[] = {{5, 2, 8}, {2, 1, 5}, {11, 8, 12}};
    for (const Case& c : cases) {
        lobby.user.SetLevel(1, c.level);
        Open();
        EXPECT_EQ(c.lowest, Control<wxSpinCtrl>(ServeTableDialog::ID_LOWEST)->GetValue()) << c.level;
        EXPECT_EQ(c.highest, Control<wxSpinCtrl>(ServeTableDialog::ID_HIGHEST)->GetValue()) << c.level;
        // The user's own level is the upper limit of the lowest and the lower limit of the
        // highest, so a user can't shut himself out of his own table.
        EXPECT_EQ(c.level, Control<wxSpinCtrl>(ServeTableDialog::ID_LOWEST)->GetMax());
        EXPECT_EQ(c.level, Control<wxSpinCtrl>(ServeTableDialog::ID_HIGHEST)->GetMin());
        dialog->Destroy();
        // Cleared so that TearDown does not destroy the same dialog a second time.
        dialog = nullptr;
    }
}

TEST_F(ServeDialogTest, RecreationalWidensTheRangeUntilTheUserTouchesALevel)
{
    TheSession().activityType = ACTIVITY_COMPETITION;
    // Two kinds of level with different values, so the limits tell which kind the dialog is using.
    lobby.user.SetLevel(1, 5);
    lobby.user.SetLevel(2, 3);
    Open();
    // SetValue on a radio button sends no event, so the choice is announced by hand.
    auto choose = [&](int id) {
        Control<wxRadioButton>(id)->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, id);
        dialog->GetEventHandler()->ProcessEvent(event);
    };
    choose(ServeTableDialog::ID_RECREATIONAL);
    // Recreational opens the range to the full 1 to 12, whatever the user's level.
    EXPECT_EQ(1, Control<wxSpinCtrl>(ServeTableDialog::ID_LOWEST)->GetValue());
    EXPECT_EQ(12, Control<wxSpinCtrl>(ServeTableDialog::ID_HIGHEST)->GetValue());
    choose(ServeTableDialog::ID_BUTLER);  // the second level kind
    EXPECT_EQ(3, Control<wxSpinCtrl>(ServeTableDialog::ID_LOWEST)->GetMax());
    // Back to the first level kind, 5, and to competition: 5 less 3 gives 2 again. With the second
    // kind, 3, it would have been 1.
    choose(ServeTableDialog::ID_MATCH_POINTS);
    choose(ServeTableDialog::ID_COMPETITION);
    EXPECT_EQ(2, Control<wxSpinCtrl>(ServeTableDialog::ID_LOWEST)->GetValue());

    Control<wxSpinCtrl>(ServeTableDialog::ID_HIGHEST)->SetValue(10);
    // Setting the value is silent as well; it is this event that marks the levels as touched by
    // the user.
    wxSpinEvent touched(wxEVT_SPINCTRL, ServeTableDialog::ID_HIGHEST);
    dialog->GetEventHandler()->ProcessEvent(touched);
    EXPECT_TRUE(dialog->LevelsTouched());
    choose(ServeTableDialog::ID_RECREATIONAL);
    // Once touched, the levels stay at 2 and 10, where recreational gave 1 and 12 before.
    EXPECT_EQ(2, Control<wxSpinCtrl>(ServeTableDialog::ID_LOWEST)->GetValue());
    EXPECT_EQ(10, Control<wxSpinCtrl>(ServeTableDialog::ID_HIGHEST)->GetValue());
}

// Reserved is the one control the test sets; the other fields of the record come from the
// defaults, also where the control is hidden in a competition.
TEST_F(ServeDialogTest, OkWritesTheRecordWithHiddenDefaults)
{
    TheSession().activityType = ACTIVITY_COMPETITION;
    TheSession().videoFlag = false;
    lobby.user.SetLevel(1, 5);
    Open();
    EXPECT_FALSE(Control<wxSpinCtrl>(ServeTableDialog::ID_BOARDS)->IsShown());
    EXPECT_FALSE(Control<wxCheckBox>(ServeTableDialog::ID_TWO_HALVES)->IsShown());
    EXPECT_FALSE(Control<wxCheckBox>(ServeTableDialog::ID_VIDEO)->IsShown());
    EXPECT_TRUE(Control<wxRadioButton>(ServeTableDialog::ID_BUTLER)->IsShown());
    EXPECT_EQ("Serve table", dialog->GetTitle());
    Control<wxCheckBox>(ServeTableDialog::ID_RESERVED)->SetValue(true);
    int result = 0;
    // ShowModal returns only when the dialog ends, so the click is queued beforehand and runs
    // inside the modal loop.
    dialog->CallAfter([&] {
        wxCommandEvent ok(wxEVT_BUTTON, ServeTableDialog::ID_OK);
        dialog->GetEventHandler()->ProcessEvent(ok);
    });
    result = dialog->ShowModal();
    // The dialog ends with its own result codes: 4 for OK and 16 for Cancel, as the second run
    // below shows.
    EXPECT_EQ(4, result);
    const Table& t = dialog->GetTable();
    EXPECT_EQ(1, t.scoring);
    EXPECT_EQ(2, t.mode);
    EXPECT_EQ(1, t.tableValue);
    // The range for level 5, three down and three up.
    EXPECT_EQ(2, t.lowestLevel);
    EXPECT_EQ(8, t.highestLevel);
    // The boards control is not shown in a competition, yet its value still reaches the record.
    EXPECT_EQ(6, t.boardsPerRound);
    EXPECT_TRUE(t.undoAllowed);
    EXPECT_FALSE(t.twoHalves);
    EXPECT_TRUE(t.reserved);
    EXPECT_EQ(0, t.state);
    EXPECT_EQ("", t.label);

    // The same dialog object is run a second time, now to its Cancel button.
    dialog->CallAfter([&] {
        wxCommandEvent cancel(wxEVT_BUTTON, ServeTableDialog::ID_CANCEL);
        dialog->GetEventHandler()->ProcessEvent(cancel);
    });
    EXPECT_EQ(16, dialog->ShowModal());
}

// The counterpart of the competition case: teams bring the boards and halves and drop Butler, and
// the video box comes with the session's flag.
TEST_F(ServeDialogTest, TeamsShowBoardsAndVideoFollowsTheServer)
{
    TheSession().activityType = ACTIVITY_TEAMS;
    TheSession().videoFlag = true;
    Open();
    EXPECT_TRUE(Control<wxSpinCtrl>(ServeTableDialog::ID_BOARDS)->IsShown());
    EXPECT_TRUE(Control<wxCheckBox>(ServeTableDialog::ID_TWO_HALVES)->IsShown());
    EXPECT_FALSE(Control<wxRadioButton>(ServeTableDialog::ID_BUTLER)->IsShown());
    EXPECT_TRUE(Control<wxCheckBox>(ServeTableDialog::ID_VIDEO)->IsShown());
    EXPECT_EQ(6, Control<wxSpinCtrl>(ServeTableDialog::ID_BOARDS)->GetMin());
    EXPECT_EQ(30, Control<wxSpinCtrl>(ServeTableDialog::ID_BOARDS)->GetMax());
}

// The lobby panel inside the shown host frame. The panel belongs to the frame, so a test that
// destroys it early has to clear the pointer.
class LobbyPanelTest : public LobbyTest {
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        panel = new LobbyPanel(frame, 10173);
        frame->Show();
    }
    LobbyPanel* panel = nullptr;
};

TEST_F(LobbyPanelTest, FrontPanelByActivityType)
{
    struct Case {
        int type;
        const char* name;
        const char* title;
        bool nameShown, info, tables, teams;
    };
    // An activity of whatever type here has the tables button; type 3 alone adds the info button
    // and type 2 alone the teams button. Type 0 is no activity and shows just the welcome title.
    const Case cases[] = {
        {0, "", "Welcome to Tolvenmark", false, false, false, false},
        {3, "Spring cup", "Tourney", true, true, true, false},
        {2, "Knock-out", "Teams", true, false, true, true},
        {1, "Evening", "Competition", true, false, true, false},
    };
    ActivityFrontPanel* front = panel->GetActivityPanel();
    for (const Case& c : cases) {
        // One panel serves the whole loop, so buttons of the case before have to disappear again.
        panel->ShowActivity(LobbyActivity{7, -1, c.type, c.name});
        EXPECT_EQ(c.title, front->GetTitleLabel()->GetLabel()) << c.type;
        EXPECT_EQ(c.nameShown, front->GetNameLabel()->IsShown()) << c.type;
        EXPECT_EQ(c.info, front->GetInfoButton()->IsShown()) << c.type;
        EXPECT_EQ(c.tables, front->GetTablesButton()->IsShown()) << c.type;
        EXPECT_EQ(c.teams, front->GetTeamsButton()->IsShown()) << c.type;
    }
    lobby.calls.clear();
    TheSession().activityId = 7;
    // The loop ended on type 1, where info and teams are hidden. The events go to the buttons
    // directly, so these answer all the same.
    for (ButtonPanel* button : {front->GetInfoButton(), front->GetTablesButton(), front->GetTeamsButton()}) {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::vector<std::string>{"ShowTournamentInfo 7", "ShowTables", "ShowNewTeamsMatch"}), lobby.calls);
}

TEST_F(LobbyPanelTest, AHugeActivityNameIsShownCutToTheLengthOfATitle)
{
    const wxString ellipsis = wxString::FromUTF8(utf8::ELLIPSIS);
    ActivityFrontPanel* front = panel->GetActivityPanel();
    // A mark, a space and a digit: the cut must count characters alike, and must not trim the
    // spaces away.
    for (const wxUniChar c : {wxUniChar(':'), wxUniChar(' '), wxUniChar('7')}) {
        panel->ShowActivity(LobbyActivity{7, -1, 3, "Lobby" + wxString(60000, c)});
        // "Lobby" is 5 characters, 94 more make 99, and the ellipsis fills the title up to 100.
        EXPECT_EQ("Lobby" + wxString(94, c) + ellipsis, front->GetNameLabel()->GetLabel()) << int(c.GetValue());
    }
}

TEST_F(LobbyPanelTest, CountdownShowsStopsAndNeverGoesNegative)
{
    ActivityFrontPanel* front = panel->GetActivityPanel();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The expected text comes from the
    // language's own formatter, so the test does not fix its wording.
    front->SetCountdown(3725, "Round ends in");
    EXPECT_TRUE(front->GetCountdownLabel()->IsShown());
    EXPECT_TRUE(front->GetCaptionLabel()->IsShown());
    EXPECT_EQ("Round ends in", front->GetCaptionLabel()->GetLabel());
    EXPECT_EQ(Language::Wx(language->FormatTimeLeft(3725)), front->GetCountdownLabel()->GetLabel());
    EXPECT_TRUE(front->GetTimer()->IsRunning());
    EXPECT_EQ(3725, front->GetSecondsLeft());

    // Zero means no countdown: the caption given with it is not shown, and the timer stops.
    front->SetCountdown(0, "any");
    EXPECT_FALSE(front->GetCountdownLabel()->IsShown());
    EXPECT_FALSE(front->GetCaptionLabel()->IsShown());
    EXPECT_FALSE(front->GetTimer()->IsRunning());
    EXPECT_EQ(0, front->GetSecondsLeft());

    front->SetCountdown(1, "Start");
    // Runs on the real timer. A count of one second has to end within 1500 ms, which leaves half a
    // second for a slow machine.
    ASSERT_TRUE(PumpFor(1500, [&] { return !front->GetTimer()->IsRunning(); }));
    EXPECT_EQ(0, front->GetSecondsLeft());
    EXPECT_EQ(Language::Wx(language->FormatTimeLeft(0)), front->GetCountdownLabel()->GetLabel());

    // The word takes the place of the time in the countdown label, so the caption that belonged to
    // the time has to go.
    front->ShowFinished();
    EXPECT_EQ("Finished", front->GetCountdownLabel()->GetLabel());
    EXPECT_FALSE(front->GetCaptionLabel()->IsShown());
}

// The box changes its own size as its texts and countdown come and go (the
// main window hides the countdown right after it shows an activity, and on
// every log-on and log-off): each time the lobby places it again, centred,
// with its title centred in it.
TEST_F(LobbyPanelTest, TheFrontPanelStaysCentredAsItsContentsChange)
{
    ActivityFrontPanel* front = panel->GetActivityPanel();
    // The size is given in device-independent pixels, so the box has the same room around it on a
    // scaled display.
    frame->SetClientSize(frame->FromDIP(wxSize(1100, 600)));
    panel->SetSize(frame->GetClientSize());
    PumpEvents();
    struct Step {
        const char* what;
        std::function<void()> action;
    };
    // The steps build on each other: each starts from the texts and the width the one before has
    // left.
    const Step steps[] = {
        {"the lobby", [&] { panel->ShowActivity(LobbyActivity{-1, -1, 0, "Lobby"}); }},
        {"no countdown", [&] { panel->SetCountdown(-1, wxEmptyString); }},
        {"an activity", [&] { panel->ShowActivity(LobbyActivity{7, -1, 3, "Spring cup"}); }},
        {"its countdown", [&] { panel->SetCountdown(3725, "Round ends in"); }},
        {"finished", [&] { panel->ShowFinished(); }},
        {"off-line", [&] { panel->ShowActivity(LobbyActivity{-1, -1, 0, wxString()}); }},
        {"its countdown hidden", [&] { panel->SetCountdown(-1, wxEmptyString); }},
        {"the lobby again", [&] { panel->ShowActivity(LobbyActivity{-1, -1, 0, "Lobby"}); }},
        {"no countdown again", [&] { panel->SetCountdown(-1, wxEmptyString); }},
    };
    for (const Step& step : steps) {
        step.action();
        PumpEvents();
        const wxRect box = front->GetRect();
        const wxRect title = front->GetTitleLabel()->GetRect();
        // One pixel of tolerance, as positions are whole numbers: a box 301 wide in a panel of
        // 1100 starts at 399, which puts its middle at 549.5 and not at 550.
        EXPECT_NEAR(panel->GetClientSize().x / 2.0, box.x + box.width / 2.0, 1.0)
            << step.what << ": the box at " << box.x << ".." << box.GetRight();
        // The title's position is relative to the box, so it is compared with half the box's width
        // and not with the panel.
        EXPECT_NEAR(box.width / 2.0, title.x + title.width / 2.0, 1.0)
            << step.what << ": the title at " << title.x << ".." << title.GetRight();
        // A box squeezed below its minimum could still be centred, so the width is checked as
        // well.
        EXPECT_GE(box.width, front->GetMinSize().x) << step.what;
    }
}

TEST_F(LobbyPanelTest, CarouselPanelOnlyWhileTheCarouselIsAvailable)
{
    Carousel carousel;
    panel->ObserveCarousel(carousel);
    EXPECT_FALSE(panel->GetCarouselPanel()->IsShown());
    // Writing the field tells no observer, so the panel is informed by a direct call after each
    // change.
    carousel.butlerAvailable = true;
    panel->OnCarouselChanged(carousel);
    EXPECT_TRUE(panel->GetCarouselPanel()->IsShown());
    carousel.butlerAvailable = false;
    panel->OnCarouselChanged(carousel);
    EXPECT_FALSE(panel->GetCarouselPanel()->IsShown());
    EXPECT_TRUE(panel->GetActivityPanel()->IsShown());
}

// The carousel lives for the whole run; the lobby panel goes with its frame.
TEST_F(LobbyPanelTest, ADestroyedPanelIsNoLongerToldOfTheCarousel)
{
    Carousel carousel;
    panel->ObserveCarousel(carousel);
    panel->ObserveCarousel(carousel);  // observing again replaces the registration
    EXPECT_EQ(1u, carousel.ObserverCount());
    panel->Destroy();
    // The base TearDown destroys the frame later; the pointer is cleared because the panel it
    // named is gone.
    panel = nullptr;
    PumpEvents();
    // The panel has to take itself off the list when it is destroyed, or the change below would be
    // reported to a dead window.
    EXPECT_EQ(0u, carousel.ObserverCount());
    carousel.butlerAvailable = true;
    carousel.SetBoardsPlayed(3);  // nobody to tell
}

// Both front panels wear the lobby's frame: they paint their whole
// background themselves, the parent's colour round a filled box with a
// darker edge.
TEST_F(LobbyPanelTest, BothFrontPanelsAreDrawnWithTheSameFrame)
{
    // The carousel panel is hidden until the carousel is available. It is shown and laid out here
    // so that it has a real size to draw in.
    panel->GetCarouselPanel()->Show();
    panel->Layout();
    for (wxWindow* front : {static_cast<wxWindow*>(panel->GetActivityPanel()),
                            static_cast<wxWindow*>(panel->GetCarouselPanel())}) {
        SCOPED_TRACE(front->GetClassInfo()->GetClassName());
        // With this style the system does not fill the background first, so the panel's own
        // painting has to cover the whole area.
        EXPECT_EQ(wxBG_STYLE_PAINT, front->GetBackgroundStyle());
        EXPECT_EQ(panel->GetActivityPanel()->GetBackgroundColour(), front->GetBackgroundColour());
        const wxSize size = front->GetClientSize();
        ASSERT_GT(size.x, 4);
        ASSERT_GT(size.y, 4);
        wxBitmap bitmap(size);
        {
            wxMemoryDC dc(bitmap);
            PaintFrontPanelFrame(*front, dc);
        }
        const wxImage image = bitmap.ConvertToImage();
        auto at = [&](int x, int y) { return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); };
        const wxColour fill = front->GetBackgroundColour();
        // Sampled in the middle of the left and bottom sides, away from the corners, where the
        // parent's colour may show. 80 is a fifth darker than the fill, as 100 would leave the
        // colour unchanged.
        EXPECT_EQ(fill.ChangeLightness(80), at(0, size.y / 2));
        EXPECT_EQ(fill.ChangeLightness(80), at(size.x / 2, size.y - 1));
        EXPECT_EQ(fill, at(size.x / 2, size.y / 2));
    }
}

TEST_F(LobbyPanelTest, CarouselPanelOffersBothRegistrations)
{
    CarouselFrontPanel* front = panel->GetCarouselPanel();
    EXPECT_EQ("Tarvelo", front->GetTitleText()->GetLabel());
    EXPECT_EQ("For more information, click here.", front->GetLink()->GetLabel());
    EXPECT_EQ("Register\nwith partner", front->GetButton(CarouselFrontPanel::ID_WITH_PARTNER)->GetLabel());
    lobby.calls.clear();
    // The carousel panel is not shown here; the events reach its buttons directly.
    for (int id : {CarouselFrontPanel::ID_WITH_PARTNER, CarouselFrontPanel::ID_WITHOUT_PARTNER}) {
        ButtonPanel* button = front->GetButton(id);
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    // 1 is with a partner and 0 without, in the order of the clicks.
    EXPECT_EQ((std::vector<std::string>{"ShowCarouselSetup 1", "ShowCarouselSetup 0"}), lobby.calls);
}

// The box's texts and buttons are bold, in sizes above the lobby's own
// font, from the start and after the lobby's font changes.
TEST_F(LobbyPanelTest, FrontPanelTextsInTheirFonts)
{
    ActivityFrontPanel* front = panel->GetActivityPanel();
    // The offsets are steps above the lobby's font, the title the largest at 4. The wanted font is
    // asked for anew on each run, so the second check measures against the changed size.
    const auto check = [&] {
        const struct {
            wxWindow* window;
            int offset;
        } cases[] = {{front->GetTitleLabel(), 4},     {front->GetNameLabel(), 3},    {front->GetCountdownLabel(), 3},
                     {front->GetCaptionLabel(), 0},   {front->GetInfoButton(), 0},   {front->GetTablesButton(), 0},
                     {front->GetTeamsButton(), 0}};
        for (const auto& c : cases) {
            const wxFont wanted = TheFonts().GetRelativeFont(panel, c.offset, 700);
            EXPECT_EQ(wanted.GetPointSize(), c.window->GetFont().GetPointSize()) << c.window->GetLabel();
            EXPECT_EQ(700, c.window->GetFont().GetNumericWeight()) << c.window->GetLabel();
        }
    };
    check();
    // The setting alone changes no window; UpdateAppearance has to pass the new fonts on to the
    // labels and buttons.
    TheConfig().sizeIndex = 3;
    panel->UpdateAppearance();
    check();
}

// The front panels' buttons show their whole labels, also in a font larger
// than the button's size setting was made for (a scaled desktop, another
// language): the buttons of a row grow alike.
TEST_F(LobbyPanelTest, ButtonLabelsShowWholeInAnyFont)
{
    panel->ShowActivity(LobbyActivity{7, -1, 3, "Spring cup"});
    ActivityFrontPanel* front = panel->GetActivityPanel();
    CarouselFrontPanel* carousel = panel->GetCarouselPanel();
    const std::vector<ButtonPanel*> rows[] = {
        {front->GetInfoButton(), front->GetTablesButton(), front->GetTeamsButton()},
        {carousel->GetButton(CarouselFrontPanel::ID_WITH_PARTNER),
         carousel->GetButton(CarouselFrontPanel::ID_WITHOUT_PARTNER)}};
    // 0 keeps the buttons' own font; the other two are forced on them to stand for a larger
    // desktop font.
    for (int points : {0, 14, 20}) {
        SCOPED_TRACE(points);
        if (points)
            for (const auto& row : rows)
                for (ButtonPanel* button : row)
                    button->SetFont(wxFont(wxFontInfo(points).Bold()));
        // The buttons' minimum sizes are worked out along with their texts, so both panels set
        // them again after the font change.
        front->UpdateTexts();
        carousel->SetTexts();
        for (const auto& row : rows) {
            for (ButtonPanel* button : row) {
                const wxSize size = button->GetMinSize();
                // The room is asked for at the button's present width; a label that then needs
                // more width or height than the button has would be cut off.
                const wxSize room = button->GetLabelRoom(size.x);
                EXPECT_LE(room.x, size.x) << button->GetLabel();
                EXPECT_LE(room.y, size.y) << button->GetLabel();
                EXPECT_EQ(row.front()->GetMinSize(), size) << "one size for the row";
            }
            // The buttons grow from a base size and never fall below it: 140 by 50 also holds for
            // the smallest font.
            EXPECT_GE(row.front()->GetMinSize().x, 140);
            EXPECT_GE(row.front()->GetMinSize().y, 50);
        }
    }
}

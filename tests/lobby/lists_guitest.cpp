// The activity, table and user lists as real list controls: their rows,
// sorting by every column in both directions, and updates in place.
#include "lobby/activitylistctrl.h"
#include "lobby/tablelistctrl.h"
#include "lobby/userlistctrl.h"
#include "app/colours.h"
#include "app/showntext.h"
#include "model/activitytype.h"
#include "support/lobbyfixture.h"

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/menu.h>

namespace {

// Creates the table if its number is new, otherwise overwrites every field listed here. It does
// not call notifyChanged, so a test that changes a collection already on show has to do that
// itself. `status` goes into `label` and `video` into `state`, which the icon column draws.
void SetTable(Collection<Table>& tables, int number, const std::string& host, int scoring, int mode, int lowest,
              int highest, int players, int total, const std::string& status = "", bool open = false, int video = 0)
{
    auto t = tables.getOrCreate(number);
    t->host = host;
    t->scoring = scoring;
    t->mode = mode;
    t->lowestLevel = lowest;
    t->highestLevel = highest;
    t->players = players;
    t->total = total;
    t->label = status;
    t->open = open;
    t->state = video;
}

// The tables of the rule tests, in a competition.
void FillSample(Collection<Table>& tables)
{
    // The lobby row: number 1 with the host "#LOBBY#". It stays on top under every sort and
    // direction, so each expected order below starts with it.
    SetTable(tables, 1, "#LOBBY#", 0, 0, 0, 0, 12, 12);
    // The tables are added out of name order and tie in several fields. A list that merely kept
    // the order of insertion would therefore fail, and the later sort keys come into play.
    SetTable(tables, 7, "carol", 2, 2, 3, 9, 2, 4, "spel 3 slag 5", false, 1);
    SetTable(tables, 3, "Bob", 1, 2, 1, 9, 4, 6, "waiting", true, 3);
    SetTable(tables, 5, "alice", 1, 1, 1, 12, 4, 4, "Board 1", false, 0);
    SetTable(tables, 9, "dave", 1, 2, 5, 9, 0, 1, "", false, 2);
    SetTable(tables, 4, "erin", 2, 1, 3, 12, 3, 3, "#b# 2 #a#", true, 0);
}

// Reads the list's own cell text from top to bottom. The result shows the order of the rows as
// well as their contents.
std::vector<std::string> Column(const TableListCtrl& list, int column)
{
    std::vector<std::string> texts;
    for (long row = 0; row < list.GetItemCount(); ++row)
        texts.push_back(list.GetCellText(row, column).utf8_string());
    return texts;
}

// ProcessEvent runs the handlers before it returns, so the new order can be checked on the next
// line without pumping events.
void ClickColumn(wxListCtrl& list, int column)
{
    wxListEvent event(wxEVT_LIST_COL_CLICK, list.GetId());
    event.SetEventObject(&list);
    event.m_col = column;
    list.GetEventHandler()->ProcessEvent(event);
}

// Works on any list control through the item text it stores. The table tests use Column instead,
// which asks TableListCtrl for the text of a cell.
std::vector<std::string> Rows(const wxListCtrl& list, int column)
{
    std::vector<std::string> texts;
    for (long row = 0; row < list.GetItemCount(); ++row)
        texts.push_back(list.GetItemText(row, column).utf8_string());
    return texts;
}

}  // namespace

class TableListTest : public LobbyTest {
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        // The frame is the parent and deletes the list along with itself, so the fixture has no
        // matching delete. The base SetUp has to come first, because it provides that frame.
        list = new TableListCtrl(frame, 10037);
        frame->Show();
    }
    TableListCtrl* list = nullptr;
};

// The sort number is the column index plus one, negative for descending. Column 6 thus gives 7 on
// the first click and -7 on the second.
TEST_F(TableListTest, ColumnClicksSortEveryColumnInBothDirections)
{
    auto activity = AddActivity(20, ACTIVITY_COMPETITION, "Evening");
    FillSample(*activity->GetTables());
    list->SetActivity(activity);
    ASSERT_EQ(6, list->GetItemCount());
    const std::string lobby = TranslateTableLabel("#LOBBY#");
    // Names of the tables in row order after one click on the column, and after a second.
    struct Case {
        // Ties explain why `descending` is not simply `ascending` reversed. In column 6 Bob and
        // alice both have 4 players and the same scoring, so the higher mode goes first: Bob (2)
        // before alice (1). That key ignores the direction, so Bob leads alice in both lists.
        int column;
        std::vector<std::string> ascending;
        std::vector<std::string> descending;
    };
    const Case cases[] = {
        {2, {lobby, "Bob", "dave", "alice", "carol", "erin"}, {lobby, "carol", "erin", "dave", "Bob", "alice"}},
        {3, {lobby, "alice", "erin", "Bob", "dave", "carol"}, {lobby, "Bob", "dave", "carol", "alice", "erin"}},
        {4, {lobby, "Bob", "alice", "carol", "erin", "dave"}, {lobby, "dave", "erin", "carol", "alice", "Bob"}},
        {5, {lobby, "Bob", "carol", "dave", "alice", "erin"}, {lobby, "erin", "alice", "dave", "carol", "Bob"}},
        {6, {lobby, "dave", "carol", "erin", "Bob", "alice"}, {lobby, "Bob", "alice", "erin", "carol", "dave"}},
        {7, {lobby, "dave", "erin", "carol", "alice", "Bob"}, {lobby, "Bob", "alice", "carol", "erin", "dave"}},
        {8, {lobby, "alice", "erin", "carol", "dave", "Bob"}, {lobby, "Bob", "dave", "carol", "alice", "erin"}},
        {9, {lobby, "dave", "alice", "erin", "carol", "Bob"}, {lobby, "Bob", "carol", "erin", "alice", "dave"}},
        // Back to the Table column after another one: ascending first.
        {1, {lobby, "alice", "Bob", "carol", "dave", "erin"}, {lobby, "erin", "dave", "carol", "Bob", "alice"}},
    };
    // A new list sorts by the Table column ascending, so a first click there reverses it.
    EXPECT_EQ(2, list->GetSortNumber());
    EXPECT_EQ((std::vector<std::string>{lobby, "alice", "Bob", "carol", "dave", "erin"}),
              Column(*list, lobby::COL_TABLE));
    ClickColumn(*list, 1);
    EXPECT_EQ(-2, list->GetSortNumber());
    EXPECT_EQ((std::vector<std::string>{lobby, "erin", "dave", "carol", "Bob", "alice"}),
              Column(*list, lobby::COL_TABLE));
    // The order of the cases matters: a first click sorts ascending only if the previous sort was
    // on another column. Column 1 comes last because the list has just been sorted by it, and a
    // click there now would reverse the order instead of starting afresh.
    for (const Case& c : cases) {
        ClickColumn(*list, c.column);
        EXPECT_EQ(c.ascending, Column(*list, lobby::COL_TABLE)) << "first click on column " << c.column;
        EXPECT_EQ(c.column + 1, list->GetSortNumber());
        ClickColumn(*list, c.column);
        EXPECT_EQ(c.descending, Column(*list, lobby::COL_TABLE)) << "second click on column " << c.column;
        EXPECT_EQ(-(c.column + 1), list->GetSortNumber());
    }
    // A third click sorts ascending again.
    ClickColumn(*list, 6);
    ClickColumn(*list, 6);
    ClickColumn(*list, 6);
    // The loop ended on -2, so the three clicks on column 6 gave 7, -7 and 7.
    EXPECT_EQ(7, list->GetSortNumber());
}

// Checks the whole path from a raw record to the shown row. For carol the label "spel 3 slag 5"
// becomes "Board 3 trick 5", and state 1 becomes icon 0.
TEST_F(TableListTest, RowsShowTranslatedTextsAndIcons)
{
    auto activity = AddActivity(20, ACTIVITY_COMPETITION, "Evening");
    FillSample(*activity->GetTables());
    // Only the host, label and carousel flag are set. The expected row for zed therefore shows a
    // new table's own values, such as "0-" and "0" for the levels, and the carousel word takes the
    // place of the whole label "spel 4".
    auto carousel = activity->GetTables()->getOrCreate(11);
    carousel->host = "zed";
    carousel->label = "spel 4";
    carousel->carousel = true;
    list->SetActivity(activity);
    struct Row {
        std::string table, type, mode, lowest, highest, players, total, label;
        // The icon index is one less than the table's state: Bob's state 3 gives icon 2. State 0
        // gives -1, which means no icon.
        int icon;
    };
    const Row expected[] = {
        {TranslateTableLabel("#LOBBY#"), "", "", "", "", "12", "12", "", -1},
        {"alice", "Match Points", "R", "1-", "12", "4", "4", "Board 1", -1},
        {"Bob", "Match Points", "C", "1-", "9", "4", "6", "waiting", 2},
        {"carol", "Butler", "C", "3-", "9", "2", "4", "Board 3 trick 5", 0},
        {"dave", "Match Points", "C", "5-", "9", "0", "1", "", 1},
        {"erin", "Butler", "R", "3-", "12", "3", "3", "Board 2 auction", -1},
        {"zed", "", "C", "0-", "0", "0", "0", "Tarvelo", -1},
    };
    // Six sample tables and the carousel. This has to stop the test when it fails, since the loop
    // reads seven rows.
    ASSERT_EQ(7, list->GetItemCount());
    for (long row = 0; row < 7; ++row) {
        const Row& e = expected[row];
        EXPECT_EQ(e.table, list->GetCellText(row, lobby::COL_TABLE).utf8_string()) << row;
        EXPECT_EQ(e.mode, list->GetCellText(row, lobby::COL_MODE).utf8_string()) << row;
        EXPECT_EQ(e.lowest, list->GetCellText(row, lobby::COL_LOWEST).utf8_string()) << row;
        EXPECT_EQ(e.highest, list->GetCellText(row, lobby::COL_HIGHEST).utf8_string()) << row;
        EXPECT_EQ(e.players, list->GetCellText(row, lobby::COL_PLAYERS).utf8_string()) << row;
        EXPECT_EQ(e.total, list->GetCellText(row, lobby::COL_TOTAL).utf8_string()) << row;
        EXPECT_EQ(e.label, list->GetCellText(row, lobby::COL_LABEL).utf8_string()) << row;
        EXPECT_EQ(e.icon, list->GetRowIcon(row)) << row;
        // The type is compared for rows 1 to 5 only, so the empty type given for the lobby and for
        // zed above is not checked.
        if (row > 0 && row < 6) {
            EXPECT_EQ(e.type, list->GetCellText(row, lobby::COL_TYPE).utf8_string()) << row;
        }
    }
    // Column headers are translated; the hidden first column has no width.
    wxListItem header;
    // The mask tells GetColumn which parts to fetch. Without it the header text would not be
    // filled in.
    header.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(lobby::COL_PLAYERS, header);
    EXPECT_EQ("Players", header.GetText());
    EXPECT_EQ(0, list->GetColumnWidth(0));
    EXPECT_EQ(20, list->GetColumnWidth(lobby::COL_VIDEO));
}

// The list takes in changes when the collection notifies it. It then merges them into the rows it
// has, which is what keeps the sort and the selection.
TEST_F(TableListTest, UpdatesInPlaceKeepingSelectionAndOrder)
{
    auto activity = AddActivity(20, ACTIVITY_COMPETITION, "Evening");
    Collection<Table>& tables = *activity->GetTables();
    FillSample(tables);
    list->SetActivity(activity);
    ClickColumn(*list, 6);  // Players ascending
    ClickColumn(*list, 6);  // descending
    // Select carol's table.
    long carol = -1;
    // The row number depends on the current sort, so the table is looked up by its number.
    for (long row = 0; row < list->GetItemCount(); ++row)
        if (list->GetRecord(row)->number == 7)
            carol = row;
    // `carol` is still -1 if the table was not found, and that must not go on to SetItemState as a
    // row.
    ASSERT_GE(carol, 0);
    // Sets both bits, as a mouse click does. The last argument is the mask of bits to change, so
    // it names the same two.
    list->SetItemState(carol, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);

    // One message: dave's table goes, carol's fills up, a new table comes.
    tables.remove(9);
    // Edits the record in the collection directly. The list hears of this, of the removal and of
    // the new table through the single notifyChanged below.
    tables.find(7)->players = 4;
    tables.find(7)->total = 4;
    SetTable(tables, 12, "fay", 1, 2, 1, 9, 3, 3);
    tables.notifyChanged();

    // Of the six old rows dave's is deleted and the other five count as updated, even those whose
    // values did not change. Only fay's row is inserted.
    EXPECT_EQ(1, list->GetLastCounts().inserted);
    EXPECT_EQ(5, list->GetLastCounts().updated);
    EXPECT_EQ(1, list->GetLastCounts().deleted);
    EXPECT_EQ(-7, list->GetSortNumber());
    // Bob, alice and carol now tie on 4 players. Scoring puts Bob and alice (1) before carol (2),
    // and the higher mode puts Bob before alice. The same scoring key puts fay before erin at 3
    // players.
    EXPECT_EQ((std::vector<std::string>{TranslateTableLabel("#LOBBY#"), "Bob", "alice", "carol", "fay", "erin"}),
              Column(*list, lobby::COL_TABLE));
    // Carol's row may move during the update, so the selection is checked by table number and not
    // by row.
    EXPECT_EQ(7, list->GetSelectedId());
    EXPECT_EQ("4", list->GetCellText(3, lobby::COL_PLAYERS));

    // The selected table leaves: nothing is selected.
    tables.remove(7);
    tables.notifyChanged();
    // The selection does not pass to a neighbouring row. There is no own table in this test to
    // fall back on either.
    EXPECT_EQ(-1, list->GetSelectedId());
    EXPECT_EQ(5, list->GetItemCount());
}

// A table counts as the user's own only if both the session's activity and the table number match.
// The first half of the test has both, the second half only the number.
TEST_F(TableListTest, OwnTableInBracketsAndSelectedWhenNothingElseIs)
{
    auto activity = AddActivity(20, ACTIVITY_COMPETITION, "Evening");
    FillSample(*activity->GetTables());
    // Both values are set before SetActivity, because the fill uses them to choose the brackets
    // and the selection.
    TheSession().activityId = 20;
    lobby.ownTable = 5;
    list->SetActivity(activity);
    EXPECT_EQ(5, list->GetSelectedId());
    // Row 1 is alice, right below the lobby. If nothing were selected, the empty string would make
    // this check fail.
    EXPECT_EQ("[alice]", list->GetSelectedData() ? list->GetCellText(1, lobby::COL_TABLE) : wxString());

    // In another activity the same number is no own table.
    auto other = AddActivity(21, ACTIVITY_COMPETITION, "Other");
    // Gives this activity the same six table numbers, so 5 exists here too. The session still
    // names activity 20.
    FillSample(*other->GetTables());
    // Clears the rows first. Otherwise the selected 5 of the first activity could be carried over
    // by its number to the table with the same number here.
    list->DeleteAllRows();
    list->SetActivity(other);
    EXPECT_EQ("alice", list->GetCellText(1, lobby::COL_TABLE));
    EXPECT_EQ(-1, list->GetSelectedId());
}

// Covers what the activity type alone decides: the shading of the rows, the columns that are shown
// and the wording of the table names. The second part reuses the list, so the switch from one type
// to another is covered too.
TEST_F(TableListTest, TeamTablesShadedInPairsAndColumnsHiddenByType)
{
    auto activity = AddActivity(30, ACTIVITY_TEAMS, "Teams");
    Collection<Table>& tables = *activity->GetTables();
    SetTable(tables, 1, "#LOBBY#", 3, 2, 0, 0, 2, 2);
    for (int n = 2; n <= 11; ++n)
        SetTable(tables, n, "t" + std::to_string(n), 3, 2, 1, 9, 4, 4);
    list->SetActivity(activity);
    ASSERT_EQ(11, list->GetItemCount());
    // The lobby row has no shade. After it rows 1 and 2 get 2, rows 3 and 4 get 3, and so on in
    // turn. The shade goes by the position of the row, not by the table number: sorted by name,
    // t10 and t11 stand above t2.
    const int shades[] = {0, 2, 2, 3, 3, 2, 2, 3, 3, 2, 2};
    for (long row = 0; row < 11; ++row)
        EXPECT_EQ(shades[row], list->GetRowShade(row)) << row;
    for (int column = lobby::COL_MODE; column <= lobby::COL_HIGHEST; ++column)
        EXPECT_EQ(0, list->GetColumnWidth(column)) << column;
    // The type column stays visible for teams, where it tells open tables from closed ones. A
    // tournament hides it as well, so the loop further down starts one column earlier.
    EXPECT_GT(list->GetColumnWidth(lobby::COL_TYPE), 0);

    auto tournament = AddActivity(31, ACTIVITY_TOURNAMENT, "Cup");
    SetTable(*tournament->GetTables(), 2, "#waiting#", 1, 2, 1, 9, 0, 0);
    // The name comes from the host field, so table number 3 is shown as "Table 7". The "#waiting#"
    // above is translated as a whole and gets no "Table" in front.
    SetTable(*tournament->GetTables(), 3, "7", 1, 2, 1, 9, 4, 4);
    list->SetActivity(tournament);
    for (int column = lobby::COL_TYPE; column <= lobby::COL_HIGHEST; ++column)
        EXPECT_EQ(0, list->GetColumnWidth(column)) << column;
    EXPECT_EQ(0, list->GetRowShade(1));
    std::vector<std::string> labels = Column(*list, lobby::COL_TABLE);
    std::vector<std::string> expected = {"Table 7", TranslateTableLabel("#waiting#")};
    // Both sides are sorted because this checks which names appear, not their order.
    std::sort(labels.begin(), labels.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, labels);
}

// A list observes only the collection it is showing. Leaving the old one on a switch, and the last
// one on destruction, keeps a later notification from going to a list that no longer shows that
// collection or no longer exists.
TEST_F(TableListTest, LeavesTheObservedCollectionWhenMovedOrDestroyed)
{
    auto first = AddActivity(20, ACTIVITY_COMPETITION, "A");
    auto second = AddActivity(21, ACTIVITY_COMPETITION, "B");
    list->SetActivity(first);
    EXPECT_EQ(1u, first->GetTables()->observers().size());
    list->SetActivity(second);
    EXPECT_EQ(0u, first->GetTables()->observers().size());
    EXPECT_EQ(1u, second->GetTables()->observers().size());
    list->Destroy();
    // The pointer is dropped at once, since the control must not be used after Destroy. PumpEvents
    // then lets any pending deletion finish before the observers are counted.
    list = nullptr;
    PumpEvents();
    EXPECT_EQ(0u, second->GetTables()->observers().size());
}

// Holds five activities, added out of order and before any Update. Once filled, the rows are
// afternoon (3), Evening pairs (2), Knock-out (6), Zeta cup (4) and Alpha cup (8). The tests below
// use row numbers that rely on this, so a new activity here would shift them.
class ActivityListTest : public LobbyTest {
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        list = new ActivityListCtrl(frame, 10036);
        AddActivity(4, ACTIVITY_TOURNAMENT, "Zeta cup", 2);
        AddActivity(2, ACTIVITY_COMPETITION, "Evening pairs");
        AddActivity(8, ACTIVITY_TOURNAMENT, "Alpha cup", 5);
        AddActivity(3, ACTIVITY_COMPETITION, "afternoon");
        AddActivity(6, ACTIVITY_TEAMS, "Knock-out");
        frame->Show();
    }
    ActivityListCtrl* list = nullptr;
};

TEST_F(ActivityListTest, RowsGroupedByTypeCurrentInBracketsAndSelected)
{
    TheSession().activityId = 2;
    int selections = 0;
    // Bound before Update so that the selection made during the fill is counted. The handler does
    // not call Skip, so the event goes no further than this.
    list->Bind(wxEVT_LIST_ITEM_SELECTED, [&](wxListEvent&) { ++selections; });
    list->Update();
    // Competitions go by name without regard to case. Tournaments go by their order value, so Zeta
    // cup (2) comes before Alpha cup (5). The brackets are added for display only and do not
    // affect the sorting.
    EXPECT_EQ((std::vector<std::string>{"Competition afternoon", "[Competition Evening pairs]", "Teams Knock-out",
                                        language->Get("STR_ACTIVITY_TYPE_TOURNAMENT_SHORT") + " Zeta cup",
                                        language->Get("STR_ACTIVITY_TYPE_TOURNAMENT_SHORT") + " Alpha cup"}),
              Rows(*list, 0));
    EXPECT_EQ(2, list->GetSelectedId());
    EXPECT_EQ(2, list->GetRememberedSelection());
    EXPECT_EQ(1, selections);  // the program's selection raises the event as a click does
}

TEST_F(ActivityListTest, RememberedSelectionSurvivesTheRebuild)
{
    TheSession().activityId = 2;
    list->Update();
    // Row 2 is Knock-out, id 6. It differs from the current activity 2, so the test can tell a
    // remembered choice from the fallback to the current one.
    list->SetItemState(2, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    list->RememberSelection();
    EXPECT_EQ(6, list->GetRememberedSelection());
    // "Beginners" sorts between afternoon and Evening pairs and pushes Knock-out from row 2 to row
    // 3. A selection remembered by row would now land on Evening pairs.
    AddActivity(1, ACTIVITY_COMPETITION, "Beginners");
    list->Update();
    EXPECT_EQ(6, list->GetSelectedId());

    // Nothing remembered and no current activity: nothing selected.
    list->ForgetSelection();
    // No activity has id 99, so the rebuild has no current row to select instead.
    TheSession().activityId = 99;
    list->Update();
    EXPECT_EQ(-1, list->GetSelectedId());
    EXPECT_EQ(nullptr, list->GetSelectedData());
}

TEST_F(ActivityListTest, AFocusedRowCountsAsSelected)
{
    list->Update();
    // The mask names both bits but the state only the focus, so any selection on the row is
    // cleared at the same time. Row 3 is Zeta cup, id 4.
    list->SetItemState(3, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED);
    EXPECT_EQ(4, list->GetSelectedId());
    list->DeleteAllRows();
    EXPECT_EQ(-1, list->GetSelectedId());
}

// The list is filled from a map of plain pointers, while `owned` keeps the users alive. Erasing a
// name from `map` therefore takes the user off the list without destroying the object.
class UserListTest : public LobbyTest {
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        list = new UserListCtrl(frame, 1005);
        frame->Show();
    }
    // Changes the map only; the list shows the user after the next Update(map). The returned
    // pointer lets a test change the seat or connection later. A name used twice replaces the
    // earlier entry in the map.
    User* Add(const std::string& name, int chair, bool connected = true)
    {
        auto user = std::make_unique<User>();
        user->userName = name;
        user->chair = Chair(chair);
        user->connected = connected;
        User* raw = user.get();
        map[wxString::FromUTF8(name)] = raw;
        owned.push_back(std::move(user));
        return raw;
    }
    UserListCtrl* list = nullptr;
    std::map<wxString, User*> map;
    std::vector<std::unique_ptr<User>> owned;
};

TEST_F(UserListTest, SortedBySeatThenNameAndEachHeaderClickReverses)
{
    Add("zoe", Chair::SPECTATOR);
    Add("Bob", Chair::NORTH);
    Add("amy", Chair::SPECTATOR);
    Add("dan", Chair::WEST);
    list->Update(map);
    EXPECT_EQ((std::vector<std::string>{"Bob", "dan", "amy", "zoe"}), Rows(*list, 1));
    EXPECT_EQ((std::vector<std::string>{"North", "West", "Spectator", "Spectator"}), Rows(*list, 0));
    // Each pass sorts twice and so ends in the order it began with, which lets the second pass
    // repeat the first. `column` only labels a failure, since both headers request the same key 2.
    for (int column : {0, 1}) {
        list->Sort(2);  // what a click on either header does
        EXPECT_EQ(-2, list->GetSortKey()) << column;
        EXPECT_EQ((std::vector<std::string>{"zoe", "amy", "dan", "Bob"}), Rows(*list, 1));
        list->Sort(2);
        EXPECT_EQ((std::vector<std::string>{"Bob", "dan", "amy", "zoe"}), Rows(*list, 1));
    }
    // A refill keeps the direction.
    list->Sort(2);
    // Cy's seat, East, lies between North and West, so in the reversed order cy comes between dan
    // and Bob.
    Add("cy", Chair::EAST);
    list->Update(map);
    EXPECT_EQ((std::vector<std::string>{"zoe", "amy", "dan", "cy", "Bob"}), Rows(*list, 1));
}

// A seat decides first: north is disconnected but still gets the colour of kind 5. Only users
// without a seat are told apart by their connection, with 4 for connected and 1 for not.
TEST_F(UserListTest, ColoursFollowSeatThenConnectionAndStayUntilTheSeatChanges)
{
    User* north = Add("north", Chair::NORTH, false);
    User* watcher = Add("watcher", Chair::SPECTATOR, false);
    Add("fine", Chair::SPECTATOR, true);
    list->Update(map);
    // Finds the row by name, because a change of seat also moves the row. A name that is not
    // listed gives an invalid colour.
    auto colourOf = [&](const std::string& name) {
        for (long row = 0; row < list->GetItemCount(); ++row)
            if (list->GetItemText(row, 1) == wxString::FromUTF8(name))
                return list->GetItemTextColour(row);
        return wxColour();
    };
    EXPECT_EQ(GetUserKindColour(5), colourOf("north"));
    EXPECT_EQ(GetUserKindColour(1), colourOf("watcher"));
    EXPECT_EQ(GetUserKindColour(4), colourOf("fine"));
    // Only the connection changes: the row keeps its colour.
    watcher->connected = true;
    list->Update(map);
    // By the rule for a connected spectator this would be kind 4. A changed connection does not
    // rewrite the row, so 1 remains.
    EXPECT_EQ(GetUserKindColour(1), colourOf("watcher"));
    // The seat changes: the row is rewritten.
    watcher->chair = Chair(Chair::SOUTH);
    // The two swap roles. North is still disconnected and becomes kind 1 without a seat, while
    // watcher becomes kind 5 by sitting down.
    north->chair = Chair(Chair::SPECTATOR);
    list->Update(map);
    EXPECT_EQ(GetUserKindColour(5), colourOf("watcher"));
    EXPECT_EQ(GetUserKindColour(1), colourOf("north"));
}

TEST_F(UserListTest, UpdateRemovesAddsAndKeepsTheSelectedUser)
{
    Add("amy", Chair::NORTH);
    Add("bob", Chair::EAST);
    Add("cy", Chair::SOUTH);
    list->Update(map);
    // Row 1 is bob. Once amy is gone he moves to row 0, so the check after the update shows that
    // the selection follows the name.
    list->SetItemState(1, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    EXPECT_EQ("bob", list->GetSelectedName());
    map.erase("amy");
    Add("al", Chair::SPECTATOR);
    list->Update(map);
    EXPECT_EQ((std::vector<std::string>{"bob", "cy", "al"}), Rows(*list, 1));
    EXPECT_EQ("bob", list->GetSelectedName());
    // Empties only the map; the users stay in `owned`. An empty list then reports an empty
    // selected name.
    map.clear();
    list->Update(map);
    EXPECT_EQ(0, list->GetItemCount());
    EXPECT_EQ("", list->GetSelectedName());
}

// A name from the server of any length is listed cut to a name's length
// (the list measures what it shows); the user keeps the whole name.
TEST_F(UserListTest, AHugeNameIsListedCutToTheLengthOfANameAndSelectedWhole)
{
    // 60,004 bytes, far longer than anything the list shows. The visible start "west" lets the
    // test find the row without knowing where the name is cut.
    const std::string huge = "west" + std::string(60000, '\t');
    User* user = Add(huge, Chair::SPECTATOR);
    Add("amy", Chair::NORTH);
    list->Update(map);
    auto shown = [&] {
        for (long row = 0; row < list->GetItemCount(); ++row)
            if (list->GetItemText(row, 1).StartsWith("west"))
                return list->GetItemText(row, 1);
        return wxString();
    };
    // The expected text comes from ShownName itself, so the test follows any change of the length
    // at which names are cut.
    const wxString cut = ShownName(wxString::FromUTF8(huge));
    EXPECT_EQ(cut, shown()) << "listed";
    // The row is written again when the seat changes.
    user->chair = Chair(Chair::SOUTH);
    list->Update(map);
    EXPECT_EQ(cut, shown()) << "seated";
    for (long row = 0; row < list->GetItemCount(); ++row)
        if (list->GetItemText(row, 1).StartsWith("west"))
            list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                               wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    // The row holds only the cut text, so the full name has to come from the user behind the row.
    EXPECT_EQ(huge, list->GetSelectedName().utf8_string());
}

// The user list erases only the background that no row covers, so that its
// rows do not flicker when it repaints; without rows the toolkit erases.
TEST_F(UserListTest, ErasesOnlyBesideAndBelowTheRows)
{
    // The same size as the bitmap below, so the row rectangles can be used directly as pixel
    // positions in it.
    list->SetSize(300, 200);
    // ProcessEvent returns false when no handler takes the event or when the handler skips it.
    // That is how the list leaves the erasing to the toolkit.
    auto erase = [&](wxDC* dc) {
        wxEraseEvent event(list->GetId(), dc);
        event.SetEventObject(list);
        return list->GetEventHandler()->ProcessEvent(event);
    };
    wxBitmap bitmap(300, 200);
    wxMemoryDC dc(bitmap);
    // Starts from black, so pixels the list filled can be told from those it left alone.
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    EXPECT_FALSE(erase(&dc)) << "no rows: the toolkit erases";

    Add("amy", Chair::NORTH);
    Add("bob", Chair::EAST);
    list->Update(map);
    wxRect first;
    ASSERT_TRUE(list->GetItemRect(0, first, wxLIST_RECT_LABEL));
    wxRect last;
    ASSERT_TRUE(list->GetItemRect(1, last, wxLIST_RECT_BOUNDS));
    // The sample below is taken 3 pixels under the last row. This makes sure that the point lies
    // inside the bitmap.
    ASSERT_LT(last.GetBottom() + 5, 200);
    EXPECT_TRUE(erase(&dc));
    EXPECT_FALSE(erase(nullptr)) << "no device context: the toolkit erases";
    // The bitmap must be released from the device context before it is converted to an image.
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    const wxColour background = list->GetBackgroundColour();
    const int below = last.GetBottom() + 3;
    EXPECT_EQ(background, wxColour(image.GetRed(5, below), image.GetGreen(5, below), image.GetBlue(5, below)));
    // The sample lies halfway down the first row, 2 pixels inside its label. It is still black
    // only if the erase handler left the row out.
    const int inRow = first.y + first.height / 2;
    const int x = first.x + 2;
    EXPECT_EQ(*wxBLACK, wxColour(image.GetRed(x, inRow), image.GetGreen(x, inRow), image.GetBlue(x, inRow)))
        << "the rows are left to their own painting";
}

TEST_F(UserListTest, PopupMenuEntriesForOwnTable)
{
    Table table;
    table.reserved = true;
    list->SetTable(&table);
    Add("me", Chair::SOUTH);
    Add("north", Chair::NORTH);
    Add("watcher", Chair::SPECTATOR);
    // Following north puts 6074 in that row's menu, where a seated player who is not followed gets
    // 6073.
    TheSession().followPlayer = "north";
    list->Update(map);
    // Gives separators as 0, the same form PopupEntries uses. A row without a menu gives an empty
    // list.
    auto ids = [&](long row) {
        std::vector<int> found;
        if (auto menu = list->MakePopupMenu(row))
            for (wxMenuItem* item : menu->GetMenuItems())
                found.push_back(item->IsSeparator() ? 0 : item->GetId());
        return found;
    };
    // Rows: north (0), me (1), watcher (2).
    EXPECT_EQ((std::vector<int>{6072, 6071, 6074}), ids(0));
    EXPECT_EQ((std::vector<int>{}), ids(1));
    EXPECT_EQ((std::vector<int>{6072, 6071}), ids(2));
    lobby.user.state = STATE_TABLE;  // the host of a table with reserved seats
    // The own row had no menu before. As host of a table with reserved seats it now has these four
    // entries, with no separator because nothing stands above them.
    EXPECT_EQ((std::vector<int>{6078, 6079, 6080, 6081}), ids(1));
    EXPECT_EQ((std::vector<int>{6072, 6071, 0, 6078, 6079, 6080, 6081}), ids(2));
    // Row 7 is past the three rows and gives no menu.
    EXPECT_EQ((std::vector<int>{}), ids(7));
}

// Columns an activity does not fill are hidden; every other column is wide
// enough for its header and its longest text.
TEST_F(TableListTest, ColumnsFollowTheContentsAndHideWhatIsEmpty)
{
    // Mode 0, scoring 0 and levels 0 in an activity of this type give empty cells, and that is
    // what hides the columns.
    auto lobbyActivity = AddActivity(1, ACTIVITY_NONE, "Welcome to Tolvenmark Lobby");
    Collection<Table>& tables = *lobbyActivity->GetTables();
    SetTable(tables, 1, "#LOBBY#", 0, 0, 0, 0, 40, 40);
    SetTable(tables, 2, "hostwithaverylongname", 0, 0, 0, 0, 4, 4, "beginners welcome");
    SetTable(tables, 3, "ann", 0, 0, 0, 0, 2, 3, "relaxed");
    list->SetActivity(lobbyActivity);
    // The lobby activity fills no type, mode or level.
    for (int column = lobby::COL_TYPE; column <= lobby::COL_HIGHEST; ++column) {
        // Three rows of empty text, so the check also fixes the number of rows. The width is
        // tested separately below.
        EXPECT_EQ(std::vector<std::string>(3), Column(*list, column)) << column;
        EXPECT_EQ(0, list->GetColumnWidth(column)) << "nothing to show in column " << column;
    }
    for (int column : {int(lobby::COL_TABLE), int(lobby::COL_PLAYERS), int(lobby::COL_TOTAL), int(lobby::COL_LABEL)}) {
        int longest = 0;
        // Measures each text with the list's own font. The column has to be wider than the longest
        // one, not just equal to it, as the cell needs some margin.
        for (long row = 0; row < list->GetItemCount(); ++row)
            longest = std::max(longest, list->GetTextExtent(list->GetCellText(row, column)).x);
        EXPECT_GT(list->GetColumnWidth(column), longest) << "column " << column << " clips a text";
    }
}

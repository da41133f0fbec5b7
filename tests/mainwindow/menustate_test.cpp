// The menu rules as a table of cases: a snapshot of the user, the game and
// the table in, the items' enabled and checked states and labels out. Each
// case lists only the items it is about.
#include "mainwindow/menustate.h"
#include "model/activitytype.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// One row of the table. `setup` edits a fresh set of facts, and the three maps name just the items
// the row checks. The `= {}` defaults let a row drop its trailing maps, but the maps are filled by
// position, so a row with labels and no check states still writes `{}` in between.
struct Case {
    const char* what;
    std::function<void(MenuFacts&)> setup;
    std::map<int, bool> enabled = {};
    std::map<int, bool> checked = {};
    // Holds text keys such as FMAIN_MENU_HOSTING_SERVE, compared with `labelKeys`, not the words
    // shown to the user.
    std::map<int, std::string> labels = {};
};

// Starting point for the rows at a table. The rows use state 3 for the host and 4 for a guest;
// chairs 0 to 2 appear for seated users, 4 for a spectator and 5 for a visitor. A setup assigns
// the result over the whole struct, so it must call this first: any field set earlier would be
// lost.
MenuFacts AtTable(int state, int chair)
{
    MenuFacts f;
    f.state = state;
    f.chair = chair;
    f.tableLabel = "T12";
    return f;
}

// Runs one row: builds the facts, computes the state once and compares only the listed ids, so an
// item the row leaves out can have any value without failing it. Each message carries `what`,
// since every row fails at the same source lines.
void Expect(const Case& c)
{
    // Fresh facts for each row, so nothing set by one row leaks into the next and rows can be
    // added or reordered freely.
    MenuFacts facts;
    c.setup(facts);
    const MenuState s = ComputeMenuState(facts);
    for (const auto& [id, on] : c.enabled) {
        // An id with no entry differs from an id set to false. Checking first gives a message
        // naming the row, where `at` would throw and end the whole test. The assertion returns
        // from this function only, so later rows still run.
        ASSERT_TRUE(s.enabled.count(id)) << c.what << ": no enabled state for " << id;
        EXPECT_EQ(on, s.enabled.at(id)) << c.what << ": enabled " << id;
    }
    for (const auto& [id, on] : c.checked) {
        ASSERT_TRUE(s.checked.count(id)) << c.what << ": no check state for " << id;
        EXPECT_EQ(on, s.checked.at(id)) << c.what << ": checked " << id;
    }
    for (const auto& [id, key] : c.labels)
        EXPECT_EQ(key, s.labelKeys.at(id)) << c.what << ": label " << id;
}

TEST(MenuRules, ByPlaceRightsAndGame)
{
    // Many rows differ from a neighbour in a single fact, so the pair shows what that fact
    // decides. When a rule changes, look at both rows of the pair.
    const std::vector<Case> cases = {
        {"offline", [](MenuFacts& f) { f.state = 1; },
         {{MENU_LOGIN, true}, {MENU_SERVE, false}, {MENU_LEAVE_TABLE, false}, {MENU_SIT, false},
          {MENU_CLAIM, false}, {MENU_UNDO, false}, {MENU_NEW_BOARD, false}, {MENU_TOURNEY, false}},
         {},
         {{MENU_SERVE, "FMAIN_MENU_HOSTING_SERVE"}, {MENU_TRANSFER, "FMAIN_MENU_HOSTING_TRANSFER"}}},
        {"connecting: nothing of the places", [](MenuFacts& f) { f.state = 5; },
         {{MENU_LOGIN, false}, {MENU_SERVE, false}, {MENU_LEAVE_TABLE, false}}},
        {"lobby", [](MenuFacts& f) { f.state = 2; },
         {{MENU_LOGIN, false}, {MENU_SERVE, true}, {MENU_LEAVE_TABLE, false}, {MENU_SIT, false}}},
        {"teams lobby without a chair: create a match",
         [](MenuFacts& f) {
             // Same state as the plain lobby row; the activity type alone switches the label keys
             // of MENU_SERVE and MENU_TRANSFER to the teams ones.
             f.state = 2;
             f.activityType = ACTIVITY_TEAMS;
         },
         {{MENU_SERVE, true}},
         {},
         {{MENU_SERVE, "FMAIN_MENU_HOSTING_TEAMS_CREATE"}, {MENU_TRANSFER, "FMAIN_MENU_HOSTING_TRANSFER_TEAMS"}}},
        {"teams host seated: the match set-up",
         [](MenuFacts& f) {
             f = AtTable(3, 0);
             // A host at an ordinary table has MENU_SERVE disabled; with the teams activity it
             // stays enabled and its label key becomes the set-up one.
             f.activityType = ACTIVITY_TEAMS;
         },
         {{MENU_SERVE, true}, {MENU_LEAVE_TABLE, true}},
         {},
         {{MENU_SERVE, "FMAIN_MENU_HOSTING_TEAMS_SETUP"}, {MENU_TRANSFER, "FMAIN_MENU_HOSTING_TRANSFER_TEAMS"}}},
        {"host, free seating", [](MenuFacts& f) { f = AtTable(3, 0); },
         {{MENU_SERVE, false}, {MENU_LEAVE_TABLE, true}, {MENU_TRANSFER, true}, {MENU_REMOVE_USER, true},
          {MENU_RESERVED_SEATS, true}, {MENU_VISITOR, true}, {MENU_SPECTATOR, true}, {MENU_SIT, true},
          {MENU_RESET_SCORE, true}, {MENU_COURSE, false}}},
        {"host, fixed seating",
         [](MenuFacts& f) {
             f = AtTable(3, 0);
             // The only change from the free seating row. Six items turn from enabled to disabled,
             // while leaving the table and resetting the score stay enabled.
             f.fixedSeating = true;
         },
         {{MENU_LEAVE_TABLE, true}, {MENU_TRANSFER, false}, {MENU_REMOVE_USER, false}, {MENU_RESERVED_SEATS, false},
          {MENU_VISITOR, false}, {MENU_SPECTATOR, false}, {MENU_SIT, false}, {MENU_RESET_SCORE, true}}},
        {"host as visitor cannot reset the score", [](MenuFacts& f) { f = AtTable(3, 5); },
         {{MENU_RESET_SCORE, false}, {MENU_SIT, true}}},
        {"host of a course table",
         [](MenuFacts& f) {
             f = AtTable(3, 0);
             // The plain host row expects MENU_COURSE disabled; this value alone enables it.
             f.tableScoring = 4;
         },
         {{MENU_COURSE, true}}},
        {"reserved seats shown checked",
         [](MenuFacts& f) {
             f = AtTable(3, 0);
             f.reservedSeats = true;
         },
         {}, {{MENU_RESERVED_SEATS, true}}},
        {"guest at a table", [](MenuFacts& f) { f = AtTable(4, 0); },
         {{MENU_LEAVE_TABLE, true}, {MENU_TRANSFER, false}, {MENU_RESERVED_SEATS, false}, {MENU_VISITOR, true},
          {MENU_SPECTATOR, true}, {MENU_SIT, true}, {MENU_REMOVE_USER, false}, {MENU_RESET_SCORE, false}}},
        {"guest at a table with reserved seats: no Sit",
         [](MenuFacts& f) {
             f = AtTable(4, 0);
             // Takes away only MENU_SIT compared with the plain guest row; moving to visitor or
             // spectator stays possible.
             f.reservedSeats = true;
         },
         {{MENU_SIT, false}, {MENU_VISITOR, true}, {MENU_SPECTATOR, true}}},
        {"seated guest at a fixed-seating table",
         [](MenuFacts& f) {
             f = AtTable(4, 2);
             f.fixedSeating = true;
         },
         {{MENU_VISITOR, false}, {MENU_SPECTATOR, false}, {MENU_SIT, true}}},
        {"spectator at a fixed-seating table may still move",
         [](MenuFacts& f) {
             // Chair 4 instead of chair 2 is what matters here: under the same fixed seating the
             // guest in chair 2 has both items disabled.
             f = AtTable(4, 4);
             f.fixedSeating = true;
         },
         {{MENU_VISITOR, true}, {MENU_SPECTATOR, true}}},
        {"director guest at a table: reserved seats, moderator",
         [](MenuFacts& f) {
             f = AtTable(4, 0);
             // Lower bound of the level rule: 40 enables both items, and the next row shows 39
             // enabling neither.
             f.roleLevel = 40;
             // Drives the check mark of MENU_MODERATOR_TABLE, not whether the moderator menu is
             // enabled; the role flag row leaves it unset and expects the mark off.
             f.moderated = true;
         },
         {{MENU_RESERVED_SEATS, true}, {MENU_MODERATOR, true}}, {{MENU_MODERATOR_TABLE, true}}},
        {"level 39 without rights: no moderator", [](MenuFacts& f) { f = AtTable(4, 0); f.roleLevel = 39; },
         {{MENU_MODERATOR, false}, {MENU_RESERVED_SEATS, false}}},
        {"role flag 2 at a named table: moderator",
         [](MenuFacts& f) {
             f = AtTable(4, 0);
             f.roleFlags = 2;
         },
         {{MENU_MODERATOR, true}}, {{MENU_MODERATOR_TABLE, false}}},
        {"act-for-others without a table label: no moderator",
         [](MenuFacts& f) {
             f = AtTable(4, 0);
             f.actForOthers = true;
             // Must follow AtTable, which fills in "T12".
             f.tableLabel.clear();
         },
         {{MENU_MODERATOR, false}}},
        {"transfer when the controller allows it",
         [](MenuFacts& f) {
             f = AtTable(4, 0);
             f.canTransferHost = true;
         },
         {{MENU_TRANSFER, true}}},
        {"claim and undo follow the game and the controller",
         [](MenuFacts& f) {
             f = AtTable(4, 0);
             f.canClaim = true;
             f.canUndo = true;
         },
         {{MENU_CLAIM, true}, {MENU_UNDO, true}}},
        {"a board in the auction: new board, no review",
         [](MenuFacts& f) {
             f = AtTable(4, 0);
             f.hasBoard = true;
         },
         {{MENU_NEW_BOARD, true}, {MENU_SHOW_BIDDING, false}, {MENU_LAST_TRICK, false}},
         {{MENU_LAST_TRICK, false}}},
        {"play with a complete trick shown",
         [](MenuFacts& f) {
             f = AtTable(4, 1);
             f.hasBoard = true;
             f.auctionClosed = true;
             // One complete trick is enough to enable MENU_LAST_TRICK.
             f.tricksComplete = 1;
             f.showingPreviousTrick = true;
         },
         {{MENU_SHOW_BIDDING, true}, {MENU_LAST_TRICK, true}}, {{MENU_LAST_TRICK, true}}},
        {"paused play: last trick disabled, still checked",
         [](MenuFacts& f) {
             f = AtTable(4, 1);
             f.hasBoard = true;
             f.auctionClosed = true;
             f.tricksComplete = 3;
             // Pausing disables the item but must not clear its mark: enabled and checked are
             // decided separately, and the previous trick is still being shown.
             f.paused = true;
             f.showingPreviousTrick = true;
         },
         {{MENU_LAST_TRICK, false}}, {{MENU_LAST_TRICK, true}}},
        {"play before the first complete trick: unchecked",
         [](MenuFacts& f) {
             f = AtTable(4, 1);
             f.hasBoard = true;
             f.auctionClosed = true;
             // The view flag alone does not set the mark; `tricksComplete` is left at its default
             // here.
             f.showingPreviousTrick = true;
         },
         {{MENU_LAST_TRICK, false}}, {{MENU_LAST_TRICK, false}}},
        {"no board: last trick unchecked whatever the view says",
         [](MenuFacts& f) {
             f = AtTable(4, 1);
             f.showingPreviousTrick = true;
             // Even four complete tricks and the view flag give no mark, because `hasBoard` is not
             // set.
             f.tricksComplete = 4;
         },
         {{MENU_NEW_BOARD, false}}, {{MENU_LAST_TRICK, false}}},
        {"visitor in the play: no review, may follow",
         [](MenuFacts& f) {
             // With the same board and closed auction, chair 1 may review the bidding; chair 5 may
             // not.
             f = AtTable(4, 5);
             f.hasBoard = true;
             f.auctionClosed = true;
         },
         {{MENU_SHOW_BIDDING, false}, {MENU_FOLLOW, true}, {MENU_DECLARER_VIEW, false}}},
        {"spectator following nobody",
         [](MenuFacts& f) {
             // No board or closed auction is set, yet MENU_SHOW_BIDDING is expected enabled: for
             // chair 4 it does not wait for the play.
             f = AtTable(4, 4);
             f.declarerView = true;
             f.hideClosedHands = true;
         },
         {{MENU_DECLARER_VIEW, true}, {MENU_FOLLOW, true}, {MENU_SHOW_BIDDING, true}, {MENU_HIDE_CLOSED_HANDS, true},
          {MENU_SHOW_TRICKS, true}, {MENU_PLAYED_CARDS, true}},
         {{MENU_DECLARER_VIEW, true}, {MENU_HIDE_CLOSED_HANDS, true}, {MENU_FOLLOW_NOBODY, true}}},
        {"spectator following a seated player",
         [](MenuFacts& f) {
             f = AtTable(4, 4);
             f.followed = "bea";
             // The position in this list is the offset from MENU_FOLLOW_NORTH. "bea" is at index
             // 1, so MENU_FOLLOW_NORTH + 1 is checked; index 2 is empty, so MENU_FOLLOW_NORTH + 2
             // is disabled.
             f.players = {"ann", "bea", "", "dirk"};
         },
         {{MENU_DECLARER_VIEW, false}, {MENU_FOLLOW, true}, {MENU_FOLLOW_NORTH, true},
          {MENU_FOLLOW_NORTH + 2, false}},
         {{MENU_FOLLOW_NOBODY, false}, {MENU_FOLLOW_NORTH, false}, {MENU_FOLLOW_NORTH + 1, true},
          {MENU_FOLLOW_NORTH + 2, false}, {MENU_FOLLOW_WEST, false}}},
        {"followed name in no seat: all five unchecked",
         [](MenuFacts& f) {
             f = AtTable(4, 4);
             // A name that matches no seat must not fall back to MENU_FOLLOW_NOBODY, which is
             // checked only when no name is followed.
             f.followed = "zed";
             f.players = {"ann", "bea", "carl", "dirk"};
         },
         {},
         {{MENU_FOLLOW_NOBODY, false}, {MENU_FOLLOW_NORTH, false}, {MENU_FOLLOW_NORTH + 1, false},
          {MENU_FOLLOW_NORTH + 2, false}, {MENU_FOLLOW_WEST, false}}},
        {"free seats cannot be followed, even with an empty followed name",
         [](MenuFacts& f) { f = AtTable(4, 4); },
         {{MENU_FOLLOW_NORTH, false}, {MENU_FOLLOW_NORTH + 1, false}, {MENU_FOLLOW_NORTH + 2, false},
          {MENU_FOLLOW_WEST, false}},
         {{MENU_FOLLOW_NORTH, false}, {MENU_FOLLOW_WEST, false}}},
        {"tournament: tourney submenu; TD tools only for directors",
         [](MenuFacts& f) {
             f.state = 2;
             f.activityType = ACTIVITY_TOURNAMENT;
         },
         {{MENU_TOURNEY, true}, {MENU_TD_TOOLS, false}, {MENU_VUGRAPH_TOOLS, false}}},
        {"tournament director right",
         [](MenuFacts& f) {
             f.state = 2;
             f.activityType = ACTIVITY_TOURNAMENT;
             // The one difference from the row before, where MENU_TD_TOOLS is disabled.
             f.tournamentDirector = true;
         },
         {{MENU_TD_TOOLS, true}}},
        {"vugraph operator",
         [](MenuFacts& f) {
             f.state = 2;
             f.activityType = ACTIVITY_VUGRAPH;
             f.actForOthers = true;
         },
         {{MENU_VUGRAPH_TOOLS, true}, {MENU_TD_TOOLS, false}, {MENU_TOURNEY, false}}},
        {"level-40 user at a vugraph",
         [](MenuFacts& f) {
             f.state = 2;
             f.activityType = ACTIVITY_VUGRAPH;
             // A second way to the vugraph tools: the level suffices without `actForOthers`.
             f.roleLevel = 40;
         },
         {{MENU_VUGRAPH_TOOLS, true}}},
        {"competition results only in a competition record",
         [](MenuFacts& f) {
             f.state = 2;
             f.activityType = ACTIVITY_COMPETITION;
             // A separate field from `activityType`; this row sets both.
             f.currentActivityType = 1;
         },
         {{MENU_COMPETITION_RESULTS, true}}},
        {"competition results not in a tournament",
         [](MenuFacts& f) {
             f.state = 2;
             f.currentActivityType = 3;
         },
         {{MENU_COMPETITION_RESULTS, false}}},
    };
    for (const Case& c : cases)
        Expect(c);
}

TEST(MenuRules, FollowItemsCarryNamesNotLabels)
{
    MenuFacts f = AtTable(4, 4);
    // Names must come back by seat, with empty seats kept as empty strings, not closed up. The
    // ampersand must come back single and unescaped: wxWidgets reads it in a menu label as a
    // mnemonic marker, so escaping belongs where the label is made.
    f.players = {"ann", "", "C&D", ""};
    const MenuState s = ComputeMenuState(f);
    EXPECT_EQ((std::array<std::string, 4>{"ann", "", "C&D", ""}), s.followNames);
}

TEST(MenuRules, ItemsNoRuleTouchesAreLeftAlone)
{
    const MenuState s = ComputeMenuState(MenuFacts());
    // The sum is zero only if the id is in neither map. An entry of false would also fail, since
    // it would be a decision about an item the rules should leave as it is.
    for (int id : {MENU_OPTIONS, MENU_EXIT, MENU_ABOUT, MENU_BOARD_RESULTS, MENU_DOCK_BIDDING, MENU_DOCK_TRICKS,
                   MENU_WEBSITE, MENU_PORTAL, MENU_CONTACT_PAGE, MENU_LEAVE_CLUB, MENU_IDENTITY})
        EXPECT_EQ(0u, s.enabled.count(id) + s.checked.count(id)) << id;
}

}  // namespace

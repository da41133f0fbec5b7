// The main window's menu bar as the user sees it: one table of cases (client
// state x rights x role level x activity) read from the real bar after the
// deferred update, every label translated in both languages, the bar's order,
// the keyboard accelerators and the connected presentation.
#include "app/language.h"
#include "mainwindow/menubar.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "mainwindow/support/clientframefixture.h"
#include "model/activitytype.h"

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/regex.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Shortcuts to the bar owned by the frame that the base fixture provides. The tests read the live
// wxMenu items, so they see what the last update left there.
class MenuBarTest : public ClientFrameTest {
protected:
    Menu* Bar() const { return frame->Parts().menu; }
    // FindItem searches submenus too and returns null for an id that is not in the bar, which is
    // also how a test shows that an item is absent.
    wxMenuItem* Item(int id) const { return Bar()->FindItem(id); }
};

// One row of input and the bar expected from it. The three maps are sparse: an id that a row
// leaves out is simply not checked, and the empty defaults let a row stop after the maps it needs.
struct StateCase {
    const char* what;
    int state;
    int chair;
    int roleLevel;
    bool actForOthers;
    bool directorRight;
    int activity;
    // Changes the table after it has been reset, so a row names only what differs from an empty
    // table.
    std::function<void(TableController&)> table;
    std::map<int, bool> enabled = {};
    std::map<int, bool> checked = {};
    std::map<int, const char*> labels = {};
};

TEST_F(MenuBarTest, ItemsFollowStateRightsAndRoleLevel)
{
    auto none = [](TableController&) {};
    // Neighbouring rows mark the limits. In a vugraph activity level 40 opens the vugraph tools,
    // level 39 does not, and level 20 does once actForOthers is set. In a teams activity the same
    // MENU_SERVE item reads "Create Match..." without a chair and "Match Setup..." for the seated
    // host.
    const std::vector<StateCase> cases = {
        {"offline", STATE_OFFLINE, -1, 0, false, false, 0, none,
         {{MENU_LOGIN, true}, {MENU_SERVE, false}, {MENU_LEAVE_TABLE, false}, {MENU_SIT, false},
          {MENU_VISITOR, false}, {MENU_CLAIM, false}, {MENU_UNDO, false}, {MENU_OPTIONS, true},
          {MENU_EXIT, true}, {MENU_BOARD_RESULTS, true}, {MENU_DOCK_BIDDING, true}, {MENU_ABOUT, true},
          {MENU_WEBSITE, true}},
         {},
         {{MENU_SERVE, "Serve Table..."}, {MENU_TRANSFER, "Transfer Table..."}}},
        {"lobby, member", STATE_LOBBY, -1, 20, false, false, ACTIVITY_COMPETITION, none,
         {{MENU_LOGIN, false}, {MENU_SERVE, true}, {MENU_LEAVE_TABLE, false}, {MENU_MODERATOR, false},
          {MENU_TD_TOOLS, false}, {MENU_TOURNEY, false}}},
        {"lobby of a teams activity without a chair", STATE_LOBBY, -1, 20, false, false, ACTIVITY_TEAMS, none,
         {{MENU_SERVE, true}},
         {},
         {{MENU_SERVE, "Create Match..."}, {MENU_TRANSFER, "Match Transfer..."}}},
        {"teams host seated", STATE_TABLE, 0, 20, false, false, ACTIVITY_TEAMS, none,
         {{MENU_SERVE, true}, {MENU_LEAVE_TABLE, true}},
         {},
         {{MENU_SERVE, "Match Setup..."}}},
        {"host of a free table", STATE_TABLE, 0, 20, false, false, ACTIVITY_COMPETITION,
         [](TableController& t) { t.reserved = true; },
         {{MENU_SERVE, false}, {MENU_TRANSFER, true}, {MENU_REMOVE_USER, true}, {MENU_RESERVED_SEATS, true},
          {MENU_RESET_SCORE, true}, {MENU_VISITOR, true}, {MENU_SPECTATOR, true}, {MENU_SIT, true},
          {MENU_LEAVE_TABLE, true}},
         {{MENU_RESERVED_SEATS, true}}},
        {"host of a fixed-seating table", STATE_TABLE, 2, 20, false, false, ACTIVITY_COMPETITION,
         [](TableController& t) { t.fixedSeating = true; },
         {{MENU_LEAVE_TABLE, true}, {MENU_TRANSFER, false}, {MENU_REMOVE_USER, false},
          {MENU_RESERVED_SEATS, false}, {MENU_VISITOR, false}, {MENU_SPECTATOR, false}, {MENU_SIT, false},
          {MENU_RESET_SCORE, true}}},
        {"guest at a table with reserved seats", STATE_TABLE_PLAYING, 4, 20, false, false, ACTIVITY_COMPETITION,
         [](TableController& t) { t.reserved = true; },
         {{MENU_SIT, false}, {MENU_VISITOR, true}, {MENU_SPECTATOR, true}, {MENU_RESERVED_SEATS, false},
          {MENU_TRANSFER, false}, {MENU_LEAVE_TABLE, true}}},
        {"director at someone's table", STATE_TABLE_PLAYING, 4, 40, false, false, ACTIVITY_COMPETITION,
         [](TableController& t) {
             // The label is what makes this a named table. With the same label, level 40 gets the
             // reserved seats and moderator items and level 39 gets neither. The moderated flag is
             // expected back as the check mark on MENU_MODERATOR_TABLE.
             t.label = "T1";
             t.moderated = true;
         },
         {{MENU_RESERVED_SEATS, true}, {MENU_MODERATOR, true}},
         {{MENU_MODERATOR_TABLE, true}}},
        {"level 39 at a named table", STATE_TABLE_PLAYING, 4, 39, false, false, ACTIVITY_COMPETITION,
         [](TableController& t) { t.label = "T1"; },
         {{MENU_RESERVED_SEATS, false}, {MENU_MODERATOR, false}}},
        {"act-for-others at a named table", STATE_TABLE_PLAYING, 0, 20, true, false, ACTIVITY_COMPETITION,
         [](TableController& t) { t.label = "T1"; },
         {{MENU_MODERATOR, true}}},
        {"spectator", STATE_TABLE_PLAYING, 4, 20, false, false, ACTIVITY_COMPETITION, none,
         {{MENU_DECLARER_VIEW, true}, {MENU_FOLLOW, true}, {MENU_SHOW_BIDDING, true},
          {MENU_HIDE_CLOSED_HANDS, true}, {MENU_SHOW_TRICKS, true}, {MENU_PLAYED_CARDS, true}},
         {{MENU_FOLLOW_NOBODY, true}}},
        {"visitor", STATE_TABLE_PLAYING, 5, 20, false, false, ACTIVITY_COMPETITION, none,
         {{MENU_FOLLOW, true}, {MENU_DECLARER_VIEW, false}, {MENU_SHOW_BIDDING, false}}},
        {"tournament player", STATE_LOBBY, -1, 20, false, false, ACTIVITY_TOURNAMENT, none,
         {{MENU_TOURNEY, true}, {MENU_TD_TOOLS, false}}},
        {"tournament director right", STATE_LOBBY, -1, 20, false, true, ACTIVITY_TOURNAMENT, none,
         {{MENU_TD_TOOLS, true}, {MENU_VUGRAPH_TOOLS, false}}},
        {"vugraph operator", STATE_LOBBY, -1, 20, true, false, ACTIVITY_VUGRAPH, none,
         {{MENU_VUGRAPH_TOOLS, true}, {MENU_TD_TOOLS, false}, {MENU_TOURNEY, false}}},
        {"vugraph, level 40", STATE_LOBBY, -1, 40, false, false, ACTIVITY_VUGRAPH, none,
         {{MENU_VUGRAPH_TOOLS, true}}},
        {"vugraph, level 39", STATE_LOBBY, -1, 39, false, false, ACTIVITY_VUGRAPH, none,
         {{MENU_VUGRAPH_TOOLS, false}}},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows run on one frame, so user, session and table are set afresh each time. Without
        // this a right or flag from one row would carry over into the next.
        core.user.Reset();
        core.user.state = c.state;
        core.user.chair = Chair(c.chair);
        core.user.roleLevel = c.roleLevel;
        core.user.actForOthersRight = c.actForOthers;
        core.user.directorRight = c.directorRight;
        TheSession().activityType = c.activity;
        // The spectator row expects MENU_FOLLOW_NOBODY to be checked, which needs an empty
        // followPlayer.
        TheSession().followPlayer.clear();
        TableController& table = *frame->Parts().tableController;
        // The cast makes the lookup of Reset start in Table instead of TableController. It has to
        // come before the row's own changes, which must still stand when the bar is updated.
        static_cast<Table&>(table).Reset();
        c.table(table);
        // The checks below read the items straight after this call, so the new state must be in
        // the menu by the time it returns.
        frame->UpdateControls(true);
        for (const auto& [id, on] : c.enabled) {
            // A missing id ends the test here, before the next line would dereference null.
            ASSERT_NE(nullptr, Item(id)) << id;
            EXPECT_EQ(on, Item(id)->IsEnabled()) << "enabled " << id << " " << Item(id)->GetItemLabelText();
        }
        for (const auto& [id, on] : c.checked)
            EXPECT_EQ(on, Item(id)->IsChecked()) << "checked " << id << " " << Item(id)->GetItemLabelText();
        // GetItemLabelText drops the mnemonic marks and the accelerator part, so the rows hold the
        // plain wording only.
        for (const auto& [id, text] : c.labels)
            EXPECT_EQ(text, Item(id)->GetItemLabelText()) << id;
    }
}

// The item depends on the type stored in the activity record that activityId points to. The
// session's own activityType is deliberately not set here, so it cannot be what switches the item.
TEST_F(MenuBarTest, CompetitionResultsFollowTheCurrentActivityRecord)
{
    core.user.state = STATE_LOBBY;
    TheSession().activityId = 5;
    core.activities.getOrCreate(5)->type = ACTIVITY_COMPETITION;
    frame->UpdateControls(true);
    EXPECT_TRUE(Item(MENU_COMPETITION_RESULTS)->IsEnabled());
    // The second getOrCreate(5) has to return the record made above. Only its type changes while
    // the session keeps the same id.
    core.activities.getOrCreate(5)->type = ACTIVITY_TOURNAMENT;
    frame->UpdateControls(true);
    EXPECT_FALSE(Item(MENU_COMPETITION_RESULTS)->IsEnabled());
}

TEST_F(MenuBarTest, ConnectedPresentation)
{
    // Calls the bar directly, without changing the user state or running UpdateControls. Login
    // moves opposite to the other items, and going on and then off checks both directions.
    Bar()->SetConnected(true);
    EXPECT_FALSE(Item(MENU_LOGIN)->IsEnabled());
    for (int id : {MENU_LEAVE_CLUB, MENU_IDENTITY, MENU_TABLES, MENU_PLAYED_BOARD, MENU_CONTACTS})
        EXPECT_TRUE(Item(id)->IsEnabled()) << id;
    Bar()->SetConnected(false);
    EXPECT_TRUE(Item(MENU_LOGIN)->IsEnabled());
    for (int id : {MENU_LEAVE_CLUB, MENU_IDENTITY, MENU_TABLES, MENU_PLAYED_BOARD, MENU_CONTACTS})
        EXPECT_FALSE(Item(id)->IsEnabled()) << id;
}

TEST_F(MenuBarTest, MenusInTheirOrderWithoutTheDebugMenu)
{
    std::vector<std::string> titles;
    for (size_t i = 0; i < Bar()->GetMenuCount(); ++i)
        titles.push_back(Bar()->GetMenuLabelText(i).utf8_string());
    EXPECT_EQ((std::vector<std::string>{"Club", "Hosting", "Location", "Playing", "View", "Help"}), titles);
    // Outside debug mode the item must not exist at all; a disabled one would fail here.
    EXPECT_EQ(nullptr, Item(MENU_DEBUG_LOG));
    EXPECT_EQ(Bar(), frame->GetMenuBar());
}

// The flag is set in BeforeInit because the test body does not rebuild the bar: the extra menu has
// to be there from the start.
class DebugMenuBar : public MenuBarTest {
protected:
    void BeforeInit() override { core.debug = true; }
};

TEST_F(DebugMenuBar, TheDebugMenuComesBeforeHelpInDebugMode)
{
    // Six regular menus plus Debug make seven. Indexes count from 0, so Debug at 5 stands between
    // View at 4 and Help at 6. The assertion also keeps the next line from reading past the end.
    ASSERT_EQ(7u, Bar()->GetMenuCount());
    EXPECT_EQ("Debug", Bar()->GetMenuLabelText(5));
    ASSERT_NE(nullptr, Item(MENU_DEBUG_LOG));
    EXPECT_EQ("Show Log", Item(MENU_DEBUG_LOG)->GetItemLabelText());
}

TEST_F(MenuBarTest, CheckMarksStartFromTheSettings)
{
    // Compared with the loaded settings instead of fixed values, so the test holds whatever the
    // defaults are.
    EXPECT_EQ(config->dockBidding, Item(MENU_DOCK_BIDDING)->IsChecked());
    EXPECT_EQ(config->showTricksAfterLead, Item(MENU_SHOW_TRICKS)->IsChecked());
    EXPECT_EQ(config->dockTricks, Item(MENU_DOCK_TRICKS)->IsChecked());
}

TEST_F(MenuBarTest, AcceleratorsBindTheirCommands)
{
    const std::vector<Menu::Accelerator>& keys = Menu::Accelerators();
    ASSERT_EQ(17u, keys.size());
    // Keyed by modifiers and key together, since F4 alone occurs with several modifiers. emplace
    // reports false for a pair already present, which exposes two commands on one key.
    std::map<std::pair<int, int>, int> byKey;
    for (const Menu::Accelerator& a : keys) {
        EXPECT_TRUE(byKey.emplace(std::make_pair(a.modifiers, a.key), a.command).second) << "twice: " << a.key;
        EXPECT_NE(nullptr, Item(a.command)) << "no item for " << a.command;
    }
    // operator[] adds a 0 for an unknown key, so a missing binding shows up as a wrong command.
    // The outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(MENU_WEBSITE, (byKey[{wxACCEL_NORMAL, WXK_F1}]));
    EXPECT_EQ(MENU_CLAIM, (byKey[{wxACCEL_NORMAL, WXK_F2}]));
    EXPECT_EQ(MENU_SHOW_TRICKS, (byKey[{wxACCEL_CTRL | wxACCEL_SHIFT, WXK_F4}]));
    EXPECT_EQ(MENU_PLAYED_CARDS, (byKey[{wxACCEL_ALT | wxACCEL_SHIFT, WXK_F4}]));
    EXPECT_EQ(MENU_OPTIONS, (byKey[{wxACCEL_CTRL, ','}]));
    // The key shown beside an item is the key bound to its command.
    for (const Menu::Accelerator& a : keys) {
        // GetItemLabel keeps the tab and the key text behind it, which GetItemLabelText would
        // strip. MENU_OPTIONS is the exception: its Ctrl+comma works through the table but is not
        // shown in the label.
        const wxString label = Item(a.command)->GetItemLabel();
        if (a.command == MENU_OPTIONS)
            EXPECT_EQ(wxNOT_FOUND, label.Find('\t')) << label;
        else
            EXPECT_NE(wxNOT_FOUND, label.Find('\t')) << label;
    }
}

// Every label of the bar, with its id (0 for a menu title).
std::vector<std::pair<int, wxString>> AllLabels(wxMenuBar* bar)
{
    std::vector<std::pair<int, wxString>> labels;
    // Held in a std::function so that the lambda can call itself for submenus. Capturing by
    // reference is fine because it is not used after this function returns.
    std::function<void(wxMenu*)> walk = [&](wxMenu* menu) {
        for (wxMenuItem* item : menu->GetMenuItems()) {
            // Separators carry no text and would fail the check for empty labels.
            if (item->IsSeparator())
                continue;
            // An item that opens a submenu is listed itself before its children, so its own label
            // is checked as well.
            labels.emplace_back(item->GetId(), item->GetItemLabelText());
            if (item->GetSubMenu())
                walk(item->GetSubMenu());
        }
    };
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
        labels.emplace_back(0, bar->GetMenuLabelText(i));
        walk(bar->GetMenu(i));
    }
    return labels;
}

class DutchMenuBar : public MenuBarTest {
protected:
    void BeforeInit() override
    {
        // Installed before the base fixture sets up the frame, so the labels are in Dutch from the
        // moment the bar is built.
        dutch = std::make_unique<Language>(2, 2);
        dutch->Install();
    }
    void TearDown() override
    {
        // The base goes first: the language object must outlive whatever the base fixture still
        // has to take down.
        MenuBarTest::TearDown();
        dutch.reset();
    }
    std::unique_ptr<Language> dutch;
};

void ExpectTranslatedLabels(wxMenuBar* bar)
{
    // Matches a text made up wholly of capitals, digits and underscores, the form of an
    // untranslated key. "Login..." passes because of its small letters, but a real label in
    // capitals only, such as "OK", would be reported too.
    const wxRegEx rawKey("^[A-Z0-9_]+$");
    const auto labels = AllLabels(bar);
    // Guards against a walk that finds little or nothing, in which case the loop below would pass
    // without checking much.
    EXPECT_GE(labels.size(), 60u);
    for (const auto& [id, text] : labels) {
        EXPECT_FALSE(text.empty()) << id;
        EXPECT_FALSE(rawKey.Matches(text)) << id << " shows the key " << text;
        // Catches a key inside a longer text. "FMAIN_X (2)" escapes the pattern above because of
        // the blank and the brackets.
        EXPECT_EQ(wxNOT_FOUND, text.Find("FMAIN_")) << id;
    }
}

TEST_F(MenuBarTest, EveryLabelIsTranslatedInEnglish)
{
    ExpectTranslatedLabels(Bar());
    EXPECT_EQ("Login...", Item(MENU_LOGIN)->GetItemLabelText());
    EXPECT_EQ("About Tolvenmark", Item(MENU_ABOUT)->GetItemLabelText());
    // The follow items have placeholder texts while nobody is followed and the seat is free, and
    // these are translated like the rest.
    EXPECT_EQ("<Nobody>", Item(MENU_FOLLOW_NOBODY)->GetItemLabelText());
    EXPECT_EQ("<empty>", Item(MENU_FOLLOW_NORTH)->GetItemLabelText());
}

TEST_F(DutchMenuBar, EveryLabelIsTranslatedInDutch)
{
    // Checked once as built and again after the update below, because updating writes new labels
    // for some items.
    ExpectTranslatedLabels(Bar());
    // The relabelled items and the free seats stay translated after updates.
    core.user.state = STATE_TABLE_PLAYING;
    core.user.chair = Chair(Chair::SPECTATOR);
    // A teams activity switches the transfer item to its other wording, so the update has to fetch
    // a second Dutch text.
    TheSession().activityType = ACTIVITY_TEAMS;
    frame->UpdateControls(true);
    ExpectTranslatedLabels(Bar());
    EXPECT_EQ(wxString::FromUTF8(language->Get("FMAIN_MENU_LOCATION_EMPTY")),
              Item(MENU_FOLLOW_NORTH)->GetItemLabelText());
    // The comparison above would also hold if the lookup returned the English text. This one
    // proves that the two languages differ.
    EXPECT_NE("<empty>", Item(MENU_FOLLOW_NORTH)->GetItemLabelText());
    // Uses the full label, so any mnemonic mark in the translation must arrive in the menu
    // unchanged.
    EXPECT_EQ(wxString::FromUTF8(language->Get("FMAIN_MENU_HOSTING_TRANSFER_TEAMS")),
              Item(MENU_TRANSFER)->GetItemLabel());
}

}  // namespace

/*
 * Builds the main window's menu bar once in the constructor and afterwards only changes the state
 * and labels of its items. An update runs in one direction: GatherFacts takes a snapshot of the
 * user, session, game and table, ComputeMenuState turns it into maps keyed by item id, and Apply
 * writes these maps to the items. The parts are read through a reference at each update, so a part
 * that is still null just leaves its facts at their defaults. Items are addressed by id, and the
 * follow names kept from the last Apply answer GetFollowName.
 */
#include "mainwindow/menubar.h"

#include "app/config.h"
#include "controls/controlservices.h"
#include "mainwindow/clientframe.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "model/activityprocess.h"
#include "model/board.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/history.h"
#include "protocol/coreservices.h"

namespace {

// The label of a key, with the name of its key at the right when it has one.
wxString Label(const char* key, const char* accelerator = nullptr)
{
    // The toolkit reads the text after a tab as the item's shortcut, so a key given here has to
    // agree with the entry for the same command in Accelerators().
    wxString label = controlsvc::Text(key);
    if (accelerator)
        label << "\t" << accelerator;
    return label;
}

// A player's name as a menu label: "&" would be taken for a mnemonic.
wxString NameLabel(const std::string& name)
{
    wxString label = wxString::FromUTF8(name);
    // "A & B" turns into "A && B", which the menu shows with a single "&".
    label.Replace("&", "&&");
    return label;
}

}  // namespace

const std::vector<Menu::Accelerator>& Menu::Accelerators()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid until
    // the program ends.
    static const std::vector<Accelerator> table = {
        {wxACCEL_NORMAL, WXK_F1, MENU_WEBSITE},
        {wxACCEL_NORMAL, WXK_F2, MENU_CLAIM},
        {wxACCEL_NORMAL, WXK_F3, MENU_SHOW_BIDDING},
        {wxACCEL_NORMAL, WXK_F4, MENU_LAST_TRICK},
        {wxACCEL_NORMAL, WXK_F5, MENU_UNDO},
        {wxACCEL_NORMAL, WXK_F6, MENU_TABLES},
        {wxACCEL_NORMAL, WXK_F7, MENU_BOARD_RESULTS},
        {wxACCEL_NORMAL, WXK_F8, MENU_COMPETITION_RESULTS},
        {wxACCEL_NORMAL, WXK_F9, MENU_CONTACTS},
        {wxACCEL_NORMAL, WXK_F11, MENU_PLAYED_BOARD},
        {wxACCEL_SHIFT, WXK_F3, MENU_DOCK_BIDDING},
        {wxACCEL_SHIFT, WXK_F4, MENU_DOCK_TRICKS},
        {wxACCEL_CTRL | wxACCEL_SHIFT, WXK_F4, MENU_SHOW_TRICKS},
        {wxACCEL_ALT | wxACCEL_SHIFT, WXK_F4, MENU_PLAYED_CARDS},
        {wxACCEL_CTRL | wxACCEL_SHIFT, 'T', MENU_TD_TOOLS},
        {wxACCEL_CTRL, 'O', MENU_VUGRAPH_TOOLS},
        {wxACCEL_CTRL, ',', MENU_OPTIONS},
    };
    return table;
}

// Submenus are appended under ids of their own, so that disabling MENU_SIT or MENU_FOLLOW closes
// the whole submenu. The bar keeps a reference to the parts, not a copy, so the parts must outlive
// it.
Menu::Menu(ClientFrame* owner, const MainWindowParts& parts) : frame(owner), parts(parts)
{
    clubMenu = new wxMenu();
    clubMenu->Append(MENU_LOGIN, Label("FMAIN_MENU_CLUB_ENTER"));
    tourneyMenu = new wxMenu();
    tourneyMenu->Append(MENU_TOURNAMENT_INFO, Label("FMAIN_MENU_CLUB_TOURNAMENT_INFO"));
    clubMenu->Append(MENU_TOURNEY, Label("FMAIN_MENU_CLUB_TOURNAMENT"), tourneyMenu);
    clubMenu->Append(MENU_LEAVE_CLUB, Label("FMAIN_MENU_CLUB_LEAVE"));
    clubMenu->Append(MENU_OPTIONS, Label("FMAIN_MENU_CLUB_OPTIONS"));
    clubMenu->Append(MENU_IDENTITY, Label("FMAIN_MENU_CLUB_IDENTITY"));
    clubMenu->Append(MENU_EXIT, Label("FMAIN_MENU_CLUB_EXIT"));

    hostingMenu = new wxMenu();
    hostingMenu->Append(MENU_SERVE, Label("FMAIN_MENU_HOSTING_SERVE"));
    hostingMenu->Append(MENU_TRANSFER, Label("FMAIN_MENU_HOSTING_TRANSFER"));
    hostingMenu->Append(MENU_REMOVE_USER, Label("FMAIN_MENU_HOSTING_REMOVE_USER"));
    hostingMenu->Append(MENU_RESET_SCORE, Label("FMAIN_MENU_HOSTING_RESET_SCORE"));
    hostingMenu->Append(MENU_NEW_BOARD, Label("FMAIN_MENU_HOSTING_NEW_BOARD"));
    hostingMenu->AppendCheckItem(MENU_RESERVED_SEATS, Label("FMAIN_MENU_HOSTING_RESERVED_SEATS"));
    hostingMenu->AppendSeparator();
    moderatorMenu = new wxMenu();
    moderatorMenu->AppendCheckItem(MENU_MODERATOR_TABLE, Label("FMAIN_MENU_HOSTING_MODERATOR_TABLE"));
    moderatorMenu->Append(MENU_SET_COMMENTATOR, Label("FMAIN_MENU_HOSTING_SET_COMMENTATOR"));
    moderatorMenu->Append(MENU_REMOVE_COMMENTATOR, Label("FMAIN_MENU_HOSTING_REMOVE_COMMENTATOR"));
    hostingMenu->Append(MENU_MODERATOR, Label("FMAIN_MENU_HOSTING_MODERATOR"), moderatorMenu);
    courseMenu = new wxMenu();
    courseMenu->Append(MENU_COURSE_SELECT, Label("FMAIN_MENU_HOSTING_COURSE_SELECT"));
    hostingMenu->Append(MENU_COURSE, Label("FMAIN_MENU_HOSTING_COURSE"), courseMenu);
    hostingMenu->AppendSeparator();
    hostingMenu->Append(MENU_TD_TOOLS, Label("FMAIN_MENU_HOSTING_TOURNAMENT_PANEL", "Ctrl+Shift+T"));
    hostingMenu->Append(MENU_VUGRAPH_TOOLS, Label("FMAIN_MENU_HOSTING_VUGRAPH_PANEL", "Ctrl+O"));

    locationMenu = new wxMenu();
    locationMenu->Append(MENU_LEAVE_TABLE, Label("FMAIN_MENU_LOCATION_LEAVE"));
    locationMenu->AppendSeparator();
    sitMenu = new wxMenu();
    // The four seat ids are consecutive in the order North, East, South, West: 6030 + 2 is South.
    sitMenu->Append(MENU_SIT_NORTH, Label("FMAIN_MENU_LOCATION_SIT_NORTH"));
    sitMenu->Append(MENU_SIT_NORTH + 1, Label("FMAIN_MENU_LOCATION_SIT_EAST"));
    sitMenu->Append(MENU_SIT_NORTH + 2, Label("FMAIN_MENU_LOCATION_SIT_SOUTH"));
    sitMenu->Append(MENU_SIT_NORTH + 3, Label("FMAIN_MENU_LOCATION_SIT_WEST"));
    locationMenu->Append(MENU_SIT, Label("FMAIN_MENU_LOCATION_SIT"), sitMenu);
    locationMenu->Append(MENU_VISITOR, Label("FMAIN_MENU_LOCATION_VISITOR"));
    locationMenu->Append(MENU_SPECTATOR, Label("FMAIN_MENU_LOCATION_SPECTATOR"));
    locationMenu->AppendSeparator();
    followMenu = new wxMenu();
    followMenu->AppendCheckItem(MENU_FOLLOW_NOBODY, Label("FMAIN_MENU_LOCATION_FOLLOW_PLAYER_NONE"));
    // The items start with the label of a free seat until Apply puts in the names. They are check
    // items, not radio items, so the rules have to set and clear each mark.
    for (int i = 0; i < 4; ++i)
        followMenu->AppendCheckItem(MENU_FOLLOW_NORTH + i, Label("FMAIN_MENU_LOCATION_EMPTY"));
    locationMenu->Append(MENU_FOLLOW, Label("FMAIN_MENU_LOCATION_FOLLOW_PLAYER"), followMenu);
    locationMenu->AppendCheckItem(MENU_DECLARER_VIEW, Label("FMAIN_MENU_LOCATION_WATCH_DECLARER"));
    locationMenu->AppendCheckItem(MENU_HIDE_CLOSED_HANDS, Label("FMAIN_MENU_LOCATION_HIDE_CARDS_DEFENDERS"));

    playingMenu = new wxMenu();
    playingMenu->Append(MENU_CLAIM, Label("FMAIN_MENU_PLAYING_CLAIM", "F2"));
    playingMenu->AppendCheckItem(MENU_SHOW_BIDDING, Label("FMAIN_MENU_PLAYING_REVIEW_BIDDING", "F3"));
    playingMenu->AppendCheckItem(MENU_DOCK_BIDDING, Label("FMAIN_MENU_PLAYING_DOCK_BIDDING", "Shift+F3"));
    playingMenu->AppendCheckItem(MENU_LAST_TRICK, Label("FMAIN_MENU_PLAYING_VIEW_PREVIOUS_TRICK", "F4"));
    playingMenu->Append(MENU_UNDO, Label("FMAIN_MENU_PLAYING_UNDO", "F5"));

    viewMenu = new wxMenu();
    viewMenu->Append(MENU_TABLES, Label("FMAIN_MENU_VIEW_TABLES", "F6"));
    viewMenu->Append(MENU_BOARD_RESULTS, Label("FMAIN_MENU_VIEW_GAME_RESULTS", "F7"));
    viewMenu->Append(MENU_COMPETITION_RESULTS, Label("FMAIN_MENU_VIEW_COMPETITION_RESULTS", "F8"));
    viewMenu->Append(MENU_CONTACTS, Label("FMAIN_MENU_VIEW_CONTACTS", "F9"));
    viewMenu->Append(MENU_PLAYED_BOARD, Label("FMAIN_MENU_VIEW_PLAYED_GAME", "F11"));
    viewMenu->AppendSeparator();
    viewMenu->AppendCheckItem(MENU_SHOW_TRICKS, Label("FMAIN_MENU_VIEW_REVIEW_TRICKS", "Ctrl+Shift+F4"));
    viewMenu->AppendCheckItem(MENU_DOCK_TRICKS, Label("FMAIN_MENU_VIEW_DOCK_TRICKS", "Shift+F4"));
    viewMenu->AppendCheckItem(MENU_PLAYED_CARDS, Label("FMAIN_MENU_VIEW_SHOW_PLAYED_CARDS", "Alt+Shift+F4"));

    // Outside debug mode debugMenu stays null and MENU_DEBUG_LOG has no item, which the id lookups
    // below tolerate.
    if (parts.services.IsDebug()) {
        debugMenu = new wxMenu();
        debugMenu->Append(MENU_DEBUG_LOG, Label("FMAIN_MENU_DEBUG_LOG"));
    }

    helpMenu = new wxMenu();
    helpMenu->Append(MENU_WEBSITE, Label("FMAIN_MENU_HELP_WEBSITE", "F1"));
    helpMenu->Append(MENU_PORTAL, Label("FMAIN_MENU_HELP_PORTAL"));
    helpMenu->Append(MENU_CONTACT_PAGE, Label("FMAIN_MENU_HELP_CONTACT"));
    helpMenu->Append(MENU_ABOUT, Label("FMAIN_MENU_HELP_ABOUT"));

    Append(clubMenu, Label("FMAIN_MENU_CLUB"));
    Append(hostingMenu, Label("FMAIN_MENU_HOSTING"));
    Append(locationMenu, Label("FMAIN_MENU_LOCATION"));
    Append(playingMenu, Label("FMAIN_MENU_PLAYING"));
    Append(viewMenu, Label("FMAIN_MENU_VIEW"));
    if (debugMenu)
        Append(debugMenu, Label("FMAIN_MENU_DEBUG"));
    Append(helpMenu, Label("FMAIN_MENU_HELP"));

    // ComputeMenuState does not write these three check marks, so they are set from the
    // configuration here. The menus must already be in the bar, or FindItem would not reach the
    // items.
    Check(MENU_DOCK_BIDDING, TheConfig().dockBidding);
    Check(MENU_SHOW_TRICKS, TheConfig().showTricksAfterLead);
    Check(MENU_DOCK_TRICKS, TheConfig().dockTricks);

    // Without a frame nothing is installed, and GatherFacts returns the defaults.
    if (frame) {
        frame->SetMenuBar(this);
        std::vector<wxAcceleratorEntry> entries;
        for (const Accelerator& a : Accelerators())
            entries.emplace_back(a.modifiers, a.key, a.command);
        // The toolkit takes a plain array with an int count; the vector only has to live through
        // this call.
        frame->SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
    }
}

// The menu pointers are not deleted here because the toolkit owns menus and submenus once they are
// appended.
Menu::~Menu() = default;

// Login is also governed by ComputeMenuState, which enables it in state 1 alone, so the next
// UpdateControls decides it again. The rules leave the other five ids alone, and these keep what
// is set here.
void Menu::SetConnected(bool on)
{
    connected = on;
    Enable(MENU_LOGIN, !on);
    for (int id : {MENU_LEAVE_CLUB, MENU_IDENTITY, MENU_TABLES, MENU_PLAYED_BOARD, MENU_CONTACTS})
        Enable(id, on);
}

// A source that is null is skipped and its fields keep the MenuFacts defaults: without a user,
// state 1 and chair -1, which the rules treat as offline and unseated.
MenuFacts Menu::GatherFacts() const
{
    MenuFacts f;
    if (!frame)
        return f;
    if (const ClientUser* user = parts.GetUser()) {
        f.state = user->state;
        f.chair = user->chair.GetValue();
        f.roleLevel = user->roleLevel;
        f.roleFlags = user->userFlags;
        f.actForOthers = user->actForOthersRight;
        f.tournamentDirector = user->directorRight;
    }
    // The session's type drives the teams, tournament and vugraph rules; the type of the activity
    // record below is read for MENU_COMPETITION_RESULTS alone.
    f.activityType = TheSession().activityType;
    // Converted to UTF-8 because ComputeMenuState compares it byte for byte with the player names.
    f.followed = TheSession().followPlayer.utf8_string();
    if (const ActivityProcess* activity = parts.services.GetActivityProcess())
        f.currentActivityType = activity->type;
    if (const Game* game = parts.GetGame()) {
        f.canClaim = game->CanClaim();
        f.hasBoard = game->GetBoard() != nullptr;
        f.paused = game->GetPauseCounter() > 0;
        // A game may have no history; the auction then counts as open and no trick as complete.
        if (const CHistory* history = game->GetHistory()) {
            f.auctionClosed = history->auctionClosed;
            f.tricksComplete = history->GetTricksPlayed();
        }
    }
    if (const TableController* table = parts.tableController) {
        f.canUndo = table->CanUndo();
        f.canTransferHost = table->CanTransferHost();
        f.showingPreviousTrick = table->IsShowingPreviousTrick();
        f.declarerView = table->GetDeclarerView();
        f.hideClosedHands = table->GetHideCardsDuringKibitz();
        f.tableLabel = table->label;
        f.tableScoring = table->scoring;
        f.reservedSeats = table->reserved;
        f.fixedSeating = table->fixedSeating;
        f.moderated = table->moderated;
        // Chairs 0 to 3 line up with the ids from MENU_FOLLOW_NORTH, so players[2] belongs to item
        // 6045.
        for (int chair = 0; chair < 4; ++chair)
            f.players[static_cast<std::size_t>(chair)] = table->GetPlayerName(Chair(chair));
    }
    return f;
}

// Covers the follow submenu in the same pass, so no separate UpdateFollowPlayer call is needed
// afterwards.
void Menu::UpdateControls()
{
    Apply(ComputeMenuState(GatherFacts()), false);
}

// The full state is computed, but only the items 6042 to 6046 take it over. MENU_DECLARER_VIEW,
// whose rule also reads the followed player, waits for the next UpdateControls.
void Menu::UpdateFollowPlayer()
{
    Apply(ComputeMenuState(GatherFacts()), true);
}

void Menu::Apply(const MenuState& state, bool followOnly)
{
    auto inFollowMenu = [](int id) { return id >= MENU_FOLLOW_NOBODY && id <= MENU_FOLLOW_WEST; };
    for (const auto& [id, on] : state.enabled)
        if (!followOnly || inFollowMenu(id))
            Enable(id, on);
    for (const auto& [id, on] : state.checked)
        if (!followOnly || inFollowMenu(id))
            Check(id, on);
    // These labels carry no shortcut text, so an item with a key in its label would lose it if it
    // were relabelled here; the serve and transfer items have none.
    if (!followOnly)
        for (const auto& [id, key] : state.labelKeys)
            SetItemLabel(id, controlsvc::Text(key.c_str()));
    // Stored on both paths and as plain names, so GetFollowName does not return label text with a
    // doubled "&".
    followNames = state.followNames;
    for (int i = 0; i < 4; ++i) {
        const std::string& name = followNames[static_cast<std::size_t>(i)];
        SetItemLabel(MENU_FOLLOW_NORTH + i,
                     name.empty() ? controlsvc::Text("FMAIN_MENU_LOCATION_EMPTY") : NameLabel(name));
    }
}

// FindItem searches the submenus as well and gives null for an id without an item, such as
// MENU_BIDDING_BOX; the call then does nothing.
void Menu::Enable(int id, bool enable)
{
    if (wxMenuItem* item = FindItem(id))
        item->Enable(enable);
}

// IsCheckable is tested first because the toolkit does not accept a check mark on a plain item.
void Menu::Check(int id, bool check)
{
    if (wxMenuItem* item = FindItem(id))
        if (item->IsCheckable())
            item->Check(check);
}

bool Menu::IsEnabled(int id) const
{
    const wxMenuItem* item = FindItem(id);
    return item && item->IsEnabled();
}

// A plain item and an id without an item both count as unchecked.
bool Menu::IsChecked(int id) const
{
    const wxMenuItem* item = FindItem(id);
    return item && item->IsCheckable() && item->IsChecked();
}

// GetItemLabel returns the full text with "&" and shortcut, so it compares equal to a label set
// earlier and an unchanged item is not rewritten at each update.
void Menu::SetItemLabel(int id, const wxString& label)
{
    if (wxMenuItem* item = FindItem(id))
        if (item->GetItemLabel() != label)
            item->SetItemLabel(label);
}

// The id becomes an index: 6044 - 6043 gives 1, East. The range test protects the array;
// MENU_FOLLOW_NOBODY and foreign ids give an empty string, the same answer as a free seat.
std::string Menu::GetFollowName(int id) const
{
    if (id < MENU_FOLLOW_NORTH || id > MENU_FOLLOW_WEST)
        return std::string();
    return followNames[static_cast<std::size_t>(id - MENU_FOLLOW_NORTH)];
}

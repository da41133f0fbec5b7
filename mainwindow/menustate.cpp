/*
 * Derives the state of the menu items from one snapshot. ComputeMenuState first disables what
 * depends on the place, then opens items by connection state, board, seat and activity. Results go
 * into maps keyed by item id, so a later assignment for the same id replaces an earlier one and
 * the order of the blocks is part of the rules.
 */
#include "mainwindow/menustate.h"

#include "model/activitytype.h"

namespace {

// SCORING_COURSE and CHAIR_SPECTATOR are both 4 but are compared with different facts,
// tableScoring and chair.
constexpr int SCORING_COURSE = 4;
constexpr int CHAIR_SPECTATOR = 4;
constexpr int CHAIR_VISITOR = 5;
// The limit is inclusive: level 40 has the rights, 39 does not.
constexpr int DIRECTOR_LEVEL = 40;

bool IsPlayerSeat(int chair)
{
    return chair >= 0 && chair <= 3;
}

}  // namespace

// For teams, any chair but -1 gives the setup label, so spectators (4) and visitors (5) get it as
// well as seated players.
std::string ServeLabelKey(int activityType, int chair)
{
    if (activityType == ACTIVITY_TEAMS)
        return chair != -1 ? "FMAIN_MENU_HOSTING_TEAMS_SETUP" : "FMAIN_MENU_HOSTING_TEAMS_CREATE";
    return "FMAIN_MENU_HOSTING_SERVE";
}

std::string TransferLabelKey(int activityType)
{
    return activityType == ACTIVITY_TEAMS ? "FMAIN_MENU_HOSTING_TRANSFER_TEAMS" : "FMAIN_MENU_HOSTING_TRANSFER";
}

MenuState ComputeMenuState(const MenuFacts& f)
{
    MenuState s;
    auto enable = [&s](int id, bool on) { s.enabled[id] = on; };
    auto check = [&s](int id, bool on) { s.checked[id] = on; };
    const bool director = f.roleLevel >= DIRECTOR_LEVEL;
    const bool teams = f.activityType == ACTIVITY_TEAMS;

    // 1-5: everything that depends on the place starts disabled.
    for (int id : {MENU_LOGIN, MENU_SERVE, MENU_TRANSFER, MENU_REMOVE_USER, MENU_RESERVED_SEATS, MENU_RESET_SCORE,
                   MENU_NEW_BOARD, MENU_COURSE, MENU_MODERATOR, MENU_TD_TOOLS, MENU_VUGRAPH_TOOLS, MENU_LEAVE_TABLE,
                   MENU_VISITOR, MENU_SPECTATOR, MENU_SIT, MENU_DECLARER_VIEW, MENU_FOLLOW, MENU_HIDE_CLOSED_HANDS})
        enable(id, false);
    enable(MENU_CLAIM, f.canClaim);
    enable(MENU_SHOW_BIDDING, false);
    enable(MENU_UNDO, f.canUndo);
    // Only the spectator rule below opens MENU_SHOW_TRICKS and MENU_PLAYED_CARDS again.
    for (int id : {MENU_LAST_TRICK, MENU_SHOW_TRICKS, MENU_PLAYED_CARDS})
        enable(id, false);

    // 6-8.
    check(MENU_RESERVED_SEATS, f.reservedSeats);
    enable(MENU_TOURNEY, f.activityType == ACTIVITY_TOURNAMENT);
    s.labelKeys[MENU_SERVE] = ServeLabelKey(f.activityType, f.chair);
    s.labelKeys[MENU_TRANSFER] = TransferLabelKey(f.activityType);

    // 9: by the connection state.
    switch (f.state) {
    case 1:
        enable(MENU_LOGIN, true);
        break;
    case 2:
        enable(MENU_SERVE, true);
        break;
    case 3:
        if (teams)
            enable(MENU_SERVE, true);
        enable(MENU_LEAVE_TABLE, true);
        // With fixed seating these six items stay disabled for the host too.
        if (!f.fixedSeating) {
            for (int id : {MENU_TRANSFER, MENU_REMOVE_USER, MENU_RESERVED_SEATS, MENU_VISITOR, MENU_SPECTATOR, MENU_SIT})
                enable(id, true);
        }
        if (f.chair != CHAIR_VISITOR)
            enable(MENU_RESET_SCORE, true);
        if (f.tableScoring == SCORING_COURSE)
            enable(MENU_COURSE, true);
        break;
    case 4:
        enable(MENU_TRANSFER, f.canTransferHost);
        if (teams)
            enable(MENU_SERVE, true);
        enable(MENU_RESERVED_SEATS, director);
        enable(MENU_LEAVE_TABLE, true);
        if (!f.fixedSeating || !IsPlayerSeat(f.chair)) {
            enable(MENU_VISITOR, true);
            enable(MENU_SPECTATOR, true);
            enable(MENU_SIT, true);
        }
        enable(MENU_SIT, !f.reservedSeats);
        break;
    // State 5 and unknown values open nothing here, so the items disabled above wait for the later
    // rules.
    default:
        break;
    }

    // 10: moderator.
    if (director || (!f.tableLabel.empty() && ((f.roleFlags & 2) != 0 || f.actForOthers))) {
        // roleFlags is tested by bit: 3 passes, 4 does not. The check mark is written only here;
        // without the right the item keeps its former mark under the disabled submenu.
        enable(MENU_MODERATOR, true);
        check(MENU_MODERATOR_TABLE, f.moderated);
    }

    // 11: the board.
    bool lastTrickChecked = false;
    if (f.hasBoard) {
        enable(MENU_NEW_BOARD, true);
        if (f.auctionClosed) {
            if (IsPlayerSeat(f.chair))
                enable(MENU_SHOW_BIDDING, true);
            if (f.tricksComplete > 0) {
                // A pause disables the item but keeps its check mark.
                enable(MENU_LAST_TRICK, !f.paused);
                lastTrickChecked = f.showingPreviousTrick;
            }
        }
    }
    // Written in every case, so the mark goes away with the board.
    check(MENU_LAST_TRICK, lastTrickChecked);

    // 12-13: spectators and visitors.
    if (f.chair == CHAIR_SPECTATOR) {
        enable(MENU_DECLARER_VIEW, f.followed.empty());
        // Spectators get MENU_SHOW_BIDDING even without a board or a closed auction.
        for (int id : {MENU_FOLLOW, MENU_SHOW_BIDDING, MENU_HIDE_CLOSED_HANDS, MENU_SHOW_TRICKS, MENU_PLAYED_CARDS})
            enable(id, true);
    }
    if (f.chair == CHAIR_VISITOR)
        enable(MENU_FOLLOW, true);

    // 14-15: the consoles.
    if (f.activityType == ACTIVITY_TOURNAMENT && (director || f.tournamentDirector))
        enable(MENU_TD_TOOLS, true);
    // Unlike the tournament console, this one does not open for the tournamentDirector right.
    if (f.activityType == ACTIVITY_VUGRAPH && (director || f.actForOthers))
        enable(MENU_VUGRAPH_TOOLS, true);

    // 16-17.
    check(MENU_HIDE_CLOSED_HANDS, f.hideClosedHands);
    check(MENU_DECLARER_VIEW, f.declarerView);
    enable(MENU_COMPETITION_RESULTS, f.currentActivityType == ACTIVITY_COMPETITION);

    // 18: the Follow Player submenu. A free seat has nobody to follow.
    check(MENU_FOLLOW_NOBODY, f.followed.empty());
    for (int i = 0; i < 4; ++i) {
        const std::string& name = f.players[static_cast<std::size_t>(i)];
        s.followNames[static_cast<std::size_t>(i)] = name;
        enable(MENU_FOLLOW_NORTH + i, !name.empty());
        // The empty test is needed: with nobody followed, a free seat's empty name would equal the
        // empty followed name and be checked.
        check(MENU_FOLLOW_NORTH + i, !f.followed.empty() && f.followed == name);
    }
    return s;
}

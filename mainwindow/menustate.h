#pragma once
// The rules of the main window's menu bar as plain functions: which items a
// user may use, which carry a check mark and how the relabelled items read,
// computed from a snapshot of the logged-in user, the game, the table and
// the current activity (MenuFacts). The menu bar (menubar.h) gathers the
// snapshot and applies the result to its items; the rules themselves need no
// display, so they are tested as a table of cases.
//
// The result lists only the items the rules touch: an item not mentioned
// keeps whatever state it has (Options, Exit, About, the docking items...).
#include "model/activitytype.h"
#include <array>
#include <map>
#include <string>

// Menu and command ids of the main window (the event range 6000-6087).
enum MenuId : int {
    MENU_OPTIONS = 6001,
    MENU_EXIT = 6002,
    MENU_ABOUT = 6003,
    MENU_HELP_KEY = 6004,  // no item; kept for windows that still send it
    MENU_LOGIN = 6006,
    MENU_LEAVE_CLUB = 6007,
    MENU_IDENTITY = 6008,
    MENU_TOURNEY = 6009,
    MENU_TOURNAMENT_INFO = 6010,
    MENU_SERVE = 6012,
    MENU_TRANSFER = 6013,
    MENU_REMOVE_USER = 6014,
    MENU_RESET_SCORE = 6015,
    MENU_NEW_BOARD = 6016,
    MENU_RESERVED_SEATS = 6017,
    MENU_MODERATOR = 6019,
    MENU_MODERATOR_TABLE = 6020,
    MENU_SET_COMMENTATOR = 6021,
    MENU_REMOVE_COMMENTATOR = 6022,
    MENU_COURSE = 6023,
    MENU_COURSE_SELECT = 6024,
    MENU_TD_TOOLS = 6025,
    MENU_VUGRAPH_TOOLS = 6026,
    MENU_LEAVE_TABLE = 6028,
    MENU_SIT = 6029,
    MENU_SIT_NORTH = 6030,  // .. 6033 West
    MENU_SIT_WEST = 6033,
    MENU_VISITOR = 6034,
    MENU_SPECTATOR = 6035,
    MENU_VIEW_NORTH = 6037,  // .. 6040 West; no items, sent by the table view
    MENU_VIEW_WEST = 6040,
    MENU_FOLLOW = 6041,
    MENU_FOLLOW_NOBODY = 6042,
    MENU_FOLLOW_NORTH = 6043,  // .. 6046 West
    MENU_FOLLOW_WEST = 6046,
    MENU_DECLARER_VIEW = 6047,
    MENU_HIDE_CLOSED_HANDS = 6048,
    MENU_CLAIM = 6050,
    MENU_SHOW_BIDDING = 6051,
    MENU_DOCK_BIDDING = 6052,
    MENU_LAST_TRICK = 6053,
    MENU_UNDO = 6054,
    MENU_BIDDING_BOX = 6055,  // no item; sent by the table view
    MENU_SHOW_TRICKS = 6057,
    MENU_DOCK_TRICKS = 6058,
    MENU_PLAYED_CARDS = 6059,
    MENU_TABLES = 6060,
    MENU_BOARD_RESULTS = 6061,
    MENU_COMPETITION_RESULTS = 6062,
    MENU_CONTACTS = 6063,
    MENU_PLAYED_BOARD = 6064,
    MENU_DEBUG_LOG = 6066,
    MENU_WEBSITE = 6068,
    MENU_PORTAL = 6069,
    MENU_CONTACT_PAGE = 6070,
};

// What the rules read.
struct MenuFacts {
    // The logged-in user.
    int state = 1;        // ClientState: 1 offline, 2 lobby, 3 host at a table, 4 at a table, 5 connecting
    int chair = -1;       // -1 none, 0-3 seats, 4 spectator, 5 visitor
    int roleLevel = 0;    // 40 and more: director rights
    int roleFlags = 0;    // bit value 2 counts like the act-for-others right for the moderator items
    bool actForOthers = false;
    bool tournamentDirector = false;
    // The settings' current activity type (0 none, 1 competition, 2 teams,
    // 3 tournament, 4 vugraph, 5 course) and the type of the current
    // activity record.
    int activityType = ACTIVITY_NONE;
    int currentActivityType = 0;
    // The game and the table controller.
    bool canClaim = false;
    bool canUndo = false;
    bool canTransferHost = false;
    bool showingPreviousTrick = false;
    bool hasBoard = false;
    bool auctionClosed = false;
    int tricksComplete = 0;
    bool paused = false;
    bool declarerView = false;
    bool hideClosedHands = false;
    // The user's table.
    std::string tableLabel;
    int tableScoring = 0;  // 4: course
    bool reservedSeats = false;
    bool fixedSeating = false;
    bool moderated = false;
    // The followed player (empty: nobody) and the players in the four seats
    // (empty: the seat is free).
    std::string followed;
    std::array<std::string, 4> players;
};

struct MenuState {
    std::map<int, bool> enabled;
    std::map<int, bool> checked;
    // Translation keys of the relabelled hosting items (6012, 6013).
    std::map<int, std::string> labelKeys;
    // The Follow Player items 6043-6046: the player's name, empty for a free
    // seat (which is labelled "<empty>" and cannot be followed).
    std::array<std::string, 4> followNames;
};

// Applies the rules in their order (a later rule overrides an earlier one)
// and returns the resulting state of every item they touch.
MenuState ComputeMenuState(const MenuFacts& facts);

// The label key of the serve item (6012) and of the transfer item (6013).
std::string ServeLabelKey(int activityType, int chair);
std::string TransferLabelKey(int activityType);

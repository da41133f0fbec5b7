#pragma once
// The lobby's rules, apart from its windows so they can be tested without a
// display: what a row of the table, activity and user lists says, how rows
// sort, which rows are shaded, the serve dialog's level ranges and the front
// panel's buttons and countdown.
//
// Every comparison here is a strict weak ordering (std::sort relies on it):
// it returns <0, 0 or >0, is antisymmetric, and rows that differ in any key
// the list shows never compare equal. Where the keys of a column tie, rows
// are ordered by name, then by number (or id).
#include "model/activitytype.h"
#include <array>
#include <functional>
#include <string>
#include <vector>

class Table;
class User;

namespace lobby {

// Case-insensitive comparison of UTF-8 texts (<0, 0, >0).
int CompareNoCase(const std::string& a, const std::string& b);

// ---- table list -------------------------------------------------------------

enum TableColumn : int {
    COL_HIDDEN = 0,
    COL_TABLE = 1,
    COL_TYPE = 2,
    COL_MODE = 3,
    COL_LOWEST = 4,
    COL_HIGHEST = 5,
    COL_PLAYERS = 6,
    COL_TOTAL = 7,
    COL_VIDEO = 8,
    COL_LABEL = 9,
    TABLE_COLUMNS = 10,
};

// The translated words a table row uses.
struct TableWords {
    std::string board;         // STR_BOARD
    std::string trick;         // STR_TRICK, lower case
    std::string auction;       // STR_AUCTION, lower case
    std::string carousel;      // STR_CAROUSEL_TABLE
    std::string open;          // STR_OPEN
    std::string closed;        // STR_CLOSED
    std::string table;         // STR_TABLE
    std::string vugraphShort;  // STR_VUGRAPH_SHORT
    std::function<std::string(int)> modeName;     // first letter of the playing mode
    std::function<std::string(int)> scoringName;  // name of the scoring method
};

// The status text with the server's words for board, trick and auction
// replaced by the translated ones.
std::string TranslateStatus(const std::string& status, const TableWords& words);

// Prepares a row's own copy of a table: the status text translated (the
// quick-play name for a carousel table, empty for the lobby table).
void PrepareTableRecord(Table& record, const TableWords& words);

// The cells of a row for a prepared record; video icon -1 for none, else 0-2.
struct TableCells {
    std::array<std::string, TABLE_COLUMNS> text;
    int videoIcon = -1;
};
TableCells MakeTableCells(const Table& record, int activityType, bool own, const TableWords& words);

// The video icon of a video-bridge mode: -1 none, else 0-2 (modes 1-3).
int VideoIcon(int videoMode);

// Orders two rows for the sort number k (|k| - 1 the column, the sign the
// direction): the lobby table first in both directions, then the keys of
// the column, then ordering text, label, number.
int CompareTables(const Table& a, const Table& b, int k);

// The sort number after a request: 0 keeps the stored one, the stored one
// again reverses it; a result of 0 becomes 2 (Table column, ascending).
int NextSortNumber(int stored, int requested);

// Background kind of a row in a sorted list: 0 none, 2 light, 3 dark (only
// in a teams activity: rows 1-2, 5-6, ... light, 3-4, 7-8, ... dark).
int RowShade(int index, int activityType);

// ---- activity list ----------------------------------------------------------

// A row's copy of the leading fields of an activity.
struct ActivityRecord {
    int id = -1;
    int value = -1;
    int type = 0;
    std::string name;
    int order = 0;
    int statistics[3] = {0, 0, 0};
};

// Grouped by type; tournaments by order value, other types by name; ties
// by name, then id. k negative reverses.
int CompareActivities(const ActivityRecord& a, const ActivityRecord& b, int k);

// ---- user list --------------------------------------------------------------

// The user list's sort key after a request (0 keeps the current one or 2,
// the current one again reverses it).
int NextUserSortKey(int current, int requested);
// By chair (none, North ... West, spectators, visitors), then name without
// regard to case, then name exactly; k negative reverses.
int CompareUsers(const User& a, const User& b, int k);
// Text colour kind of a user's row: 5 seated (North-West), 1 disconnected,
// 4 otherwise.
int UserRowKind(const User& user);

// What the user list's pop-up menu depends on.
struct PopupFacts {
    bool self = false;            // the row is the logged-in user
    bool seated = false;          // the row's user sits North to West
    int activityType = ACTIVITY_NONE;         // of the row's user
    bool hasTable = false;        // the list shows the own table
    bool followed = false;        // the row's user is the followed player
    bool reservedSeats = false;   // that table has reserved seats
    bool hostOrDirector = false;  // me at a table as host, or role level 40+
    bool canEditParticipant = false;
};
// Menu ids of the entries in order; 0 stands for a separator. Empty: no menu.
std::vector<int> PopupEntries(const PopupFacts& facts);

// ---- serve dialog -----------------------------------------------------------

struct LevelRanges {
    int lowestMin = 1, lowestMax = 1;
    int highestMin = 1, highestMax = 1;
    int lowest = 1, highest = 1;  // the defaults
};
// Ranges and defaults for a user's level u of the chosen kind and the
// server's maximum c of that kind; the narrow default range (u-3 .. u+3)
// only for a competition table in a competition activity.
LevelRanges ServeLevels(int userLevel, int maxLevel, bool narrowDefault);

// ---- activity front panel ---------------------------------------------------

struct FrontButtons {
    bool info = false;    // tournament information
    bool tables = false;  // show tables
    bool teams = false;   // create team match
};
FrontButtons FrontPanelButtons(int activityType);

// Whole seconds left of a countdown of `length` seconds after `elapsedMs`
// milliseconds; negative once it is over.
int CountdownLeft(int length, long long elapsedMs);

}  // namespace lobby

// The lobby's row, sort and level rules, without a display.
#include "lobby/lobbyrules.h"
#include "model/activitytype.h"
#include "model/table.h"
#include "model/user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace lobby;

namespace {

// Builds a free-standing table without a collection. `status` goes into `label`, `order` into
// `sortText` and `video` into `state`. Since `order` comes before `open`, a call that sets `open`
// or `video` has to pass an order text too, usually "". The carousel and vugraph flags are not
// parameters; tests set them afterwards.
Table MakeTable(int number, const std::string& host, int scoring, int mode, int lowest, int highest, int players,
                int total, const std::string& status = "", const std::string& order = "", bool open = false,
                int video = 0)
{
    Table t;
    t.number = number;
    t.host = host;
    t.scoring = scoring;
    t.mode = mode;
    t.lowestLevel = lowest;
    t.highestLevel = highest;
    t.players = players;
    t.total = total;
    t.label = status;
    t.sortText = order;
    t.open = open;
    t.state = video;
    return t;
}

// A small activity whose tables differ in every sorted field, with ties
// that only the later keys break.
std::vector<Table> Sample()
{
    // Line up by number: 1 is the lobby, 3 Bob, 4 erin, 5 alice, 7 carol and 9 dave. The expected
    // orders below are written in these numbers, so a changed value here can alter many of them.
    return {
        MakeTable(1, "#LOBBY#", 0, 0, 0, 0, 12, 12),
        MakeTable(7, "carol", 2, 2, 3, 9, 2, 4, "spel 3 slag 5", "", false, 1),
        MakeTable(3, "Bob", 1, 2, 1, 9, 4, 6, "waiting", "", true, 3),
        MakeTable(5, "alice", 1, 1, 1, 12, 4, 4, "Board 1", "", false, 0),
        MakeTable(9, "dave", 1, 2, 5, 9, 0, 1, "", "", false, 2),
        MakeTable(4, "erin", 2, 1, 3, 12, 3, 3, "#b# 2 #a#", "", true, 0),
    };
}

// Takes the tables by value, so the caller's vector keeps its order. std::sort does not preserve
// the order of equal elements, so the result is only predictable because CompareTables never lets
// two different tables tie.
std::vector<int> Order(std::vector<Table> tables, int k)
{
    std::sort(tables.begin(), tables.end(), [k](const Table& a, const Table& b) { return CompareTables(a, b, k) < 0; });
    std::vector<int> numbers;
    for (const Table& t : tables)
        numbers.push_back(t.number);
    return numbers;
}

// Fixed words keep these tests independent of the language files. The name functions know two
// answers only: every mode except 1 gives "C", and every scoring except 1 gives "Butler".
TableWords EnglishWords()
{
    TableWords w;
    w.board = "Board";
    w.trick = "trick";
    w.auction = "auction";
    w.carousel = "Tarvelo";
    w.open = "Open";
    w.closed = "Closed";
    w.table = "Table";
    w.vugraphShort = "VG";
    w.modeName = [](int mode) { return mode == 1 ? std::string("R") : std::string("C"); };
    w.scoringName = [](int scoring) { return scoring == 1 ? std::string("MP") : std::string("Butler"); };
    return w;
}

}  // namespace

TEST(TableOrder, EveryColumnInBothDirectionsKeepsTheLobbyFirst)
{
    struct Case {
        // The size of `k` picks the column and its sign the direction.
        int k;
        std::vector<int> expected;
    };
    // Keys marked (dir) turn round with the sign and the others do not. For 5, Bob and alice share
    // lowest level 1, and Bob's highest level 9 goes before 12; both keys turn, so -5 is the
    // mirror image below the lobby. For 3, scoring turns but mode does not: carol (mode 2) stays
    // ahead of erin (mode 1) in both directions.
    const Case cases[] = {
        // Table: ordering text (all empty), then label without case, then number.
        {2, {1, 5, 3, 7, 9, 4}},
        {-2, {1, 4, 9, 7, 3, 5}},
        // Type: scoring (dir), mode descending, open first (dir), lowest, highest, tail.
        {3, {1, 3, 9, 5, 7, 4}},
        {-3, {1, 7, 4, 9, 3, 5}},
        // Mode: mode (dir), scoring, lowest, highest, tail.
        {4, {1, 5, 4, 3, 9, 7}},
        {-4, {1, 3, 9, 7, 5, 4}},
        // L-: lowest (dir), highest (dir), scoring, mode descending, tail.
        {5, {1, 3, 5, 7, 4, 9}},
        {-5, {1, 9, 4, 7, 5, 3}},
        // L+: highest (dir), lowest (dir), ...
        {6, {1, 3, 7, 9, 5, 4}},
        {-6, {1, 4, 5, 9, 7, 3}},
        // Players (dir), then scoring, mode descending, lowest, highest, tail.
        {7, {1, 9, 7, 4, 3, 5}},
        {-7, {1, 3, 5, 4, 7, 9}},
        // Total (dir), then players (dir), ...
        {8, {1, 9, 4, 7, 5, 3}},
        {-8, {1, 3, 5, 7, 4, 9}},
        // Video mode (dir), tail.
        {9, {1, 5, 4, 7, 9, 3}},
        {-9, {1, 3, 9, 7, 5, 4}},
        // Status text without case (dir), then players (dir), ...
        {10, {1, 9, 4, 5, 7, 3}},
        {-10, {1, 3, 7, 5, 4, 9}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Order(Sample(), c.k)) << "sort number " << c.k;
}

TEST(TableOrder, OrderingTextComesFirstInTheTableColumnAndTiesFallToLabelThenNumber)
{
    // The ordering text is compared without case: "t000001_0" puts 24 first, where a comparison by
    // bytes would put the small t last. Tables 21 to 23 then share text and name apart from case.
    // "Amy" goes before "amy", so 22 comes first, and the number settles 21 and 23.
    std::vector<Table> tables = {
        MakeTable(20, "Zed", 1, 2, 1, 9, 0, 0, "", "T000002_1"),
        MakeTable(21, "amy", 1, 2, 1, 9, 0, 0, "", "T000001_1"),
        MakeTable(22, "Amy", 1, 2, 1, 9, 0, 0, "", "T000001_1"),
        MakeTable(23, "amy", 1, 2, 1, 9, 0, 0, "", "T000001_1"),
        MakeTable(24, "bob", 1, 2, 1, 9, 0, 0, "", "t000001_0"),
    };
    // Ordering text ascending in both directions; label and number follow the direction.
    EXPECT_EQ((std::vector<int>{24, 22, 21, 23, 20}), Order(tables, 2));
    EXPECT_EQ((std::vector<int>{24, 23, 21, 22, 20}), Order(tables, -2));
}

// std::sort has undefined behaviour with a comparison that contradicts itself. The loops check
// every pair and triple of tables for the three properties it relies on: nothing precedes itself,
// swapping the arguments swaps the sign, and the order is transitive.
TEST(TableOrder, IsAStrictWeakOrderingForEverySortNumber)
{
    std::vector<Table> tables = Sample();
    // Rows equal in every shown key but the number must still be ordered.
    tables.push_back(MakeTable(30, "same", 1, 2, 1, 9, 2, 2, "x"));
    tables.push_back(MakeTable(31, "same", 1, 2, 1, 9, 2, 2, "x"));
    // Differs from the two rows above only in case and number, so it reaches the last keys of
    // every comparison.
    tables.push_back(MakeTable(32, "SAME", 1, 2, 1, 9, 2, 2, "X"));
    // Runs past the column numbers 2 to 10 on both sides and through 0, so that an unexpected sort
    // number still gives a usable order.
    for (int k = -11; k <= 11; ++k) {
        for (const Table& a : tables) {
            EXPECT_EQ(0, CompareTables(a, a, k));
            for (const Table& b : tables) {
                const int ab = CompareTables(a, b, k);
                const int ba = CompareTables(b, a, k);
                EXPECT_EQ(ab < 0, ba > 0) << k << " " << a.number << " " << b.number;
                if (a.number != b.number) {
                    // Different tables must never compare equal, or their rows could change places
                    // from one sort to the next.
                    EXPECT_NE(0, ab) << "rows " << a.number << " and " << b.number << " tie under " << k;
                }
                for (const Table& c : tables) {
                    if (ab < 0 && CompareTables(b, c, k) < 0) {
                        EXPECT_LT(CompareTables(a, c, k), 0) << k;
                    }
                }
            }
        }
    }
}

TEST(TableOrder, SortNumberFollowsClicks)
{
    // A click requests the positive number of its column. Only a request equal to the stored
    // number is negated, which is why 7 after -7 gives 7 again.
    struct Case {
        int stored, requested, expected;
    };
    const Case cases[] = {
        {0, 0, 2},    // nothing stored: Table ascending
        {0, 7, 7},    // first click on Players
        {7, 7, -7},   // second click reverses
        {-7, 7, 7},   // a third sorts ascending again
        {-7, 0, -7},  // 0 keeps what is stored
        {7, 3, 3},    // another column, ascending
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, NextSortNumber(c.stored, c.requested)) << c.stored << " " << c.requested;
}

// PrepareTableRecord rewrites the label inside the record. Each case therefore starts from a new
// table, so that no case sees text that was already translated.
TEST(TableRows, StatusTextsCarouselAndLobby)
{
    const TableWords w = EnglishWords();
    struct Case {
        int number;
        bool carousel;
        std::string status;
        std::string expected;
    };
    // Markers are replaced wherever they occur, so "#t##t#" gives "tricktrick" with nothing
    // between. The carousel word replaces the whole label, and table number 1 ends up with an
    // empty one, whatever the server sent.
    const Case cases[] = {
        {3, false, "spel 3 slag 5", "Board 3 trick 5"},
        {3, false, "#b# 2 #a#", "Board 2 auction"},
        {3, false, "spel 1 bieding", "Board 1 auction"},
        {3, false, "#t##t#", "tricktrick"},
        {3, false, "Spel", "Spel"},  // matching case only
        {3, true, "spel 3", "Tarvelo"},
        {1, false, "spel 3", ""},
    };
    for (const Case& c : cases) {
        Table t = MakeTable(c.number, "host", 1, 2, 1, 9, 0, 0, c.status);
        t.carousel = c.carousel;
        PrepareTableRecord(t, w);
        EXPECT_EQ(c.expected, t.label) << c.status;
    }
}

TEST(TableRows, CellsByActivityType)
{
    const TableWords w = EnglishWords();
    // State 2 is there for the icon check, which expects 1. The vugraph flag set next accounts for
    // the "-VG" after the scoring name.
    Table t = MakeTable(4, "alice", 2, 1, 3, 9, 2, 5, "Board 1", "", false, 2);
    t.vugraph = true;

    TableCells competition = MakeTableCells(t, ACTIVITY_COMPETITION, false, w);
    EXPECT_EQ("alice", competition.text[COL_TABLE]);
    EXPECT_EQ("Butler-VG", competition.text[COL_TYPE]);
    EXPECT_EQ("R", competition.text[COL_MODE]);
    EXPECT_EQ("3-", competition.text[COL_LOWEST]);
    EXPECT_EQ("9", competition.text[COL_HIGHEST]);
    EXPECT_EQ("2", competition.text[COL_PLAYERS]);
    EXPECT_EQ("5", competition.text[COL_TOTAL]);
    EXPECT_EQ("Board 1", competition.text[COL_LABEL]);
    EXPECT_EQ(1, competition.videoIcon);

    EXPECT_EQ("[alice]", MakeTableCells(t, ACTIVITY_COMPETITION, true, w).text[COL_TABLE]);

    // From here on the type cell comes from `open` for teams, in place of the scoring name.
    t.vugraph = false;
    t.open = true;
    TableCells teams = MakeTableCells(t, ACTIVITY_TEAMS, false, w);
    EXPECT_EQ("Open", teams.text[COL_TYPE]);
    EXPECT_EQ("", teams.text[COL_MODE]);
    t.open = false;
    EXPECT_EQ("Closed", MakeTableCells(t, ACTIVITY_TEAMS, false, w).text[COL_TYPE]);

    EXPECT_EQ("Table alice", MakeTableCells(t, ACTIVITY_TOURNAMENT, false, w).text[COL_TABLE]);
    // The brackets go round the finished text, including the word "Table".
    EXPECT_EQ("[Table alice]", MakeTableCells(t, ACTIVITY_TOURNAMENT, true, w).text[COL_TABLE]);
    t.host = "#waiting#";
    EXPECT_EQ(TranslateTableLabel("#waiting#"), MakeTableCells(t, ACTIVITY_TOURNAMENT, false, w).text[COL_TABLE]);

    // Has a mode and levels like any other table. The cells below are empty because this is the
    // lobby, not because the values are zero.
    Table lobby = MakeTable(1, "#LOBBY#", 1, 2, 1, 9, 8, 8);
    TableCells lobbyCells = MakeTableCells(lobby, ACTIVITY_COMPETITION, false, w);
    EXPECT_EQ("", lobbyCells.text[COL_MODE]);
    EXPECT_EQ("", lobbyCells.text[COL_LOWEST]);
    EXPECT_EQ("", lobbyCells.text[COL_HIGHEST]);
    EXPECT_EQ("8", lobbyCells.text[COL_PLAYERS]);
}

TEST(TableRows, VideoIconsAndShades)
{
    // States 1 to 3 give the icons 0 to 2. Every other value tried here, negative ones included,
    // gives -1 for no icon.
    const int icons[][2] = {{0, -1}, {1, 0}, {2, 1}, {3, 2}, {4, -1}, {7, -1}, {-1, -1}};
    for (const auto& icon : icons)
        EXPECT_EQ(icon[1], VideoIcon(icon[0])) << icon[0];
    // Row 0 is the lobby, and the pairs start at row 1. For row 5, (5 - 1) / 2 = 2 is even and
    // gives shade 2; for row 4, 3 / 2 = 1 is odd and gives shade 3.
    const int teamShades[] = {0, 2, 2, 3, 3, 2, 2, 3, 3, 2, 2};
    for (int row = 0; row < 11; ++row) {
        EXPECT_EQ(teamShades[row], RowShade(row, ACTIVITY_TEAMS)) << row;
        EXPECT_EQ(0, RowShade(row, ACTIVITY_COMPETITION)) << row;
    }
}

TEST(ActivityOrder, GroupsByTypeTournamentsByOrderOthersByNameWithTiesByNameThenId)
{
    auto make = [](int id, int type, const std::string& name, int order) {
        ActivityRecord r;
        r.id = id;
        r.type = type;
        r.name = name;
        r.order = order;
        return r;
    };
    // The ids follow the position plus one, so rows[4] and rows[6] below are 5 and 7, the two
    // records that differ only in id.
    std::vector<ActivityRecord> rows = {
        make(1, ACTIVITY_TOURNAMENT, "Zeta", 5), make(2, ACTIVITY_COMPETITION, "evening", 0),
        make(3, ACTIVITY_TOURNAMENT, "Alpha", 9), make(4, ACTIVITY_COMPETITION, "Afternoon", 0),
        make(5, ACTIVITY_TOURNAMENT, "Beta", 5),  // same order value as Zeta
        make(6, 9, "odd type", 0),                // outside 0-5: sorts by its number
        make(7, ACTIVITY_TOURNAMENT, "Beta", 5),  // same order and name as 5
        make(8, ACTIVITY_NONE, "lobby", 0),
    };
    auto order = [&](int k) {
        std::vector<ActivityRecord> copy = rows;
        std::sort(copy.begin(), copy.end(),
                  [k](const ActivityRecord& a, const ActivityRecord& b) { return CompareActivities(a, b, k) < 0; });
        std::vector<int> ids;
        for (const auto& r : copy)
            ids.push_back(r.id);
        return ids;
    };
    // Among the tournaments, order value 5 comes before 9, so Alpha (3) is last in spite of its
    // name. Within value 5 both Betas come before Zeta, and the lower id goes first.
    EXPECT_EQ((std::vector<int>{8, 4, 2, 5, 7, 1, 3, 6}), order(0));
    // Every key turns round with a negative number, type and id included, so this is the exact
    // reverse.
    EXPECT_EQ((std::vector<int>{6, 3, 1, 7, 5, 2, 4, 8}), order(-1));
    // Equal records compare equal, so sorting may never see "a before a".
    for (const auto& r : rows)
        EXPECT_EQ(0, CompareActivities(r, r, 0));
    EXPECT_LT(CompareActivities(rows[4], rows[6], 0), 0);
    EXPECT_GT(CompareActivities(rows[6], rows[4], 0), 0);
}

TEST(UserOrder, SeatThenNameAndKeys)
{
    auto make = [](const std::string& name, int chair) {
        User u;
        u.userName = name;
        u.chair = Chair(chair);
        return u;
    };
    // The seats set the main order: no chair first, then the players, then spectators, and
    // visitors last. "Amy" and "amy" are both spectators and equal without case, so they test the
    // final tie, which puts the capital first.
    std::vector<User> users = {make("zoe", Chair::SPECTATOR), make("Bob", Chair::NORTH), make("amy", Chair::SPECTATOR),
                               make("carl", Chair::NONE), make("dan", Chair::WEST), make("eve", Chair::VISITOR),
                               make("Amy", Chair::SPECTATOR)};
    auto order = [&](int k) {
        std::vector<User> copy = users;
        std::sort(copy.begin(), copy.end(), [k](const User& a, const User& b) { return CompareUsers(a, b, k) < 0; });
        std::vector<std::string> names;
        for (const auto& u : copy)
            names.push_back(u.userName);
        return names;
    };
    EXPECT_EQ((std::vector<std::string>{"carl", "Bob", "dan", "Amy", "amy", "zoe", "eve"}), order(2));
    EXPECT_EQ((std::vector<std::string>{"eve", "zoe", "amy", "Amy", "dan", "Bob", "carl"}), order(-2));

    struct KeyCase {
        int current, requested, expected;
    };
    // Requesting the current key reverses it, 0 keeps it, and another key is taken as it is. With
    // nothing stored, 0 gives 2.
    const KeyCase keys[] = {{2, 2, -2}, {-2, 2, 2}, {2, 0, 2}, {-2, 0, -2}, {0, 0, 2}, {2, 1, 1}};
    for (const KeyCase& c : keys)
        EXPECT_EQ(c.expected, NextUserSortKey(c.current, c.requested)) << c.current << " " << c.requested;
}

TEST(UserRows, ColourKindBySeatThenConnection)
{
    struct Case {
        int chair;
        bool connected;
        int kind;
    };
    // Only a seat at the table gives kind 5, whether connected or not. No chair and visitor are
    // treated like a spectator: 4 when connected, 1 when not.
    const Case cases[] = {
        {Chair::NORTH, true, 5}, {Chair::WEST, false, 5},   {Chair::SPECTATOR, true, 4},
        {Chair::SPECTATOR, false, 1}, {Chair::NONE, true, 4}, {Chair::VISITOR, false, 1},
    };
    for (const Case& c : cases) {
        User u;
        u.chair = Chair(c.chair);
        u.connected = c.connected;
        EXPECT_EQ(c.kind, UserRowKind(u)) << c.chair << " " << c.connected;
    }
}

TEST(UserRows, PopupEntries)
{
    struct Case {
        const char* what;
        PopupFacts facts;
        std::vector<int> entries;
    };
    // The arguments are mostly booleans told apart by position alone, so read the cases below
    // against this parameter list.
    auto facts = [](bool self, bool seated, int type, bool table, bool followed, bool reserved, bool host,
                    bool participant) {
        PopupFacts f;
        f.self = self;
        f.seated = seated;
        f.activityType = type;
        f.hasTable = table;
        f.followed = followed;
        f.reservedSeats = reserved;
        f.hostOrDirector = host;
        f.canEditParticipant = participant;
        return f;
    };
    // Entry 0 is a separator and appears only when entries stand both above and below it. 6073 and
    // 6074 need a seated player and a table, and being followed chooses between them. 6078 to 6081
    // need reserved seats and the host together. On the own row 6072 and 6071 are left out, while
    // the host and participant entries can still appear.
    const Case cases[] = {
        {"own row", facts(true, true, 1, true, false, false, false, false), {}},
        {"spectator at own table", facts(false, false, 1, true, false, false, false, false), {6072, 6071}},
        {"seated player", facts(false, true, 1, true, false, false, false, false), {6072, 6071, 6073}},
        {"followed player", facts(false, true, 1, true, true, false, false, false), {6072, 6071, 6074}},
        {"tables window", facts(false, true, 1, false, false, false, false, false), {6072, 6071}},
        {"vugraph player", facts(false, true, 4, true, false, false, false, false), {}},
        {"vugraph spectator", facts(false, false, 4, true, false, false, false, false), {6072, 6071}},
        {"host, reserved, own row", facts(true, true, 1, true, false, true, true, false), {6078, 6079, 6080, 6081}},
        {"host, reserved, other row",
         facts(false, false, 1, true, false, true, true, false),
         {6072, 6071, 0, 6078, 6079, 6080, 6081}},
        {"reserved but not host", facts(false, false, 1, true, false, true, false, false), {6072, 6071}},
        {"director edits participant", facts(true, false, 3, false, false, false, false, true), {6083}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.entries, PopupEntries(c.facts)) << c.what;
}

TEST(ServeLevels, RangesAndDefaults)
{
    struct Case {
        int level, max;
        bool narrow;
        LevelRanges expected;
    };
    // The expected values are in the order lowestMin, lowestMax, highestMin, highestMax, lowest,
    // highest. The user's level splits the range: the lowest may be 1 to level and the highest
    // level to max. With `narrow` the defaults lie 3 either side, kept within 1 and max: level 5
    // gives 2 and 8, and level 11 of 12 gives 8 and 12 instead of 14. Without it the defaults are
    // the full range.
    const Case cases[] = {
        {5, 12, true, {1, 5, 5, 12, 2, 8}},
        {2, 12, true, {1, 2, 2, 12, 1, 5}},
        {11, 12, true, {1, 11, 11, 12, 8, 12}},
        {5, 12, false, {1, 5, 5, 12, 1, 12}},
        {4, 8, true, {1, 4, 4, 8, 1, 7}},
        {0, 12, true, {1, 1, 1, 12, 1, 4}},  // no level of the kind: as level 1
    };
    for (const Case& c : cases) {
        const LevelRanges r = ServeLevels(c.level, c.max, c.narrow);
        EXPECT_EQ(c.expected.lowestMin, r.lowestMin) << c.level;
        EXPECT_EQ(c.expected.lowestMax, r.lowestMax) << c.level;
        EXPECT_EQ(c.expected.highestMin, r.highestMin) << c.level;
        EXPECT_EQ(c.expected.highestMax, r.highestMax) << c.level;
        EXPECT_EQ(c.expected.lowest, r.lowest) << c.level;
        EXPECT_EQ(c.expected.highest, r.highest) << c.level;
        EXPECT_LE(r.lowestMin, r.lowestMax);
    }
}

TEST(FrontPanel, ButtonsByTypeAndCountdown)
{
    struct Case {
        int type;
        bool info, tables, teams;
    };
    const Case cases[] = {{0, false, false, false}, {1, false, true, false}, {2, false, true, true},
                          {3, true, true, false},   {4, false, true, false}, {5, false, true, false}};
    for (const Case& c : cases) {
        const FrontButtons b = FrontPanelButtons(c.type);
        EXPECT_EQ(c.info, b.info) << c.type;
        EXPECT_EQ(c.tables, b.tables) << c.type;
        EXPECT_EQ(c.teams, b.teams) << c.type;
    }
    // The first argument is in seconds and the second in milliseconds. Only whole seconds elapsed
    // are taken off: 999 takes nothing and 10500 takes 10. The result is not held at zero, so a
    // caller can tell time just used up (0) from time that has passed (-1).
    EXPECT_EQ(3725, CountdownLeft(3725, 0));
    EXPECT_EQ(3725, CountdownLeft(3725, 999));
    EXPECT_EQ(3724, CountdownLeft(3725, 1000));
    EXPECT_EQ(0, CountdownLeft(10, 10500));
    EXPECT_EQ(-1, CountdownLeft(10, 11000));
}

TEST(Texts, CaseInsensitiveComparison)
{
    EXPECT_EQ(0, CompareNoCase("Alice", "aLICE"));
    EXPECT_LT(CompareNoCase("alice", "Bob"), 0);
    EXPECT_GT(CompareNoCase("bob", "Alice"), 0);
    EXPECT_LT(CompareNoCase("al", "ALICE"), 0);
    // The bytes are the UTF-8 forms of the two letters, so case must also be ignored outside
    // ASCII. A hex escape takes in every hex digit that follows it; "m" is not one, but a name
    // going on with a letter from a to f would need the string split.
    EXPECT_EQ(0, CompareNoCase("\xc3\x89mile", "\xc3\xa9MILE"));  // É and é
    EXPECT_LT(CompareNoCase("", "a"), 0);
}

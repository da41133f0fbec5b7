/*
 * Computes what the lobby's lists, menus and dialogs show, working from arguments alone and
 * keeping no state between calls. A table record goes through PrepareTableRecord first, which
 * rewrites its status text in place; MakeTableCells and the status column of CompareTables then
 * read that text as it stands. The comparisons chain keys: the first nonzero result decides, and
 * later keys only break ties. Each helper returns exactly -1, 0 or 1, so a caller can reverse a
 * key by multiplying it by a direction of 1 or -1.
 */
#include "lobby/lobbyrules.h"

#include "model/activitytype.h"
#include "model/chair.h"
#include "model/table.h"
#include "model/tournamenttext.h"
#include "model/user.h"

#include <algorithm>
#include <cstdio>

namespace lobby {

namespace {

// Reduces a result of any size to -1, 0 or 1, because std::string::compare promises only the sign.
int Sign(long long value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// Compares instead of subtracting, since a difference of two ints can overflow and flip the sign.
int CompareInt(int a, int b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

int CompareText(const std::string& a, const std::string& b)
{
    return Sign(a.compare(b));
}

std::string Number(int value)
{
    return std::to_string(value);
}

// Declared ahead because CompareTail needs it, while its definition has to follow CompareNoCase.
int CompareNoCaseFirst(const std::string& a, const std::string& b);

// The last keys of every column: ordering text, label, then the number (the
// number makes the order total: no two rows of a list share it).
int CompareTail(const Table& a, const Table& b)
{
    if (int c = CompareNoCaseFirst(a.sortText, b.sortText))
        return c;
    if (int c = CompareNoCaseFirst(a.host, b.host))
        return c;
    return CompareInt(a.number, b.number);
}

// Keys shared by the players, total and status columns after their own.
int CompareCommon(const Table& a, const Table& b)
{
    // None of these tie-breakers takes the sort direction, so tied rows keep the same order when
    // the column is reversed. The mode is negated: higher values come first.
    if (int c = CompareInt(a.scoring, b.scoring))
        return c;
    if (int c = -CompareInt(a.mode, b.mode))
        return c;
    if (int c = CompareInt(a.lowestLevel, b.lowestLevel))
        return c;
    if (int c = CompareInt(a.highestLevel, b.highestLevel))
        return c;
    return CompareTail(a, b);
}

}  // namespace

int CompareNoCase(const std::string& a, const std::string& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]);
        const unsigned char y = static_cast<unsigned char>(b[i]);
        // All bytes before i were ASCII and equal apart from case, so i starts a character in both
        // texts and substr cannot cut a UTF-8 sequence in half.
        if (x >= 0x80 || y >= 0x80) {
            // Beyond ASCII: compare the lower-cased rest.
            return Sign(orgtext::Lower(a.substr(i)).compare(orgtext::Lower(b.substr(i))));
        }
        const unsigned char lx = (x >= 'A' && x <= 'Z') ? x + 32 : x;
        const unsigned char ly = (y >= 'A' && y <= 'Z') ? y + 32 : y;
        if (lx != ly)
            return lx < ly ? -1 : 1;
    }
    // One text is a prefix of the other here, and the shorter sorts first: "ab" against "abc"
    // compares 0 with 1 and gives -1.
    return CompareInt(static_cast<int>(a.size() > n), static_cast<int>(b.size() > n));
}

namespace {

// Names and texts: case-blind first, then exactly, so the order is total.
int CompareNoCaseFirst(const std::string& a, const std::string& b)
{
    if (int c = CompareNoCase(a, b))
        return c;
    return CompareText(a, b);
}

}  // namespace

// ---- table list ---------------------------------------------------------------

std::string TranslateStatus(const std::string& status, const TableWords& words)
{
    // Each pass works on the result of the one before. Both the plain words and the #b#, #t# and
    // #a# marks end up as the same three translations.
    std::string text = orgtext::ReplaceAll(status, "spel", words.board);
    text = orgtext::ReplaceAll(text, "slag", words.trick);
    text = orgtext::ReplaceAll(text, "bieding", words.auction);
    text = orgtext::ReplaceAll(text, "#b#", words.board);
    text = orgtext::ReplaceAll(text, "#t#", words.trick);
    return orgtext::ReplaceAll(text, "#a#", words.auction);
}

void PrepareTableRecord(Table& record, const TableWords& words)
{
    // The number is tested before the carousel flag, so table 1 has an empty status text even if
    // it is flagged as a carousel table.
    if (record.number == 1)
        record.label.clear();
    else if (record.carousel)
        record.label = words.carousel;
    else
        record.label = TranslateStatus(record.label, words);
}

int VideoIcon(int videoMode)
{
    return videoMode >= 1 && videoMode <= 3 ? videoMode - 1 : -1;
}

TableCells MakeTableCells(const Table& t, int activityType, bool own, const TableWords& words)
{
    TableCells cells;
    std::string label = t.GetLabel();
    std::string mode, lowest, highest, scoring;
    if (activityType == ACTIVITY_COMPETITION) {
        // Calling an empty std::function throws, so a missing name function yields an empty cell
        // instead.
        mode = words.modeName ? words.modeName(t.mode) : std::string();
        lowest = Number(t.lowestLevel) + "-";
        highest = Number(t.highestLevel);
        scoring = words.scoringName ? words.scoringName(t.scoring) : std::string();
    } else if (activityType == ACTIVITY_TEAMS) {
        scoring = t.open ? words.open : words.closed;
    }
    // Table 1 loses its mode and level texts but keeps the scoring text set above.
    if (t.number == 1) {
        mode.clear();
        lowest.clear();
        highest.clear();
    } else if (activityType == ACTIVITY_TOURNAMENT && t.host != "#waiting#") {
        label = words.table + " " + label;
    }
    // Added after the tournament prefix, so the brackets enclose the whole text, prefix included.
    if (own)
        label = "[" + label + "]";
    cells.text[COL_TABLE] = label;
    cells.videoIcon = VideoIcon(t.state);
    cells.text[COL_TYPE] = t.vugraph ? scoring + "-" + words.vugraphShort : scoring;
    cells.text[COL_MODE] = mode;
    cells.text[COL_LOWEST] = lowest;
    cells.text[COL_HIGHEST] = highest;
    cells.text[COL_PLAYERS] = Number(t.players);
    cells.text[COL_TOTAL] = Number(t.total);
    cells.text[COL_LABEL] = t.label;
    return cells;
}

int CompareTables(const Table& a, const Table& b, int k)
{
    // Decided before the direction is looked at, which keeps table 1 on top in ascending and
    // descending order alike.
    const bool lobbyA = a.number == 1;
    const bool lobbyB = b.number == 1;
    if (lobbyA != lobbyB)
        return lobbyA ? -1 : 1;
    // Splits k into direction and column: -7 gives d = -1 and m = 7, so fuller tables come first.
    // Only keys multiplied by d reverse.
    const int d = k < 0 ? -1 : 1;
    const int m = k < 0 ? -k : k;
    switch (m) {
    case 3:  // Type
        if (int c = d * CompareInt(a.scoring, b.scoring))
            return c;
        if (int c = -CompareInt(a.mode, b.mode))
            return c;
        // CompareInt would put false before true; the minus sign turns that round for ascending
        // order.
        if (int c = d * -CompareInt(a.open, b.open))  // open tables first
            return c;
        if (int c = CompareInt(a.lowestLevel, b.lowestLevel))
            return c;
        if (int c = CompareInt(a.highestLevel, b.highestLevel))
            return c;
        return CompareTail(a, b);
    case 4:  // Mode
        if (int c = d * CompareInt(a.mode, b.mode))
            return c;
        if (int c = CompareInt(a.scoring, b.scoring))
            return c;
        if (int c = CompareInt(a.lowestLevel, b.lowestLevel))
            return c;
        if (int c = CompareInt(a.highestLevel, b.highestLevel))
            return c;
        return CompareTail(a, b);
    case 5:  // L-
    case 6:  // L+
    {
        // Both level columns use the same two keys with their priority swapped, and both keys
        // follow the direction.
        const int first = m == 5 ? CompareInt(a.lowestLevel, b.lowestLevel) : CompareInt(a.highestLevel, b.highestLevel);
        const int second = m == 5 ? CompareInt(a.highestLevel, b.highestLevel) : CompareInt(a.lowestLevel, b.lowestLevel);
        if (int c = d * first)
            return c;
        if (int c = d * second)
            return c;
        if (int c = CompareInt(a.scoring, b.scoring))
            return c;
        if (int c = -CompareInt(a.mode, b.mode))
            return c;
        return CompareTail(a, b);
    }
    case 7:  // Players
        if (int c = d * CompareInt(a.players, b.players))
            return c;
        return CompareCommon(a, b);
    case 8:  // Total
        if (int c = d * CompareInt(a.total, b.total))
            return c;
        if (int c = d * CompareInt(a.players, b.players))
            return c;
        return CompareCommon(a, b);
    case 9:  // video
        if (int c = d * CompareInt(a.state, b.state))
            return c;
        return CompareTail(a, b);
    case 10:  // Label (status text)
        if (int c = d * CompareNoCaseFirst(a.label, b.label))
            return c;
        if (int c = d * CompareInt(a.players, b.players))
            return c;
        return CompareCommon(a, b);
    // Also takes 2, 0 and any number without a case. The ordering text ignores the direction; only
    // host and number reverse within equal ordering texts.
    default:  // Table
        if (int c = CompareNoCaseFirst(a.sortText, b.sortText))
            return c;
        if (int c = d * CompareNoCaseFirst(a.host, b.host))
            return c;
        return d * CompareInt(a.number, b.number);
    }
}

// With 4 stored, requesting 4 gives -4; with -4 stored, requesting 4 gives 4 again, since the two
// differ and the request is taken as it is.
int NextSortNumber(int stored, int requested)
{
    int k = requested;
    if (k == 0)
        k = stored;
    else if (k == stored)
        k = -stored;
    return k == 0 ? 2 : k;
}

int RowShade(int index, int activityType)
{
    if (activityType != ACTIVITY_TEAMS || index < 1)
        return 0;
    // Index 0 is left unshaded above, so pairs start at 1: indexes 1 and 2 give pair 0 (light), 3
    // and 4 give pair 1 (dark).
    return ((index - 1) / 2) % 2 == 0 ? 2 : 3;
}

// ---- activity list --------------------------------------------------------------

int CompareActivities(const ActivityRecord& a, const ActivityRecord& b, int k)
{
    const int d = k < 0 ? -1 : 1;
    if (a.type != b.type)
        return d * CompareInt(a.type, b.type);
    // The types are equal by now, so checking a alone is enough.
    if (a.type == ACTIVITY_TOURNAMENT)
        if (int c = d * CompareInt(a.order, b.order))
            return c;
    if (int c = d * CompareNoCaseFirst(a.name, b.name))
        return c;
    return d * CompareInt(a.id, b.id);
}

// ---- user list ------------------------------------------------------------------

int NextUserSortKey(int current, int requested)
{
    if (requested == 0)
        return current == 0 ? 2 : current;
    if (requested == current)
        return -current;
    return requested;
}

int CompareUsers(const User& a, const User& b, int k)
{
    const int d = k < 0 ? -1 : 1;
    // The chair's numeric value groups the rows; names are compared only within the same chair
    // value.
    if (int c = CompareInt(a.chair.GetValue(), b.chair.GetValue()))
        return d * c;
    return d * CompareNoCaseFirst(a.userName, b.userName);
}

int UserRowKind(const User& user)
{
    // The seat is tested first, so a seated player who is disconnected still gets 5.
    if (user.chair.isPlayer())
        return 5;
    if (!user.connected)
        return 1;
    return 4;
}

std::vector<int> PopupEntries(const PopupFacts& f)
{
    std::vector<int> entries;
    // Chat, contact and follow entries are left out for the user's own row and for anyone seated
    // in a vugraph activity.
    if (!f.self && !(f.seated && f.activityType == ACTIVITY_VUGRAPH)) {
        entries.push_back(6072);  // private chat
        entries.push_back(6071);  // add to contacts
        if (f.hasTable) {
            // Tested before the seat, so a followed player who has left the seat can still be
            // unfollowed.
            if (f.followed)
                entries.push_back(6074);  // unfollow
            else if (f.seated)
                entries.push_back(6073);  // follow
        }
    }
    if (f.hasTable && f.reservedSeats && f.hostOrDirector) {
        // A separator is added only when entries precede it, so the menu never opens with one.
        if (!entries.empty())
            entries.push_back(0);
        for (int id = 6078; id <= 6081; ++id)
            entries.push_back(id);
    }
    if (f.canEditParticipant)
        entries.push_back(6083);
    return entries;
}

// ---- serve dialog -----------------------------------------------------------------

LevelRanges ServeLevels(int userLevel, int maxLevel, bool narrowDefault)
{
    // A user without a level of this kind (0) is treated as level 1, so the
    // lowest-level range never ends below its start.
    const int c = std::max(maxLevel, 1);
    // std::clamp requires its lower bound not to exceed the upper one, which the minimum of 1 for
    // c ensures.
    const int u = std::clamp(userLevel, 1, c);
    LevelRanges r;
    r.lowestMin = 1;
    r.lowestMax = u;
    // The two ranges meet at u, so any choice includes the user's own level. For level 5 of 8 the
    // lowest runs 1-5 and the highest 5-8; the narrow defaults are 2 and 8, as 5 + 3 just reaches
    // the maximum.
    r.highestMin = u;
    r.highestMax = c;
    if (narrowDefault) {
        r.lowest = std::max(u - 3, 1);
        r.highest = std::min(u + 3, c);
    } else {
        r.lowest = 1;
        r.highest = c;
    }
    return r;
}

// ---- activity front panel ---------------------------------------------------------

FrontButtons FrontPanelButtons(int activityType)
{
    FrontButtons b;
    b.tables = activityType != ACTIVITY_NONE;
    b.info = activityType == ACTIVITY_TOURNAMENT;
    b.teams = activityType == ACTIVITY_TEAMS;
    return b;
}

int CountdownLeft(int length, long long elapsedMs)
{
    // The division drops part seconds, so a second counts only once it is complete: with length
    // 60, 999 ms leaves 60, 1500 ms leaves 59 and 61000 ms gives -1.
    return static_cast<int>(length - elapsedMs / 1000);
}

}  // namespace lobby

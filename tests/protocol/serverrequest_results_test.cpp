// Played boards and their results: board results read by activity type,
// play records, match results of team matches, erasing, and look-ups by
// player.
#include "orgplay_fakes.h"
#include "model/activitytype.h"

#include "model/board.h"
#include "model/boardstore.h"
#include "model/history.h"
#include "model/matchresult.h"
#include "model/serverlog.h"
#include "protocol/support/deals.h"

#include <gtest/gtest.h>

using namespace orgfake;

namespace {

// A board-result record: id, declarer name, call, penalty, declarer, tricks,
// score, result NS, result EW, lead, score status (and room when given).
std::vector<std::string> Record(int id, const std::string& lead, const char* room = nullptr)
{
    // Declarer is seat 0 in each record, so the 10 tricks belong to North-South. The checks on
    // names, tricks and score below lean on these fixed values.
    std::vector<std::string> r = {std::to_string(id), "anna", "44", "2", "0", "10", "590", "60", "40", lead, "1"};
    // A null room leaves the field out altogether, which is not the same as sending room "0": the
    // record is then eleven fields long instead of twelve.
    if (room)
        r.push_back(room);
    return r;
}

std::string BoardResultFrame(int liveId, std::vector<std::vector<std::string>> records)
{
    // Among the header fields are board id 30, the live record's id, board number 5, dealer 3,
    // vulnerability 2 and datum score 120. The reading test expects these same values, so change
    // both together.
    std::vector<std::string> fields = {"30", std::to_string(liveId), "1", "5", "3", "2", Deal(), "1", "120"};
    // The records are laid end to end with no REC between them, so the reader must know how long a
    // record is. One room field too many or too few would shift the records behind it.
    for (const auto& record : records)
        fields.insert(fields.end(), record.begin(), record.end());
    return Frame(SRV_BOARD_RESULT, fields);
}

// Sends two records under three activity types: the room is read for types 2 and 4 and stays 0 for
// type 3. The second record matters most, because a wrong record length would keep record 8 from
// being found under its id.
TEST(ResultMessages, BoardResultsReadByActivityType)
{
    struct Case {
        const char* what;
        int activityType;
        std::vector<std::vector<std::string>> records;
        int room7;
        int room8;
    };
    // Teams and vugraph have their rooms the other way round (1, 0 against 0, 1), so a fixed room,
    // or one taken from the neighbouring record, would fail one of them.
    const Case cases[] = {
        {"tournament: no room field", 3, {Record(7, "B"), Record(8, "")}, 0, 0},
        {"teams: room field", 2, {Record(7, "B", "1"), Record(8, "", "0")}, 1, 0},
        {"vugraph: room field", 4, {Record(7, "B", "0"), Record(8, "", "1")}, 0, 1},
    };
    for (const Case& c : cases) {
        Fixture f;
        // Must be set before the frame arrives: the header is the same in all three cases and does
        // not tell whether the records carry a room.
        f.settings.activityType = c.activityType;
        f.Receive(BoardResultFrame(7, c.records));
        auto board = f.core.activity.GetBoards()->FindBoard(30);
        ASSERT_NE(board, nullptr) << c.what;
        EXPECT_EQ(board->number, 5) << c.what;
        EXPECT_EQ(board->dealer, Chair(3)) << c.what;
        EXPECT_EQ(board->datumScore, 120) << c.what;
        CHistory* seven = board->FindHistory(7);
        CHistory* eight = board->FindHistory(8);
        ASSERT_TRUE(seven && eight) << c.what;
        // The header's live id is 7, so record 7 becomes current although record 8 is read after
        // it.
        EXPECT_EQ(board->GetCurrentHistory(), seven) << c.what;
        EXPECT_EQ(seven->declarerName, "anna") << c.what;
        EXPECT_EQ(seven->contract.bid.level, 4) << c.what;
        EXPECT_EQ(seven->contract.penalty, 2) << c.what;
        EXPECT_EQ(seven->tricksNS, 10) << c.what;
        // East-West get what declarer's side left over: 13 - 10 = 3.
        EXPECT_EQ(seven->tricksEW, 3) << c.what;
        EXPECT_EQ(seven->score, 590) << c.what;
        EXPECT_EQ(seven->scoreStatus, 1) << c.what;
        EXPECT_TRUE(seven->GetOpeningLead().IsCard()) << c.what;
        EXPECT_FALSE(eight->GetOpeningLead().IsCard()) << c.what;  // empty lead: no card
        EXPECT_EQ(seven->room, c.room7) << c.what;
        EXPECT_EQ(eight->room, c.room8) << c.what;
        EXPECT_EQ(eight->scoreStatus, 1) << c.what;
        // The window is told once for the whole message, not once per record.
        EXPECT_EQ(f.frame.boardResults.size(), 1u) << c.what;
    }
}

// A dealer or vulnerability out of range refuses the whole board: nothing is stored, the window is
// not told and the handler reports an error. A repeated card costs just the hands, and the board
// is still stored and shown.
TEST(ResultMessages, APlayedBoardOutOfRangeOrWithACardTwiceIsNotTaken)
{
    // Puts the same code "B" at both ends of 50 codes from the good deal: 1 + 50 + 1 = 52, the
    // right number for a pack, so the repetition alone makes it bad.
    const std::string cardTwice = "B" + Deal().substr(1, 50) + "B";
    struct Case {
        const char* what;
        std::string dealer;
        std::string vulnerability;
        std::string deal;
        bool stored;
        const char* hands;  // North's hand when stored
        bool reported;      // by the handler (a refused deal is the model's report, error 2008)
    } cases[] = {
        {"in range", "3", "2", Deal(), true, "AKQJT98765432...", false},
        {"dealer 9", "9", "2", Deal(), false, "", true},
        {"no dealer", "-1", "2", Deal(), false, "", true},
        {"vulnerability 0", "3", "0", Deal(), false, "", true},
        {"vulnerability -5", "3", "-5", Deal(), false, "", true},
        {"a card twice: the board without hands", "3", "2", cardTwice, true, "...", false},
    };
    for (const Case& c : cases) {
        Fixture f;
        // A header with no records behind it is enough to create the board.
        f.Receive(Frame(SRV_BOARD_RESULT, {"30", "7", "1", "5", c.dealer, c.vulnerability, c.deal, "1", "120"}));
        auto board = f.core.activity.GetBoards()->FindBoard(30);
        EXPECT_EQ(board != nullptr, c.stored) << c.what;
        // A refused board is null and has no hands to ask for. A hand without cards prints as
        // "...", the three dots between its four suits.
        if (board)
            EXPECT_EQ(board->GetHand(Chair::NORTH)->ToString(), c.hands) << c.what;
        EXPECT_EQ(f.frame.boardResults.size(), c.stored ? 1u : 0u) << c.what;
        EXPECT_EQ(!f.core.errors.empty(), c.reported) << c.what;
    }
}

// Live id 7 would make record 7 current, as in the reading test. Id 0 names no record, so the
// current one stays as it was.
TEST(ResultMessages, LiveRecordIdZeroKeepsTheCurrentRecord)
{
    Fixture f;
    f.Receive(BoardResultFrame(0, {Record(7, "B")}));
    auto board = f.core.activity.GetBoards()->FindBoard(30);
    EXPECT_NE(board->GetCurrentHistory(), board->FindHistory(7));
}

TEST(ResultMessages, PlayRecordInFull)
{
    Fixture f;
    f.settings.activityType = ACTIVITY_TEAMS;
    // The four names go by seat, so declarer 1 gives the name "e" and puts the 10 tricks on the
    // East-West side. The score keeps its minus sign.
    f.Receive(Frame(CMD_HISTORY_RESULT, {"1", "30", "4", "n", "e", "s", "w", "1", "44", "1", "10", "-620", "0", "100",
                                         "451811811811", "", "0", "1"}));
    auto board = f.core.activity.GetBoards()->FindBoard(30);
    ASSERT_NE(board, nullptr);
    CHistory* record = board->FindHistory(4);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->declarerName, "e");
    EXPECT_EQ(record->tricksEW, 10);
    EXPECT_EQ(record->score, -620);
    EXPECT_EQ(record->room, 1);
    ASSERT_EQ(f.frame.historyResults.size(), 1u);
    // The window gets the very record the board holds, not a copy of it.
    EXPECT_EQ(f.frame.historyResults[0].first, record);
    EXPECT_TRUE(f.frame.historyResults[0].second);
}

TEST(ResultMessages, MatchResultsWithAndWithoutTotals)
{
    Fixture f;
    // Board 30 must exist beforehand, since a match result is kept for known boards; 31 is left
    // unknown on purpose.
    f.core.activity.GetBoards()->GetOrCreateBoard(30);
    f.Receive(Frame(SRV_GAMES_PLAYED_RESULT, {"30", "5", "-3", REC, "40", "22"}));
    f.Receive(Frame(SRV_GAMES_PLAYED_RESULT, {"30", "6", "-2"}));
    f.Receive(Frame(SRV_GAMES_PLAYED_RESULT, {"31", "1", "1"}));
    ASSERT_EQ(f.frame.gamesPlayed.size(), 3u);
    // Both entries point to one object, so the checks below see it as the second message left it:
    // own result 6 instead of 5, and no totals present.
    EXPECT_EQ(f.frame.gamesPlayed[0], f.frame.gamesPlayed[1]);  // the board's one record
    EXPECT_FALSE(f.frame.gamesPlayed[1]->matchTotalsPresent);
    EXPECT_EQ(f.frame.gamesPlayed[1]->ownMatchTotal, 40);     // totals keep their values
    EXPECT_EQ(f.frame.gamesPlayed[1]->ownResult, 6);
    EXPECT_EQ(f.frame.gamesPlayed[2]->key, 31);
    EXPECT_EQ(f.core.activity.GetBoards()->GetMatchResults()->Find(31), nullptr);  // not kept for an unknown board
}

TEST(ResultMessages, ErasingOnlyWhatTheStoreHolds)
{
    Fixture f;
    auto board = f.core.activity.GetBoards()->GetOrCreateBoard(30);
    board->GetOrCreateHistory(4);
    // Three misses in turn: an unknown board, a record of an unknown board, and an unknown record
    // of a known board. None may reach the window.
    f.Receive(Frame(SRV_BOARD_ERASE, {"31"}));
    f.Receive(Frame(SRV_HISTORY_ERASE, {"31", "4"}));
    f.Receive(Frame(SRV_HISTORY_ERASE, {"30", "5"}));
    EXPECT_TRUE(f.frame.events.empty());
    // The record goes first, because its erase message is looked up through board 30, which the
    // next message removes.
    f.Receive(Frame(SRV_HISTORY_ERASE, {"30", "4"}));
    f.Receive(Frame(SRV_BOARD_ERASE, {"30"}));
    EXPECT_EQ(f.frame.events, (std::vector<std::string>{"erase history", "erase board"}));
}

TEST(ResultMessages, PlayByPlayerName)
{
    Fixture f;
    // Board 30 is not in the store here; the id, name and result are passed on to the window all
    // the same.
    f.Receive(Frame(SRV_HISTORY_GET_BY_PLAYERNAME, {"30", "anna", "-2"}));
    EXPECT_EQ(f.frame.events, std::vector<std::string>{"by player 30 anna -2"});
}

}  // namespace

namespace {

TEST(ServerLogMessages, AReplyReachesOnlyItsPendingLogRequest)
{
    struct Case {
        const char* what;
        bool asked;       // a log request is pending under the named sequence number
        bool acknowledged;  // and was already acknowledged before the log came
        bool delivered;
    };
    const Case cases[] = {
        {"pending log request", true, false, true},
        {"another command's sequence number", false, false, false},
        {"log request already acknowledged", true, true, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        // Whichever command is sent next gets number 9, the one the log frame below names, so the
        // cases differ in the kind of request and not in the number.
        f.command.SetNextSequence(9);
        bool otherCalled = false;
        std::vector<std::shared_ptr<ServerLog>> delivered;
        if (c.asked)
            f.command.LogGet(30, 4, [&](std::shared_ptr<ServerLog> log) { delivered.push_back(log); },
                             [&](const Async&) { otherCalled = true; });
        else
            f.command.Send(2040, "", [&](const Async&) { otherCalled = true; });
        if (c.acknowledged) {
            f.Receive(Frame(CMD_ACK, {"9"}));
            // The acknowledgement may itself have called the callback. Clearing the flag makes the
            // later check speak about the log message alone.
            otherCalled = false;
        }
        // Behind the names and second id, each REC starts a board number with its text. The text
        // of board 1 holds a line break and must come out as two lines.
        f.Receive(Frame(SRV_LOG, {"9", "30", "n", "e", "s", "w", "4", REC, "1", "line 1\nline 2", REC, "2", "x", REC}));
        EXPECT_FALSE(otherCalled) << c.what;
        EXPECT_TRUE(f.frame.serverLog.logs.empty()) << c.what;  // a reply is no unasked log
        ASSERT_EQ(delivered.size(), c.delivered ? 1u : 0u) << c.what;
        if (c.delivered) {
            const ServerLog& log = *delivered[0];
            EXPECT_EQ(log.firstId, 30);
            EXPECT_EQ(log.secondId, 4);
            EXPECT_EQ(log.names[3], "w");
            EXPECT_EQ(log.boards.at(1), (std::vector<std::string>{"line 1", "line 2"}));
            EXPECT_EQ(log.boards.at(2), std::vector<std::string>{"x"});
            // Only once: the same reply again finds no pending request.
            f.Receive(Frame(SRV_LOG, {"9", "30", "n", "e", "s", "w", "4"}));
            EXPECT_EQ(delivered.size(), 1u);
        } else {
            // A log that finds no matching request is not lost in silence: the last printed line
            // says it was dropped.
            ASSERT_FALSE(f.core.printed.empty()) << c.what;
            EXPECT_NE(f.core.printed.back().find("log dropped"), std::string::npos) << c.what;
        }
    }
}

TEST(ServerLogMessages, ResetEndsPendingLogRequests)
{
    Fixture f;
    bool delivered = false;
    f.command.LogGet(30, 4, [&](std::shared_ptr<ServerLog>) { delivered = true; }, nullptr);
    // Reset must forget the callback, or a log from a later connection could be delivered to a
    // request of the earlier one.
    f.command.Reset();
    f.Receive(Frame(SRV_LOG, {"0", "30", "n", "e", "s", "w", "4"}));
    EXPECT_FALSE(delivered);
    EXPECT_EQ(f.frame.serverLog.logs.size(), 1u);  // sequence 0 is an unasked log
}

TEST(ServerLogMessages, UnaskedLogGoesToTheController)
{
    Fixture f;
    // No REC follows the second id, so the log arrives with names but without boards.
    f.Receive(Frame(SRV_LOG, {"0", "30", "n", "e", "s", "w", "4"}));
    ASSERT_EQ(f.frame.serverLog.logs.size(), 1u);
    EXPECT_TRUE(f.frame.serverLog.logs[0]->boards.empty());
}

}  // namespace

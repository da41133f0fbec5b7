// Handlers of played boards, their results and the server's board logs. The
// boards live in the board store of the current activity; after filling, each
// handler hands the board, record or result to the main window. A result
// message never overwrites the play of the game in progress. Each handler
// reads its whole message before it changes a board, so a damaged message is
// reported under the handler's place and leaves the store as it was.
#include "protocol/serverrequest.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "model/activityprocess.h"
#include "model/board.h"
#include "model/boardstore.h"
#include "model/card.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/history.h"
#include "model/matchresult.h"
#include "model/serverlog.h"
#include "protocol/clientframeservices.h"
#include "protocol/coreservices.h"
#include "protocol/messagereader.h"
#include "protocol/servercommand.h"
#include "protocol/settingsservices.h"
#include "protocol/tablecontrollerservices.h"

namespace {

// Gives null when there is no current activity, and passes on whatever GetBoards returns
// otherwise. Callers test the result before they touch a board.
BoardStore* CurrentStore(CoreServices& core)
{
    ActivityProcess* activity = core.GetActivityProcess();
    return activity ? activity->GetBoards() : nullptr;
}

// Team matches and vugraph carry the room of each play record.
bool CarriesRoom(const SettingsServices& settings)
{
    // The answer decides how many fields a record has, not just what is stored: for types 2 and 4
    // a room follows the score status. A wrong answer here would make every later record start at
    // the wrong field.
    const int type = settings.GetCurrentActivityType();
    return type == 2 || type == 4;
}

// One play record of a board-result message as read.
struct ResultRecord {
    int id = 0;
    std::string declarerName;
    int callCode = 0;
    int penalty = 0;
    int declarer = 0;
    int tricks = 0;
    int score = 0;
    int resultNS = 0;
    int resultEW = 0;
    // Empty when the message names no lead; the record's opening lead is then left alone.
    std::string lead;
    int scoreStatus = 0;
    // Stays 0 when the message carries no room, and is then not copied to the play record.
    int room = 0;
};

}  // namespace

// Works in two phases: the message is read into local values and ResultRecords, then the board and
// its play records are filled from them. A new field must be read in the first phase, or a damaged
// message could leave a board half changed.
void ServerRequest::BoardResult()
{
    const char* place = "ServerRequest::BoardResult()";
    Guarded(place, [&] {
        MessageReader in(data);
        BoardStore* store = CurrentStore(core);
        const int boardId = in.Int("board id");
        const int liveRecordId = in.Int("live record id");
        // Without a store the rest of the message is left unread. This is only printed, while a
        // bad dealer or vulnerability below is raised as an error.
        if (!store) {
            core.Print(std::string(place) + ": no current activity, message ignored");
            return;
        }
        const int scoring = in.Int("scoring");
        const int number = in.Int("board number");
        const int dealer = in.Int("dealer");
        const int vulnerability = in.Int("vulnerability");
        const std::string deal = in.Text();
        // The test stands before GetOrCreateBoard, so a message with a bad value does not even
        // create an empty board.
        if (!CBoard::IsValidDealer(dealer) || !CBoard::IsValidVulnerability(vulnerability)) {
            core.Raise(place, "Board " + std::to_string(boardId) + " ignored: dealer " + std::to_string(dealer) +
                                  " or vulnerability " + std::to_string(vulnerability) + " out of range");
            return;
        }
        const bool resultsVisible = in.Bool("results visible");
        const int datumScore = in.Int("datum score");
        // The records follow each other without record separators; one ends
        // the list.
        const bool withRoom = CarriesRoom(settings);
        std::vector<ResultRecord> records;
        // A record takes 11 fields, or 12 with a room, so 24 remaining fields are two records in a
        // team match. A record that breaks off midway fails in one of these reads, before the
        // store is touched.
        while (in.FieldsRemain()) {
            ResultRecord r;
            r.id = in.Int("record id");
            r.declarerName = in.Text();
            r.callCode = in.Int("call code");
            r.penalty = in.Int("penalty");
            r.declarer = in.Int("declarer");
            r.tricks = in.Int("tricks");
            r.score = in.Int("score");
            r.resultNS = in.Int("result North-South");
            r.resultEW = in.Int("result East-West");
            r.lead = in.Text();
            r.scoreStatus = in.Int("score status");
            if (withRoom)
                r.room = in.Int("room");
            records.push_back(std::move(r));
        }

        // The store changes from here on. A board already held under this id is filled again in
        // place; otherwise a new one is made.
        std::shared_ptr<CBoard> board = store->GetOrCreateBoard(boardId);
        board->scoring = scoring;
        board->number = number;
        board->dealer = Chair(dealer);
        board->vulnerability = vulnerability;
        board->SetAllHands(deal);
        board->resultsVisible = resultsVisible;
        board->datumScore = datumScore;

        // Null without a game. The record is recognised by its address, so this must be the very
        // object the board holds.
        const CHistory* live = game ? game->GetHistory() : nullptr;
        for (const ResultRecord& r : records) {
            CHistory* record = board->FindHistory(r.id);
            if (record && record == live)
                record = nullptr;  // never the play in progress
            else if (!record)
                record = board->GetOrCreateHistory(r.id);
            if (!record) {
                core.Raise(place, "Can't create new History!");
                break;
            }
            // A live record id of 0 names no record. With 7, the record with id 7 becomes the
            // board's current one as its turn comes.
            if (liveRecordId != 0 && liveRecordId == r.id)
                board->SetCurrentHistory(r.id);
            record->declarerName = r.declarerName;
            record->contract = Contract(::Bid(r.callCode), r.penalty);
            record->declarer = Chair(r.declarer);
            record->SetDeclarerTricks(r.tricks);
            record->score = r.score;
            record->resultNS = r.resultNS;
            record->resultEW = r.resultEW;
            // The test keeps r.lead[0] from reading an empty text. Only the first character of the
            // lead is used.
            if (!r.lead.empty())
                record->SetOpeningLead(Card(r.lead[0], '0'));
            record->scoreStatus = r.scoreStatus;
            if (withRoom)
                record->room = r.room;
        }
        // Called once after the loop, so the window sees the finished board; it is called for an
        // empty record list too.
        frame.UpdateBoardResult(*board);
    });
}

// Fills a single play record, including auction and play, which BoardResult does not carry. All
// fields are read before the store is looked up, so a damaged message is noticed even when there
// is no activity.
void ServerRequest::HistoryResult()
{
    const char* place = "ServerRequest::HistoryResult()";
    Guarded(place, [&] {
        MessageReader in(data);
        const bool flag = in.Bool("flag");
        const int boardId = in.Int("board id");
        const int recordId = in.Int("record id");
        // The order is that of the chair values, since the declarer's value serves as the index
        // into this array below.
        std::string names[4];
        for (std::string& name : names)
            name = in.Text();
        const Chair declarer(in.Int("declarer"));
        const int callCode = in.Int("call code");
        const int penalty = in.Int("penalty");
        const int tricks = in.Int("tricks");
        const int score = in.Int("score");
        const int resultNS = in.Int("result North-South");
        const int resultEW = in.Int("result East-West");
        const std::string auction = in.Text();
        const std::string play = in.Text();
        const int scoreStatus = in.Int("score status");
        const bool withRoom = CarriesRoom(settings);
        // The field is read only when it is there. Reading it in other activities would run past
        // the score status, the last field.
        const int room = withRoom ? in.Int("room") : 0;

        BoardStore* store = CurrentStore(core);
        if (!store)
            return;
        std::shared_ptr<CBoard> board = store->GetOrCreateBoard(boardId);
        CHistory* record = board->FindHistory(recordId);
        if (!record)
            record = board->GetOrCreateHistory(recordId);
        // A record that could not be had, belongs to the game in progress or is marked in use is
        // left untouched, and the window is not told. Without a game the comparison is with null,
        // which the first test has already ruled out.
        if (!record || record == (game ? game->GetHistory() : nullptr) || record->inUse)
            return;

        for (int i = 0; i < 4; ++i)
            record->names[i] = names[i];
        record->declarer = declarer;
        record->contract = Contract(::Bid(callCode), penalty);
        record->SetDeclarerTricks(tricks);
        record->score = score;
        record->resultNS = resultNS;
        record->resultEW = resultEW;
        record->SetAuction(auction);
        record->SetPlay(play);
        record->scoreStatus = scoreStatus;
        // The test guards the index: a declarer that is no player has no entry in names. The
        // record then keeps the declarer name it had.
        if (declarer.isPlayer())
            record->declarerName = names[declarer.GetValue()];
        if (withRoom)
            record->room = room;
        // The user's own play of a board whose result has not come yet (the
        // server may send the play record first): the views show it.
        const ClientUser* user = core.GetUser();
        // Switches only while the board still shows its live record, so a choice of another record
        // is not overridden. The test for an empty user name matters because it would otherwise
        // match an empty name among the four.
        if (user && !user->userName.empty() && board->GetCurrentHistory() == board->GetLiveHistory() &&
            std::find(std::begin(names), std::end(names), user->userName) != std::end(names))
            board->SetCurrentHistory(recordId);
        // The flag from the start of the message is not used here; it is only handed to the
        // window.
        frame.UpdateHistoryResult(*record, flag);
    });
}

void ServerRequest::HistoryByPlayername()
{
    Guarded("ServerRequest::HistoryByPlayername()", [&] {
        MessageReader in(data);
        const int boardId = in.Int("board id");
        const std::string player = in.Text();
        const int result = in.Int("result");
        frame.OnHistoryByPlayer(boardId, player, result);
    });
}

// The two results are always sent, the match totals only in some messages. A board held in the
// store gets a kept MatchResult, one per board id, which a later message for the same board
// updates.
void ServerRequest::GamesPlayedResult()
{
    Guarded("ServerRequest::GamesPlayedResult()", [&] {
        MessageReader in(data);
        const int boardId = in.Int("board id");
        const int ownResult = in.Int("own result");
        const int otherResult = in.Int("other result");
        // The totals stand in a record of their own. Both a missing and an empty second record
        // mean no totals, and the two reads below are then skipped.
        const bool totalsPresent = in.EnterNextRecord() && in.FieldsRemain();
        const int ownTotal = totalsPresent ? in.Int("own match total") : 0;
        const int otherTotal = totalsPresent ? in.Int("other match total") : 0;

        BoardStore* store = CurrentStore(core);
        std::shared_ptr<MatchResult> result;
        // FindBoard does not add a board, so a result for an unknown id leaves the list of boards
        // as it was.
        if (store && store->FindBoard(boardId)) {
            result = store->GetMatchResults()->GetOrCreate(boardId);
        } else {
            // A board the store does not hold: its result is passed on but
            // not kept, so no other board can ever find it.
            result = std::make_shared<MatchResult>();
            result->key = boardId;
        }
        result->ownResult = ownResult;
        result->otherResult = otherResult;
        result->matchTotalsPresent = totalsPresent;
        // Without new totals, a kept result still holds those of an earlier message. Readers must
        // look at matchTotalsPresent before they use them.
        if (totalsPresent) {
            result->ownMatchTotal = ownTotal;
            result->otherMatchTotal = otherTotal;
        }
        frame.ShowGamesPlayed(result);
    });
}

// The handler itself removes nothing: it finds the board and leaves the erasing to the window. The
// shared pointer keeps the board alive until EraseBoard returns, even if the store lets go of it
// meanwhile.
void ServerRequest::BoardErase()
{
    Guarded("ServerRequest::BoardErase()", [&] {
        MessageReader in(data);
        const int boardId = in.Int("board id");
        BoardStore* store = CurrentStore(core);
        if (!store)
            return;
        if (std::shared_ptr<CBoard> board = store->FindBoard(boardId))
            frame.EraseBoard(*board);
    });
}

void ServerRequest::HistoryErase()
{
    Guarded("ServerRequest::HistoryErase()", [&] {
        MessageReader in(data);
        const int boardId = in.Int("board id");
        const int recordId = in.Int("record id");
        BoardStore* store = CurrentStore(core);
        if (!store)
            return;
        // Looks up without creating, so an erase message for an unknown board or record does
        // nothing. The local pointer also keeps the board alive while the window deals with its
        // record.
        std::shared_ptr<CBoard> board = store->FindBoard(boardId);
        if (!board)
            return;
        if (CHistory* record = board->FindHistory(recordId))
            frame.EraseHistory(*record);
    });
}

// The sequence number picks the receiver: any number but 0 answers a log request, while 0 marks a
// log sent unasked, which goes to the log controller if there is one.
void ServerRequest::Log()
{
    Guarded("ServerRequest::Log()", [&] {
        MessageReader in(data);
        auto log = std::make_shared<ServerLog>();
        const int sequence = in.Int("sequence number");
        log->firstId = in.Int("first id");
        // The number of name fields is fixed by the size of log->names; changing that size would
        // shift the second id and all that follows.
        for (std::string& name : log->names)
            name = in.Text();
        log->secondId = in.Int("second id");
        // Each board has a record of its own with number and text. The first missing or empty
        // record ends the list, so a log without boards is valid.
        while (in.EnterNextRecord() && in.FieldsRemain()) {
            // The number is read in a statement of its own because C++ does not fix the order in
            // which call arguments are evaluated. With both reads inside the call, the text could
            // be read first.
            const int number = in.Int("board number");
            log->AddBoard(number, in.Text());
        }
        // A reply goes only to the pending log request it names, through
        // that request's own callback; the generic reply callback of that
        // sequence number may belong to any command and never sees the log.
        if (sequence != 0) {
            if (!serverCommand || !serverCommand->DeliverLog(sequence, log))
                core.Print("ServerRequest::Log(): no log request " + std::to_string(sequence) +
                           " is waiting, log dropped");
            return;
        }
        if (ServerLogControllerServices* controller = frame.GetServerLogController())
            controller->OnLogReceived(log);
    });
}

// Handlers of played boards, their results and the server's board logs. The
// boards live in the board store of the current activity; after filling, each
// handler hands the board, record or result to the main window. A result
// message never overwrites the play of the game in progress.
#include "protocol/serverrequest.h"

#include <algorithm>
#include <iterator>

#include "model/activityprocess.h"
#include "model/board.h"
#include "model/boardstore.h"
#include "model/card.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/history.h"
#include "model/matchresult.h"
#include "model/serverlog.h"
#include "protocol/messageroutes.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"
#include "protocol/settingsservices.h"
#include "protocol/tablecontrollerservices.h"

namespace {

// Whether a field other than the message's closing mark remains in the
// current record.
bool FieldsRemain(const CommandData& data)
{
    return data.HasMoreInRecord() && !data.AtMessageEnd();
}

BoardStore* CurrentStore(CoreServices& core)
{
    ActivityProcess* activity = core.GetActivityProcess();
    return activity ? activity->GetBoards() : nullptr;
}

// Team matches and vugraph carry the room of each play record.
bool CarriesRoom(const SettingsServices& settings)
{
    const int type = settings.GetCurrentActivityType();
    return type == 2 || type == 4;
}

}  // namespace

void ServerRequest::BoardResult()
{
    const char* place = "ServerRequest::BoardResult()";
    Guarded(place, [&] {
        BoardStore* store = CurrentStore(core);
        const int boardId = data.GetInt();
        const int liveRecordId = data.GetInt();
        if (!store) {
            core.Print(std::string(place) + ": no current activity, message ignored");
            return;
        }
        const int scoring = data.GetInt();
        const int number = data.GetInt();
        const int dealer = data.GetInt();
        const int vulnerability = data.GetInt();
        const std::string deal = data.GetString();
        if (!CBoard::IsValidDealer(dealer) || !CBoard::IsValidVulnerability(vulnerability)) {
            core.Raise(place, "Board " + std::to_string(boardId) + " ignored: dealer " + std::to_string(dealer) +
                                  " or vulnerability " + std::to_string(vulnerability) + " out of range");
            return;
        }
        std::shared_ptr<CBoard> board = store->GetOrCreateBoard(boardId);
        board->scoring = scoring;
        board->number = number;
        board->dealer = Chair(dealer);
        board->vulnerability = vulnerability;
        board->SetAllHands(deal);
        board->resultsVisible = data.GetBool();
        board->datumScore = data.GetInt();

        const bool withRoom = CarriesRoom(settings);
        const CHistory* live = game ? game->GetHistory() : nullptr;
        while (FieldsRemain(data)) {
            const int recordId = data.GetInt();
            CHistory* record = board->FindHistory(recordId);
            if (record && record == live)
                record = nullptr;  // never the play in progress
            else if (!record)
                record = board->GetOrCreateHistory(recordId);
            if (!record) {
                core.Raise(place, "Can't create new History!");
                break;
            }
            if (liveRecordId != 0 && liveRecordId == recordId)
                board->SetCurrentHistory(recordId);
            record->declarerName = data.GetString();
            const int callCode = data.GetInt();
            const int penalty = data.GetInt();
            record->contract = Contract(::Bid(callCode), penalty);
            record->declarer = Chair(data.GetInt());
            record->SetDeclarerTricks(data.GetInt());
            record->score = data.GetInt();
            record->resultNS = data.GetInt();
            record->resultEW = data.GetInt();
            const std::string lead = data.GetString();
            if (!lead.empty())
                record->SetOpeningLead(Card(lead[0], '0'));
            record->scoreStatus = data.GetInt();
            if (withRoom)
                record->room = data.GetInt();
        }
        routes.results.UpdateBoardResult(*board);
    });
}

void ServerRequest::HistoryResult()
{
    const char* place = "ServerRequest::HistoryResult()";
    Guarded(place, [&] {
        const bool flag = data.GetBool();
        const int boardId = data.GetInt();
        const int recordId = data.GetInt();
        BoardStore* store = CurrentStore(core);
        if (!store)
            return;
        std::shared_ptr<CBoard> board = store->GetOrCreateBoard(boardId);
        CHistory* record = board->FindHistory(recordId);
        if (!record)
            record = board->GetOrCreateHistory(recordId);
        if (!record || record == (game ? game->GetHistory() : nullptr) || record->inUse)
            return;

        std::string names[4];
        for (std::string& name : names)
            name = data.GetString();
        const Chair declarer(data.GetInt());
        const int callCode = data.GetInt();
        const int penalty = data.GetInt();
        const int tricks = data.GetInt();
        const int score = data.GetInt();
        const int resultNS = data.GetInt();
        const int resultEW = data.GetInt();
        const std::string auction = data.GetString();
        const std::string play = data.GetString();
        const int scoreStatus = data.GetInt();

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
        if (declarer.isPlayer())
            record->declarerName = names[declarer.GetValue()];
        if (CarriesRoom(settings))
            record->room = data.GetInt();
        // The user's own play of a board whose result has not come yet (the
        // server may send the play record first): the views show it.
        const ClientUser* user = core.GetUser();
        if (user && !user->userName.empty() && board->GetCurrentHistory() == board->GetLiveHistory() &&
            std::find(std::begin(names), std::end(names), user->userName) != std::end(names))
            board->SetCurrentHistory(recordId);
        routes.results.UpdateHistoryResult(*record, flag);
    });
}

void ServerRequest::HistoryByPlayername()
{
    Guarded("ServerRequest::HistoryByPlayername()", [&] {
        const int boardId = data.GetInt();
        const std::string player = data.GetString();
        const int result = data.GetInt();
        routes.results.OnHistoryByPlayer(boardId, player, result);
    });
}

void ServerRequest::GamesPlayedResult()
{
    const int boardId = data.GetInt();
    BoardStore* store = CurrentStore(core);
    std::shared_ptr<MatchResult> result;
    if (store && store->FindBoard(boardId)) {
        result = store->GetMatchResults()->GetOrCreate(boardId);
    } else {
        // A board the store does not hold: its result is passed on but not
        // kept, so no other board can ever find it.
        result = std::make_shared<MatchResult>();
        result->key = boardId;
    }
    result->ownResult = data.GetInt();
    result->otherResult = data.GetInt();
    if (data.NextRecord() && FieldsRemain(data)) {
        result->matchTotalsPresent = true;
        result->ownMatchTotal = data.GetInt();
        result->otherMatchTotal = data.GetInt();
    } else {
        result->matchTotalsPresent = false;
    }
    routes.results.ShowGamesPlayed(result);
}

void ServerRequest::BoardErase()
{
    const int boardId = data.GetInt();
    BoardStore* store = CurrentStore(core);
    if (!store)
        return;
    if (std::shared_ptr<CBoard> board = store->FindBoard(boardId))
        routes.results.EraseBoard(*board);
}

void ServerRequest::HistoryErase()
{
    const int boardId = data.GetInt();
    BoardStore* store = CurrentStore(core);
    if (!store)
        return;
    std::shared_ptr<CBoard> board = store->FindBoard(boardId);
    if (!board)
        return;
    const int recordId = data.GetInt();
    if (CHistory* record = board->FindHistory(recordId))
        routes.results.EraseHistory(*record);
}

void ServerRequest::Log()
{
    auto log = std::make_shared<ServerLog>();
    const int sequence = data.GetInt();
    log->firstId = data.GetInt();
    for (std::string& name : log->names)
        name = data.GetString();
    log->secondId = data.GetInt();
    while (data.NextRecord() && FieldsRemain(data)) {
        const int number = data.GetInt();
        log->AddBoard(number, data.GetString());
    }
    // A reply goes only to the pending log request it names, through that
    // request's own callback; the generic reply callback of that sequence
    // number may belong to any command and never sees the log.
    if (sequence != 0) {
        if (!serverCommand || !serverCommand->DeliverLog(sequence, log))
            core.Print("ServerRequest::Log(): no log request " + std::to_string(sequence) + " is waiting, log dropped");
        return;
    }
    if (ServerLogControllerServices* controller = routes.controllers.GetServerLogController())
        controller->OnLogReceived(log);
}

// Handlers of the board at the user's table: a new board, the board in
// progress restored as a whole, calls, cards, shown hands, the end of a
// board, pauses and undos; and the table's side messages: claims and their
// answers, the table score, following a player, the video link and the
// question about a player who left. The game checks every call and card by
// the rules; a damaged message (a deal, auction or play text that cannot be
// read) is reported and leaves the board as it was.
#include <string>

#include "model/bid.h"
#include "model/board.h"
#include "model/card.h"
#include "model/carousel.h"
#include "model/chair.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/modelhost.h"
#include "model/table.h"
#include "model/utf8.h"
#include "protocol/messageroutes.h"
#include "protocol/coreservices.h"
#include "protocol/messagereader.h"
#include "protocol/serverrequest.h"
#include "protocol/serverrequest_texts.h"
#include "protocol/settingsservices.h"
#include "protocol/tablecontrollerservices.h"
#include "protocol/webaddress.h"

namespace {

struct BoardHead {
    int chair = Chair::NONE;
    int id = 0;
    int scoring = 0;
    int number = 0;
    std::string deal;
    int dealer = 0;
    int vulnerability = 0;
};

BoardHead ReadBoardHead(MessageReader& in)
{
    BoardHead b;
    b.chair = in.Int("chair");
    b.id = in.Int("board id");
    b.scoring = in.Int("scoring");
    b.number = in.Int("board number");
    b.deal = in.Text();
    b.dealer = in.Int("dealer");
    b.vulnerability = in.Int("vulnerability");
    if (!CBoard::IsValidDealer(b.dealer))
        throw MalformedMessage("dealer " + std::to_string(b.dealer) + " is no seat");
    if (!CBoard::IsValidVulnerability(b.vulnerability))
        throw MalformedMessage("vulnerability " + std::to_string(b.vulnerability) + " is out of range");
    return b;
}

// A deal is 52 card characters with no shown card twice; anything else
// would leave the board without hands or with one card in two places, so it
// is refused before the board is replaced.
void CheckDeal(const std::string& deal)
{
    if (deal.size() != 52 || !CBoard::IsValidDeal(deal))
        throw MalformedMessage("deal '" + deal + "' is no deal");
}

bool IsOwnChair(CoreServices& core, int chair)
{
    const ClientUser* user = core.GetUser();
    return user && user->chair.GetValue() == chair;
}

const Table* OwnTable(ControllerDirectory& controllers)
{
    TableControllerServices* controller = controllers.GetTableController();
    return controller ? &controller->GetTable() : nullptr;
}

bool OnCarouselTable(ControllerDirectory& controllers)
{
    const Table* table = OwnTable(controllers);
    return table && table->carousel;
}

} // namespace

void ServerRequest::NewBoard()
{
    Guarded("ServerRequest::NewBoard()", [&] {
        MessageReader in(data);
        const BoardHead b = ReadBoardHead(in);
        if (!IsOwnChair(core, b.chair))
            return;
        CheckDeal(b.deal);
        game->Setup(b.id, b.scoring, b.number, Chair(b.dealer), b.vulnerability, b.deal);
        game->NotifyNewBoard();
    });
}

void ServerRequest::UpdateGame()
{
    Guarded("ServerRequest::UpdateGame()", [&] {
        MessageReader in(data);
        const BoardHead b = ReadBoardHead(in);
        const std::string auction = in.Text();
        const std::string play = in.Text();
        if (!IsOwnChair(core, b.chair))
            return;
        CheckDeal(b.deal);
        if (auction.size() % 3 != 0 || auction.find_first_not_of("0123456789") != std::string::npos)
            throw MalformedMessage("auction text '" + auction + "' is not made of three-digit calls");
        for (const char c : play)
            if (!Card::IsCardChar(c))
                throw MalformedMessage("play text '" + play + "' holds a character that is no card");

        game->Setup(b.id, b.scoring, b.number, Chair(b.dealer), b.vulnerability, b.deal);
        for (std::size_t i = 0; i < auction.size(); i += 3) {
            ::Bid call;
            call = std::stoi(auction.substr(i, 3));
            if (!game->AddBid(call)) {
                core.RaiseCode(ERR_ILLEGAL_BID, "ServerRequest::UpdateGame()", "");
                return;
            }
        }
        for (const char c : play) {
            Card card;
            card.SetChar(c, '0');
            if (!game->ReplayCard(card)) {
                core.RaiseCode(ERR_ILLEGAL_PLAY, "ServerRequest::UpdateGame()", "");
                return;
            }
        }
        game->NotifyNewBoard();
    });
}

void ServerRequest::Bid()
{
    Guarded("ServerRequest::Bid()", [&] {
        MessageReader in(data);
        in.Text();  // not used
        const int result = in.Int("result");
        if (result != 0) {
            // The server refused the user's own call: the turn goes back to
            // him whatever else the message holds.
            if (result == 2)
                routes.notices.DisplayMessage(srvtext::Text("MSG_BID_RULE_VIOLATION"), 5);
            routes.table.UpdateTurn();
            routes.window.UpdateControls(false);
            return;
        }
        const int chair = in.Int("chair");
        const int code = in.Int("call");
        ::Bid call(code);
        call.explanation = in.TextOr(std::string());
        if (!game->MakeBid(call, Chair(chair)))
            core.RaiseMessage(std::string("Bid rule violation at client [chair:") + Chair(chair).GetLetter() +
                              " bid:" + call.ToStringWithAlert() + "]");
    });
}

void ServerRequest::PlayCard()
{
    Guarded("ServerRequest::PlayCard()", [&] {
        MessageReader in(data);
        in.Text();  // not used
        const int chair = in.Int("chair");
        const int index = in.Int("card");
        const Card card(index);
        // A card the board knows to be elsewhere would then stand twice.
        const CBoard* board = game->GetBoard();
        if (board && Chair(chair).isPlayer() && card.IsCard() && !board->CanHold(Chair(chair), index))
            throw MalformedMessage("card " + card.ToString() + " announced for seat " + Chair(chair).GetLetter() +
                                   ", whose hand cannot hold it");
        if (!game->MakePlay(card, Chair(chair)))
            core.RaiseMessage(std::string("Play rule violation at client [chair:") + Chair(chair).GetLetter() +
                              " card:" + card.GetChar() + "]");
    });
}

void ServerRequest::ShowHand()
{
    Guarded("ServerRequest::ShowHand()", [&] {
        MessageReader in(data);
        const std::string host = in.Text();
        const int chair = in.Int("chair");
        const std::string cards = in.Text();
        const Table* table = OwnTable(routes.controllers);
        CBoard* board = game->GetBoard();
        if (!table || table->host != host || !board)
            return;
        // The board refuses a hand of the wrong size or a seat that is
        // none, reports it and keeps the hand it had.
        if (board->setDeck(cards, Chair(chair)))
            routes.controllers.GetTableController()->ShowHand(chair);
    });
}

void ServerRequest::EndOfGame()
{
    Guarded("ServerRequest::EndOfGame()", [&] { game->ClearBoard(); });
}

void ServerRequest::PlayPause()
{
    Guarded("ServerRequest::PlayPause()", [&] {
        MessageReader in(data);
        game->SetPaused(in.Bool("paused"));
    });
}

void ServerRequest::Undo()
{
    Guarded("ServerRequest::Undo()", [&] {
        MessageReader in(data);
        const int actions = in.Int("actions");
        const int kind = in.Int("kind");
        game->Undo(actions);
        if (kind == 1)
            routes.notices.SystemMessage(srvtext::Text("MSG_BID_UNDONE"));
        else if (kind == 2)
            routes.notices.SystemMessage(srvtext::Text("MSG_PLAY_UNDONE"));
    });
}

void ServerRequest::Claim()
{
    Guarded("ServerRequest::Claim()", [&] {
        MessageReader in(data);
        std::string explanation = in.Text();
        const int tricks = in.Int("tricks");
        const int identifier = in.Int("claim identifier");
        if (tricks < 0 || tricks > 13)
            throw MalformedMessage("claimed tricks out of range: " + std::to_string(tricks));
        const Table* table = OwnTable(routes.controllers);
        if (table && explanation == table->host)
            explanation.clear();
        routes.table.Claim(identifier, tricks, explanation);
    });
}

void ServerRequest::ClaimResponse()
{
    Guarded("ServerRequest::ClaimResponse()", [&] {
        MessageReader in(data);
        const int identifier = in.Int("claim identifier");
        const int answer = in.Int("answer");
        const int chair = in.Int("chair");
        routes.table.ClaimResponse(identifier, answer, chair);
    });
}

void ServerRequest::TableScore()
{
    Guarded("ServerRequest::TableScore()", [&] {
        MessageReader in(data);
        int v[5];
        for (int& value : v)
            value = in.Int("score value");
        if (TableControllerServices* controller = routes.controllers.GetTableController())
            controller->SetTableScore(v[0], v[1], v[2], v[3], v[4]);
        if (OnCarouselTable(routes.controllers) && carousel_)
            carousel_->SetBoardsPlayed(v[0]);
    });
}

void ServerRequest::ResetScore()
{
    Guarded("ServerRequest::ResetScore()", [&] {
        if (TableControllerServices* controller = routes.controllers.GetTableController())
            controller->ResetScore();
        if (OnCarouselTable(routes.controllers)) {
            if (carousel_)
                carousel_->SetBoardsPlayed(0);
        } else {
            routes.notices.SystemMessage(srvtext::Text("MSG_SCORE_RESET_BY_HOST"));
        }
    });
}

void ServerRequest::FollowPlayer()
{
    Guarded("ServerRequest::FollowPlayer()", [&] {
        MessageReader in(data);
        const int started = in.Int("started");
        const int reason = in.Int("reason");
        const std::string name = in.Text();
        // The lines show the name cut to a name's length; the table follows
        // the whole name.
        const std::string shown = utf8::ShownName(name);
        TableControllerServices* controller = routes.controllers.GetTableController();
        if (started != 0) {
            routes.notices.SystemMessage(srvtext::Format("MSG_FOLLOW_PLAYER_STARTED", {shown}));
            if (controller)
                controller->FollowPlayer(name);
        } else {
            if (reason == 0)
                routes.notices.SystemMessage(srvtext::Format("MSG_FOLLOW_PLAYER_STOPPED", {shown}));
            else if (reason == 1)
                routes.notices.SystemMessage(srvtext::Format(name == settings.GetFollowPlayer()
                                                        ? "MSG_FOLLOW_PLAYER_STOPPED_NO_PLAYER"
                                                        : "MSG_FOLLOW_PLAYER_NOT_POSSIBLE",
                                                    {shown}));
            if (controller)
                controller->FollowPlayer(std::string());
        }
        routes.window.UpdateControls(false);
    });
}

void ServerRequest::VideoBridge()
{
    Guarded("ServerRequest::VideoBridge()", [&] {
        MessageReader in(data);
        // The user's video token; the table controller builds the link from
        // it and opens it only when it is a web page. The token is a secret:
        // it is never written to a log or an error report.
        const std::string token = in.Text();
        if (TableControllerServices* controller = routes.controllers.GetTableController())
            controller->OpenVideoBridge(token);
    });
}

void ServerRequest::VideoBridgeWarning()
{
    Guarded("ServerRequest::VideoBridgeWarning()", [&] {
        MessageReader in(data);
        const int mode = in.Int("video mode");
        const bool flag = in.Bool("flag");
        routes.table.OnVideoBridgeWarning(mode, flag);
    });
}

void ServerRequest::UserLeaveOpinion()
{
    Guarded("ServerRequest::UserLeaveOpinion()", [&] {
        MessageReader in(data);
        const int request = in.Int("request");
        const std::string player = in.Text();
        const int chair = in.Int("chair");
        const int second = in.Int("second value");
        const int third = in.Int("third value");
        if (UserLeaveOpinionServices* handler = routes.controllers.GetUserLeaveOpinionHandler())
            handler->RequestOpinion(request, player, chair, second, third);
    });
}

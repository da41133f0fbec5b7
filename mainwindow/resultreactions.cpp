// The results side's reactions to board results: the board-results window,
// the vugraph console and the result line of the user's own board.
#include "mainwindow/resultreactions.h"

#include "app/dip.h"
#include "app/config.h"
#include "app/language.h"
#include "app/texts.h"
#include "controls/unaskedwindow.h"
#include "mainwindow/clientframe.h"
#include "mainwindow/tablereactions.h"
#include "model/activityprocess.h"
#include "model/activitytype.h"
#include "model/board.h"
#include "model/boardstore.h"
#include "model/clientuser.h"
#include "model/history.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"
#include "table/gamedetailrules.h"
#include "table/viewplayedgamedialog.h"
#include "tournaments/boardresultframe.h"
#include "tournaments/vugraphoperatorframe.h"

#include <wx/log.h>

void ResultReactions::UpdateBoardResult(const CBoard& board)
{
    if (BoardResultFrame* results = frame.Satellites().BoardResults())
        results->UpdateBoard(board);
    if (TheSession().activityType == ACTIVITY_VUGRAPH && MayOperateVugraph(core.GetUser()) &&
        frame.vugraphOperatorFrame)
        frame.vugraphOperatorFrame->OnBoardResult(board);
}

void ResultReactions::UpdateHistoryResult(const CHistory& game, bool updateOnly)
{
    if (BoardResultFrame* results = frame.Satellites().BoardResults())
        results->UpdateGame(game, updateOnly);
    const bool vugraph = TheSession().activityType == ACTIVITY_VUGRAPH;
    if (!updateOnly) {
        const ClientUser* user = core.GetUser();
        const int number = game.board ? game.board->number : 0;
        BoardResultFrame* results = frame.Satellites().BoardResults();
        if (number == requestedPlayedBoard && requestedPlayedBoard != 0) {
            // The board the user asked for: the window takes the keyboard.
            requestedPlayedBoard = 0;
            frame.ShowFrame(results, true, true);
        } else {
            // The end of a board brings the window by itself: it comes in
            // sight (above the others for a player, not for a director)
            // without the keyboard, and the keys go on where the user types.
            // Where the program places it (no place of the user's), it
            // stands clear of the line he types in: a click meant for that
            // line would land on the window.
            if (results && results->PlacedByProgram())
                frame.KeepClearOfChatInput(results);
            BringUpUnasked(results, user && user->directorRight ? UnaskedStacking::AsMapped : UnaskedStacking::OnTop);
        }
        // What the window shows now (a game asked for comes with the
        // server's answer, after the user's click).
        wxLogVerbose("Board results show the game of board %d: %s, %s, %s, %s.", number, game.names[0],
                     game.names[1], game.names[2], game.names[3]);
        if (!vugraph)
            ShowBoardResult(game);
    }
    if (vugraph && MayOperateVugraph(core.GetUser()) && frame.vugraphOperatorFrame)
        frame.vugraphOperatorFrame->OnGameResult(&game);
}

void ResultReactions::EraseBoard(const CBoard& board)
{
    // A board results window made later reads the store, which no longer
    // has the board: only a window made already lets it go.
    if (frame.boardResultFrame)
        frame.boardResultFrame->RemoveBoard(board);
    if (ActivityProcess* activity = core.GetActivityProcess())
        if (BoardStore* boards = activity->GetBoards())
            boards->RemoveBoard(board.id);
    if (frame.vugraphOperatorFrame)
        frame.vugraphOperatorFrame->LoadResult();
}

void ResultReactions::EraseHistory(const CHistory& game)
{
    if (frame.boardResultFrame)  // (as for a board)
        frame.boardResultFrame->RemoveGame(game);
    if (game.board)
        game.board->RemoveHistory(game.id);
    if (frame.vugraphOperatorFrame)
        frame.vugraphOperatorFrame->LoadResult();
}

void ResultReactions::ShowGamesPlayed(std::shared_ptr<MatchResult> result)
{
    BoardResultFrame* results = frame.Satellites().BoardResults();
    if (results)
        results->SetMatchResult(std::move(result));
    frame.ShowFrame(results, true, true);
}

void ResultReactions::OnHistoryByPlayer(int boardId, const std::string& player, int result)
{
    if (BoardResultFrame* results = frame.Satellites().BoardResults())
        results->OnSearchResult(boardId, player, result);
}

void ResultReactions::TeamNames(const std::string& first, const std::string& second)
{
    if (frame.vugraphOperatorFrame)
        frame.vugraphOperatorFrame->SetTeamNames(W(first), W(second));
}

void ResultReactions::ShowBoardResult(const CHistory& game)
{
    const CBoard* board = game.board;
    if (!board || board->id != frame.endingBoard)
        return;
    frame.endingBoard = -1;
    if (game.scoreStatus == SCORE_UNFINISHED)
        return;
    const std::string number = std::to_string(board->number);
    if (game.scoreStatus == SCORE_CANCELLED) {
        frame.SystemMessage(Tr("MSG_BOARD_CANCELLED", number));
        return;
    }
    const ClientUser* user = core.GetUser();
    const Chair viewChair = board->GetPlayerChair(user ? user->userName : std::string());
    // The same texts as the detail page of the played board.
    const std::string contract = gamedetail::ResultText(TheLanguage(), game, viewChair);
    if (!board->resultsVisible) {
        frame.SystemMessage(Tr("MSG_BOARD_RESULT_NO_COMPSCORE", number, contract));
        return;
    }
    const std::string scoreText = gamedetail::ScoreText(TheLanguage(), game, viewChair);
    frame.SystemMessage(Tr("MSG_BOARD_RESULT", number, contract, scoreText));
}

void ResultReactions::AskPlayedBoard()
{
    ViewPlayedGameDialog dialog(&frame, 10049, "View played game", wxDefaultPosition, DipSize(400, 300),
                                wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    dialog.SetScoringType(TheSession().playedGameScoring);
    // Only a number from 1 up is ever asked for.
    if (dialog.ShowModal() != wxID_OK || !dialog.HasValidNumber())
        return;
    requestedPlayedBoard = dialog.GetNumber();
    if (!serverCommand)
        return;
    if (TheSession().activityType == ACTIVITY_COMPETITION) {
        serverCommand->BoardResultGetByNr(dialog.GetScoringType(), requestedPlayedBoard, false);
        TheSession().playedGameScoring = dialog.GetScoringType();
    } else {
        serverCommand->BoardResultGetByNr(-1, requestedPlayedBoard, false);
    }
}

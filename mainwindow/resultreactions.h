#pragma once
// ResultReactions: what the results side does with the server's board
// results (ResultServices): the board-results window and the vugraph
// console follow the boards and plays that arrive, change or go, a match's
// boards played open the results window, and the user's own finished board
// gets its result line.
//
// The main window makes one and hands it to the receiver as its results
// route; it reaches the satellite windows through that window, which
// outlives it.
#include "protocol/resultservices.h"

class ClientFrame;
class CoreServices;

class ResultReactions : public ResultServices {
public:
    ResultReactions(ClientFrame& frame, CoreServices& core) : frame(frame), core(core) {}

    void UpdateBoardResult(const CBoard& board) override;
    void UpdateHistoryResult(const CHistory& history, bool updateOnly) override;
    void EraseBoard(const CBoard& board) override;
    void EraseHistory(const CHistory& history) override;
    void ShowGamesPlayed(std::shared_ptr<MatchResult> result) override;
    void OnHistoryByPlayer(int boardId, const std::string& player, int result) override;
    void TeamNames(const std::string& first, const std::string& second) override;

    // The status line with the result of the board the user just finished
    // (once, for the board whose end the game announced).
    void ShowBoardResult(const CHistory& game);
    // Asks the user for a played board's number and asks the server for it;
    // its result opens in the board results window when it comes.
    void AskPlayedBoard();
    // The number asked for (0 for none); forgotten when the activity changes.
    int RequestedPlayedBoard() const { return requestedPlayedBoard; }
    void ForgetRequestedPlayedBoard() { requestedPlayedBoard = 0; }

private:
    ClientFrame& frame;
    CoreServices& core;  // the logged-in user, the game, the activity
    int requestedPlayedBoard = 0;
};

#pragma once
// GameReactions: the table side's second observer of the game, after the
// table controller. A new board, a call, a card, an undo, the end of a board
// and a reset set the table view's bidding and trick lists and their menu
// items, show a call's explanation in the chat, note the board whose result
// the user waits for, and hold the messages that follow the last card of a
// board (the finished trick stays on view).
//
// The main window makes one with its routes and subscribes it; it reaches
// the table controller, the menu and the hold of messages through that
// window, which outlives it.
#include "model/gameobserver.h"

class ClientFrame;
class CoreServices;

class GameReactions : public GameObserver {
public:
    GameReactions(ClientFrame& frame, CoreServices& core) : frame(frame), core(core) {}

    void OnNewBoard() override;
    void OnBid(const Bid& call, const Chair& chair) override;
    void OnCardPlayed(const Card& card, const Chair& chair) override;
    void OnUndo() override;
    void OnBoardEnding() override;
    void OnGameReset() override;
    void OnGamePaused() override;
    void OnGameResumed() override;

private:
    ClientFrame& frame;
    CoreServices& core;  // the logged-in user, the game, the activity
};

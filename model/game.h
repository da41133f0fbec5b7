#pragma once
// The game: the board at the table where the logged-in user sits, with its
// live play record, whose call or card is due, the dummy, the suit led to the
// current trick and a pause counter. The server drives it: the message
// handlers apply the calls and cards the server announces (MakeBid,
// MakePlay, or AddBid / ReplayCard when replaying a board), the game checks
// them against the rules of bridge, takes them back on an undo, and tells its
// observers, in registration order and after the model has changed. A call
// or card the user makes is never applied here directly; it comes back from
// the server.
//
// The game reads the current activity type, its board store and the
// logged-in user through the model host (modelhost.h).
#include <memory>
#include <string>

#include "model/activitytype.h"
#include "model/bid.h"
#include "model/board.h"
#include "model/card.h"
#include "model/chair.h"
#include "model/gameobserver.h"
#include "model/history.h"

class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Drops the current board (OnBoardEnding when there was one), clears
    // the game (OnGameReset) and sets up a new board with the dealer to
    // call. Raises no new-board notification: the caller finishes setting up
    // and then calls NotifyNewBoard. A refused deal leaves the hands hidden.
    void Setup(int boardId, int scoring, int boardNumber, const Chair& dealer, int vulnerability, const std::string& deal);
    void NotifyNewBoard();
    // Drops the board: OnBoardEnding (when there is one), then OnGameReset.
    void ClearBoard();
    // Back to no board, without notification.
    void Reset();

    // A call of the chair whose turn it is: AddBid, then OnBid.
    bool MakeBid(const Bid& call, const Chair& chair);
    // Appends a call by the rules, without notification.
    bool AddBid(const Bid& call);
    Chair CalcDeclarer() const;
    bool CanBid(const Chair& chair) const;
    bool HasAuctionStarted() const;
    bool HasChairCalled(const Chair& chair) const;
    Chair GetPlayerToAct() const;

    // A card: AddCard, then OnCardPlayed.
    bool MakePlay(const Card& card, const Chair& chair);
    bool AddCard(const Card& card, const Chair& chair);
    // Replays a card for the chair to play (in a vugraph activity for the
    // seat that holds it).
    bool ReplayCard(const Card& card);
    bool IsLegalPlay(const Card& card, const Chair& chair) const;
    // Whether the logged-in user may play this card for this chair now.
    bool CanPlay(const Card& card, const Chair& chair) const;
    bool CanClaim() const;

    // Takes back n actions, cards first, then calls; OnUndo once.
    void Undo(int n);
    // Takes back the last card, without notification.
    void UndoPlay();

    // Counts pauses: the first pause raises OnGamePaused, the last resume
    // OnGameResumed; resuming more often than pausing is reported.
    void SetPaused(bool paused);
    // A pause held by a window until it closes (a director's message at the
    // table): TakePause pauses as SetPaused(true) does and answers the board
    // the pause was taken for; GiveBackPause resumes as SetPaused(false)
    // does, but only while that board is still on the table. A board set up
    // or cleared ends every pause of the one before (the counter starts
    // again at 0), so a pause is never given back against the next board.
    int TakePause();
    void GiveBackPause(int pause);
    bool IsPaused() const { return pauseCounter_ > 0; }
    int GetPauseCounter() const { return pauseCounter_; }

    CBoard* GetBoard() const { return board_.get(); }
    CHistory* GetHistory() const { return history_; }
    int GetLedSuit() const { return ledSuit_; }
    Chair GetChairToBid() const { return chairToBid_; }
    Chair GetChairToPlay() const { return chairToPlay_; }
    Chair GetDummy() const { return dummy_; }

    // The claim under way: -1 while none is pending; the main window sets it
    // when a claim arrives, Reset clears it.
    int claim = -1;

    GameObserverHandler* GetObservers() const { return observers_.get(); }
    [[nodiscard]] Subscription Subscribe(GameObserver* observer) { return observers_->Subscribe(observer); }

private:
    void DropBoard();
    void UndoLastCall();

    int ledSuit_ = 0;
    Chair chairToBid_;
    Chair chairToPlay_;
    Chair dummy_;
    int pauseCounter_ = 0;
    int pauseBoard_ = 0;  // counts the resets: which board a pause was taken for
    std::unique_ptr<CBoard> board_;
    CHistory* history_ = nullptr;
    std::unique_ptr<GameObserverHandler> observers_;
};

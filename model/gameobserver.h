#pragma once
// The notifications of the game at the user's own table. Every notification
// has an empty default body, so an observer overrides only what it needs.
// GameObserverHandler forwards each notification to its observers in
// registration order (the table controller first, then the main window), so
// the table view is always updated before the main window's menus.
#include <vector>

#include "model/bid.h"
#include "model/card.h"
#include "model/chair.h"
#include "model/observers.h"

class GameObserver {
public:
    virtual ~GameObserver() = default;
    // A new board is set up and complete.
    virtual void OnNewBoard() {}
    // A call was accepted.
    virtual void OnBid(const Bid& call, const Chair& chair) {}
    // A card was accepted.
    virtual void OnCardPlayed(const Card& card, const Chair& chair) {}
    // Once after an undo took back its calls and cards.
    virtual void OnUndo() {}
    // The current board is about to be dropped.
    virtual void OnBoardEnding() {}
    // The game was cleared (no board).
    virtual void OnGameReset() {}
    // The pause counter became 1.
    virtual void OnGamePaused() {}
    // The pause counter became 0.
    virtual void OnGameResumed() {}
};

class GameObserverHandler : public GameObserver {
public:
    // Registers an observer (not owned) until the subscription ends; a
    // window holds the subscription as a member. An observer registered
    // already is not added twice: its subscription comes back empty.
    [[nodiscard]] Subscription Subscribe(GameObserver* observer);
    std::vector<GameObserver*> GetObservers() const { return observers_.Observers(); }

    void OnNewBoard() override;
    void OnBid(const Bid& call, const Chair& chair) override;
    void OnCardPlayed(const Card& card, const Chair& chair) override;
    void OnUndo() override;
    void OnBoardEnding() override;
    void OnGameReset() override;
    void OnGamePaused() override;
    void OnGameResumed() override;

private:
    ObserverList<GameObserver> observers_;
};

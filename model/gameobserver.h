#pragma once
// The notifications of the game at the user's own table. Every notification
// has an empty default body, so an observer overrides only what it needs.
// GameObserverHandler forwards each notification to its observers in
// registration order (the table controller first, then the main window), so
// the table view is always updated before the main window's menus.
#include <list>

#include "model/bid.h"
#include "model/card.h"
#include "model/chair.h"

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
    // Appends an observer (not owned) unless it is registered already.
    void AddObserver(GameObserver* observer);
    // Unregisters an observer; a window that registered calls it when it
    // goes away.
    void RemoveObserver(GameObserver* observer);
    const std::list<GameObserver*>& GetObservers() const { return observers_; }

    void OnNewBoard() override;
    void OnBid(const Bid& call, const Chair& chair) override;
    void OnCardPlayed(const Card& card, const Chair& chair) override;
    void OnUndo() override;
    void OnBoardEnding() override;
    void OnGameReset() override;
    void OnGamePaused() override;
    void OnGameResumed() override;

private:
    template <typename F>
    void ForEach(F notify);

    std::list<GameObserver*> observers_;
};

// Registers an observer for as long as it lives: a window holds one as a
// member so that it can never forget to unregister. The handler must outlive
// the subscription (the game lives until the program ends).
class GameObserverSubscription {
public:
    GameObserverSubscription(GameObserverHandler& handler, GameObserver* observer) : handler_(handler), observer_(observer)
    {
        handler_.AddObserver(observer_);
    }
    ~GameObserverSubscription() { handler_.RemoveObserver(observer_); }
    GameObserverSubscription(const GameObserverSubscription&) = delete;
    GameObserverSubscription& operator=(const GameObserverSubscription&) = delete;

private:
    GameObserverHandler& handler_;
    GameObserver* observer_;
};

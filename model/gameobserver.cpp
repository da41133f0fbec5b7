#include "model/gameobserver.h"

#include <algorithm>

void GameObserverHandler::AddObserver(GameObserver* observer)
{
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void GameObserverHandler::RemoveObserver(GameObserver* observer) { observers_.remove(observer); }

template <typename F>
void GameObserverHandler::ForEach(F notify)
{
    // A copy, so that an observer may unregister itself while notified.
    std::list<GameObserver*> observers = observers_;
    for (GameObserver* observer : observers)
        notify(observer);
}

void GameObserverHandler::OnNewBoard() { ForEach([](GameObserver* o) { o->OnNewBoard(); }); }
void GameObserverHandler::OnBid(const Bid& call, const Chair& chair) { ForEach([&](GameObserver* o) { o->OnBid(call, chair); }); }
void GameObserverHandler::OnCardPlayed(const Card& card, const Chair& chair) { ForEach([&](GameObserver* o) { o->OnCardPlayed(card, chair); }); }
void GameObserverHandler::OnUndo() { ForEach([](GameObserver* o) { o->OnUndo(); }); }
void GameObserverHandler::OnBoardEnding() { ForEach([](GameObserver* o) { o->OnBoardEnding(); }); }
void GameObserverHandler::OnGameReset() { ForEach([](GameObserver* o) { o->OnGameReset(); }); }
void GameObserverHandler::OnGamePaused() { ForEach([](GameObserver* o) { o->OnGamePaused(); }); }
void GameObserverHandler::OnGameResumed() { ForEach([](GameObserver* o) { o->OnGameResumed(); }); }

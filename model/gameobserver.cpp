/*
 * Passes the game's notifications on to the registered observers. Subscribe fills the list, and
 * the overrides below walk it through ObserverList::Notify, so the game makes a single call per
 * event. An added notification needs its forwarding override here, or the empty default body would
 * swallow it.
 */
#include "model/gameobserver.h"

#include <algorithm>

Subscription GameObserverHandler::Subscribe(GameObserver* observer)
{
    // A second entry would receive each event twice, so the list is searched first; the earlier
    // registration stays in force.
    const std::vector<GameObserver*> registered = observers_.Observers();
    if (std::find(registered.begin(), registered.end(), observer) != registered.end())
        return Subscription();
    return observers_.Subscribe(observer);
}

void GameObserverHandler::OnNewBoard() { observers_.Notify([](GameObserver& o) { o.OnNewBoard(); }); }
void GameObserverHandler::OnBid(const Bid& call, const Chair& chair) { observers_.Notify([&](GameObserver& o) { o.OnBid(call, chair); }); }
void GameObserverHandler::OnCardPlayed(const Card& card, const Chair& chair) { observers_.Notify([&](GameObserver& o) { o.OnCardPlayed(card, chair); }); }
void GameObserverHandler::OnUndo() { observers_.Notify([](GameObserver& o) { o.OnUndo(); }); }
void GameObserverHandler::OnBoardEnding() { observers_.Notify([](GameObserver& o) { o.OnBoardEnding(); }); }
void GameObserverHandler::OnGameReset() { observers_.Notify([](GameObserver& o) { o.OnGameReset(); }); }
void GameObserverHandler::OnGamePaused() { observers_.Notify([](GameObserver& o) { o.OnGamePaused(); }); }
void GameObserverHandler::OnGameResumed() { observers_.Notify([](GameObserver& o) { o.OnGameResumed(); }); }

#pragma once
// What the played-board detail page needs of the window that holds it (the
// board-results window): the logged-in user, where the outside replay link
// says the board was played, a director's score correction, the server's
// log of a game and a player's identity. The board-results window implements it; tests use a
// recording fake.
#include <string>

#include "protocol/loggedonuser.h"
#include "table/gameserverlog.h"

class CHistory;
class wxWindow;

// The place of the shown game for the replay and double-dummy links.
struct GameLinkPlace {
    std::string server;     // host name of the game server
    int activityType = -1;  // kind of the current activity, -1 without one
    std::string clubCode;   // the current account's server club
};

class GameDetailOwner : public virtual LoggedOnUser, public virtual GameServerLog {
public:
    virtual ~GameDetailOwner() = default;
    virtual GameLinkPlace GetLinkPlace() const = 0;
    // A director corrects the game's score: the correction dialog (with
    // `parent` as its parent), the correction sent to the server, and the
    // game shown again once the server has accepted it.
    virtual void EditScore(wxWindow* parent, const CHistory& game) = 0;
    // The identity window of a player of the shown game.
    virtual void ShowIdentity(const std::string& name) = 0;
};

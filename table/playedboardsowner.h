#pragma once
// What the played-boards list and the field of a board need of the window
// that holds them (the board-results window): selecting a game there,
// showing its detail there or raised by the main window, the logged-in user,
// the command sender and whether the activity is a competition. The
// board-results window implements it; tests use a recording fake.
#include "protocol/loggedonuser.h"
#include "protocol/serverlink.h"

class CHistory;

class PlayedBoardsOwner : public virtual LoggedOnUser, public virtual ServerLink {
public:
    virtual ~PlayedBoardsOwner() = default;
    // The game becomes the window's current game (title, buttons).
    virtual void SelectGame(const CHistory* game) = 0;
    // The game on the detail page (asked from the server when incomplete).
    virtual void ShowGameDetail(const CHistory* game) = 0;
    // As ShowGameDetail, and the window is shown and raised by the main window.
    virtual void ShowGameDetailRaised(const CHistory* game) = 0;
    // The current activity is a competition (type 1).
    virtual bool IsCompetition() const = 0;
};

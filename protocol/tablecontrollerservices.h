#pragma once
// What the message handlers need of the table side of the client: the
// controller of the user's live table (whose Table record the handlers read
// and write), the leave-opinion question and the server-log viewer. The
// table folder implements them; tests use recording fakes.
#include <memory>
#include <string>

class ServerLog;
class Table;

class TableControllerServices {
public:
    virtual ~TableControllerServices() = default;

    // The Table record of the table on view (number, host, label, flags...).
    virtual Table& GetTable() = 0;
    // Shows that chair's hand face up (the cards are already in the board).
    virtual void ShowHand(int chair) = 0;
    // The chair drawn at the top of the table.
    virtual int GetTopChair() const = 0;
    virtual void UpdateSeats() = 0;
    // Follows the named player; an empty name stops following.
    virtual void FollowPlayer(const std::string& name) = 0;
    virtual void SetTableScore(int a, int b, int c, int d, int e) = 0;
    virtual void ResetScore() = 0;
    virtual void OpenVideoBridge(const std::string& link) = 0;
    virtual void SetHideCardsDuringKibitz(bool hide) = 0;
};

class UserLeaveOpinionServices {
public:
    virtual ~UserLeaveOpinionServices() = default;
    // Asks (with a countdown) whether the player who left should be
    // reported, and sends the answer.
    virtual void RequestOpinion(int request, const std::string& player, int chair, int second, int third) = 0;
};

class ServerLogControllerServices {
public:
    virtual ~ServerLogControllerServices() = default;
    // A board log that was not asked for; merged into the one shown when
    // it belongs to it.
    virtual void OnLogReceived(std::shared_ptr<ServerLog> log) = 0;
};

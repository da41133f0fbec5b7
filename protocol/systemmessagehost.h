#pragma once
// Everything the system messages do outside themselves, in one place: the
// main window's status lines, message boxes and window actions, the
// controllers they notify, the command sender, the logged-in user, the
// current tournament and table, the board store, two settings and the sound
// player. The program's implementation maps these onto the services of the
// main window, the application object and the settings
// (ServicesSystemMessageHost); tests use a recording fake.
#include <functional>
#include <optional>
#include <string>

#include "model/maxlevels.h"
#include "protocol/activitynavigation.h"
#include "protocol/loggedonuser.h"
#include "protocol/noticeservices.h"
#include "protocol/soundservice.h"
#include "protocol/userattention.h"

// What the system messages read of the current tournament.
struct SystemMessageTournament {
    int type = 0;      // 1 individual, 2 pairs, 4 teams
    int scoring = 0;   // 1 match points, 2 Butler, 3 teams, 4 course
    int sections = 0;  // number of sections
};

// What the system messages read and write of the user's table.
struct SystemMessageTableInfo {
    int scoring = 0;       // the table's scoring method (1 match points)
    int lowestLevel = 0;
    int highestLevel = 0;
    bool open = true;      // false: the closed room of a teams match
};

// One room's play of a board in the current activity's board store.
struct SystemMessageRoom {
    int declarer = -1;
    // The board result line of that play as seen from a seat.
    std::function<std::string(int seat)> resultLine;
};

struct SystemMessageBoard {
    int number = 0;
    std::optional<SystemMessageRoom> openRoom;
    std::optional<SystemMessageRoom> closedRoom;
};

// The status lines, message boxes and pages are the protocol's one set of
// messages to the user (NoticeServices).
class SystemMessageHost : public NoticeServices,
                          public virtual ActivityNavigation,
                          public virtual UserAttention,
                          public virtual LoggedOnUser,
                          public virtual MaxLevels {
public:

    // --- main window: actions ---
    virtual void SetAutoReconnect(bool on) = 0;
    virtual void SitUser(const std::string& name, int chair, int flag) = 0;
    // Refresh without erasing the background.
    virtual void RefreshWindow() = 0;
    virtual void RaiseWindow() = 0;

    // --- controllers ---
    virtual void ChatNotDelivered(int reason, const std::string& receiver) = 0;
    virtual void InsufficientParticipationPoints(int points) = 0;
    virtual SystemMessageTableInfo GetTable() const = 0;
    virtual void SetTableLevels(int lowest, int highest) = 0;
    virtual int GetTopChair() const = 0;
    virtual void UpdateSeats() = 0;

    // --- command sender ---
    virtual void SendSystemMessage(const std::string& text) = 0;
    virtual void JoinLobby(bool back) = 0;

    // --- application object and settings ---
    // The debug printer: written only in debug or log mode.
    virtual void Print(const std::string& line) = 0;
    // The error service: reported in the log (and to the server).
    virtual void Raise(const std::string& place, const std::string& text) = 0;
    // The logged-in user's chair: 0-3 playing, 4 spectator, 5 visitor, -1 none.
    virtual int GetUserChair() const = 0;
    // The kind, scoring and sections of the current tournament (empty outside
    // one).
    virtual std::optional<SystemMessageTournament> GetCurrentTournamentSummary() const = 0;
    // The board of that id in the current activity's board store.
    virtual std::optional<SystemMessageBoard> FindBoard(int boardId) const = 0;
    // The sound settings Beep0 (turn to call) and Beep1 (turn to play).
    virtual bool GetBeep(int index) const = 0;

    // --- sounds ---
    virtual void PlaySound(SoundRole role) = 0;
};

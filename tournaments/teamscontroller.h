#pragma once
// The teams matches the server has set up since log-on, and their set-up
// windows. The controller stores each match the server sends under its id,
// answers which match a table belongs to and who hosts it, opens one set-up
// window per match (editable for the host and for users of role level 40 or
// more, read-only for others) and sends what the user submits there.
//
// The records are dropped at log-out and at an activity change: table numbers
// are reused by the server, so a match of an earlier session or activity must
// not be found for a table of the current one.
#include "controls/mainwindowaccess.h"
#include "controls/permissionnotices.h"
#include "protocol/clock.h"
#include "protocol/loggedonuser.h"
#include "protocol/organisedplayservices.h"
#include "tournaments/namevalidator.h"

#include <map>
#include <memory>
#include <string>

class ClientUser;
class Teams;
class TeamsSetupFrame;
class wxFrame;
class wxWindow;
class wxWindowDestroyEvent;
struct UserPermission;

// What the controller needs of the program around it (the main window).
class TeamsHost : public virtual LoggedOnUser, public virtual MainWindowAccess, public virtual PermissionNotices {
public:
    // The parent of a new set-up window.
    virtual wxWindow* GetActiveFrame() = 0;
    // Sends CLI_TEAMSMATCH_SETUP with the record.
    virtual void SendTeamsMatchSetup(const Teams& teams) = 0;
    // Asks the server whether a name belongs to a player (CLI_USERNAME_GET)
    // and the clock of the wait for the answers; without a server nothing is
    // asked and the names cannot be confirmed.
    virtual NameQuery GetNameQuery() { return {}; }
    virtual Clock& GetClock() { return SteadyClock(); }
};

class TeamsController : public TeamsControllerServices {
public:
    explicit TeamsController(std::unique_ptr<TeamsHost> host);
    ~TeamsController() override;
    TeamsController(const TeamsController&) = delete;
    TeamsController& operator=(const TeamsController&) = delete;

    // Opens the set-up window of the match, or of a new match when empty.
    void Show(std::shared_ptr<Teams> teams);
    // Stores a match the server sent, replacing the one with its id; its
    // open window shows the server's values.
    void SetTeams(std::shared_ptr<Teams> teams) override;
    // The match of the lowest id that plays at that table, or empty.
    std::shared_ptr<Teams> FindTeams(int tableNumber) const;
    // The host of the match at that table, or empty.
    std::string GetHostName(int tableNumber) const;
    // Hides every open set-up window.
    void CloseAll();
    // Forgets every stored match (log-out, activity change). Open windows
    // stay; they are closed separately.
    void ClearRecords();

    // The open set-up window of that match id (0: the new match), or null.
    TeamsSetupFrame* GetFrame(int id) const;
    std::size_t RecordCount() const { return records.size(); }

private:
    void OnSetupFrameDestroyed(wxWindowDestroyEvent& event);
    void Submit(int frameKey, const Teams& teams);

    std::unique_ptr<TeamsHost> host;
    std::map<int, std::shared_ptr<Teams>> records;
    std::map<int, TeamsSetupFrame*> frames;
};

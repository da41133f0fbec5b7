#pragma once
// LobbyServices: what the lobby's windows ask of the main window. The main
// window implements it (it joins, serves, explains refused permissions,
// shows status lines and the windows of other features); tests use a
// recording fake. The lobby reaches the command sender, the settings, the
// logged-in user and the activity records directly.
#include <memory>
#include <string>

#include <wx/string.h>

#include "controls/permissionnotices.h"
#include "controls/useractions.h"
#include "protocol/activitynavigation.h"
#include "protocol/activityrecords.h"
#include "protocol/currenttournament.h"
#include "controls/windowplacement.h"
#include "protocol/loggedonuser.h"
#include "protocol/serverlink.h"
#include "protocol/usermessages.h"

class ActivityProcess;
class ClientUser;
class ServerCommand;
class Tournament;
class wxWindow;
struct UserPermission;
template <typename T>
class Collection;

class LobbyServices : public virtual LoggedOnUser,
                      public virtual ServerLink,
                      public virtual UserMessages,
                      public virtual WindowPlacement,
                      public virtual UserActions,
                      public virtual ActivityNavigation,
                      public virtual PermissionNotices,
                      public virtual CurrentTournament,
                      public virtual ActivityRecords {
public:

    // Number of the table the user is at (the table controller's), 0 for none.
    virtual int GetOwnTableNumber() const = 0;

    // Moving and serving.
    virtual bool JoinTable(int tableId) = 0;
    // Checks the right to serve, asks with the serve dialog and sends the
    // table; true when a table was served.
    virtual bool ShowServeTable() = 0;
    virtual void ShowTables() = 0;

    // The busy state of the main window.
    virtual void SetBusy(bool on) = 0;
    virtual bool IsBusy() const = 0;

    // Windows of other features.
    virtual void ShowNewTeamsMatch() = 0;
    virtual void ShowTournamentInfo(int activityId) = 0;
    // Registration for the carousel, with or without a partner.
    virtual void ShowCarouselSetup(bool withPartner) = 0;
    virtual void EditParticipant(const wxString& name, wxWindow* parent) = 0;
};

// The services the lobby's windows use; set by the main window at start
// (null until then: the windows then do nothing that needs them).
LobbyServices* GetLobbyServices();
void SetLobbyServices(LobbyServices* services);

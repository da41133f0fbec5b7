#pragma once
// What the tournament controller and its windows need of the program around
// them (the main window implements it; tests use a recording fake): besides
// the shared roles (logged-on user, server link, messages to the user,
// window placement, the main window, message boxes, user actions, going to an activity, refused permissions, the current tournament, the
// activity records, sounds), the
// tournament collection, status lines, text input, the web window and the
// browser.
#include <wx/string.h>

#include <functional>
#include <memory>
#include <string>

#include "controls/mainwindowaccess.h"
#include "controls/messageboxes.h"
#include "controls/permissionnotices.h"
#include "controls/useractions.h"
#include "controls/windowplacement.h"
#include "protocol/activitynavigation.h"
#include "protocol/activityrecords.h"
#include "protocol/currenttournament.h"
#include "protocol/loggedonuser.h"
#include "protocol/serverlink.h"
#include "protocol/programsounds.h"
#include "protocol/usermessages.h"

class ActivityProcess;
class ClientUser;
class ServerCommand;
class Tournament;
template <typename T>
class Collection;
class wxFrame;
class wxWindow;
struct UserPermission;

class TournamentHost : public virtual LoggedOnUser,
                       public virtual ServerLink,
                       public virtual UserMessages,
                       public virtual WindowPlacement,
                       public virtual MainWindowAccess,
                       public virtual MessageBoxes,
                       public virtual UserActions,
                       public virtual ActivityNavigation,
                       public virtual PermissionNotices,
                       public virtual CurrentTournament,
                       public virtual ActivityRecords,
                       public virtual ProgramSounds {
public:

    virtual Collection<Tournament>* GetTournaments() = 0;
    virtual int GetCurrentActivityId() const = 0;

    // Whether the keyboard focus lies in the main window.
    virtual bool IsMainWindowActive() = 0;

    // A tracked non-modal message window (parent null: the main window);
    // the callback gets the pressed button's flag later.
    virtual void ShowMessage(const wxString& text, const wxString& caption, wxWindow* parent,
                             std::function<void(int)> callback, int buttons, int defaultButtons) = 0;
    // Modal input of one line; false on Cancel.
    virtual bool AskText(wxWindow* parent, const wxString& caption, const wxString& prompt, wxString& value,
                         int maxLength) = 0;

    // The program's own web window, and the platform's browser.
    virtual void ShowBrowser(const std::string& address, wxWindow* parent) = 0;
    virtual void FollowHyperlink(const std::string& address) = 0;
    // Server URL slot 3: the page about participation points.
    virtual std::string GetParticipationPointsUrl() const = 0;
    // The results page of a tournament, and the video test page.
    virtual std::string GetResultsUrl(int displayId) const = 0;
    virtual std::string GetVideoTestUrl() const = 0;


    // The table the user is at, as the table controller holds it.
    virtual bool HasTable() = 0;
    virtual int GetTableNumber() = 0;
    virtual std::string GetTableLabel() = 0;
    // The played-board request and the server's log of the current board.
    virtual void ShowViewPlayedGame() = 0;
    virtual void ShowCurrentBoardLog() = 0;
};

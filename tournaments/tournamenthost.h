#pragma once
// What the tournament controller and its windows need of the program around
// them (the main window implements it; tests use a recording fake): besides
// the shared roles (logged-on user, server link, messages to the user,
// window placement), the tournament collection, message
// boxes, status lines, the web window and the browser, and the main window
// as the parent of new windows.
#include <wx/string.h>

#include <functional>
#include <memory>
#include <string>

#include "controls/windowplacement.h"
#include "protocol/loggedonuser.h"
#include "protocol/serverlink.h"
#include "protocol/soundservice.h"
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
                       public virtual WindowPlacement {
public:

    virtual Collection<Tournament>* GetTournaments() = 0;
    virtual Collection<ActivityProcess>* GetActivities() = 0;
    // The tournament of the current activity, or empty.
    virtual std::shared_ptr<Tournament> GetCurrentTournament() = 0;
    virtual int GetCurrentActivityId() const = 0;

    // The parent of the controller's windows.
    virtual wxWindow* GetMainWindow() = 0;
    // Whether the keyboard focus lies in the main window.
    virtual bool IsMainWindowActive() = 0;
    virtual void RaiseMainWindow() = 0;
    virtual void PlaySound(SoundRole role) = 0;

    // Opens, shows and raises the private chat with that user.
    virtual void OpenPrivateChat(const std::string& name) = 0;
    // The program's modal message box; returns the pressed button's flag.
    virtual int ShowMessageBox(const wxString& text, const wxString& caption, wxWindow* parent, int buttons,
                               int defaultButtons) = 0;
    // A tracked non-modal message window (parent null: the main window);
    // the callback gets the pressed button's flag later.
    virtual void ShowMessage(const wxString& text, const wxString& caption, wxWindow* parent,
                             std::function<void(int)> callback, int buttons, int defaultButtons) = 0;
    // Modal input of one line; false on Cancel.
    virtual bool AskText(wxWindow* parent, const wxString& caption, const wxString& prompt, wxString& value,
                         int maxLength) = 0;

    virtual void ShowFrame(wxFrame* frame, bool show, bool activate) = 0;
    // The program's own web window, and the platform's browser.
    virtual void ShowBrowser(const std::string& address, wxWindow* parent) = 0;
    virtual void FollowHyperlink(const std::string& address) = 0;
    // Server URL slot 3: the page about participation points.
    virtual std::string GetParticipationPointsUrl() const = 0;
    // The results page of a tournament, and the video test page.
    virtual std::string GetResultsUrl(int displayId) const = 0;
    virtual std::string GetVideoTestUrl() const = 0;

    // Changes to the activity and joins its table after the leave check;
    // false when the user declines.
    virtual bool JoinActivity(int activityId, int tableId) = 0;
    virtual void HandlePermissionDenied(const UserPermission& permission, wxWindow* parent) = 0;

    // The table the user is at, as the table controller holds it.
    virtual bool HasTable() = 0;
    virtual int GetTableNumber() = 0;
    virtual std::string GetTableLabel() = 0;
    // The played-board request and the server's log of the current board.
    virtual void ShowViewPlayedGame() = 0;
    virtual void ShowServerLog() = 0;
};

#pragma once
// ClientFrameRoles: the main window in the shared roles every feature host
// composes (the server link, the logged-on user, messages to the user,
// window placement, access to the main window, message boxes and what a
// user name offers, going to an activity, refused permissions, the
// current tournament, the activity records, sounds, the debug switch, the
// card store, the user's attention, the server's log of a game), written once. An adapter of a feature host derives from
// its interface and from this class; the roles are virtual bases of both, so
// these methods are the adapter's.
#include "controls/mainwindowaccess.h"
#include "controls/messageboxes.h"
#include "controls/permissionnotices.h"
#include "controls/useractions.h"
#include "controls/windowplacement.h"
#include "protocol/activitynavigation.h"
#include "protocol/activityrecords.h"
#include "protocol/conventioncardstore.h"
#include "protocol/currenttournament.h"
#include "protocol/debugswitch.h"
#include "protocol/loggedonuser.h"
#include "protocol/programsounds.h"
#include "protocol/serverlink.h"
#include "protocol/userattention.h"
#include "protocol/usermessages.h"
#include "table/gameserverlog.h"

class ClientFrame;

class ClientFrameRoles : public virtual ServerLink,
                         public virtual LoggedOnUser,
                         public virtual UserMessages,
                         public virtual WindowPlacement,
                         public virtual MainWindowAccess,
                         public virtual MessageBoxes,
                         public virtual UserActions,
                         public virtual ActivityNavigation,
                         public virtual PermissionNotices,
                         public virtual CurrentTournament,
                         public virtual ActivityRecords,
                         public virtual ProgramSounds,
                         public virtual DebugSwitch,
                         public virtual ConventionCardStore,
                         public virtual UserAttention,
                         public virtual GameServerLog {
public:
    explicit ClientFrameRoles(ClientFrame& frame) : frame(frame) {}

    // The program's one sender (tests may put a recording one in its place).
    ServerCommand* GetServerCommand() override;
    ClientUser* GetUser() const override;
    void DisplayMessage(const std::string& text, int style) override;
    void SystemMessage(const std::string& text) override;
    void FloatOnParent(wxWindow* window, bool on) override;
    bool IsMainWindowMinimised() const override;
    wxWindow* GetMainWindow() override;
    void RaiseMainWindow() override;
    void ShowFrame(wxFrame* window, bool show, bool activate) override;
    int ShowMessageBox(const wxString& text, const wxString& caption, wxWindow* parent, int buttons,
                       int defaultButtons) override;
    void ShowIdentity(const std::string& name) override;
    void OpenPrivateChat(const std::string& name) override;
    void AddContact(const std::string& name, wxWindow* parent) override;
    bool JoinActivity(int activityId, int tableId) override;
    void HandlePermissionDenied(const UserPermission& permission, wxWindow* parent) override;
    std::shared_ptr<Tournament> GetCurrentTournament() override;
    Collection<ActivityProcess>* GetActivities() override;
    void PlaySound(SoundRole role) override;
    bool IsDebug() const override;
    void Print(const std::string& line) override;
    ConventionCardDefaults* GetConventionCards() override;
    void Attention(bool withSound) override;
    void ShowServerLog(const CHistory& game) override;

private:
    ClientFrame& frame;
};

#include "mainwindow/clientframeroles.h"

#include "app/gtkstacking.h"
#include "controls/unaskedscope.h"
#include "mainwindow/desktopplacement.h"

#include "controls/messagedialog.h"
#include "app/session.h"
#include "app/soundplayer.h"
#include "mainwindow/chathandler.h"
#include "mainwindow/clientframe.h"
#include "mainwindow/clientframeroutes.h"
#include "model/collection.h"
#include "model/tournament.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"
#include "table/serverlogcontroller.h"
#include "user/identitycontroller.h"

#include <wx/log.h>
#include <wx/toplevel.h>

namespace {

// The window of the program other than the main window that has the
// keyboard; null when none has (the main window has it, or another
// program).
wxTopLevelWindow* WindowTypedIn(const wxWindow& main)
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        if (top && top != &main && top->IsShown() && top->IsActive())
            return top;
    }
    return nullptr;
}

// The desktop keeps the window above the main window (it floats on it):
// raising the main window leaves it on top.
bool KeptAbove(wxTopLevelWindow& window, const wxWindow& main)
{
    return window.HasFlag(wxFRAME_FLOAT_ON_PARENT) && window.GetParent() &&
           wxGetTopLevelParent(window.GetParent()) == &main;
}

}  // namespace

ServerCommand* ClientFrameRoles::GetServerCommand()
{
    return serverCommand ? serverCommand : frame.Parts().GetServerCommand();
}

ClientUser* ClientFrameRoles::GetUser() const
{
    return frame.Parts().GetUser();
}

void ClientFrameRoles::DisplayMessage(const std::string& text, int style)
{
    frame.DisplayMessage(style, wxString::FromUTF8(text));
}

void ClientFrameRoles::SystemMessage(const std::string& text)
{
    frame.SystemMessage(wxString::FromUTF8(text));
}

void ClientFrameRoles::FloatOnParent(wxWindow* window, bool on)
{
    placement::FloatOnParent(window, on);
}

bool ClientFrameRoles::IsMainWindowMinimised() const
{
    return frame.IsIconized();
}

wxWindow* ClientFrameRoles::GetMainWindow()
{
    return &frame;
}

void ClientFrameRoles::RaiseMainWindow()
{
    // Raised by what the server sent, the main window comes to the front
    // without taking the keyboard from the window the user types in, and
    // without covering it: while another window of the program has the
    // keyboard (one the desktop does not keep above the main window), the
    // main window stays where it is. A desktop that tiles it keeps it where
    // it is anyway, below the windows it floats (app/gtkstacking.h).
    if (UnaskedScope::Active() && !frame.IsActive()) {
        if (wxTopLevelWindow* typing = WindowTypedIn(frame); typing && !KeptAbove(*typing, frame)) {
            wxLogVerbose("The main window stays below the window the user types in.");
            return;
        }
        gtkwindows::Raise(&frame);
        return;
    }
    frame.Raise();
}

void ClientFrameRoles::ShowFrame(wxFrame* window, bool show, bool activate)
{
    frame.ShowFrame(window, show, activate);
}

int ClientFrameRoles::ShowMessageBox(const wxString& text, const wxString& caption, wxWindow* parent, int buttons,
                                     int defaultButtons)
{
    return MessageDialog::Show(text, caption, parent ? parent : &frame, buttons, defaultButtons);
}

void ClientFrameRoles::ShowIdentity(const std::string& name)
{
    if (IdentityController* identities = frame.Parts().identityController)
        identities->ShowIdentity(name);
}

void ClientFrameRoles::OpenPrivateChat(const std::string& name)
{
    if (ChatHandler* chat = frame.Parts().chatHandler)
        chat->OpenPrivate(name, ChatHandler::MODE_SHOW);
}

void ClientFrameRoles::AddContact(const std::string& name, wxWindow* parent)
{
    frame.AddContact(wxString::FromUTF8(name), true, parent);
}

bool ClientFrameRoles::JoinActivity(int activityId, int tableId)
{
    return frame.GetRoutes()->activities.JoinActivity(activityId, tableId);
}

void ClientFrameRoles::HandlePermissionDenied(const UserPermission& permission, wxWindow* parent)
{
    frame.HandlePermissionDenied(permission, parent);
}

std::shared_ptr<Tournament> ClientFrameRoles::GetCurrentTournament()
{
    Collection<Tournament>* tournaments = frame.Parts().services.GetTournaments();
    return tournaments ? tournaments->find(TheSession().activityId) : nullptr;
}

Collection<ActivityProcess>* ClientFrameRoles::GetActivities()
{
    return frame.Parts().services.GetActivities();
}

void ClientFrameRoles::PlaySound(SoundRole role)
{
    if (SoundPlayer* player = frame.Parts().soundPlayer)
        player->Play(role);
}

bool ClientFrameRoles::IsDebug() const
{
    return frame.Parts().services.IsDebug();
}

void ClientFrameRoles::Print(const std::string& line)
{
    frame.Parts().services.Print(line);
}

ConventionCardDefaults* ClientFrameRoles::GetConventionCards()
{
    return frame.Parts().services.GetConventionCards();
}

void ClientFrameRoles::Attention(bool withSound)
{
    frame.Attention(withSound);
}

void ClientFrameRoles::ShowServerLog(const CHistory& game)
{
    if (ServerLogController* controller = frame.Parts().serverLogController)
        controller->Show(&game);
}

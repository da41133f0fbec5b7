#include "mainwindow/tournamenthostadapter.h"

#include "app/config.h"
#include "app/soundplayer.h"
#include "app/urls.h"
#include "controls/inputdialog.h"
#include "controls/messagedialog.h"
#include "mainwindow/chathandler.h"
#include "mainwindow/clientframe.h"
#include "mainwindow/clientframeroutes.h"
#include "mainwindow/desktopplacement.h"
#include "mainwindow/clientframeroles.h"
#include "mainwindow/windowtracker.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "model/activityprocess.h"
#include "model/clientuser.h"
#include "model/collection.h"
#include "model/tournament.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"

namespace {

class ClientFrameTournamentHost : public TournamentHost, public ClientFrameRoles {
public:
    ClientFrameTournamentHost(ClientFrame& frame, const MainWindowParts& parts) : ClientFrameRoles(frame), frame(frame), parts(parts) {}

    Collection<Tournament>* GetTournaments() override { return parts.services.GetTournaments(); }
    Collection<ActivityProcess>* GetActivities() override { return parts.services.GetActivities(); }
    std::shared_ptr<Tournament> GetCurrentTournament() override
    {
        Collection<Tournament>* tournaments = GetTournaments();
        return tournaments ? tournaments->find(TheSession().activityId) : nullptr;
    }
    int GetCurrentActivityId() const override { return TheSession().activityId; }

    wxWindow* GetMainWindow() override { return &frame; }
    bool IsMainWindowActive() override { return placement::ActiveFrame(&frame) == &frame; }
    void RaiseMainWindow() override { frame.Raise(); }
    void PlaySound(SoundRole role) override
    {
        if (SoundPlayer* player = parts.soundPlayer)
            player->Play(role);
    }
    void OpenPrivateChat(const std::string& name) override
    {
        if (ChatHandler* chat = parts.chatHandler)
            chat->OpenPrivate(name, ChatHandler::MODE_SHOW);
    }
    int ShowMessageBox(const wxString& text, const wxString& caption, wxWindow* parent, int buttons,
                       int defaultButtons) override
    {
        return MessageDialog::Show(text, caption, parent ? parent : &frame, buttons, defaultButtons);
    }
    void ShowMessage(const wxString& text, const wxString& caption, wxWindow* parent, std::function<void(int)> callback,
                     int buttons, int defaultButtons) override
    {
        UIController* tracker = parts.uiController;
        if (!tracker)
            return;
        if (parent)
            tracker->ShowMessage(text, caption, parent, std::move(callback), buttons, defaultButtons);
        else
            tracker->ShowMessageOnMain(text, caption, std::move(callback), buttons, defaultButtons);
    }
    bool AskText(wxWindow* parent, const wxString& caption, const wxString& prompt, wxString& value,
                 int maxLength) override
    {
        InputDialog dialog(parent ? parent : &frame, caption, prompt, value, maxLength);
        if (dialog.ShowModal() != wxOK)
            return false;
        value = dialog.GetValue();
        return true;
    }

    void ShowFrame(wxFrame* window, bool show, bool activate) override { frame.ShowFrame(window, show, activate); }
    void ShowBrowser(const std::string& address, wxWindow* parent) override
    {
        frame.ShowBrowser(wxString::FromUTF8(address), parent);
    }
    void FollowHyperlink(const std::string& address) override { frame.FollowHyperlink(wxString::FromUTF8(address)); }
    std::string GetParticipationPointsUrl() const override
    {
        return config && config->urls ? config->urls->participationPointsUrl : std::string();
    }
    std::string GetResultsUrl(int displayId) const override
    {
        return config && config->urls ? config->urls->GetResultsUrl(displayId) : std::string();
    }
    std::string GetVideoTestUrl() const override
    {
        const ClientUser* user = parts.GetUser();
        if (!config || !config->urls)
            return std::string();
        return TheConfig().urls->GetVideoUrl(std::string(), user ? user->userText : std::string(),
                                         user ? user->userName : std::string());
    }

    bool JoinActivity(int activityId, int tableId) override { return frame.GetRoutes()->activities.JoinActivity(activityId, tableId); }
    void HandlePermissionDenied(const UserPermission& permission, wxWindow* parent) override
    {
        frame.HandlePermissionDenied(permission, parent);
    }

    bool HasTable() override { return parts.tableController != nullptr; }
    int GetTableNumber() override
    {
        TableController* table = parts.tableController;
        return table ? table->GetTable().number : 0;
    }
    std::string GetTableLabel() override
    {
        TableController* table = parts.tableController;
        return table ? table->GetTable().GetLabel() : std::string();
    }
    void ShowViewPlayedGame() override { frame.GetRoutes()->results.AskPlayedBoard(); }
    void ShowServerLog() override
    {
        // The console asks for the log the server chooses (ids 0 and 0).
        if (ServerLogController* viewer = parts.serverLogController)
            viewer->Show(nullptr);
    }

private:
    ClientFrame& frame;
    const MainWindowParts& parts;
};

}  // namespace

std::unique_ptr<TournamentHost> MakeTournamentHost(ClientFrame& frame, const MainWindowParts& parts)
{
    return std::make_unique<ClientFrameTournamentHost>(frame, parts);
}

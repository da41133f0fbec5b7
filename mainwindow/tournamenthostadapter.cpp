/*
 * Connects the tournament controller and its windows to the main window, the table, the server's
 * data and the configured addresses. The adapter keeps no state of its own: it reads each
 * controller pointer from the parts at the moment of the call, so one that appears or goes later
 * is noticed. Where something is absent, it answers with a neutral value such as 0, an empty
 * string or no action. Callers get it through MakeTournamentHost and see only the interface.
 */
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
    int GetCurrentActivityId() const override { return TheSession().activityId; }

    // True only when the main window itself is active, not when another of the program's windows
    // is.
    bool IsMainWindowActive() override { return placement::ActiveFrame(&frame) == &frame; }
    void ShowMessage(const wxString& text, const wxString& caption, wxWindow* parent, std::function<void(int)> callback,
                     int buttons, int defaultButtons) override
    {
        UIController* tracker = parts.uiController;
        // Without a UIController the message is dropped and the callback never runs, so a caller
        // must not count on an answer.
        if (!tracker)
            return;
        // A null parent means the main window, which has its own call in the UIController.
        if (parent)
            tracker->ShowMessage(text, caption, parent, std::move(callback), buttons, defaultButtons);
        else
            tracker->ShowMessageOnMain(text, caption, std::move(callback), buttons, defaultButtons);
    }
    bool AskText(wxWindow* parent, const wxString& caption, const wxString& prompt, wxString& value,
                 int maxLength) override
    {
        // Asks in a modal dialog, so the caller waits here. value is both the text offered and the
        // result: it is overwritten only on wxOK, and a cancelled dialog leaves it as it was.
        InputDialog dialog(parent ? parent : &frame, caption, prompt, value, maxLength);
        if (dialog.ShowModal() != wxOK)
            return false;
        value = dialog.GetValue();
        return true;
    }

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
        // Without a logged-in user the address is still built, with empty user text and name; only
        // missing settings give an empty result.
        const ClientUser* user = parts.GetUser();
        if (!config || !config->urls)
            return std::string();
        return TheConfig().urls->GetVideoUrl(std::string(), user ? user->userText : std::string(),
                                         user ? user->userName : std::string());
    }


    bool HasTable() override { return parts.tableController != nullptr; }
    int GetTableNumber() override
    {
        TableController* table = parts.tableController;
        // 0 stands for "no table", so a caller that must tell the two apart asks HasTable first.
        return table ? table->GetTable().number : 0;
    }
    std::string GetTableLabel() override
    {
        TableController* table = parts.tableController;
        return table ? table->GetTable().GetLabel() : std::string();
    }
    void ShowViewPlayedGame() override { frame.GetRoutes()->results.AskPlayedBoard(); }
    void ShowCurrentBoardLog() override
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

// The caller owns the adapter, which refers to frame and parts and so must be destroyed before
// them.
std::unique_ptr<TournamentHost> MakeTournamentHost(ClientFrame& frame, const MainWindowParts& parts)
{
    return std::make_unique<ClientFrameTournamentHost>(frame, parts);
}

/*
 * Serves the vugraph operator console with what it needs from the rest of the client: table number
 * and player names from the table controller, boards from the running activity, the user's role
 * level, and message boxes placed over the console. The controllers are looked up in the parts at
 * each call, and a missing one yields 0, null or an empty string.
 */
#include "mainwindow/vugraphhostadapter.h"

#include <wx/datetime.h>

#include "app/config.h"
#include "app/core.h"
#include "app/urls.h"
#include "controls/messagedialog.h"
#include "mainwindow/clientframe.h"
#include "mainwindow/clientframeroles.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "model/activityprocess.h"
#include "model/clientuser.h"

namespace {

class ClientVugraphServices : public VugraphOperatorServices, public ClientFrameRoles {
public:
    ClientVugraphServices(ClientFrame& frame, const MainWindowParts& parts) : ClientFrameRoles(frame), frame_(frame), parts_(parts) {}

    int GetTableNumber() override
    {
        TableController* table = parts_.tableController;
        return table ? table->GetTable().number : 0;
    }
    BoardStore* GetBoards() override
    {
        if (!core)
            return nullptr;
        // The shared_ptr holds the activity only until this method returns. The store goes out as
        // a raw pointer that keeps nothing alive, so a caller should ask again rather than keep
        // it.
        std::shared_ptr<ActivityProcess> activity = core->GetActivityProcess();
        return activity ? activity->GetBoards() : nullptr;
    }
    std::string GetPlayerName(const Chair& chair) const override
    {
        TableController* table = parts_.tableController;
        return table ? table->GetPlayerName(chair) : std::string();
    }
    int GetRoleLevel() override
    {
        const ClientUser* user = parts_.GetUser();
        return user ? user->roleLevel : 0;
    }
    void OpenManagerPage() override
    {
        if (config && config->urls)
            frame_.FollowHyperlink(wxString::FromUTF8(TheConfig().urls->vugraphUrl));
    }
    bool AskYesNo(const wxString& text, const wxString& caption) override
    {
        // Waits for the answer, with Yes as the default button; any result other than wxYES counts
        // as no.
        return MessageDialog::Show(text, caption, parts_.vugraphOperatorFrame, wxYES | wxNO, wxYES) == wxYES;
    }
    void ShowMessage(const wxString& text, const wxString& caption) override
    {
        MessageDialog::Show(text, caption, parts_.vugraphOperatorFrame, wxOK, wxOK);
    }
    int SecondOfDay() override
    {
        const wxDateTime now = wxDateTime::Now();
        // Local time as seconds since midnight, from 0 to 86399: 13:05:09 gives 46800 + 300 + 9 =
        // 47109. It starts again at 0 at midnight, so a later reading can be the smaller one.
        return now.GetHour() * 3600 + now.GetMinute() * 60 + now.GetSecond();
    }
    bool IsMainWindowMinimised() const override { return frame_.IsIconized(); }

private:
    ClientFrame& frame_;
    const MainWindowParts& parts_;
};

}  // namespace

std::unique_ptr<VugraphOperatorServices> MakeVugraphOperatorServices(ClientFrame& frame, const MainWindowParts& parts)
{
    return std::make_unique<ClientVugraphServices>(frame, parts);
}

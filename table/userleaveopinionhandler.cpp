#include "table/userleaveopinionhandler.h"

#include "app/language.h"
#include "table/tablehost.h"
#include "table/userleavetableopiniondialog.h"

#include <wx/dialog.h>

UserLeaveOpinionHandler::UserLeaveOpinionHandler(TableHost& tableHost) : host(tableHost) {}

UserLeaveOpinionHandler::~UserLeaveOpinionHandler()
{
    for (auto& entry : pending)
        entry.first->Unbind(wxEVT_WINDOW_MODAL_DIALOG_CLOSED, &UserLeaveOpinionHandler::OnDialogClosed, this);
    pending.clear();
}

void UserLeaveOpinionHandler::RequestOpinion(int id, const std::string& name, int, int, int)
{
    std::shared_ptr<UserLeaveTableOpinionDialog> dialog(
        new UserLeaveTableOpinionDialog(host.GetMainWindow(), 10000, "UserLeaveTableOpinionDialog",
                                        wxDefaultPosition, wxSize(400, 300), wxCAPTION | wxCLOSE_BOX),
        [](UserLeaveTableOpinionDialog* window) { window->Destroy(); });
    dialog->Setup(wxString::FromUTF8(name), 10);
    dialog->Bind(wxEVT_WINDOW_MODAL_DIALOG_CLOSED, &UserLeaveOpinionHandler::OnDialogClosed, this);
    pending[dialog.get()] = PendingQuestion{dialog, id, name};
    // Shown from the event loop: a modal run inside the message handler
    // would hold every later message until the user answered.
    UserLeaveTableOpinionDialog* window = dialog.get();
    CallAfter([this, window]() {
        if (pending.count(window))
            window->ShowWindowModal();
    });
}

void UserLeaveOpinionHandler::OnDialogClosed(wxWindowModalDialogEvent& event)
{
    const auto found = pending.find(event.GetDialog());
    if (found == pending.end())
        return;
    const PendingQuestion question = found->second;
    pending.erase(found);
    // The close box (the cancel code) or anything but the report button: no report.
    const int answer = event.GetReturnCode() == 1 ? 1 : 0;
    if (answer == 0) {
        const std::string line = language ? language->Get("MSG_USER_LEAVE_OPINION_DIDNT_REPORT", question.name)
                                          : "MSG_USER_LEAVE_OPINION_DIDNT_REPORT";
        host.SystemMessage(line);
    }
    host.SendUserLeaveOpinion(question.id, answer);
}

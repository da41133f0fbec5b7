#include "table/userleaveopinionhandler.h"

#include "app/dip.h"
#include "app/language.h"
#include "model/utf8.h"
#include "table/tablehost.h"
#include "table/userleavetableopiniondialog.h"
#include "controls/unaskedboxes.h"
#include "controls/unaskedscope.h"

#include <wx/dialog.h>

UserLeaveOpinionHandler::UserLeaveOpinionHandler(TableHost& tableHost) : host(tableHost) {}

UserLeaveOpinionHandler::~UserLeaveOpinionHandler()
{
    waiting.clear();
    if (current.dialog) {
        current.dialog->Unbind(wxEVT_WINDOW_MODAL_DIALOG_CLOSED, &UserLeaveOpinionHandler::OnDialogClosed, this);
        current.dialog.reset();
    }
}

void UserLeaveOpinionHandler::RequestOpinion(int id, const std::string& name, int, int, int)
{
    PendingQuestion question;
    question.session = askingsession::OwnerOfNewQuestions();
    question.id = id;
    // The name is the server's: cut to a name's length before the question
    // and the status line lay it out, so no length of it stalls them.
    question.name = utf8::ShownName(name);
    waiting.push_back(question);
    // Shown from the event loop: a modal run inside the message handler
    // would hold every later message until the user answered.
    CallAfter([this]() { ShowNext(); });
}

void UserLeaveOpinionHandler::ShowNext()
{
    if (current.dialog || waiting.empty())
        return;
    // A question of the server standing holds the program: this one opens
    // once that one is answered, not inside its run (which it would
    // disable while standing behind it).
    if (unaskedboxes::Holds()) {
        if (!waitingForHold) {
            waitingForHold = true;
            unaskedboxes::AfterHold([alive = std::weak_ptr<bool>(alive), this] {
                if (alive.expired())
                    return;
                waitingForHold = false;
                ShowNext();
            });
        }
        return;
    }
    current = waiting.front();
    waiting.pop_front();
    {
        // The server's question: it comes by itself, opened from the event
        // loop, for the session that asked it.
        const askingsession::Answering asked(current.session);
        const UnaskedScope unasked;
        current.dialog.reset(new UserLeaveTableOpinionDialog(host.GetMainWindow(), 10000,
                                                             "UserLeaveTableOpinionDialog", wxDefaultPosition,
                                                             DipSize(400, 300), wxCAPTION | wxCLOSE_BOX),
                             [](UserLeaveTableOpinionDialog* window) { window->Destroy(); });
    }
    current.dialog->Setup(wxString::FromUTF8(current.name), 10);
    current.dialog->Bind(wxEVT_WINDOW_MODAL_DIALOG_CLOSED, &UserLeaveOpinionHandler::OnDialogClosed, this);
    current.dialog->ShowWindowModal();
}

void UserLeaveOpinionHandler::OnDialogClosed(wxWindowModalDialogEvent& event)
{
    if (!current.dialog || event.GetDialog() != current.dialog.get())
        return;
    const PendingQuestion question = current;
    current = PendingQuestion();  // the dialog goes with the last pointer to it
    // The close box (the cancel code) or anything but the report button: no report.
    const int answer = event.GetReturnCode() == UserLeaveTableOpinionDialog::REPORT
                           ? UserLeaveTableOpinionDialog::REPORT
                           : UserLeaveTableOpinionDialog::DONT_REPORT;
    if (answer == UserLeaveTableOpinionDialog::DONT_REPORT) {
        const std::string line = TheLanguage().Get("MSG_USER_LEAVE_OPINION_DIDNT_REPORT", question.name);
        host.SystemMessage(line);
    }
    host.SendUserLeaveOpinion(question.id, answer);
    if (!waiting.empty())
        CallAfter([this]() { ShowNext(); });
}

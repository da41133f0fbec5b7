#pragma once
// UserLeaveOpinionHandler: the server asks each remaining player whether a
// player who left the table before the end of the round is to be reported.
// The question opens in a UserLeaveTableOpinionDialog modal to the main
// window (its report button usable after 10 seconds; not reporting is the
// default); the answer (1 report, 0 not, also when the dialog is closed
// without a button) goes back to the server, and not reporting leaves a
// system line in the chat.
//
// The dialog opens from the event loop, after the message that asked for it
// has been handled, so that the messages that follow are handled while it
// waits for the user. Questions asked meanwhile wait their turn: one dialog
// at a time, in the order asked, and none while another question of the
// server holds the program (it opens once that one is answered). Each
// belongs to the session that asked it: when that session ends, the one
// on screen closes unanswered with the server's other boxes, and those
// waiting never open.
//
// The main window makes one and keeps it; the message handler reaches it
// through UserLeaveOpinionServices.
#include "protocol/askingsession.h"
#include "protocol/tablecontrollerservices.h"

#include <wx/event.h>

#include <deque>
#include <memory>
#include <string>

class TableHost;
class UserLeaveTableOpinionDialog;
class wxDialog;
class wxWindowModalDialogEvent;

class UserLeaveOpinionHandler : public wxEvtHandler, public UserLeaveOpinionServices {
public:
    // host: the main window (parent of the dialogs), the sender and the chat.
    explicit UserLeaveOpinionHandler(TableHost& host);
    ~UserLeaveOpinionHandler() override;

    // Only the id and the name are used.
    void RequestOpinion(int id, const std::string& name, int chair, int second, int third) override;

    // Questions asked and not answered yet (the one on screen included).
    std::size_t PendingCount() const { return waiting.size() + (current.dialog ? 1 : 0); }

private:
    struct PendingQuestion {
        std::shared_ptr<UserLeaveTableOpinionDialog> dialog;  // while on screen
        // The session that asked: once it has ended the question opens no
        // more and its answer goes nowhere (protocol/askingsession.h).
        askingsession::Id session = 0;
        int id = 0;
        std::string name;
    };
    // Opens the next waiting question when none is on screen.
    void ShowNext();
    void OnDialogClosed(wxWindowModalDialogEvent& event);

    TableHost& host;
    std::deque<PendingQuestion> waiting;
    PendingQuestion current;
    // The next question waits for a box of the server that holds the
    // program; `alive` ends with the handler.
    bool waitingForHold = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

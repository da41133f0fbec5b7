#pragma once
// MessageDialog: the one message box of the program. MessageDialog::Show
// shows a text under a caption (the window title, often empty) with any of
// the buttons OK, Yes, No and Cancel, runs modally and returns the pressed
// button as the toolkit's button flag: wxOK 4, wxYES 2, wxNO 8, wxCANCEL 16
// (16 also when the box is closed without a button). OK excludes Yes and No.
// Escape presses Cancel when it is shown, else OK when it is shown.
//
// The same window can stay open modelessly: its owner constructs it with a
// result callback and shows it; a button then calls the callback and closes
// (destroys) the window.
//
// A box that comes by itself (made while an UnaskedScope lives: a question
// or a message of the server) stays modal with its default button, yet it
// answers no key until the user turns to it (controls/unaskedkeys.h): a
// click on it, or the desktop's window switch. It shows without taking the
// keyboard (the desktop marks it for the user where another program has
// the keyboard), owned by the main window, clear of the control he types
// in where the screen allows and of the other such boxes standing (each
// one's title in sight); the keys he types there stay there. A
// click on one of its buttons answers it at once. When it closes, having
// had the keyboard, the keyboard goes back to where he typed before the
// first such box came (controls/unaskedboxes.h). The log says when such a
// box shows, where its default button stands in it, when it is in sight,
// when he turns to it and when it takes keys. While it runs modally it
// holds the program (controls/unaskedboxes.h): the program's commands
// wait, and it stands above the program's other windows.
//
// Tests answer the modal run through the toolkit's modal-dialog hooks
// (wx/testing.h: wxTEST_DIALOG with wxExpectModal<MessageDialog>, or a
// wxModalDialogHook that presses a button).
#include "controls/messagebuttons.h"
#include "controls/unaskedkeys.h"

#include <wx/dialog.h>
#include <wx/timer.h>

#include <functional>
#include <memory>

class LabelCtrl;
class wxButton;
class wxEventLoopBase;

// The dialog's client width for a text: 350 when its longest line (measured
// in characters) times the character width fits in 350 pixels, else 640.
// Lines are counted up to and including their newline; the part after the
// last newline is not measured (a text without newline counts whole).
int MessageLineLength(const wxString& text);
int MessageClientWidth(const wxString& text, int charWidth);

class MessageDialog : public wxDialog {
public:
    enum {
        ID_DIALOG = 10030,
        ID_LABEL = 10172,
        ID_OK = 5100,
        ID_CANCEL = 5101,
        ID_YES = 5103,
        ID_NO = 5104,
    };

    // Shows the text modally and returns the pressed button's flag.
    static int Show(const wxString& text, const wxString& caption, wxWindow* parent,
                    int buttons = wxOK, int defaultButtons = wxOK | wxYES);
    // As Show with OK only; afterwards calls the callback (when set) with the result.
    static void ShowWithCallback(const wxString& text, const wxString& caption, wxWindow* parent,
                                 const std::function<void(int)>& callback);
    // Shown (or hidden); a box that came by itself shows without the
    // keyboard.
    bool Show(bool show = true) override;
    // A box that came by itself runs its modal loop holding the program's
    // input as the toolkit's own modal run does, without telling the
    // desktop it is modal: the desktop would give it the keyboard.
    int ShowModal() override;
    void EndModal(int code) override;
    bool IsModal() const override;
    // A box that came by itself and waits for the user to turn to it is
    // raised without being given the keyboard.
    void Raise() override;

    MessageDialog(const wxString& text, const wxString& caption, wxWindow* parent,
                  std::function<void(int)> callback, int buttons = wxOK,
                  int defaultButtons = wxOK | wxYES);
    ~MessageDialog() override;

    // A new message: title, width (350 or 640), text, buttons and default
    // button; the height follows the wrapped text; centred on the screen.
    void SetMessage(const wxString& text, const wxString& caption, int buttons, int defaultButtons);

    int GetResult() const { return result; }
    LabelCtrl* GetLabelCtrl() const { return label; }
    wxButton* GetButton(int flag) const;
    // The box came by itself (see above).
    bool CameUnasked() const { return unasked; }
    // It takes keys now: it came at the user's word, or he has turned to it.
    bool TakesKeys() const;
    // The user turned to the box that came by itself (`how`, for the log)
    // at the display's time `time` (0: the event handled now): it takes the
    // keyboard.
    void UserTurnedTo(const char* how, unsigned int time = 0);
    // A box that came by itself closes without an answer (the session that
    // asked is gone): a modal one ends its run with wxCANCEL, a modeless
    // one goes without calling its callback.
    void CloseUnanswered();

private:
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnSightTimer(wxTimerEvent& event);
    // A box that came by itself is about to show: whether it takes the
    // keyboard, where it stands and what it stays above.
    void PrepareUnaskedShow();
    // It is shown: what the log and the desktop are told.
    void AfterUnaskedShow();
    // The desktop has put it on the screen.
    void InSight();
    // Says when it takes keys by having been in sight long enough, and lets
    // the desktop give it the keyboard from then on.
    void AwaitSight();
    // A box that came by itself closes: the keyboard goes back where the
    // user typed when the box had it.
    void FinishUnasked();
    // The window that owns a box that came by itself: the main window.
    static wxWindow* MainOwner(wxWindow* parent);
    // The place from `rect` on at which no other open box stands (within
    // the screen's area), each box's title in sight.
    wxPoint CascadedFrom(const wxRect& rect, const wxRect& area) const;

    LabelCtrl* label = nullptr;
    MessageButtons buttonRow;
    std::function<void(int)> callback;
    int result = wxCANCEL;
    bool unasked = false;
    // Its time in sight, while it is a box that came by itself and shows.
    std::unique_ptr<UnaskedKeys::Sight> sight;
    // The user's turn to it is told (the log, the desktop).
    bool turnTold = false;
    bool programHadKeyboard = false;
    bool finished = false;
    wxTimer sightTimer;
    // The modal run of a box that came by itself.
    bool modalRunning = false;
    wxEventLoopBase* modalLoop = nullptr;

    wxDECLARE_EVENT_TABLE();
};

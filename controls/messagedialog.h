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
// or a message of the server) is an UnaskedDialog: it waits for the user
// to turn to it (controls/unaskeddialog.h). A click on one of its buttons
// answers it at once.
//
// Tests answer the modal run through the toolkit's modal-dialog hooks
// (wx/testing.h: wxTEST_DIALOG with wxExpectModal<MessageDialog>, or a
// wxModalDialogHook that presses a button).
#include "controls/messagebuttons.h"
#include "controls/unaskeddialog.h"

#include <functional>
#include <memory>

class LabelCtrl;
class wxButton;

// The dialog's client width for a text: 350 when its longest line (measured
// in characters) times the character width fits in 350 pixels, else 640.
// Lines are counted up to and including their newline; the part after the
// last newline is not measured (a text without newline counts whole).
int MessageLineLength(const wxString& text);
int MessageClientWidth(const wxString& text, int charWidth);

class MessageDialog : public UnaskedDialog {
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
    using UnaskedDialog::Show;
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
protected:
    // Closed unanswered (the session that asked is gone), a modal box ends
    // its run with wxCANCEL; a modeless one goes without calling its
    // callback.
    int UnansweredCode() const override { return wxCANCEL; }

private:
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    LabelCtrl* label = nullptr;
    MessageButtons buttonRow;
    std::function<void(int)> callback;
    int result = wxCANCEL;

    wxDECLARE_EVENT_TABLE();
};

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
// or a message of the server) stays modal with its default button, yet the
// keys the user was typing elsewhere never answer it: it takes keys only
// once he has stopped typing after it showed (controls/typingquiet.h);
// until then each key goes on to the control that had the keyboard before
// the box came (controls/typedkeys.h). A click answers at once. When it
// closes, the keyboard goes back to that control and its window. The log
// says when such a box shows, where its default button stands in it, and
// when it takes keys.
//
// Tests answer the modal run through the toolkit's modal-dialog hooks
// (wx/testing.h: wxTEST_DIALOG with wxExpectModal<MessageDialog>, or a
// wxModalDialogHook that presses a button).
#include "controls/messagebuttons.h"

#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>

class LabelCtrl;
class TypingQuiet;
class wxButton;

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
    // Shown (or hidden); a box that came by itself starts holding keys.
    bool Show(bool show = true) override;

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
    // It takes keys now: it came at the user's word, or he has stopped typing.
    bool TakesKeys() const;

private:
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnQuietTimer(wxTimerEvent& event);
    // Waits for the quiet the rule asks (and says when it came).
    void AwaitQuiet();
    // A box that came by itself gives the keyboard back where it was.
    void GiveKeyboardBackAfterUnasked();

    LabelCtrl* label = nullptr;
    MessageButtons buttonRow;
    std::function<void(int)> callback;
    int result = wxCANCEL;
    bool unasked = false;
    // The control that had the keyboard as the box came by itself.
    wxWeakRef<wxWindow> typedInto;
    std::unique_ptr<TypingQuiet> quiet;
    wxTimer quietTimer;

    wxDECLARE_EVENT_TABLE();
};

/*
 * Builds the button row, text and height shared by the modal box and the modeless message window,
 * and runs the modal box. Each message goes through SetMessage: the width is chosen from the text
 * first, then text and buttons are set, and only then is the height taken from the wrapped label.
 * OnButton turns the pressed button into a flag and calls the callback before the box ends its
 * modal run or closes. Closing without a button never reaches the callback, and a modal run then
 * returns the wxCANCEL that SetMessage stored.
 */
#include "controls/messagedialog.h"

#include "app/dip.h"
#include "app/err.h"
#include "app/showntext.h"
#include "controls/controlservices.h"
#include "controls/labelctrl.h"
#include "controls/messagebuttons.h"
#include "controls/placement.h"
#include "controls/unaskedscope.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/sizer.h>

#include <optional>

wxSizer* MessageButtons::Create(wxWindow* parent)
{
    ok = new wxButton(parent, MessageDialog::ID_OK, "OK");
    yes = new wxButton(parent, MessageDialog::ID_YES, "Yes");
    no = new wxButton(parent, MessageDialog::ID_NO, "No");
    cancel = new wxButton(parent, MessageDialog::ID_CANCEL, "Cancel");
    ok->SetLabel(controlsvc::Text("BUTTON_OK"));
    yes->SetLabel(controlsvc::Text("BUTTON_YES"));
    no->SetLabel(controlsvc::Text("BUTTON_NO"));
    cancel->SetLabel(controlsvc::Text("BUTTON_CANCEL"));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The spacer takes the spare width and keeps the buttons at the right. A sizer gives hidden
    // windows no room, so the row closes up around whichever buttons Apply shows.
    row->AddStretchSpacer(1);
    for (wxButton* button : {ok, yes, no, cancel})
        row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return row;
}

// Hiding all four first clears the choice of an earlier message. wxYES alone still shows both Yes
// and No. A default counts only in a branch that is taken: with wxYES | wxNO shown and the usual
// default wxOK | wxYES, the wxOK part is ignored and Yes gets the focus. Showing and hiding move
// nothing, so the caller must lay the window out afterwards.
void MessageButtons::Apply(int buttons, int defaultButtons) const
{
    for (wxButton* button : {ok, yes, no, cancel}) button->Hide();
    auto makeDefault = [](wxButton* button) {
        button->SetDefault();
        button->SetFocus();
    };
    if (buttons & wxOK) {
        ok->Show();
        if (defaultButtons & wxOK) makeDefault(ok);
    } else if (buttons & (wxYES | wxNO)) {
        yes->Show();
        no->Show();
        if (defaultButtons & wxYES) makeDefault(yes);
        if (defaultButtons & wxNO) makeDefault(no);
    }
    if (buttons & wxCANCEL) {
        cancel->Show();
        if (defaultButtons & wxCANCEL) makeDefault(cancel);
    }
}

// Matches one single flag: a combination such as wxOK | wxCANCEL (20) gives null. A button is
// returned even while it is hidden.
wxButton* MessageButtons::ForFlag(int flag) const
{
    switch (flag) {
        case wxOK: return ok;
        case wxYES: return yes;
        case wxNO: return no;
        case wxCANCEL: return cancel;
        default: return nullptr;
    }
}

// Everything but the label keeps its height, so only the label's difference is added: a client
// height of 150 with a label of 80 whose text needs 200 gives 150 + 200 - 80 = 270. The label must
// already have its final width, or the text is wrapped for the wrong one.
int MessageHeightForLabel(wxWindow* window, LabelCtrl* label)
{
    const wxSize labelSize = label->GetSize();
    const int newLabelHeight = label->GetTextExtentForWidth(labelSize.x).y;
    return FitMessageHeight(window, window->GetClientSize().y + newLabelHeight - labelSize.y);
}

void ShowMessageText(wxTopLevelWindow* window, LabelCtrl* label, const MessageButtons& row, const wxString& text,
                     const wxString& caption, int buttons, int defaultButtons)
{
    // Many messages carry a text of the server: a whole message's length of
    // it (a title's of the caption) is shown, so that no length of it
    // stalls the layout.
    window->SetTitle(ShownTitle(caption));
    label->SetLabel(ShownMessage(text));
    label->wrap = true;
    label->Refresh();
    row.Apply(buttons, defaultButtons);
}

int MessageResultForId(int id, int current)
{
    switch (id) {
        case MessageDialog::ID_OK: return wxOK;
        case MessageDialog::ID_CANCEL: return wxCANCEL;
        case MessageDialog::ID_YES: return wxYES;
        case MessageDialog::ID_NO: return wxNO;
        default: return current;
    }
}

// With a display height of 1000 and a frame of 40, a wanted 1200 becomes 960, while 900 stays. A
// display that reports no height sets no limit, and the result of the cut is at least 1 even if
// the frame alone is higher than the display.
int FitMessageHeight(wxWindow* window, int wanted)
{
    const int display = wxDisplay(window).GetClientArea().height;
    const int frame = window->GetSize().y - window->GetClientSize().y;
    if (display > 0 && wanted + frame > display) return std::max(display - frame, 1);
    return wanted;
}

// The newline counts as a character of its line, as the count goes up before the test:
// "ab\ncdef\n" has lines of 3 and 5 and gives 5.
int MessageLineLength(const wxString& text)
{
    if (text.Find('\n') == wxNOT_FOUND) return static_cast<int>(text.length());
    int longest = 0;
    int current = 0;
    for (wxUniChar c : text) {
        ++current;
        if (c == '\n') {
            if (current > longest) longest = current;
            current = 0;
        }
    }
    return longest;  // the part after the last newline is not measured
}

// At a character width of 7, 50 characters make exactly 350 and keep the narrow box; 51 make 357
// and get 640.
int MessageClientWidth(const wxString& text, int charWidth)
{
    return MessageLineLength(text) * charWidth <= 350 ? 350 : 640;
}

wxBEGIN_EVENT_TABLE(MessageDialog, UnaskedDialog)
    EVT_BUTTON(MessageDialog::ID_OK, MessageDialog::OnButton)
    EVT_BUTTON(MessageDialog::ID_YES, MessageDialog::OnButton)
    EVT_BUTTON(MessageDialog::ID_NO, MessageDialog::OnButton)
    EVT_BUTTON(MessageDialog::ID_CANCEL, MessageDialog::OnButton)
    EVT_CLOSE(MessageDialog::OnClose)
wxEND_EVENT_TABLE()

int MessageDialog::Show(const wxString& text, const wxString& caption, wxWindow* parent, int buttons,
                        int defaultButtons)
{
    // The box lives on the stack, so it must end through EndModal and never through Destroy. It
    // gets no callback, as the answer is the return value.
    MessageDialog dialog(text, caption, parent, nullptr, buttons, defaultButtons);
    return dialog.ShowModal();
}

void MessageDialog::ShowWithCallback(const wxString& text, const wxString& caption, wxWindow* parent,
                                     const std::function<void(int)>& callback)
{
    // The callback runs once the box is gone, and also gets wxCANCEL when the box was closed
    // without a button.
    const int answer = Show(text, caption, parent, wxOK, wxOK | wxYES);
    if (callback) callback(answer);
}

MessageDialog::MessageDialog(const wxString& text, const wxString& caption, wxWindow* parent,
                             std::function<void(int)> resultCallback, int buttons, int defaultButtons)
    : UnaskedDialog(UnaskedScope::Active()), callback(std::move(resultCallback))
{
    SetFont(controlsvc::DefaultFont(400));
    // A caption without close box or system menu. No "simple border": on
    // GTK that style takes every decoration away, the title bar included.
    wxDialog::Create(parent, ID_DIALOG, "Message", wxDefaultPosition, DipSize(640, 150), wxCAPTION, "dialog");

    auto* main = new wxBoxSizer(wxVERTICAL);
    label = new LabelCtrl(this, ID_LABEL, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                          LabelCtrl::WRAP, "label");
    main->Add(label, 1, wxEXPAND | wxALL, 10);
    main->Add(buttonRow.Create(this), 0, wxEXPAND | wxALL, 5);
    SetSizer(main);
    Layout();

    SetMessage(text, caption, buttons, defaultButtons);
}

MessageDialog::~MessageDialog() = default;

wxButton* MessageDialog::GetButton(int flag) const
{
    return buttonRow.ForFlag(flag);
}

// The order matters: the wrapped height depends on the label's width, so the new width is set and
// laid out before the height is measured. The last layout fits the children to the final height,
// and centring waits for the final size.
void MessageDialog::SetMessage(const wxString& text, const wxString& caption, int buttons,
                               int defaultButtons)
{
    // Without a valid font the width counts as 0, which makes every text choose the narrow box.
    const int charWidth = GetFont().IsOk() ? GetFont().GetPixelSize().x : 0;
    const wxSize client = GetClientSize();
    SetClientSize(MessageClientWidth(text, charWidth), client.y);

    result = wxCANCEL;
    ShowMessageText(this, label, buttonRow, text, caption, buttons, defaultButtons);

    // The label keeps the height of the wrapped text at its new width; the
    // window grows or shrinks by the difference.
    Layout();
    SetClientSize(GetClientSize().x, MessageHeightForLabel(this, label));
    Layout();
    CentreOnOwnerBelowMenus(this);
}

void MessageDialog::OnButton(wxCommandEvent& event)
{
    result = MessageResultForId(event.GetId(), result);
    Err::Guard("MessageDialog::OnButton(wxCommandEvent&)", [&] {
        // A box of the server's answers the session that asked; one that
        // has ended takes no answer.
        std::optional<askingsession::Answering> answering;
        // The optional lives until the end of this block, so the callback runs inside its
        // lifetime; for a box that did not come by itself it stays empty.
        if (CameUnasked())
            answering.emplace(AskedIn());
        if (callback) callback(result);
    });
    if (IsModal()) {
        EndModal(result);
    } else {
        // Close raises the close event, so a modeless box is destroyed in OnClose, after its
        // callback has run.
        Close();
    }
}

void MessageDialog::OnClose(wxCloseEvent&)
{
    if (IsModal()) {
        EndModal(result);
    } else {
        // The toolkit as a rule puts off deleting a top-level window until idle time, so this
        // object can still be used in the call that follows.
        Destroy();
        FinishUnasked();
    }
}


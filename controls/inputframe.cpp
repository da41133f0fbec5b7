/*
 * Runs a text prompt as a frame that hands its result to callbacks instead of returning it. Create
 * builds the parts on a panel and ends with Setup, which can be called again to reuse the frame.
 * OK runs the callbacks, records the history, then closes and clears; Cancel only closes and
 * clears. Closing hides the frame when `keepOnClose` is set and destroys it otherwise.
 */
#include "controls/inputframe.h"

#include "app/dip.h"
#include "controls/chattextctrl.h"
#include "app/err.h"
#include "controls/controlservices.h"
#include "controls/placement.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>

wxIMPLEMENT_CLASS(InputFrame, wxFrame);

wxBEGIN_EVENT_TABLE(InputFrame, wxFrame)
    EVT_BUTTON(InputFrame::ID_OK, InputFrame::OnOK)
    EVT_BUTTON(InputFrame::ID_CANCEL, InputFrame::OnCancel)
    EVT_MENU(InputFrame::ID_CANCEL, InputFrame::OnCancel)
    EVT_TEXT(InputFrame::ID_ENTRY, InputFrame::OnText)
    EVT_CLOSE(InputFrame::OnClose)
wxEND_EVENT_TABLE()

InputFrame::InputFrame(wxWindow* parent, const wxString& caption, const wxString& promptText,
                       const wxString& value, int maxLength)
{
    Create(parent, caption, promptText, value, maxLength);
}

bool InputFrame::Create(wxWindow* parent, const wxString& caption, const wxString& promptText,
                        const wxString& value, int maxLength)
{
    SetFont(controlsvc::DefaultFont(400));
    if (!wxFrame::Create(parent, wxID_ANY, caption, wxDefaultPosition, DipSize(450, 100),
                         wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxSTAY_ON_TOP, "frame"))
        return false;

    panel = new wxPanel(this, wxID_ANY);
    auto* main = new wxBoxSizer(wxVERTICAL);
    CreateEntryParts(panel, main, ID_ENTRY, DipSize(400, 70));
    // The second row has an id of its own without an EVT_TEXT entry, so typing there does not
    // reach OnText.
    secondRow = CreateEntryRow(panel, ID_ENTRY2, prompt2, entry2);
    main->Add(secondRow, 0, wxEXPAND);
    CreateButtonRow(panel, main, 5);
    panel->SetSizer(main);

    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(panel, 1, wxEXPAND);
    SetSizer(frameSizer);
    CentreOnOwnerBelowMenus(this);
    FinishParts(this);

    Setup(caption, promptText, value, maxLength);
    return true;
}

void InputFrame::Setup(const wxString& caption, const wxString& promptText, const wxString& value,
                       int maxLength)
{
    SetupParts(this, caption, promptText, value, maxLength);
    // Each Setup hides the second row again. This has to come before UpdateSize, which takes the
    // row into account by whether `entry2` is shown.
    panel->GetSizer()->Show(secondRow, false);
    UpdateSize();
}

void InputFrame::SetWide()
{
    // The width is kept in the member, so later calls of Setup or SetDescription size the frame
    // with 640 too.
    width = 640;
    UpdateSize();
}

void InputFrame::SetDescription(const wxString& text)
{
    ShowDescription(text);
    UpdateSize();
}

void InputFrame::UpdateSize()
{
    ApplySize(this, PartsSize(width, entry2->IsShown()));
    // The rows belong to the panel's sizer, so the panel is laid out itself: a row shown or hidden
    // without a change of size would bring no size event to do it.
    panel->Layout();
    Layout();
}

void InputFrame::Clear()
{
    entry->SetValue(wxEmptyString);
    entry2->SetValue(wxEmptyString);
    okButton->SetDefault();
    entry->SetFocus();
}

bool InputFrame::Show(bool show)
{
    const bool changed = wxFrame::Show(show);
    if (show) {
        FocusEntry();
        Raise();
    }
    return changed;
}

void InputFrame::OnText(wxCommandEvent&)
{
    UpdateOkButton();
}

void InputFrame::OnOK(wxCommandEvent&)
{
    Err::Guard("InputFrame::OnOK(wxCommandEvent&)", [&] {
        // Both texts are read before a callback runs, so what the first callback does to the
        // entries cannot change what the second one gets.
        const wxString first = EntryValue();
        const wxString second = Trimmed(entry2->GetValue());
        if (callback) callback(first);
        if (pairCallback) pairCallback(first, second);
        // This must precede Clear, which empties the entries. A callback that throws skips it, and
        // the lines then stay out of the history.
        entry->AddValueToHistory();
        entry2->AddValueToHistory();
    });
    // Close may lead to Destroy, but a top-level window is deleted only later, from the event
    // loop, so Clear can still use the controls.
    Close();
    Clear();
}

void InputFrame::OnCancel(wxCommandEvent&)
{
    Close();
    Clear();
}

void InputFrame::OnClose(wxCloseEvent& event)
{
    // A close that cannot be vetoed, such as Close(true), destroys the frame even with
    // `keepOnClose` set. A hidden frame keeps its entries' line history for the next time.
    if (keepOnClose && event.CanVeto()) {
        Hide();
        event.Veto();
        return;
    }
    Destroy();
}

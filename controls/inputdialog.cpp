/*
 * Builds a modal text prompt from the parts of InputParts and ends it with wxOK or wxCANCEL.
 * Create makes the controls and must come before Setup, SetDescription or UpdateSize, which work
 * on them. A change to the text or the description is followed by a new layout and size, and each
 * text event of the entry brings the OK button up to date.
 */
#include "controls/inputdialog.h"

#include "controls/chattextctrl.h"
#include "controls/controlservices.h"
#include "controls/placement.h"

#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(InputDialog, wxDialog);

wxBEGIN_EVENT_TABLE(InputDialog, wxDialog)
    EVT_BUTTON(InputDialog::ID_OK, InputDialog::OnOK)
    EVT_BUTTON(InputDialog::ID_CANCEL, InputDialog::OnCancel)
    EVT_MENU(InputDialog::ID_CANCEL, InputDialog::OnCancel)
    EVT_TEXT(InputDialog::ID_ENTRY, InputDialog::OnText)
wxEND_EVENT_TABLE()

InputDialog::InputDialog(wxWindow* parent, const wxString& caption, const wxString& promptText,
                         const wxString& value, int maxLength)
{
    Create(parent);
    Setup(caption, promptText, value, maxLength);
}

bool InputDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
{
    SetFont(controlsvc::DefaultFont(400));
    if (!wxDialog::Create(parent, id, title, pos, size, style, "dialog")) return false;

    auto* main = new wxBoxSizer(wxVERTICAL);
    CreateEntryParts(this, main, ID_ENTRY, wxDefaultSize);
    CreateButtonRow(this, main, 4);
    SetSizer(main);
    main->SetSizeHints(this);
    CentreOnOwnerBelowMenus(this);
    FinishParts(this);
    return true;
}

void InputDialog::Setup(const wxString& caption, const wxString& promptText, const wxString& value,
                        int maxLength)
{
    SetupParts(this, caption, promptText, value, maxLength);
    Layout();
    UpdateSize();
}

void InputDialog::SetDescription(const wxString& text)
{
    ShowDescription(text);
    Layout();
    UpdateSize();
}

wxString InputDialog::GetValue() const
{
    return EntryValue();
}

void InputDialog::UpdateSize()
{
    // The width asked for is 300, and false leaves out the second entry row, which this dialog
    // never creates.
    ApplySize(this, PartsSize(300, false));
    Layout();
}

bool InputDialog::Show(bool show)
{
    // The window is shown first, so that the focus and the raise act on a visible one; hiding
    // skips both.
    const bool changed = wxDialog::Show(show);
    if (show) {
        FocusEntry();
        Raise();
    }
    return changed;
}

void InputDialog::OnText(wxCommandEvent&)
{
    UpdateOkButton();
}

void InputDialog::OnOK(wxCommandEvent&)
{
    // EndModal is valid only while a modal loop runs, so in a dialog shown with Show() this button
    // does nothing. The modal result is wxOK, not wxID_OK, and callers must compare with that.
    if (IsModal()) EndModal(wxOK);
}

void InputDialog::OnCancel(wxCommandEvent&)
{
    if (IsModal()) EndModal(wxCANCEL);
}

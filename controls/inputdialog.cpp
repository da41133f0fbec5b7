#include "controls/inputdialog.h"

#include "controls/chattextctrl.h"
#include "controls/controlservices.h"
#include "controls/labelctrl.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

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
    description = new LabelCtrl(this, ID_DESCRIPTION, "Static text", wxDefaultPosition, wxDefaultSize, 0, "label");
    main->Add(description, 1, wxEXPAND | wxALL, 5);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    prompt = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    row->Add(prompt, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    entry = new ChatTextCtrl(this, ID_ENTRY, wxEmptyString, wxDefaultPosition, wxSize(200, -1));
    row->Add(entry, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    main->Add(row, 0, wxEXPAND);

    main->Add(5, 5, 1, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer(1);
    okButton = new wxButton(this, ID_OK, "OK");
    cancelButton = new wxButton(this, ID_CANCEL, "Cancel");
    buttons->Add(okButton, 0, wxALIGN_BOTTOM | wxALL, 4);
    buttons->Add(cancelButton, 0, wxALIGN_BOTTOM | wxALL, 4);
    main->Add(buttons, 0, wxEXPAND);

    SetSizer(main);
    main->SetSizeHints(this);
    CentreOnScreen(wxBOTH);
    description->Hide();

    wxAcceleratorEntry escape(wxACCEL_NORMAL, WXK_ESCAPE, ID_CANCEL);
    SetAcceleratorTable(wxAcceleratorTable(1, &escape));

    okButton->Disable();
    okButton->SetDefault();
    okButton->SetLabel(controlsvc::Text("BUTTON_OK"));
    cancelButton->SetLabel(controlsvc::Text("BUTTON_CANCEL"));
    return true;
}

void InputDialog::Setup(const wxString& caption, const wxString& promptText, const wxString& value,
                        int maxLength)
{
    SetTitle(caption);
    prompt->SetLabel(promptText);
    entry->SetMaxLength(maxLength > 0 ? maxLength : 0);
    entry->SetValue(value);
    Layout();
    UpdateSize();
}

void InputDialog::SetDescription(const wxString& text)
{
    description->SetLabel(text);
    description->Show(!text.empty());
    Layout();
    UpdateSize();
}

wxString InputDialog::GetValue() const
{
    wxString value = entry->GetValue();
    value.Trim(true).Trim(false);
    return value;
}

void InputDialog::UpdateSize()
{
    wxSize size(300, 120);
    if (description->IsShown()) size += wxSize(160, 50);
    SetMinSize(wxDefaultSize);
    SetSize(size);
    SetMinSize(size);
    Layout();
}

bool InputDialog::Show(bool show)
{
    const bool changed = wxDialog::Show(show);
    if (show) {
        entry->SetFocus();
        entry->SelectAll();
        Raise();
    }
    return changed;
}

void InputDialog::OnText(wxCommandEvent&)
{
    okButton->Enable(!entry->GetValue().empty());
}

void InputDialog::OnOK(wxCommandEvent&)
{
    if (IsModal()) EndModal(wxOK);
}

void InputDialog::OnCancel(wxCommandEvent&)
{
    if (IsModal()) EndModal(wxCANCEL);
}

#include "controls/inputframe.h"

#include "controls/chattextctrl.h"
#include "controls/controlservices.h"
#include "controls/labelctrl.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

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
    if (!wxFrame::Create(parent, wxID_ANY, caption, wxDefaultPosition, wxSize(450, 100),
                         wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxSTAY_ON_TOP, "frame"))
        return false;

    panel = new wxPanel(this, wxID_ANY);
    auto* main = new wxBoxSizer(wxVERTICAL);
    description = new LabelCtrl(panel, ID_DESCRIPTION, "Static text", wxDefaultPosition, wxSize(400, 70), 0,
                                "label");
    main->Add(description, 1, wxEXPAND | wxALL, 5);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    prompt = new wxStaticText(panel, wxID_STATIC, wxEmptyString);
    row->Add(prompt, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    entry = new ChatTextCtrl(panel, ID_ENTRY, wxEmptyString, wxDefaultPosition, wxSize(200, -1));
    row->Add(entry, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    main->Add(row, 0, wxEXPAND);

    secondRow = new wxBoxSizer(wxHORIZONTAL);
    prompt2 = new wxStaticText(panel, wxID_STATIC, wxEmptyString);
    secondRow->Add(prompt2, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    entry2 = new ChatTextCtrl(panel, ID_ENTRY2, wxEmptyString, wxDefaultPosition, wxSize(200, -1));
    secondRow->Add(entry2, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    main->Add(secondRow, 0, wxEXPAND);

    main->Add(5, 5, 1, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer(1);
    okButton = new wxButton(panel, ID_OK, "OK");
    cancelButton = new wxButton(panel, ID_CANCEL, "Cancel");
    buttons->Add(okButton, 0, wxALIGN_BOTTOM | wxALL, 5);
    buttons->Add(cancelButton, 0, wxALIGN_BOTTOM | wxALL, 5);
    main->Add(buttons, 0, wxEXPAND);
    panel->SetSizer(main);

    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(panel, 1, wxEXPAND);
    SetSizer(frameSizer);
    CentreOnScreen(wxBOTH);
    description->Hide();

    wxAcceleratorEntry escape(wxACCEL_NORMAL, WXK_ESCAPE, ID_CANCEL);
    SetAcceleratorTable(wxAcceleratorTable(1, &escape));

    okButton->Disable();
    okButton->SetDefault();
    okButton->SetLabel(controlsvc::Text("BUTTON_OK"));
    cancelButton->SetLabel(controlsvc::Text("BUTTON_CANCEL"));

    Setup(caption, promptText, value, maxLength);
    return true;
}

void InputFrame::Setup(const wxString& caption, const wxString& promptText, const wxString& value,
                       int maxLength)
{
    SetTitle(caption);
    prompt->SetLabel(promptText);
    entry->SetMaxLength(maxLength > 0 ? maxLength : 0);
    entry->SetValue(value);
    panel->GetSizer()->Show(secondRow, false);
    UpdateSize();
}

void InputFrame::SetWide()
{
    width = 640;
    UpdateSize();
}

void InputFrame::SetDescription(const wxString& text)
{
    description->SetLabel(text);
    description->Show(!text.empty());
    UpdateSize();
}

void InputFrame::UpdateSize()
{
    wxSize size(width, 120);
    if (entry2->IsShown()) size.y += 30;
    if (description->IsShown()) {
        size.y += 50;
        size.x = std::min(size.x + 160, 640);
    }
    SetMinSize(wxDefaultSize);
    SetSize(size);
    SetMinSize(size);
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
        entry->SetFocus();
        entry->SelectAll();
        Raise();
    }
    return changed;
}

void InputFrame::OnText(wxCommandEvent&)
{
    okButton->Enable(!entry->GetValue().empty());
}

void InputFrame::OnOK(wxCommandEvent&)
{
    try {
        wxString first = entry->GetValue();
        first.Trim(true).Trim(false);
        wxString second = entry2->GetValue();
        second.Trim(true).Trim(false);
        if (callback) callback(first);
        if (pairCallback) pairCallback(first, second);
        entry->AddValueToHistory();
        entry2->AddValueToHistory();
    } catch (const std::exception& e) {
        controlsvc::ReportFailure("InputFrame::OnOK(wxCommandEvent&)", e);
    }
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
    if (keepOnClose && event.CanVeto()) {
        Hide();
        event.Veto();
        return;
    }
    Destroy();
}

#include "mainwindow/placeholders_lobby.h"

#include "controls/controlservices.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

LobbyPanel::LobbyPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL, "LobbyPanel")
{
}

void LobbyPanel::ShowActivity(int id, int type, const wxString&)
{
    activityId = id;
    activityType = type;
}

void LobbyPanel::SetCountdown(int seconds, const wxString& label)
{
    countdown = seconds;
    countdownLabel = label;
}

CommunicationPanel::CommunicationPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style)
    : wxPanel(parent, id, pos, size, style, "CommunicationPanel")
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    output = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                            wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2);
    output->SetName("chatOutput");
    input = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    input->SetName("chatInput");
    sizer->Add(output, 1, wxEXPAND);
    sizer->Add(input, 0, wxEXPAND);
    SetSizer(sizer);
}

void CommunicationPanel::AppendLine(int kind, const wxString& text, const wxString& header)
{
    output->SetDefaultStyle(wxTextAttr(controlsvc::UserKindColour(kind)));
    if (!header.empty())
        output->AppendText(header + "> ");
    output->AppendText(text + "\n");
}

void CommunicationPanel::FocusInput()
{
    input->SetFocus();
}

wxString CommunicationPanel::GetOutputText() const
{
    return output->GetValue();
}

UserListCtrl::UserListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxListCtrl(parent, id, pos, size, style, wxDefaultValidator, "listCtrl")
{
}

#include "mainwindow/placeholders_lobby.h"

#include "controls/controlservices.h"
#include "mainwindow/clientframe.h"

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

Menu::Menu(ClientFrame* frame) : frame(frame)
{
    bar = new wxMenuBar();
    auto* club = new wxMenu();
    club->Append(ID_ENTER_CLUB, controlsvc::Text("STR_MENU_ENTER_CLUB"));
    club->Append(ID_LEAVE_CLUB, controlsvc::Text("STR_MENU_LEAVE_CLUB"));
    club->Append(ID_TOURNAMENT, controlsvc::Text("STR_MENU_TOURNAMENT"));
    club->AppendSeparator();
    club->Append(ID_EXIT, controlsvc::Text("STR_MENU_EXIT"));
    bar->Append(club, controlsvc::Text("STR_MENU_CLUB"));
    auto* view = new wxMenu();
    view->AppendCheckItem(ID_SHOW_BIDDING, controlsvc::Text("STR_MENU_SHOW_BIDDING"));
    view->AppendCheckItem(ID_SHOW_LAST_TRICK, controlsvc::Text("STR_MENU_SHOW_LAST_TRICK"));
    view->AppendCheckItem(ID_PLAYED_CARDS, controlsvc::Text("STR_MENU_PLAYED_CARDS"));
    view->Append(ID_COMPETITION_RESULTS, controlsvc::Text("STR_MENU_COMPETITION_RESULTS"));
    bar->Append(view, controlsvc::Text("STR_MENU_VIEW"));
    frame->SetMenuBar(bar);
    SetConnected(false);
}

void Menu::SetConnected(bool on)
{
    connected = on;
    UpdateControls();
}

void Menu::UpdateControls()
{
    Enable(ID_ENTER_CLUB, !connected);
    Enable(ID_LEAVE_CLUB, connected);
}

void Menu::Enable(int id, bool enable)
{
    if (bar && bar->FindItem(id))
        bar->Enable(id, enable);
}

void Menu::Check(int id, bool check)
{
    if (wxMenuItem* item = bar ? bar->FindItem(id) : nullptr)
        if (item->IsCheckable())
            item->Check(check);
}

bool Menu::IsEnabled(int id) const
{
    return bar && bar->FindItem(id) && bar->IsEnabled(id);
}

bool Menu::IsChecked(int id) const
{
    wxMenuItem* item = bar ? bar->FindItem(id) : nullptr;
    return item && item->IsCheckable() && item->IsChecked();
}

LobbyPanel::LobbyPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL, "LobbyPanel")
{
}

void LobbyPanel::ShowActivity(int id, int type, const wxString&)
{
    activityId = id;
    activityType = type;
}

void LobbyPanel::SetCountdown(int seconds, const wxString&)
{
    countdown = seconds;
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

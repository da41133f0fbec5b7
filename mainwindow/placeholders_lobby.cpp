/*
 * Keeps the lobby panel's state in plain fields without drawing it: each call overwrites what the
 * one before left, and the activity's name is ignored. UserListCtrl passes its arguments on to
 * wxListCtrl.
 */
#include "mainwindow/placeholders_lobby.h"

#include "controls/controlservices.h"

#include <wx/sizer.h>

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

UserListCtrl::UserListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxListCtrl(parent, id, pos, size, style, wxDefaultValidator, "listCtrl")
{
}

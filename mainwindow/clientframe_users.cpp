// The main window's user map (the users of the user's own table), the user
// list that shows it, and the tables window's answers from the server.
#include "mainwindow/clientframe.h"

#include "app/err.h"
#include "lobby/tablesframe.h"
#include "lobby/userlistctrl.h"
#include "user/identitycontroller.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "model/clientuser.h"

#include <wx/log.h>

void ClientFrame::AddOwnUser()
{
    ClientUser* own = GetUser();
    if (!own)
        return;
    const wxString name = wxString::FromUTF8(own->userName);
    auto found = userMap.find(name);
    if (found != userMap.end() && found->second != own)
        delete found->second;
    userMap[name] = own;
}

void ClientFrame::RemoveUser(const wxString& name)
{
    auto found = userMap.find(name);
    if (found == userMap.end())
        return;
    User* user = found->second;
    if (tableController)
        tableController->RemovePlayer(user);
    userMap.erase(found);
    if (user != GetUser())
        delete user;
}

void ClientFrame::UpdateUserList()
{
    if (userList && userList->IsShown()) {
        userList->Update(userMap);
        wxLogVerbose("User list: %d users.", userList->GetItemCount());
    }
}

void ClientFrame::UpdateTableUsers(int tableNumber, CommandData& fields)
{
    if (tablesFrame)
        tablesFrame->UpdateTableUsers(tableNumber, fields);
}

void ClientFrame::OnUserItemActivated(wxListEvent& event)
{
    Err::Guard("ClientFrame::OnUserItemActivated(wxListEvent&)", [&] {
        if (identityController && userList)
            identityController->ShowIdentity(userList->GetSelectedName().utf8_string());
    });
    event.Skip();
}

void ClientFrame::OnUsersColLeftClick(wxListEvent& event)
{
    Err::Guard("ClientFrame::OnUsersColLeftClick(wxListEvent&)", [&] {
        if (userList)
            userList->Sort(2);
    });
    event.Skip();
}

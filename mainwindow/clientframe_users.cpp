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

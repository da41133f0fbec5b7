/*
 * Passes the teams controller's requests on: the user comes from the window's parts, frames and
 * refused permissions go to the main window, and name queries and match setups go to
 * serverCommand. While that is null, a setup is dropped and SteadyClock() serves as the clock.
 */
#include "mainwindow/teamshost.h"

#include "mainwindow/clientframe.h"
#include "protocol/servercommand.h"

const ClientUser* ClientFrameTeamsHost::GetUser() const
{
    return parts.GetUser();
}

void ClientFrameTeamsHost::HandlePermissionDenied(const UserPermission& permission)
{
    frame.HandlePermissionDenied(permission, nullptr);
}

wxWindow* ClientFrameTeamsHost::GetActiveFrame()
{
    return ClientFrame::GetActiveFrame();
}

void ClientFrameTeamsHost::ShowFrame(wxFrame* window, bool show, bool activate)
{
    frame.ShowFrame(window, show, activate);
}

NameQuery ClientFrameTeamsHost::GetNameQuery()
{
    return [](const std::string& name, ReplyCallback reply) {
        // serverCommand is read when the query runs, not when the lambda is made; if it is null,
        // the result is false and nothing is sent.
        return serverCommand && serverCommand->UsernameGet(name, std::move(reply));
    };
}

Clock& ClientFrameTeamsHost::GetClock()
{
    return serverCommand ? serverCommand->GetClock() : SteadyClock();
}

void ClientFrameTeamsHost::SendTeamsMatchSetup(const Teams& teams)
{
    if (serverCommand)
        serverCommand->TeamsMatchSetup(teams);
}

/*
 * Finds the active window through the placement code and sends name queries and match setups to
 * serverCommand. That pointer is tested at each use: without it a query returns false and a setup
 * is dropped.
 */
#include "mainwindow/teamshostadapter.h"
#include "mainwindow/desktopplacement.h"

#include "mainwindow/clientframe.h"
#include "protocol/servercommand.h"

wxWindow* ClientFrameTeamsHost::GetActiveFrame()
{
    return placement::ActiveFrame(&frame);
}

NameQuery ClientFrameTeamsHost::GetNameQuery()
{
    return [](const std::string& name, ReplyCallback reply) {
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

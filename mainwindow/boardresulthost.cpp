/*
 * Forwards the board-results window's questions and requests to the main window, keeping no
 * results of its own; floating a window is a static call that needs no particular frame.
 */
#include "mainwindow/boardresulthost.h"

#include "mainwindow/clientframe.h"

const ClientUser* ClientFrameBoardResultHost::GetUser() const
{
    return frame.GetUser();
}

ServerCommand* ClientFrameBoardResultHost::GetServerCommand()
{
    return frame.GetServerCommand();
}

void ClientFrameBoardResultHost::ShowGameDetail(const CHistory& game)
{
    frame.ShowGameDetail(game);
}

void ClientFrameBoardResultHost::FloatOnParent(wxWindow* window, bool on)
{
    ClientFrame::FloatOnParent(window, on);
}

bool ClientFrameBoardResultHost::IsMainWindowMinimised() const
{
    return frame.IsIconized();
}

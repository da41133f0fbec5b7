/*
 * Answers each call from the program's current state: competitions come from the receiver, window
 * matters go to the frame, and nothing is cached here.
 */
#include "mainwindow/competitionresulthost.h"

#include "mainwindow/clientframe.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"

std::shared_ptr<Competition> ClientFrameCompetitionResultHost::GetCompetition(int kind)
{
    // Looked up on every call; without a receiver the caller gets an empty pointer.
    ServerRequest* receiver = parts.serverRequest;
    return receiver ? receiver->ShareCompetition(kind) : nullptr;
}

// The program's one sender, as for the main window's own commands.
ServerCommand* ClientFrameCompetitionResultHost::GetServerCommand()
{
    return serverCommand;
}

void ClientFrameCompetitionResultHost::FloatOnParent(wxWindow* window, bool on)
{
    // The class name is needed: unqualified, the call would recurse into this method.
    ClientFrame::FloatOnParent(window, on);
}

bool ClientFrameCompetitionResultHost::IsMainWindowMinimised() const
{
    return frame.IsIconized();
}

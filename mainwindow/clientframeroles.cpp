#include "mainwindow/clientframeroles.h"
#include "mainwindow/desktopplacement.h"

#include "mainwindow/clientframe.h"
#include "protocol/servercommand.h"

ServerCommand* ClientFrameRoles::GetServerCommand()
{
    return serverCommand ? serverCommand : frame.Parts().GetServerCommand();
}

ClientUser* ClientFrameRoles::GetUser() const
{
    return frame.Parts().GetUser();
}

void ClientFrameRoles::DisplayMessage(const std::string& text, int style)
{
    frame.DisplayMessage(style, wxString::FromUTF8(text));
}

void ClientFrameRoles::SystemMessage(const std::string& text)
{
    frame.SystemMessage(wxString::FromUTF8(text));
}

void ClientFrameRoles::FloatOnParent(wxWindow* window, bool on)
{
    placement::FloatOnParent(window, on);
}

bool ClientFrameRoles::IsMainWindowMinimised() const
{
    return frame.IsIconized();
}

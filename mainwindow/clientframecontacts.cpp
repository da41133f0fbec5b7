#include "mainwindow/clientframecontacts.h"
#include "mainwindow/chathandler.h"

#include "app/soundplayer.h"
#include "mainwindow/clientframe.h"
#include "mainwindow/clientframeroutes.h"
#include "user/identitycontroller.h"
#include "model/clientuser.h"
#include "protocol/servercommand.h"

void ClientFrameContacts::RaiseMainWindow()
{
    frame.Raise();
}

void ClientFrameContacts::JoinTable(int table)
{
    frame.GetRoutes()->activities.JoinTable(table);
}

void ClientFrameContacts::JoinActivity(int activityId, int table)
{
    frame.GetRoutes()->activities.JoinActivity(activityId, table);
}

void ClientFrameContacts::OpenPrivateChat(const wxString& userName)
{
    if (ChatHandler* chat = parts.chatHandler)
        chat->OpenPrivate(userName.utf8_string(), 1);
}

void ClientFrameContacts::ShowIdentity(const wxString& userName)
{
    if (IdentityController* identities = parts.identityController)
        identities->ShowIdentity(userName.utf8_string());
}

wxString ClientFrameContacts::GetUserName() const
{
    const ClientUser* user = parts.GetUser();
    return user ? wxString::FromUTF8(user->userName) : wxString();
}

SoundService* ClientFrameContacts::GetSoundService()
{
    return parts.soundPlayer;
}

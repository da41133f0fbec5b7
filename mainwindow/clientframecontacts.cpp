#include "mainwindow/clientframecontacts.h"
#include "mainwindow/chathandler.h"

#include "app/soundplayer.h"
#include "mainwindow/clientframe.h"
#include "mainwindow/clientframeroutes.h"
#include "user/identitycontroller.h"
#include "model/clientuser.h"
#include "protocol/servercommand.h"

void ClientFrameContacts::JoinTable(int table)
{
    frame.GetRoutes()->activities.JoinTable(table);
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

/*
 * Passes the contacts window's table joins to the main window's activity routes, without reporting
 * their result, and lends it the sound player.
 */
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

SoundService* ClientFrameContacts::GetSoundService()
{
    return parts.soundPlayer;
}

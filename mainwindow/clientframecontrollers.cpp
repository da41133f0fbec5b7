/*
 * Looks up the main window's controllers for the message handlers. Most answers are the frame's
 * own pointers, read afresh at each call, so a handler sees null while a feature is absent. The
 * vote and card-play controllers are reached through the table controller, and the leave-opinion
 * handler is the one object made and owned here.
 */
#include "mainwindow/clientframecontrollers.h"

#include "app/soundplayer.h"
#include "conventioncards/ccplaycontroller.h"
#include "mainwindow/chathandler.h"
#include "mainwindow/clientframe.h"
#include "mainwindow/clientframetable.h"
#include "mainwindow/invitecontroller.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/userleaveopinionhandler.h"
#include "table/votecontroller.h"
#include "tournaments/teamscontroller.h"
#include "tournaments/tournamentcontroller.h"
#include "user/contactsframe.h"
#include "user/identitycontroller.h"

ClientFrameControllers::ClientFrameControllers(ClientFrame& frame) : frame(frame) {}

// Defined here because the header only forward-declares UserLeaveOpinionHandler, and unique_ptr
// needs the complete class to delete it.
ClientFrameControllers::~ClientFrameControllers() = default;

TableControllerServices* ClientFrameControllers::GetTableController()
{
    // Converting to the interface pointer needs the full controller class, hence the includes
    // above.
    return frame.tableController;
}

VoteControllerServices* ClientFrameControllers::GetVoteController()
{
    TableController* table = frame.tableController;
    return table ? table->GetVoteController() : nullptr;
}

UserLeaveOpinionServices* ClientFrameControllers::GetUserLeaveOpinionHandler()
{
    // Without a table host nothing is stored, so a later call tries again; once made, the same
    // handler is returned every time.
    if (!leaveOpinion) {
        ClientFrameTable* host = frame.tableHost.get();
        if (!host)
            return nullptr;
        leaveOpinion = std::make_unique<UserLeaveOpinionHandler>(*host);
    }
    // Ownership stays with this object; callers must not delete the pointer.
    return leaveOpinion.get();
}

ServerLogControllerServices* ClientFrameControllers::GetServerLogController()
{
    return frame.serverLogController;
}

TournamentControllerServices* ClientFrameControllers::GetTournamentController()
{
    return frame.tournamentController;
}

TeamsControllerServices* ClientFrameControllers::GetTeamsController()
{
    return frame.teamsController;
}

InviteControllerServices* ClientFrameControllers::GetInviteController()
{
    return frame.inviteController;
}

IdentityControllerServices* ClientFrameControllers::GetIdentityController()
{
    return frame.identityController;
}

ChatHandlerServices* ClientFrameControllers::GetChatHandler()
{
    return frame.chatHandler;
}

CCPlayControllerServices* ClientFrameControllers::GetCCPlayController()
{
    TableController* table = frame.tableController;
    return table ? table->GetCardPlay() : nullptr;
}

ContactServices* ClientFrameControllers::GetContacts()
{
    return frame.contactsFrame;
}

SoundService* ClientFrameControllers::GetSoundPlayer()
{
    return frame.soundPlayer;
}

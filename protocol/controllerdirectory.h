#pragma once
// Where the message handlers find the controllers of the features that
// handle a message themselves through their own services interface (the
// table, votes, tournaments, teams, invitations, identities, chat, contacts,
// convention cards, the server log) and the sound player. Each is null while
// its feature is absent. The main window, which makes them, implements it
// (mainwindow/clientframecontrollers.h); tests hand out fakes.
class TableControllerServices;
class VoteControllerServices;
class UserLeaveOpinionServices;
class ServerLogControllerServices;
class TournamentControllerServices;
class TeamsControllerServices;
class InviteControllerServices;
class IdentityControllerServices;
class ChatHandlerServices;
class ContactServices;
class CCPlayControllerServices;
class SoundService;

class ControllerDirectory {
public:
    virtual ~ControllerDirectory() = default;

    virtual TableControllerServices* GetTableController() = 0;
    virtual VoteControllerServices* GetVoteController() = 0;
    virtual UserLeaveOpinionServices* GetUserLeaveOpinionHandler() = 0;
    virtual ServerLogControllerServices* GetServerLogController() = 0;
    virtual TournamentControllerServices* GetTournamentController() = 0;
    virtual TeamsControllerServices* GetTeamsController() = 0;
    virtual InviteControllerServices* GetInviteController() = 0;
    virtual IdentityControllerServices* GetIdentityController() = 0;
    virtual ChatHandlerServices* GetChatHandler() = 0;
    virtual CCPlayControllerServices* GetCCPlayController() = 0;
    // The contacts window.
    virtual ContactServices* GetContacts() { return nullptr; }
    // The sound player.
    virtual SoundService* GetSoundPlayer() { return nullptr; }
};

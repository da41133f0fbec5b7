#pragma once
// ClientFrameControllers: the controllers the main window makes, as the
// message handlers look them up (ControllerDirectory). Each is null while its
// feature is absent; the table's vote and convention-card controllers come
// from the table controller.
#include "protocol/controllerdirectory.h"

#include <memory>

class ClientFrame;
class UserLeaveOpinionHandler;

class ClientFrameControllers : public ControllerDirectory {
public:
    explicit ClientFrameControllers(ClientFrame& frame);
    ~ClientFrameControllers() override;

    TableControllerServices* GetTableController() override;
    VoteControllerServices* GetVoteController() override;
    UserLeaveOpinionServices* GetUserLeaveOpinionHandler() override;
    ServerLogControllerServices* GetServerLogController() override;
    TournamentControllerServices* GetTournamentController() override;
    TeamsControllerServices* GetTeamsController() override;
    InviteControllerServices* GetInviteController() override;
    IdentityControllerServices* GetIdentityController() override;
    ChatHandlerServices* GetChatHandler() override;
    CCPlayControllerServices* GetCCPlayController() override;
    ContactServices* GetContacts() override;
    SoundService* GetSoundPlayer() override;

private:
    ClientFrame& frame;
    // Made on the first question, once the main window is built.
    std::unique_ptr<UserLeaveOpinionHandler> leaveOpinion;
};

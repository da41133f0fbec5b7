#pragma once
// Stand-ins for the controllers the main window owns besides the table's:
// chat routing, identities, team matches, tournaments and play invitations.
// Each implements the protocol's interface for it with the least behaviour
// the main window needs and keeps the calls the main window makes, until the
// feature folders bring the real ones (same class names and calls).
#include "protocol/invitecontrollerservices.h"
#include "protocol/organisedplayservices.h"
#include "protocol/usercontrollerservices.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ClientFrame;

class ChatHandler : public ChatHandlerServices {
public:
    explicit ChatHandler(ClientFrame* frame) : frame(frame) {}
    // Shows a chat line in the communication area.
    void OnChat(const std::string& text, const std::string& sender, const std::string& receiver,
                const std::string& table, int channel, int role) override;
    void NotDelivered(int reason, const std::string& receiver) override;
    // Closes every private chat window.
    void CloseAll() {}

private:
    ClientFrame* frame;
};

class IdentityController : public IdentityControllerServices {
public:
    void OnIdentity(std::shared_ptr<Identity>) override {}
    void ShowIdentity(const std::string&, int) {}
    void CloseAll() {}
    // Destroys identity windows that are hidden and idle.
    void ClearCache() {}
    void UpdateFonts() {}
};

class TeamsController : public TeamsControllerServices {
public:
    void SetTeams(std::shared_ptr<Teams>) override {}
    void CloseAll() {}
};

class TournamentController : public TournamentControllerServices {
public:
    void onParticipate(std::shared_ptr<Tournament>, int) override {}
    void onPartnershipRequest(std::shared_ptr<Tournament>, const RegistrationRequest&) override {}
    void onPartnershipResponse(std::shared_ptr<Tournament>, const std::string&, int) override {}
    void updateRegistration(std::shared_ptr<Tournament>) override {}
    void setParticipants(int, const std::map<int, std::shared_ptr<Participant>>&) override {}
    void setParticipantNames(int, const std::vector<std::string>&) override {}
    void updateParticipant(std::shared_ptr<Participant>) override {}
    void onInsufficientPPoints(int) override {}
    void showInfo(int) {}
    void closeInfoFrames() {}
    void closeParticipantFrames() {}
    void updateAllInfo() {}
};

class InviteController : public InviteControllerServices {
public:
    void Invite(const Invitation&) override {}
    void Cancel(const Invitation&) override {}
};

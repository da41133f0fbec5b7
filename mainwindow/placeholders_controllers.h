#pragma once
// Stand-ins for the controllers the main window owns besides the table's and
// the chat's: tournaments.
// Each implements the protocol's interface for it with the least behaviour
// the main window needs and keeps the calls the main window makes, until the
// feature folders bring the real ones (same class names and calls).
#include "protocol/organisedplayservices.h"
#include "protocol/usercontrollerservices.h"

#include <map>
#include <memory>
#include <string>
#include <vector>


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
    void showInfo(int id) { infoShown.push_back(id); }
    void closeInfoFrames() {}
    void closeParticipantFrames() { ++participantCloses; }
    void updateAllInfo() {}

    std::vector<int> infoShown;
    int participantCloses = 0;
};

#pragma once
// What the tournament and team-match handlers need of the organised-play
// controllers. The tournaments folder implements them; tests use recording
// fakes.
#include <map>
#include <memory>
#include <string>
#include <vector>

class Participant;
class RegistrationRequest;
class Teams;
class Tournament;

class TournamentControllerServices {
public:
    virtual ~TournamentControllerServices() = default;
    // Mode 1 normal, 2 substitute, 3 replacement, 4 as a pair at an empty table.
    virtual void onParticipate(std::shared_ptr<Tournament> tournament, int mode) = 0;
    virtual void onPartnershipRequest(std::shared_ptr<Tournament> tournament, const RegistrationRequest& request) = 0;
    // Answer 0 accepted, 1 declined, 2 not available, 3 matched.
    virtual void onPartnershipResponse(std::shared_ptr<Tournament> tournament, const std::string& partner, int answer) = 0;
    virtual void updateRegistration(std::shared_ptr<Tournament> tournament) = 0;
    virtual void setParticipants(int tournamentId, const std::map<int, std::shared_ptr<Participant>>& participants) = 0;
    virtual void setParticipantNames(int tournamentId, const std::vector<std::string>& names) = 0;
    virtual void updateParticipant(std::shared_ptr<Participant> participant) = 0;
    // The user's participation points do not suffice for that tournament.
    virtual void onInsufficientPPoints(int tournamentId) = 0;
};

class TeamsControllerServices {
public:
    virtual ~TeamsControllerServices() = default;
    virtual void SetTeams(std::shared_ptr<Teams> teams) = 0;
};

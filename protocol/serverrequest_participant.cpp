// Handlers of participant lists, team matches and calls for the tournament
// director. They build model records and hand them to the tournament
// controller, the teams controller or the main window; none keeps state.
#include "protocol/serverrequest.h"

#include <algorithm>
#include <chrono>

#include "model/participant.h"
#include "model/teams.h"
#include "model/tournament.h"
#include "model/tournamentdirectorcall.h"
#include "protocol/messageroutes.h"
#include "protocol/commandcodes.h"
#include "protocol/coreservices.h"
#include "protocol/organisedplayservices.h"
#include "protocol/servercommand.h"

namespace {

// Servers from this version on send the participant list in record form.
constexpr int kVersionWithParticipantRecords = 60500;

// Whether a field other than the message's closing mark remains in the
// current record (a list may end with a record separator before the mark).
bool FieldsRemain(const CommandData& data)
{
    return data.HasMoreInRecord() && !data.AtMessageEnd();
}

// One member each while fields remain in the record: name, flag, and the
// number only from format version 2 on.
void ReadMembers(CommandData& data, int formatVersion, std::vector<ParticipantMember>& members)
{
    while (FieldsRemain(data)) {
        ParticipantMember member;
        member.name = data.GetString();
        member.flag = data.GetBool();
        if (formatVersion > 1)
            member.number = data.GetInt();
        members.push_back(std::move(member));
    }
}

}  // namespace

void ServerRequest::TournamentParticipantListOld()
{
    // Servers that know the record form send it; a names-only list from them
    // is ignored.
    if (CurrentServerVersion() >= kVersionWithParticipantRecords)
        return;
    const int tournamentId = data.GetInt();
    std::vector<std::string> names;
    while (FieldsRemain(data))
        names.push_back(data.GetString());
    if (TournamentControllerServices* controller = routes.controllers.GetTournamentController())
        controller->setParticipantNames(tournamentId, names);
}

void ServerRequest::ParticipantList()
{
    const int tournamentId = data.GetInt();
    std::map<int, std::shared_ptr<Participant>> participants;
    while (data.NextRecord() && FieldsRemain(data)) {
        auto participant = std::make_shared<Participant>();
        participant->id = data.GetInt();
        participant->state = data.GetInt();
        participant->section = data.GetInt();
        participant->text = data.GetString();
        if (data.NextRecord()) {
            const int formatVersion = data.GetIntOr(1);
            ReadMembers(data, formatVersion, participant->members);
        }
        participant->section = std::clamp(participant->section, 0, 26);
        participant->size = static_cast<int>(participant->members.size());
        participants[participant->id] = participant;
    }
    if (TournamentControllerServices* controller = routes.controllers.GetTournamentController())
        controller->setParticipants(tournamentId, participants);
}

void ServerRequest::ParticipantInfo()
{
    auto participant = std::make_shared<Participant>();
    if (const Tournament* current = core.GetCurrentTournament())
        participant->size = current->participantType;

    const int sequence = data.GetInt();
    participant->id = data.GetInt();
    participant->state = data.GetInt();
    participant->name = data.GetString();
    participant->chair = Chair(data.GetInt());
    const int formatVersion = data.GetIntOr(1);
    if (data.NextRecord()) {
        participant->section = data.GetInt();
        participant->text = data.GetString();
        ReadMembers(data, formatVersion, participant->members);
        if (data.NextRecord()) {
            while (FieldsRemain(data))
                participant->registeredPlayerNames.push_back(data.GetString());
        }
    }
    if (participant->size < static_cast<int>(participant->registeredPlayerNames.size())) {
        core.RaiseMessage("registeredPlayerNames too many");
        participant->registeredPlayerNames.clear();
    }
    if (TournamentControllerServices* controller = routes.controllers.GetTournamentController())
        controller->updateParticipant(participant);
    // The participant goes only to a participant request waiting under that
    // number: any other callback would take it for its own kind of payload.
    if (sequence != 0 && serverCommand) {
        if (serverCommand->IsAwaitingReply(sequence, CLI_PARTICIPANT_INFO_GET))
            serverCommand->DoCallback(sequence, Async(true, participant), true);
        else
            core.Print("ServerRequest::ParticipantInfo(): no participant request " + std::to_string(sequence) +
                       " is waiting");
    }
}

void ServerRequest::TeamsMatchSetup()
{
    auto teams = std::make_shared<Teams>();
    teams->id = data.GetInt();
    teams->host = data.GetString();
    teams->serverFlag = data.GetBool();
    teams->boardsPerHalf = data.GetInt();
    teams->spectatorsAtClosedTable = data.GetBool();
    teams->resultMode = data.GetInt();
    teams->secondHalf = data.GetBool();
    teams->videoMode = data.GetIntOr(0);
    for (TeamsSide* team : {&teams->home, &teams->away}) {
        if (!data.NextRecord() || !FieldsRemain(data))
            break;
        team->tableNumber = data.GetInt();
        for (std::string& player : team->players)
            player = data.GetString();
        team->carryOver = data.GetInt();
    }
    if (TeamsControllerServices* controller = routes.controllers.GetTeamsController())
        controller->SetTeams(teams);
}

void ServerRequest::TeamNames()
{
    data.GetString();  // not used
    data.GetString();  // not used
    const std::string first = data.GetString();
    const std::string second = data.GetString();
    routes.results.TeamNames(first, second);
}

void ServerRequest::DirectorCall()
{
    // Wire order: type, table number, caller, text, state, optional number.
    // The table is named by its number.
    ::DirectorCall call;
    call.type = data.GetInt();
    call.number = data.GetInt();
    call.table = call.number >= 0 ? std::to_string(call.number) : std::string();
    call.caller = data.GetString();
    call.remark = data.GetString();
    call.closed = data.GetInt() == 0;
    call.extra = FieldsRemain(data) ? data.GetInt() : 0;
    call.received = std::chrono::duration_cast<std::chrono::seconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    routes.table.OnDirectorCall(call);
}

void ServerRequest::DirectorMoved()
{
    const std::string director = data.GetString();
    data.GetInt();  // not used
    const std::string table = data.GetString();
    routes.table.OnDirectorMoved(director, table);
}

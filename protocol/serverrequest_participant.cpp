// Handlers of participant lists, team matches and calls for the tournament
// director. They build model records and hand them to the tournament
// controller, the teams controller or the main window; none keeps state.
// Each reads its whole message before it hands anything on, so a damaged
// message is reported under the handler's place and changes nothing.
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
#include "protocol/messagereader.h"
#include "protocol/organisedplayservices.h"
#include "protocol/servercommand.h"

namespace {

// Servers from this version on send the participant list in record form.
constexpr int kVersionWithParticipantRecords = 60500;

// One member each while fields remain in the record: name, flag, and the
// number only from format version 2 on.
void ReadMembers(MessageReader& in, int formatVersion, std::vector<ParticipantMember>& members)
{
    while (in.FieldsRemain()) {
        ParticipantMember member;
        member.name = in.Text();
        member.flag = in.Bool("member flag");
        if (formatVersion > 1)
            member.number = in.Int("member number");
        members.push_back(std::move(member));
    }
}

}  // namespace

void ServerRequest::TournamentParticipantListOld()
{
    Guarded("ServerRequest::TournamentParticipantListOld()", [&] {
        // Servers that know the record form send it; a names-only list from
        // them is ignored.
        if (CurrentServerVersion() >= kVersionWithParticipantRecords)
            return;
        MessageReader in(data);
        const int tournamentId = in.Int("tournament id");
        // The list is flat: a record separator ends it.
        std::vector<std::string> names;
        while (in.FieldsRemain())
            names.push_back(in.Text());
        if (TournamentControllerServices* controller = routes.controllers.GetTournamentController())
            controller->setParticipantNames(tournamentId, names);
    });
}

void ServerRequest::ParticipantList()
{
    Guarded("ServerRequest::ParticipantList()", [&] {
        MessageReader in(data);
        const int tournamentId = in.Int("tournament id");
        std::map<int, std::shared_ptr<Participant>> participants;
        while (in.EnterNextRecord() && in.FieldsRemain()) {
            auto participant = std::make_shared<Participant>();
            participant->id = in.Int("participant id");
            participant->state = in.Int("participant state");
            participant->section = in.Int("group");
            participant->text = in.Text();
            if (in.EnterNextRecord()) {
                const int formatVersion = in.IntOr(1, "format version");
                ReadMembers(in, formatVersion, participant->members);
            }
            participant->section = std::clamp(participant->section, 0, 26);
            participant->size = static_cast<int>(participant->members.size());
            participants[participant->id] = participant;
        }
        if (TournamentControllerServices* controller = routes.controllers.GetTournamentController())
            controller->setParticipants(tournamentId, participants);
    });
}

void ServerRequest::ParticipantInfo()
{
    Guarded("ServerRequest::ParticipantInfo()", [&] {
        MessageReader in(data);
        auto participant = std::make_shared<Participant>();
        if (const Tournament* current = core.GetCurrentTournament())
            participant->size = current->participantType;

        const int sequence = in.Int("sequence number");
        participant->id = in.Int("participant id");
        participant->state = in.Int("participant state");
        participant->name = in.Text();
        participant->chair = Chair(in.Int("chair"));
        const int formatVersion = in.IntOr(1, "format version");
        if (in.EnterNextRecord()) {
            participant->section = in.Int("group");
            participant->text = in.Text();
            ReadMembers(in, formatVersion, participant->members);
            if (in.EnterNextRecord()) {
                while (in.FieldsRemain())
                    participant->registeredPlayerNames.push_back(in.Text());
            }
        }
        if (participant->size < static_cast<int>(participant->registeredPlayerNames.size())) {
            core.RaiseMessage("registeredPlayerNames too many");
            participant->registeredPlayerNames.clear();
        }
        if (TournamentControllerServices* controller = routes.controllers.GetTournamentController())
            controller->updateParticipant(participant);
        // The participant goes only to a participant request waiting under
        // that number (0: the server sends it unasked).
        if (sequence != 0 && serverCommand)
            serverCommand->DeliverReply(sequence, CLI_PARTICIPANT_INFO_GET, Async(true, participant),
                                        "ServerRequest::ParticipantInfo()");
    });
}

void ServerRequest::TeamsMatchSetup()
{
    Guarded("ServerRequest::TeamsMatchSetup()", [&] {
        MessageReader in(data);
        auto teams = std::make_shared<Teams>();
        teams->id = in.Int("match number");
        teams->host = in.Text();
        teams->serverFlag = in.Bool("first flag");
        teams->boardsPerHalf = in.Int("boards");
        teams->spectatorsAtClosedTable = in.Bool("spectators");
        teams->resultMode = in.Int("result mode");
        teams->secondHalf = in.Bool("second flag");
        teams->videoMode = in.IntOr(0, "video mode");
        for (TeamsSide* team : {&teams->home, &teams->away}) {
            if (!in.EnterNextRecord() || !in.FieldsRemain())
                break;
            team->tableNumber = in.Int("table id");
            for (std::string& player : team->players)
                player = in.Text();
            team->carryOver = in.Int("carry-over");
        }
        if (TeamsControllerServices* controller = routes.controllers.GetTeamsController())
            controller->SetTeams(teams);
    });
}

void ServerRequest::TeamNames()
{
    Guarded("ServerRequest::TeamNames()", [&] {
        MessageReader in(data);
        in.Text();  // not used
        in.Text();  // not used
        const std::string first = in.Text();
        const std::string second = in.Text();
        routes.results.TeamNames(first, second);
    });
}

void ServerRequest::DirectorCall()
{
    Guarded("ServerRequest::DirectorCall()", [&] {
        // Wire order: type, table number, caller, text, state, optional
        // number. The table is named by its number.
        MessageReader in(data);
        ::DirectorCall call;
        call.type = in.Int("type");
        call.number = in.Int("table number");
        call.table = call.number >= 0 ? std::to_string(call.number) : std::string();
        call.caller = in.Text();
        call.remark = in.Text();
        call.closed = in.Int("state") == 0;
        call.extra = in.IntOr(0, "number");
        call.received = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
        routes.table.OnDirectorCall(call);
    });
}

void ServerRequest::DirectorMoved()
{
    Guarded("ServerRequest::DirectorMoved()", [&] {
        MessageReader in(data);
        const std::string director = in.Text();
        in.Int("unused number");
        const std::string table = in.Text();
        routes.table.OnDirectorMoved(director, table);
    });
}

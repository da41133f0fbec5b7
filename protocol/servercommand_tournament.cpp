// Commands of organised play: tournaments and participants, the director
// console, team matches, competitions, the carousel and the vugraph console.
#include "model/contractresult.h"
#include "model/participant.h"
#include "model/teams.h"
#include "model/tournamentregistration.h"
#include "protocol/commandcodes.h"
#include "protocol/coreservices.h"
#include "protocol/payload.h"
#include "protocol/servercommand.h"

using payload::Append;
using payload::Fields;

namespace {
// Servers before these versions expect the older layouts.
constexpr int PARTICIPANT_ADD_VERSION = 60500;
// The limit itself counts as new: version 60570 gets the newer registration layout, 60569 the
// older one.
constexpr int REGISTRATE_VERSION = 60570;
} // namespace

bool ServerCommand::TournamentRegistrate(int tournament, const RegistrationRequest& request, int flag)
{
    // The newer layout has seven fields and leaves out the flag argument; the older one has five,
    // with the partner's name, the unreduced payment mode and the flag, but without
    // request.inviting.
    if (serverVersion >= REGISTRATE_VERSION) {
        // Two payment modes are folded into one yes or no, so the server cannot tell them apart
        // from this field; any other mode sends false.
        const bool partnerPays = request.paymentMode == RegistrationRequest::kUserPaysForPartner ||
                                 request.paymentMode == RegistrationRequest::kPartnerPays;
        // Members 1 to 3 are sent; members[0] is left out, so a caller must not put a further
        // player there.
        return Send(CLI_TOURNAMENT_REGISTRATE,
                    Fields(tournament, request.action, partnerPays, request.inviting, request.members[1],
                           request.members[2], request.members[3]));
    }
    return Send(CLI_TOURNAMENT_REGISTRATE,
                Fields(tournament, request.action, request.GetPartnerName(), request.paymentMode, flag));
}

bool ServerCommand::TournamentInviteResponse(int tournament, const std::string& inviter, bool accept)
{
    return Send(CLI_TOURNAMENT_INVITE_RESPONSE, Fields(tournament, inviter, accept));
}

bool ServerCommand::TournamentParticipate(int tournament, int answer)
{
    return Send(CMD_TOURNAMENT_PARTICIPATE, Fields(tournament, answer));
}

bool ServerCommand::TournamentParticipantsGet(int tournament)
{
    // The 1 is a fixed second field that callers cannot change.
    return Send(CLI_TOURNAMENT_PARTICIPANTS_GET, Fields(tournament, 1));
}

bool ServerCommand::TournamentInfoGet(int tournament, ReplyCallback callback)
{
    return Send(CLI_TOURNAMENT_INFO_GET, Fields(tournament), std::move(callback));
}

bool ServerCommand::TournamentParticipantAdd(const Participant& participant, ReplyCallback callback)
{
    // This check also protects the older layout below: without members the text would be empty and
    // substr(1) would throw std::out_of_range.
    if (participant.members.empty()) {
        if (core_.IsDebug())
            core_.Print("ServerCommand::TournamentParticipantAdd Empty participant.");
        return Refuse();
    }
    // Each name is preceded by 0x02, so the text can follow other fields directly. Members A and B
    // give 0x02 A 0x02 B; the newer layout puts section and text in front, the older one cuts off
    // the first 0x02 and sends A 0x02 B.
    std::string members;
    for (const ParticipantMember& member : participant.members) {
        members += '\x02';
        Append(members, member.name);
    }
    // The two layouts also use different command codes, so code and payload must be changed
    // together.
    if (serverVersion < PARTICIPANT_ADD_VERSION)
        return Send(CMD_TOURNAMENT_ADD_PARTICIPANT, members.substr(1), std::move(callback));
    return Send(CLI_PARTICIPANT_ADD, Fields(participant.section, participant.text) + members, std::move(callback));
}

bool ServerCommand::TournamentParticipantInfoGet(const std::string& key, ReplyCallback callback)
{
    return Send(CLI_PARTICIPANT_INFO_GET, CleanField(key), std::move(callback));
}

bool ServerCommand::TournamentParticipantModify(const Participant& participant, ReplyCallback callback)
{
    // The state number itself is not sent, only whether it is 2 or 4; the member list is left out
    // as well, so a changed member does not reach the server this way.
    const bool flagged = participant.state == 2 || participant.state == 4;
    return Send(CLI_PARTICIPANT_MODIFY, Fields(participant.id, participant.section, flagged, participant.text),
                std::move(callback));
}

bool ServerCommand::TournamentParticipantMove(const Participant& participant, const std::string& target,
                                              ReplyCallback callback)
{
    // Only the participant's id and the target are sent; other changes made to the object are not
    // passed on.
    return Send(CLI_PARTICIPANT_MOVE, Fields(participant.id, target), std::move(callback));
}

bool ServerCommand::TournamentParticipantRemove(const std::string& key, ReplyCallback callback)
{
    return Send(CLI_PARTICIPANT_REMOVE, CleanField(key), std::move(callback));
}

bool ServerCommand::TournamentReplacePlayer(const std::string& player, const std::string& replacement)
{
    return Send(CMD_TOURNAMENT_REPLACE_PLAYER, Fields(player, replacement));
}

bool ServerCommand::TournamentDirectorAssign(int tournament, bool add, const std::string& user)
{
    // One command serves both directions: add set to false sends the same code with the flag
    // turned off.
    return Send(CLI_TOURNAMENT_DIRECTOR_ASSIGN, Fields(tournament, add, user));
}

bool ServerCommand::TournamentAdminReady(int criterion)
{
    return Send(CLI_TOURNAMENT_ADMIN_READY, Fields(criterion));
}

bool ServerCommand::PauseSet(int tournament, int seconds, int flag)
{
    return Send(CLI_PAUSE_SET, Fields(tournament, seconds, flag));
}

bool ServerCommand::Timer(const std::string& text)
{
    return Send(CMD_TIMER, CleanField(text));
}

bool ServerCommand::TeamsMatchSetup(const Teams& teams)
{
    // The table numbers, the host and the server's flag are not sent.
    const TeamsSide& a = teams.home;
    const TeamsSide& b = teams.away;
    // Sixteen fields known only by position: the four home players are fields 5 to 8, the away
    // players 9 to 12, and the two carry-overs 13 and 14. A new field in the middle would shift
    // everything after it.
    return Send(CLI_TEAMSMATCH_SETUP,
                Fields(teams.id, teams.boardsPerHalf, teams.spectatorsAtClosedTable, teams.resultMode, a.players[0],
                       a.players[1], a.players[2], a.players[3], b.players[0], b.players[1], b.players[2],
                       b.players[3], a.carryOver, b.carryOver, teams.secondHalf, teams.videoMode));
}

bool ServerCommand::PreviousCompetitionEvaluation(int competition, int evaluation)
{
    return Send(CLI_PREVIOUS_COMPETITION_EVALUATION, Fields(competition, evaluation));
}

bool ServerCommand::CarouselParticipate(int scoring, const std::string& partner, int flag)
{
    return Send(CLI_CAROUSEL_PARTICIPATE, Fields(scoring, partner, flag));
}

bool ServerCommand::CarouselUserSettingsKeepPartner(bool value)
{
    // The four carousel settings share one command, and the first field says which is meant: 1
    // keep partner, 2 keep table, 3 quit, 4 ready. Each call sends a single setting, so changing
    // two takes two commands.
    return Send(CLI_CAROUSEL_USER_SETTINGS, Fields(1, value));
}

bool ServerCommand::CarouselUserSettingsKeepTable(bool value)
{
    return Send(CLI_CAROUSEL_USER_SETTINGS, Fields(2, value));
}

bool ServerCommand::CarouselUserSettingsQuit(bool value)
{
    return Send(CLI_CAROUSEL_USER_SETTINGS, Fields(3, value));
}

bool ServerCommand::CarouselUserSettingsReady(bool value)
{
    return Send(CLI_CAROUSEL_USER_SETTINGS, Fields(4, value));
}

bool ServerCommand::VugraphHistoryResultSet(int board, bool closedRoom, const ContractResult& result)
{
    // The objects are turned into plain values first: the bid by GetCode, without the alert form
    // that Bid sends, the declarer by its value and the lead by its character. The score is taken
    // from the result and not worked out from contract and tricks, so the caller must keep them
    // consistent.
    return Send(CLI_VUGRAPH_HISTORY_RESULT_SET,
                Fields(board, closedRoom, result.contract.bid.GetCode(), result.contract.penalty,
                       result.declarer.GetValue(), result.tricks, result.lead.GetChar(), result.score));
}

bool ServerCommand::HistoryErase(int first, int second)
{
    return Send(CLI_HISTORY_ERASE, Fields(first, second));
}

bool ServerCommand::MatchFinish()
{
    // The payload is empty, so the command names no match; the same holds for MatchRestart.
    return Send(CLI_MATCH_FINISH, "");
}

bool ServerCommand::MatchRestart()
{
    return Send(CLI_MATCH_RESTART, "");
}

bool ServerCommand::PlayerNameChange(const std::string& text)
{
    // The text is cleaned as one field, so a caller cannot pack several fields into it: their 0x02
    // separators would become blanks. PlayerNames uses the same command code for its list of
    // fields.
    return Send(CLI_PLAYER_NAME_CHANGE, CleanField(text));
}

// The parameter is a reference to an array of exactly four names, so an array of another length
// does not compile.
bool ServerCommand::PlayerNames(int table, const std::string (&names)[4])
{
    // Each name follows its chair number: table 5 with names A, B, C and D gives the nine fields
    // 5, 0, A, 1, B, 2, C, 3, D.
    return Send(CLI_PLAYER_NAME_CHANGE, Fields(table, 0, names[0], 1, names[1], 2, names[2], 3, names[3]));
}

// Handlers of tournament descriptions, parameters, status, participation and
// registration. A message that names a tournament takes its record from the
// application's tournament collection or makes it; the messages about the
// current tournament change nothing while there is none. Every message is
// read completely before the record changes, so a message cut short changes
// only what it carries.
#include "protocol/serverrequest.h"

#include "model/clientuser.h"
#include "model/collection.h"
#include "model/tournament.h"
#include "protocol/messageroutes.h"
#include "protocol/coreservices.h"
#include "protocol/organisedplayservices.h"
#include "protocol/servercommand.h"

#include <algorithm>
#include <string>

namespace {

// From this server version on the description no longer carries the user's
// registration in its middle.
constexpr int kVersionWithoutRegistrationInInfo = 60570;

std::string UserName(CoreServices& core)
{
    const ClientUser* user = core.GetUser();
    return user ? user->userName : std::string();
}

// The tournament of an id, made when absent; null (with a log line) without
// a collection.
std::shared_ptr<Tournament> GetOrCreateTournament(CoreServices& core, const char* place, int id)
{
    Collection<Tournament>* tournaments = core.GetTournaments();
    if (!tournaments) {
        core.Print(std::string(place) + ": no tournament records, message ignored");
        return nullptr;
    }
    return tournaments->getOrCreate(id);
}

// Whether the message carries any field after its code; a message without
// one names no tournament and is ignored with a log line.
bool HasFields(CoreServices& core, CommandData& data, const char* place)
{
    if (data.HasMoreInRecord() && !data.AtMessageEnd())
        return true;
    core.Print(std::string(place) + ": message without fields ignored");
    return false;
}

// The playing scheme: the description and the parameters carry it alike.
// The participant type is also the number of players per participant, which
// the participant windows build columns and fields from: one outside 0..4 is
// clamped, with a log line.
void ReadPlayingScheme(CoreServices& core, const char* place, CommandData& data, Tournament& in)
{
    const int type = data.GetInt();
    in.participantType = std::clamp(type, 0, Tournament::kMaxParticipantType);
    if (in.participantType != type)
        core.Print(std::string(place) + ": participant type " + std::to_string(type) + " out of range, read as " +
                   std::to_string(in.participantType));
    in.scoring = data.GetInt();
    in.currentRound = data.GetInt();
    in.boardsPerRound = data.GetInt();
    in.rounds = data.GetInt();
    in.secondsPerRound = data.GetInt();
    in.startTime = ServerDateTime::Parse(data.GetString());
}

// Hands the fields a message carried from the record they were read into
// over to the live record, which so changes only once the whole message is
// read.
template <typename... Fields>
void CopyFields(Tournament& to, const Tournament& from, Fields... fields)
{
    ((to.*fields = from.*fields), ...);
}

}  // namespace

void ServerRequest::TournamentInfo()
{
    const char* place = "ServerRequest::TournamentInfo()";
    if (!HasFields(core, data, place))
        return;
    const int id = data.GetInt();

    // Read into a scratch record first; the real one takes the values at the end.
    Tournament in;
    in.resultsNumber = data.GetInt();
    in.name = data.GetString();
    in.feeMembers = data.GetInt();
    ReadPlayingScheme(core, place, data, in);
    in.timeToStart = data.GetInt();
    in.registrationOpen = data.GetBool();
    in.minLevel = data.GetInt();
    in.maxLevel = data.GetInt();
    in.directors = data.GetString();
    in.notice = data.GetString();
    in.numberOfParticipants = data.GetInt();

    bool hasOldRegistration = false;
    RegistrationRequest registration;
    if (CurrentServerVersion() < kVersionWithoutRegistrationInInfo) {
        hasOldRegistration = true;
        registration.members[0] = UserName(core);
        registration.state = 1;
        registration.members[1] = data.GetString();
        registration.state = data.GetInt();
        registration.partnerPayment = data.GetInt();
        registration.paymentMode = registration.partnerPayment;
        data.GetBool();    // not used
        data.GetString();  // not used
    }

    in.serverValueA = data.GetInt();
    in.automaticMatching = data.GetBool();
    in.serverValueB = data.GetInt();
    in.feeGuests = data.GetInt();
    in.status = data.GetInt();
    in.numberOfSections = data.GetInt();
    in.directorRemark = data.GetStringOr("");
    in.refusalBits = data.GetIntOr(0);
    in.video = data.GetIntOr(0);
    in.twoHalves = data.GetBoolOr(false);
    in.secondHalf = data.GetBoolOr(false);

    std::shared_ptr<Tournament> t = GetOrCreateTournament(core, place, id);
    if (!t)
        return;
    CopyFields(*t, in, &Tournament::resultsNumber, &Tournament::name, &Tournament::feeMembers,
               &Tournament::participantType, &Tournament::scoring, &Tournament::currentRound,
               &Tournament::boardsPerRound, &Tournament::rounds, &Tournament::secondsPerRound,
               &Tournament::startTime, &Tournament::timeToStart, &Tournament::registrationOpen,
               &Tournament::minLevel, &Tournament::maxLevel, &Tournament::directors, &Tournament::notice,
               &Tournament::numberOfParticipants, &Tournament::serverValueA, &Tournament::automaticMatching,
               &Tournament::serverValueB, &Tournament::feeGuests, &Tournament::status,
               &Tournament::numberOfSections, &Tournament::directorRemark, &Tournament::refusalBits,
               &Tournament::video, &Tournament::twoHalves, &Tournament::secondHalf);
    if (hasOldRegistration)
        t->SetRegistration(registration);
    // No window is told: the controller asked for the description with a
    // reply callback and shows it when the acknowledgement follows.
}

void ServerRequest::TournamentParameters()
{
    Guarded("ServerRequest::TournamentParameters()", [&] {
        Tournament* t = core.GetCurrentTournament();
        if (!t)
            return;
        Tournament in;
        in.resultsNumber = data.GetInt();
        ReadPlayingScheme(core, "ServerRequest::TournamentParameters()", data, in);
        in.minLevel = data.GetInt();
        in.maxLevel = data.GetInt();
        in.serverValueA = data.GetIntOr(0);
        in.nextRoundCriterion = data.GetIntOr(0);
        in.twoHalves = data.GetBoolOr(false);
        in.secondHalf = data.GetBoolOr(false);

        CopyFields(*t, in, &Tournament::resultsNumber, &Tournament::participantType, &Tournament::scoring,
                   &Tournament::currentRound, &Tournament::boardsPerRound, &Tournament::rounds,
                   &Tournament::secondsPerRound, &Tournament::startTime, &Tournament::minLevel,
                   &Tournament::maxLevel, &Tournament::serverValueA, &Tournament::nextRoundCriterion,
                   &Tournament::twoHalves, &Tournament::secondHalf);
        routes.activities.UpdateTournamentControls();
    });
}

void ServerRequest::TournamentStatus()
{
    Guarded("ServerRequest::TournamentStatus()", [&] {
        Tournament* t = core.GetCurrentTournament();
        if (!t)
            return;
        const int status = data.GetInt();
        const int detail = data.GetIntOr(0);
        t->status = status;
        t->nextRoundCriterion = detail;
        routes.activities.UpdateTournamentControls();
    });
}

void ServerRequest::TournamentParticipate()
{
    const char* place = "ServerRequest::TournamentParticipate()";
    if (!HasFields(core, data, place))
        return;
    const int id = data.GetInt();
    const int mode = data.GetInt();
    std::shared_ptr<Tournament> t = GetOrCreateTournament(core, place, id);
    if (!t)
        return;
    if (TournamentControllerServices* controller = routes.controllers.GetTournamentController())
        controller->onParticipate(t, mode);
}

void ServerRequest::TournamentRegistrationState()
{
    const char* place = "ServerRequest::TournamentRegistrationState()";
    if (!HasFields(core, data, place))
        return;
    const int id = data.GetInt();
    RegistrationRequest registration;
    registration.state = data.GetInt();
    registration.inviting = data.GetStringOr("");
    registration.partnerPayment = data.GetIntOr(0);
    if (data.NextRecord()) {
        for (int i = 0; i < 4; ++i) {
            registration.members[i] = data.GetStringOr("");
            registration.accepted[i] = data.GetBoolOr(false);
        }
    } else if (registration.state == 2) {
        // Without a member list: the user registered with the named partner.
        registration.members[0] = UserName(core);
        registration.members[1] = registration.inviting;
    } else {
        registration.members[0] = registration.inviting;
        registration.members[1] = UserName(core);
    }
    registration.SetPartnerPayment(registration.partnerPayment != 0);

    std::shared_ptr<Tournament> t = GetOrCreateTournament(core, place, id);
    if (!t)
        return;
    t->SetRegistration(registration);
    if (TournamentControllerServices* controller = routes.controllers.GetTournamentController())
        controller->updateRegistration(t);
}

void ServerRequest::TournamentPartnershipRequest()
{
    const char* place = "ServerRequest::TournamentPartnershipRequest()";
    if (!HasFields(core, data, place))
        return;
    const int id = data.GetInt();
    const std::string name = data.GetString();
    const ServerDateTime start = ServerDateTime::Parse(data.GetString());
    RegistrationRequest invitation;
    invitation.state = 2;
    invitation.inviting = data.GetString();
    invitation.partnerPayment = data.GetInt();
    const int feeMembers = data.GetInt();
    const int feeGuests = data.GetInt();
    if (data.NextRecord()) {
        for (std::string& member : invitation.members)
            member = data.GetStringOr("");
    } else {
        invitation.members[0] = invitation.inviting;
        invitation.members[1] = UserName(core);
    }
    // Who pays is known with or without the member record.
    invitation.SetPartnerPayment(invitation.partnerPayment != 0);

    std::shared_ptr<Tournament> t = GetOrCreateTournament(core, place, id);
    if (!t)
        return;
    t->name = name;
    t->startTime = start;
    t->feeMembers = feeMembers;
    t->feeGuests = feeGuests;
    if (TournamentControllerServices* controller = routes.controllers.GetTournamentController())
        controller->onPartnershipRequest(t, invitation);
}

void ServerRequest::TournamentPartnershipResponse()
{
    const char* place = "ServerRequest::TournamentPartnershipResponse()";
    if (!HasFields(core, data, place))
        return;
    const int id = data.GetInt();
    const std::string name = data.GetString();
    const ServerDateTime start = ServerDateTime::Parse(data.GetString());
    const std::string partner = data.GetString();
    const int answer = data.GetInt();
    const int feeMembers = data.GetInt();
    const bool hasGuestFee = data.HasMoreInRecord() && !data.AtMessageEnd();
    const int feeGuests = hasGuestFee ? data.GetInt() : 0;

    std::shared_ptr<Tournament> t = GetOrCreateTournament(core, place, id);
    if (!t)
        return;
    t->name = name;
    t->startTime = start;
    t->feeMembers = feeMembers;
    if (hasGuestFee)
        t->feeGuests = feeGuests;
    if (TournamentControllerServices* controller = routes.controllers.GetTournamentController())
        controller->onPartnershipResponse(t, partner, answer);
}

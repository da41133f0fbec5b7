// Handlers of tournament descriptions, parameters, status, participation and
// registration. A message that names a tournament takes its record from the
// application's tournament collection or makes it; the messages about the
// current tournament change nothing while there is none. Every message is
// read completely before the record changes, so a damaged message is
// reported under the handler's place and changes nothing.
#include "protocol/serverrequest.h"

#include "model/clientuser.h"
#include "model/collection.h"
#include "model/tournament.h"
#include "protocol/messageroutes.h"
#include "protocol/coreservices.h"
#include "protocol/messagereader.h"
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
bool HasFields(CoreServices& core, const MessageReader& in, const char* place)
{
    if (in.FieldsRemain())
        return true;
    core.Print(std::string(place) + ": message without fields ignored");
    return false;
}

// The playing scheme: the description and the parameters carry it alike.
// The participant type is also the number of players per participant, which
// the participant windows build columns and fields from: one outside 0..4 is
// clamped, with a log line.
void ReadPlayingScheme(CoreServices& core, const char* place, MessageReader& in, Tournament& sent)
{
    const int type = in.Int("participant type");
    sent.participantType = std::clamp(type, 0, Tournament::kMaxParticipantType);
    if (sent.participantType != type)
        core.Print(std::string(place) + ": participant type " + std::to_string(type) + " out of range, read as " +
                   std::to_string(sent.participantType));
    sent.scoring = in.Int("scoring");
    sent.currentRound = in.Int("round number");
    sent.boardsPerRound = in.Int("boards per round");
    sent.rounds = in.Int("rounds");
    sent.secondsPerRound = in.Int("time per round");
    sent.startTime = ServerDateTime::Parse(in.Text());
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
    Guarded(place, [&] {
        MessageReader in(data);
        if (!HasFields(core, in, place))
            return;
        const int id = in.Int("tournament id");

        // Read into a scratch record first; the real one takes the values at
        // the end.
        Tournament sent;
        sent.resultsNumber = in.Int("activity value");
        sent.name = in.Text();
        sent.feeMembers = in.Int("fee for members");
        ReadPlayingScheme(core, place, in, sent);
        sent.timeToStart = in.Int("admission value");
        sent.registrationOpen = in.Bool("second flag");
        sent.minLevel = in.Int("lowest level");
        sent.maxLevel = in.Int("highest level");
        sent.directors = in.Text();
        sent.notice = in.Text();
        sent.numberOfParticipants = in.Int("count value");

        bool hasOldRegistration = false;
        RegistrationRequest registration;
        if (CurrentServerVersion() < kVersionWithoutRegistrationInInfo) {
            hasOldRegistration = true;
            registration.members[0] = UserName(core);
            registration.state = 1;
            registration.members[1] = in.Text();
            registration.state = in.Int("registration state");
            registration.partnerPayment = in.Int("partner payment");
            registration.paymentMode = registration.partnerPayment;
            in.Bool("unused flag");
            in.Text();  // not used
        }

        sent.serverValueA = in.Int("kind number");
        sent.automaticMatching = in.Bool("matching flag");
        sent.serverValueB = in.Int("description value");
        sent.feeGuests = in.Int("fee for guests");
        sent.status = in.Int("status");
        sent.numberOfSections = in.Int("further value");
        sent.directorRemark = in.TextOr("");
        sent.refusalBits = in.IntOr(0, "refusal reasons");
        sent.video = in.IntOr(0, "registration allowed");
        sent.twoHalves = in.BoolOr(false, "two halves");
        sent.secondHalf = in.BoolOr(false, "second half");

        std::shared_ptr<Tournament> t = GetOrCreateTournament(core, place, id);
        if (!t)
            return;
        CopyFields(*t, sent, &Tournament::resultsNumber, &Tournament::name, &Tournament::feeMembers,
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
        // No window is told: the controller asked for the description with
        // a reply callback and shows it when the acknowledgement follows.
    });
}

void ServerRequest::TournamentParameters()
{
    const char* place = "ServerRequest::TournamentParameters()";
    Guarded(place, [&] {
        Tournament* t = core.GetCurrentTournament();
        if (!t)
            return;
        MessageReader in(data);
        Tournament sent;
        sent.resultsNumber = in.Int("activity value");
        ReadPlayingScheme(core, place, in, sent);
        sent.minLevel = in.Int("lowest level");
        sent.maxLevel = in.Int("highest level");
        sent.serverValueA = in.IntOr(0, "kind number");
        sent.nextRoundCriterion = in.IntOr(0, "status detail");
        sent.twoHalves = in.BoolOr(false, "two halves");
        sent.secondHalf = in.BoolOr(false, "second half");

        CopyFields(*t, sent, &Tournament::resultsNumber, &Tournament::participantType, &Tournament::scoring,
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
        MessageReader in(data);
        const int status = in.Int("status");
        const int detail = in.IntOr(0, "status detail");
        t->status = status;
        t->nextRoundCriterion = detail;
        routes.activities.UpdateTournamentControls();
    });
}

void ServerRequest::TournamentParticipate()
{
    const char* place = "ServerRequest::TournamentParticipate()";
    Guarded(place, [&] {
        MessageReader in(data);
        if (!HasFields(core, in, place))
            return;
        const int id = in.Int("tournament id");
        const int mode = in.Int("mode");
        std::shared_ptr<Tournament> t = GetOrCreateTournament(core, place, id);
        if (!t)
            return;
        if (TournamentControllerServices* controller = routes.controllers.GetTournamentController())
            controller->onParticipate(t, mode);
    });
}

void ServerRequest::TournamentRegistrationState()
{
    const char* place = "ServerRequest::TournamentRegistrationState()";
    Guarded(place, [&] {
        MessageReader in(data);
        if (!HasFields(core, in, place))
            return;
        const int id = in.Int("tournament id");
        RegistrationRequest registration;
        registration.state = in.Int("state");
        registration.inviting = in.TextOr("");
        registration.partnerPayment = in.IntOr(0, "partner payment");
        if (in.EnterNextRecord()) {
            for (int i = 0; i < 4; ++i) {
                registration.members[i] = in.TextOr("");
                registration.accepted[i] = in.BoolOr(false, "accepted");
            }
        } else if (registration.state == 2) {
            // Without a member list: the user registered with the named
            // partner.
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
    });
}

void ServerRequest::TournamentPartnershipRequest()
{
    // The error report's place, spelled as the reports have always named it.
    const char* place = "ServerRequest::TournamenPartnershipRequest()";
    Guarded(place, [&] {
        MessageReader in(data);
        if (!HasFields(core, in, place))
            return;
        const int id = in.Int("tournament id");
        const std::string name = in.Text();
        const ServerDateTime start = ServerDateTime::Parse(in.Text());
        RegistrationRequest invitation;
        invitation.state = 2;
        invitation.inviting = in.Text();
        invitation.partnerPayment = in.Int("partner payment");
        const int feeMembers = in.Int("fee for members");
        const int feeGuests = in.Int("fee for guests");
        if (in.EnterNextRecord()) {
            for (std::string& member : invitation.members)
                member = in.TextOr("");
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
    });
}

void ServerRequest::TournamentPartnershipResponse()
{
    const char* place = "ServerRequest::TournamentPartnershipResponse()";
    Guarded(place, [&] {
        MessageReader in(data);
        if (!HasFields(core, in, place))
            return;
        const int id = in.Int("tournament id");
        const std::string name = in.Text();
        const ServerDateTime start = ServerDateTime::Parse(in.Text());
        const std::string partner = in.Text();
        const int answer = in.Int("answer");
        const int feeMembers = in.Int("fee for members");
        const bool hasGuestFee = in.FieldsRemain();
        const int feeGuests = hasGuestFee ? in.Int("fee for guests") : 0;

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
    });
}

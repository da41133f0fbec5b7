/*
 * Turns a tournament record into the texts and choices for showing one tournament: caption,
 * set-up, boards, fee, notice, and either the state of the user's registration or the reason it is
 * closed. The functions keep no state between calls; they read the record they are given and look
 * up wording by key in the Language. The last two go the other way and build the requests to
 * register and to unregister. Partnership states are single values compared whole and serve both
 * directions, while refusal reasons are bits that can be set together.
 */
#include "tournaments/tournamentinfotexts.h"

#include "app/language.h"
#include "model/clientuser.h"
#include "model/tournament.h"
#include "model/tournamenttext.h"

namespace tournamentinfo {

namespace {

// Matched whole against participantType; a type outside these three gets no wording of its own.
constexpr int TEAMS = 4;
constexpr int PAIRS = 2;
constexpr int INDIVIDUAL = 1;

// Refusal reasons of a closed registration.
constexpr int REFUSED_CLUB_MEMBERS_ONLY = 0x02;
constexpr int REFUSED_NO_GUESTS = 0x04;
constexpr int REFUSED_LEVEL = 0x10;
constexpr int REFUSED_CLOSED = 0x20;
constexpr int REFUSED_ALREADY_PARTICIPANT = 0x40;

// Partnership states of a tournament's registration.
constexpr int STATE_NONE = 1;
constexpr int STATE_REQUESTED = 2;
constexpr int STATE_MATCHED = 3;
constexpr int STATE_AUTOMATIC = 4;

std::string Lower(const std::string& text)
{
    return orgtext::Lower(text);
}

std::string LeftTrim(const std::string& text)
{
    // Text of nothing but white space finds no start; it must give an empty string here, because
    // substr with npos would throw.
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    return start == std::string::npos ? std::string() : text.substr(start);
}

}  // namespace

bool IsGuest(const ClientUser* user)
{
    return user && user->roleLevel == ROLE_GUEST;
}

// Either the separate right or a high enough role level suffices; a null user has neither.
bool HasDirectorRights(const ClientUser* user)
{
    return user && (user->directorRight || user->roleLevel >= ROLE_DIRECTOR);
}

std::string GroupCaption(const Language& language, const Tournament& t)
{
    return language.Get("FTOURNAMENTINFO_TOURNAMENT") + (t.name.empty() ? std::string() : " " + t.name) +
           " (id: " + std::to_string(t.resultsNumber) + ")";
}

std::string LevelText(const Tournament& t)
{
    return std::to_string(t.minLevel) + "-" + std::to_string(t.maxLevel);
}

// Teams show whether there are two halves and leave the scoring out; the other types show the
// scoring.
std::string SetupText(const Language& language, const Tournament& t, int maxLevel)
{
    std::string text = language.GetParticipantTypeName(t.participantType);
    if (t.participantType == TEAMS) {
        if (t.twoHalves)
            text += " (" + Lower(language.Get("STR_TWO_HALVES")) + ")";
    } else {
        text += " - " + language.Get("STR_SCORING_FULL", language.GetScoringName(t.scoring));
    }
    // The level range appears only when it narrows the full range from 1 to maxLevel: with
    // maxLevel 10, a range of 1-10 adds nothing and 3-10 adds " 3-10".
    if (t.minLevel > 1 || t.maxLevel < maxLevel)
        text += " " + LevelText(t);
    return text;
}

std::string BoardsText(const Language& language, const Tournament& t)
{
    // The cast comes before the multiplication, so the product is computed as long long. With 6
    // rounds of 4 boards the text starts with 24, then gives 6 x 4 in brackets.
    const long long boards = static_cast<long long>(t.rounds) * t.boardsPerRound;
    return std::to_string(boards) + " (" + std::to_string(t.rounds) + " " + Lower(language.Get("STR_ROUNDS")) + " x " +
           std::to_string(t.boardsPerRound) + " " + language.Get("STR_BOARDS") + ")";
}

std::string FeeText(const Language& language, const Tournament& t, bool guest)
{
    const int m = t.feeMembers;
    const int g = t.feeGuests;
    // Two fees are named only when the guests' fee is not 0 and differs from the members'. The
    // reader's own fee comes first: with 5 for members and 8 for guests, a member reads 5 and then
    // the note on guests with 8, a guest reads 8 and then the note on members with 5.
    if (m != g && g != 0) {
        if (guest)
            return std::to_string(g) + " " +
                   language.Get("FTOURNAMENTINFO_FEE_FOR_MEMBERS",
                                m != 0 ? std::to_string(m) : Lower(language.Get("STR_NO_COSTS")));
        return std::to_string(m) + " " + language.Get("FTOURNAMENTINFO_FEE_FOR_GUESTS", std::to_string(g));
    }
    if (m != 0)
        return std::to_string(m);
    return language.Get("STR_NO_COSTS");
}

// Same condition as anyFee in Registration, so the choice to pay for others and the sentence
// confirming it depend on the same fees.
bool ShowsPayForAll(const Tournament& t)
{
    return t.feeMembers != 0 || t.feeGuests != 0;
}

std::string ParticipantsText(const Language& language, const Tournament& t)
{
    std::string text = std::to_string(t.numberOfParticipants);
    if (t.participantType == PAIRS)
        text += " " + Lower(language.Get("STR_PAIRS"));
    else if (t.participantType == TEAMS)
        text += " " + Lower(language.Get("STR_TEAMS"));
    return text;
}

std::string NoticeText(const Tournament& t, bool directorRights)
{
    std::string text = t.notice;
    // The remark is for directors only. With an empty notice the joined text would begin with a
    // blank, " [remark]", which LeftTrim takes off.
    if (directorRights && !t.directorRemark.empty())
        text = LeftTrim(text + " [" + t.directorRemark + "]");
    return text;
}

// The role follows from the state alone: none and requested leave registration open, every other
// state counts as done. The participant type and the payment mode only choose the wording.
RegistrationTexts Registration(const Language& language, const Tournament& t, bool guest)
{
    const RegistrationRequest r = t.GetRegistration();
    const int type = t.participantType;
    const std::string partner = r.GetPartnerName();
    const bool anyFee = t.feeMembers != 0 || t.feeGuests != 0;
    // The fee for the user's own group, unlike anyFee, which is true when either group pays.
    const int ownFee = guest ? t.feeGuests : t.feeMembers;
    RegistrationTexts texts;
    switch (r.state) {
    case STATE_NONE:
        texts.role = ROLE_OPEN;
        texts.status = language.Get("MSG_TOURNAMENT_PARTNERSHIP_NONE");
        if (type == INDIVIDUAL)
            texts.information = language.Get("MSG_TOURNAMENT_PARTNERSHIP_NONE_INFO_INDIVIDUAL");
        else if (type == PAIRS)
            texts.information = language.Get(t.automaticMatching ? "MSG_TOURNAMENT_PARTNERSHIP_NONE_INFO_PAIRS_AUTOMATCH"
                                                                 : "MSG_TOURNAMENT_PARTNERSHIP_NONE_INFO_PAIRS_NOAUTOMATCH");
        else if (type == TEAMS)
            texts.information = language.Get("MSG_TOURNAMENT_PARTNERSHIP_NONE_INFO_TEAMS");
        break;
    case STATE_REQUESTED:
        texts.role = ROLE_OPEN;
        if (type == TEAMS) {
            texts.status = language.Get("MSG_TOURNAMENT_PARTNERSHIP_REQUESTED_TEAMS",
                                        language.JoinList(r.GetPendingMembers()));
            texts.information =
                language.Get("MSG_TOURNAMENT_PARTNERSHIP_REQUESTED_INFO_TEAMS", language.GetTeamCompositionText(r));
        } else {
            texts.status = language.Get("MSG_TOURNAMENT_PARTNERSHIP_REQUESTED", partner);
            if (type == PAIRS) {
                if (r.paymentMode == RegistrationRequest::kUserPaysForPartner && anyFee)
                    texts.information = language.Get("MSG_CHOSEN_TO_PAY_FOR_PARTNER") + " ";
                // Appended, not assigned, so that the sentence about paying for the partner stays
                // in front when there is one.
                texts.information += language.Get("MSG_TOURNAMENT_PARTNERSHIP_REQUESTED_INFO");
            }
        }
        break;
    case STATE_MATCHED:
        texts.role = ROLE_DONE;
        if (type == INDIVIDUAL) {
            texts.status = language.Get("MSG_TOURNAMENT_PARTNERSHIP_MATCHED_INDIVIDUAL");
            texts.information = language.Get("MSG_TOURNAMENT_PARTNERSHIP_MATCHED_INFO_INDIVIDUAL");
        } else if (type == PAIRS) {
            if (r.paymentMode == RegistrationRequest::kUserPaysForPartner) {
                texts.status = language.Get("MSG_TOURNAMENT_PARTNERSHIP_MATCHED_PAID_FOR_PARTNER", partner);
                if (anyFee)
                    texts.status += " " + language.Get("STR_PAY_FOR_PARTNER");
            } else {
                texts.status = language.Get("MSG_TOURNAMENT_PARTNERSHIP_MATCHED", partner);
                // That the partner paid is mentioned only if this user had something to pay: with
                // 5 for members and 0 for guests, a guest does not get the line.
                if (r.paymentMode == RegistrationRequest::kPartnerPays && ownFee > 0)
                    texts.status += "\n" + language.Get("MSG_TOURNAMENT_PARTNERSHIP_MATCHED_PARTNER_PAID", partner);
            }
            texts.information = language.Get("MSG_TOURNAMENT_PARTNERSHIP_MATCHED_INFO_PAIRS");
        } else if (type == TEAMS) {
            texts.status = language.Get("MSG_TOURNAMENT_PARTNERSHIP_MATCHED_TEAMS");
            texts.information =
                language.Get("MSG_TOURNAMENT_PARTNERSHIP_MATCHED_INFO_TEAMS", language.GetTeamCompositionText(r));
        }
        texts.information += "\n" + language.Get("MSG_TOURNAMENT_PARTNERSHIP_MATCHED_INFO_STAYS_ACTIVE");
        break;
    case STATE_AUTOMATIC:
        texts.role = ROLE_DONE;
        texts.status = language.Get("MSG_TOURNAMENT_PARTNERSHIP_AUTOMATCHING");
        texts.information = language.Get("MSG_TOURNAMENT_PARTNERSHIP_AUTOMATCHING_INFO");
        break;
    // An unknown state leaves both texts empty and offers no registration.
    default:
        texts.role = ROLE_DONE;
        break;
    }
    return texts;
}

// Holds from the second round on, or once finished; the >= lets any status beyond kFinished count
// as finished too.
bool ShowsResults(const Tournament& t)
{
    // The server's messages carry no results-available flag of their own.
    return t.currentRound > 1 || t.status >= Tournament::kFinished;
}

// Returns the key, not the caption itself, so the caller still has to look it up.
std::string ResultsCaptionKey(const Tournament& t)
{
    return t.status >= Tournament::kFinished ? "BUTTON_SHOW_RESULT" : "BUTTON_SHOW_INTERIM_RESULT";
}

std::string StatusText(const Language& language, const Tournament& t, int userLevel)
{
    if (t.status >= Tournament::kFinished)
        return language.Get("MSG_TOURNAMENT_FINISHED") + " " + language.Get("MSG_TOURNAMENT_WEB_INFO");
    // Several bits may be set but one reason is told, so the order of the tests is the priority:
    // 0x30 holds both closed and level, and reports closed. A start time already past is given as
    // the reason only when no bit is set.
    const int reasons = t.refusalBits;
    std::string reason;
    if (reasons == 0 && t.timeToStart < 0)
        reason = language.Get("MSG_TOURNAMENT_STARTED");
    else if (reasons & REFUSED_CLOSED)
        reason = language.Get("MSG_TOURNAMENT_REGISTRATION_CLOSED");
    else if (reasons & REFUSED_CLUB_MEMBERS_ONLY)
        reason = language.Get("MSG_TOURNAMENT_ONLY_FOR_CLUB_MEMBERS");
    else if (reasons & REFUSED_NO_GUESTS)
        reason = language.Get("MSG_TOURNAMENT_NOT_ALLOWED_FOR_GUESTS");
    else if (reasons & REFUSED_LEVEL)
        reason = language.Get("MSG_TOURNAMENT_LEVEL_OUT_OF_RANGE", std::to_string(t.minLevel),
                              std::to_string(t.maxLevel), std::to_string(userLevel));
    else if (reasons & REFUSED_ALREADY_PARTICIPANT)
        reason = language.Get("MSG_TOURNAMENT_REG_ALREADY_PARTICIPANT");
    else
        reason = language.Get("MSG_TOURNAMENT_NOT_ALLOWED");
    return reason + " " + language.Get("MSG_TOURNAMENT_WEB_INFO_AFTERWARDS");
}

RegistrationRequest MakeRegistration(const Tournament& t, const std::string& userName, bool wantsMatching,
                                     bool hasPartner, bool payForAll, const std::string& partner,
                                     const std::string& closedPlayer, const std::string& closedPartner)
{
    RegistrationRequest request;
    // Registering alone or with named players both go out as requested; only matching goes out as
    // automatic.
    request.action = wantsMatching ? STATE_AUTOMATIC : STATE_REQUESTED;
    request.state = request.action;
    // Paying for others counts only with a partner, so a ticked box has no effect on registering
    // alone.
    request.paymentMode = hasPartner && payForAll ? RegistrationRequest::kUserPaysForPartner
                                                  : RegistrationRequest::kEachPays;
    // The order of the names carries meaning: the user, the partner, then for teams the closed
    // pair. Without a partner the other three arguments are ignored, whatever they hold.
    request.members[0] = userName;
    if (hasPartner) {
        request.members[1] = partner;
        if (t.participantType == TEAMS) {
            request.members[2] = closedPlayer;
            request.members[3] = closedPartner;
        }
    }
    return request;
}

// Asks for the state none and names no members; the request says nothing about who pays.
RegistrationRequest MakeUnregistration()
{
    RegistrationRequest request;
    request.action = STATE_NONE;
    request.state = STATE_NONE;
    request.paymentMode = RegistrationRequest::kPaymentUnknown;
    return request;
}

}  // namespace tournamentinfo

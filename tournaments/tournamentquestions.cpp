/*
 * Builds the sentences that ask a user to take part, report a refusal, pass on an invitation and
 * announce a partner's answer. The functions keep no state: they pick message keys by mode, answer
 * or fee, let Language fill in the values and hand back the text. Names and titles are shortened
 * before they enter a sentence, and the question and the invitation are shortened once more as a
 * whole. OwnFee decides which of the two fees counts, both for the invitation and for the line
 * about a matched partner.
 */
#include "tournaments/tournamentquestions.h"

#include "app/language.h"
#include "model/tournament.h"
#include "model/tournamenttext.h"
#include "model/utf8.h"

#include <string>

namespace tournamenttexts {

namespace {

// Status-line styles of the communication panel.
constexpr int STYLE_WARNING = 1;
constexpr int STYLE_NOTICE = 2;

struct SummaryLines {
    std::string kind, scoring, boards;
};

SummaryLines Summary(const Language& language, const Tournament& t)
{
    SummaryLines lines;
    lines.kind = language.Get("STR_TOURNAMENT") + ": " + language.GetParticipantTypeName(t.participantType);
    lines.scoring = language.Get("STR_SCORING") + ": " + language.GetScoringName(t.scoring);
    // Widened before the multiplication, so large counts cannot overflow an int. 8 rounds of 4
    // boards give 32, with 8 and 4 repeated in the brackets.
    const long long boards = static_cast<long long>(t.rounds) * t.boardsPerRound;
    lines.boards = language.Get("STR_NR_OF_BOARDS") + ": " + std::to_string(boards) + " (" + std::to_string(t.rounds) +
                   " " + orgtext::Lower(language.Get("STR_ROUNDS")) + " x " + std::to_string(t.boardsPerRound) + " " +
                   language.Get("STR_BOARDS") + ")";
    return lines;
}

}  // namespace

std::string ParticipationQuestion(const Language& language, const Tournament& t, int mode,
                                  const std::string& startTime)
{
    std::string lead;
    // AS_PAIR has no lead of its own, so its question begins directly with the common part; an
    // unknown mode does the same.
    switch (mode) {
    case NORMAL: lead = language.Get("MSG_TOURNAMENT_PARTICIPATE_NORMAL", startTime); break;
    case SUBSTITUTE: lead = language.Get("MSG_TOURNAMENT_PARTICIPATE_SUBSTITUTE"); break;
    case REPLACEMENT: lead = language.Get("MSG_TOURNAMENT_PARTICIPATE_REPLACE"); break;
    default: break;
    }
    const std::string closing = language.Get(mode == AS_PAIR ? "MSG_TOURNAMENT_PARTICIPATE_AS_PAIR"
                                                             : "MSG_TOURNAMENT_PARTICIPATE_AS_INDIVIDUAL");
    const SummaryLines lines = Summary(language, t);
    return utf8::ShownMessage(
        lead + language.Get("MSG_TOURNAMENT_PARTICIPATE", lines.kind, lines.scoring, lines.boards, closing));
}

std::string ParticipationDeclined(const Language& language, int mode, const std::string& question)
{
    switch (mode) {
    case NORMAL: return language.Get("MSG_TOURNAMENT_PARTICIPATE_NO_NORMAL");
    case SUBSTITUTE: return language.Get("MSG_TOURNAMENT_PARTICIPATE_NO_SUBSTITUTE");
    case REPLACEMENT: return language.Get("MSG_TOURNAMENT_PARTICIPATE_NO_REPLACE");
    case AS_PAIR: return std::string();
    // A mode outside the enum hands the question back unchanged, while AS_PAIR yields an empty
    // line.
    default: return question;
    }
}

bool DeclineIsFinal(int mode)
{
    return mode == SUBSTITUTE || mode == REPLACEMENT;
}

int OwnFee(const Tournament& t, bool guest)
{
    return guest ? t.feeGuests : t.feeMembers;
}

std::string Invitation(const Language& language, const Tournament& t, const RegistrationRequest& invitation,
                       bool guest)
{
    // Works on a copy, because the names are shortened in place and the caller's invitation must
    // keep them whole.
    RegistrationRequest request = invitation;
    request.inviting = utf8::ShownName(request.inviting);
    for (std::string& member : request.members)
        member = utf8::ShownName(member);
    const int fee = OwnFee(t, guest);
    const std::string feeText = std::to_string(fee);
    std::string payment;
    // A fee of 0 wins over the payment mode, so a free tournament never speaks of who pays. A mode
    // that matches none of the three branches leaves the payment sentence empty.
    if (fee == 0 || request.paymentMode == RegistrationRequest::kPaymentUnknown) {
        payment = language.Get("DLG_TOURNAMENT_INVITATION_PAYMENT_NONE");
    } else if (request.paymentMode == RegistrationRequest::kEachPays) {
        payment = language.Get("DLG_TOURNAMENT_INVITATION_PAYMENT_REGULAR", feeText);
    } else if (request.paymentMode == RegistrationRequest::kPartnerPays) {
        payment = language.Get(t.participantType == 4 ? "DLG_TOURNAMENT_INVITATION_PAYMENT_BY_CAPTAIN"
                                                      : "DLG_TOURNAMENT_INVITATION_PAYMENT_BY_PARTNER",
                               feeText);
    }
    // A third member marks a team: with two names the short invitation is used, with three or more
    // the composition is added.
    if (!request.members[2].empty())
        return utf8::ShownMessage(language.Get("DLG_TOURNAMENT_INVITATION_TEAM", request.members[0], payment,
                                               language.GetTeamCompositionText(request)));
    return utf8::ShownMessage(language.Get("DLG_TOURNAMENT_INVITATION", request.members[0], payment));
}

bool PartnerAnswerLine(const Language& language, const Tournament& t, const std::string& partnerName, int answer,
                       bool guest, std::string& line, int& style)
{
    const std::string partner = utf8::ShownName(partnerName);
    const std::string name = utf8::ShownTitle(t.name);
    switch (answer) {
    case ACCEPTED:
        line = language.Get("MSG_TOURNAMENT_PARTNERSHIP_PARTNER_ACCEPTED", partner, name);
        if (t.feeMembers != 0 || t.feeGuests != 0)
            line += " " + language.Get("STR_PAY_FOR_PARTNER");
        style = STYLE_NOTICE;
        return true;
    case DECLINED:
    case NOT_AVAILABLE:
        line = language.Get(answer == DECLINED ? "MSG_TOURNAMENT_PARTNERSHIP_PARTNER_DECLINED"
                                               : "MSG_TOURNAMENT_PARTNERSHIP_PARTNER_NOT_AVAILABLE",
                            partner, name) +
               " " + language.Get("MSG_TOURNAMENT_PARTNERSHIP_NONE");
        style = STYLE_WARNING;
        return true;
    case MATCHED:
        line = language.Get("MSG_TOURNAMENT_PARTNERSHIP_MATCHED", partner);
        // Looks at the reader's own fee: with a member fee of 0 and a guest fee of 5, a guest
        // reads the sentence about payment and a member does not.
        if (OwnFee(t, guest) > 0)
            line += " " + language.Get("MSG_TOURNAMENT_PARTNERSHIP_PARTNER_PAID");
        style = STYLE_NOTICE;
        return true;
    // Leaves line and style untouched, so the caller must test the result before using them.
    default:
        return false;
    }
}

}  // namespace tournamenttexts

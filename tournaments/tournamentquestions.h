#pragma once
// The texts of the tournament controller's questions and status lines, as
// plain functions of the record and the language so that they are checked
// without windows: the participation question, the partnership or team
// invitation, and the line that reports a partner's answer.
#include "model/utf8.h"

#include <cstddef>
#include <string>

class Language;
class RegistrationRequest;
class Tournament;

namespace tournamenttexts {

// Participation modes of CMD_TOURNAMENT_PARTICIPATE.
enum ParticipateMode { NORMAL = 1, SUBSTITUTE = 2, REPLACEMENT = 3, AS_PAIR = 4 };

// Answers of SRV_TOURNAMENT_PARTNERSHIP_RESPONSE.
enum PartnerAnswer { ACCEPTED = 0, DECLINED = 1, NOT_AVAILABLE = 2, MATCHED = 3 };

// The texts below show every text of the server cut by what it is (a name,
// the tournament's name as a title) and the whole text as a message
// (utf8::ShownName, ShownTitle, ShownMessage), before any layout, so a
// message of the server's full size can never stall the program.

// The question: the lead sentence of the mode, the three summary lines and
// the closing sentence. startTime: the start as the user reads it.
std::string ParticipationQuestion(const Language& language, const Tournament& tournament, int mode,
                                  const std::string& startTime);
// The status line after No, or empty for mode 4 (nothing to decline).
std::string ParticipationDeclined(const Language& language, int mode, const std::string& question);
// Whether declining a question of that mode keeps the tournament from asking
// again (substitutes and replacements).
bool DeclineIsFinal(int mode);

// The fee the user pays: the guest fee for a guest, else the member fee.
int OwnFee(const Tournament& tournament, bool guest);
// The invitation's text: who invites, the payment sentence and, for a team,
// its composition.
std::string Invitation(const Language& language, const Tournament& tournament, const RegistrationRequest& request,
                       bool guest);

// The line of a partner's answer and its status-line style; false (nothing
// to show) for an unknown answer.
bool PartnerAnswerLine(const Language& language, const Tournament& tournament, const std::string& partner,
                       int answer, bool guest, std::string& line, int& style);

}  // namespace tournamenttexts

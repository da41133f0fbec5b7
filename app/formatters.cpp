// Display texts of calls, cards, contracts, seats and scores, in the
// interface language (card rank letters in the card language).
#include "app/language.h"

#include "app/languageutil.h"
#include "model/bid.h"
#include "model/card.h"
#include "model/chair.h"
#include "model/contract.h"
#include "model/user.h"

using namespace langutil;

namespace {

// Suit numbers start at 1, so suit 1 (clubs) is entry 0 and suit 4 (spades) is entry 3. The symbol
// and key tables must keep the same order, because GetSuitText indexes both with suit - 1.
const char* const kSuitSymbols[] = {"\u2663", "\u2666", "\u2665", "\u2660"};
const char* const kSuitLetterKeys[] = {"STR_SUIT_CLUBS", "STR_SUIT_DIAMONDS", "STR_SUIT_HEARTS",
                                       "STR_SUIT_SPADES"};
// Rank 1 is the ace and rank 13 the two: rank 5 is 'T' in both tables, while rank 2 is 'K' or 'H'.
// Each entry must stay a single byte, as GetRankLetter takes exactly one char.
const char kEnglishRanks[] = "AKQJT98765432";
const char kDutchRanks[] = "AHVBT98765432";

// Both codes have to be caught before a code is split into level and strain: 81 would otherwise
// read as level 8, strain 1.
bool IsPassedOut(int code)
{
    return code == 0 || code == 81;
}

// Only 2 and 3 leave a mark; any other value, 1 included, adds nothing.
std::string PenaltySuffix(int penalty)
{
    return penalty == 2 ? "X" : penalty == 3 ? "XX" : "";
}

// Only a positive score needs its sign added, as to_string writes the minus itself: 420 gives " =
// +420", -50 gives " = -50" and 0 gives " = 0".
std::string SignedScore(int score)
{
    return score > 0 ? " = +" + std::to_string(score) : " = " + std::to_string(score);
}

}  // namespace

// ---------------------------------------------------------------------------
// Calls, cards and suits

std::string Language::GetSuitText(int suit, bool letters) const
{
    // The symbols are the same in every language, while the letters are looked up in the interface
    // language. No-trump (5) has no symbol, so there `letters` makes no difference.
    if (suit >= 1 && suit <= 4) return letters ? Get(kSuitLetterKeys[suit - 1]) : kSuitSymbols[suit - 1];
    if (suit == 5) return Get("STR_SUIT_NOTRUMPS");
    // Reached for anything outside 1 to 5, such as the strain -1 of an empty contract.
    return std::string();
}

std::string Language::GetRankLetter(int rank) const
{
    // Guards the table index below; the caller gets empty text for a rank that does not exist.
    if (rank < 1 || rank > 13) return std::string();
    // Any card language other than DUTCH falls back to the English letters.
    return std::string(1, (cardLanguage_ == DUTCH ? kDutchRanks : kEnglishRanks)[rank - 1]);
}

std::string Language::GetRankLetter(const Card& card) const
{
    // Index 0 stands for no card, so its rank is not looked at.
    return card.GetIndex() == 0 ? std::string() : GetRankLetter(card.rank);
}

std::string Language::GetCardText(int rank, int suit, bool letters) const
{
    // The suit is checked here as well because GetSuitText also accepts 5: without this test, rank
    // 1 with suit 5 would come out as a no-trump "ace".
    if (rank < 1 || rank > 13 || suit < 1 || suit > 4) return std::string();
    return GetSuitText(suit, letters) + GetRankLetter(rank);
}

std::string Language::GetCardText(const Card& card, bool letters) const
{
    return GetCardText(card.rank, card.suit, letters);
}

std::string Language::GetBidText(int code, bool letters) const
{
    // A bid's code is level * 10 + strain, so 34 is level 3 in spades. The special calls must be
    // matched first; the default branch splits whatever is left without a range check, so callers
    // pass a well-formed bid code.
    switch (code) {
    case 0:
    case 81:
        return Get("STR_BID_PASS");
    case 82:
        return Get("STR_BID_DOUBLE");
    case 83:
        return Get("STR_BID_REDOUBLE");
    default:
        return std::to_string(code / 10) + GetSuitText(code % 10, letters);
    }
}

std::string Language::GetBidText(const Bid& bid, bool letters) const
{
    const int code = bid.GetCode();
    // Only the four special calls are told by their code; for a real bid the level and strain come
    // straight from the object.
    if (code == 0 || code == 81 || code == 82 || code == 83) return GetBidText(code, letters);
    return std::to_string(bid.level) + GetSuitText(bid.strain, letters);
}

std::string Language::LocalizeNoTrump(const std::string& text) const
{
    // Dutch players write no-trump as SA (sans atout). Other interface languages get the text back
    // as it is.
    return interfaceLanguage_ == DUTCH ? ReplaceAll(text, "NT", "SA") : text;
}

// ---------------------------------------------------------------------------
// Contracts and results

std::string Language::GetContractText(int code, int penalty, bool letters) const
{
    // The mark follows the strain without a space: code 44 with penalty 2 is "4", the spade sign
    // or letter, then "X".
    return GetBidText(code, letters) + PenaltySuffix(penalty);
}

std::string Language::GetContractShortText(int code, int tricks) const
{
    // Wide enough for any count a damaged result carries.
    const long long d = static_cast<long long>(tricks) - code / 10 - 6;
    // A contract needs its level plus six tricks. For code 44, 11 tricks give d = 11 - 4 - 6 = 1
    // and the text " +1"; 8 tricks give " -2". A contract made exactly, or a passed-out board
    // whatever its d, takes the fixed text below.
    if (!IsPassedOut(code) && d != 0) return d > 0 ? " +" + std::to_string(d) : " " + std::to_string(d);
    return " " + Get("STR_CONTRACT_SHORT");
}

std::string Language::GetContractShortText(const Bid& contract, int tricks) const
{
    return GetContractShortText(contract.GetCode(), tricks);
}

std::string Language::GetContractResultText(int code, int penalty, int tricks, int declarerScore,
                                            bool letters) const
{
    // A passed-out board drops the penalty and trick count but still gets its score.
    std::string text = IsPassedOut(code) ? Get("STR_PASS_OUT")
                                         : GetContractText(code, penalty, letters) + GetContractShortText(code, tricks);
    return text + SignedScore(declarerScore);
}

std::string Language::FormatContract(int level, int strain, int penalty, int tricks, int declarer) const
{
    // Level 0 with strain 0 is what code 0 splits into. This test has to precede the range check,
    // which would turn it into empty text.
    if (level == 0 && strain == 0) return Get("STR_PASS_OUT");
    // A level or strain out of range gives no text at all instead of a half-formed contract.
    if (level < 1 || level > 7 || strain < 1 || strain > 5) return std::string();
    const int code = level * 10 + strain;
    return GetContractText(code, penalty, false) + GetContractShortText(code, tricks) + " " +
           FirstCharUpper(GetChairName(declarer));
}

std::string Language::FormatContract(const Bid& contract, int penalty, int tricks, const Chair& declarer) const
{
    return FormatContract(contract.level, contract.strain, penalty, tricks, declarer.GetValue());
}

std::string Language::TranslateContractCode(int code, int penalty, int tricks, int declarer) const
{
    // Code 81 must be settled before the split: as level 8, strain 1 it would fail
    // FormatContract's range check and come out empty.
    if (IsPassedOut(code)) return Get("STR_PASS_OUT");
    return FormatContract(code / 10, code % 10, penalty, tricks, declarer);
}

std::string Language::TranslateContractCode(const Contract& contract, int tricks, const Chair& declarer) const
{
    const Bid& bid = contract.bid;
    if (IsPassedOut(bid.GetCode())) return Get("STR_PASS_OUT");
    return FormatContract(bid.level, bid.strain, contract.penalty, tricks, declarer.GetValue());
}

// ---------------------------------------------------------------------------
// Seats, board and score status

std::string Language::GetChairName(int seat) const
{
    // Seats run clockwise from 0 for North. GetBoardResultLine and GetCarouselWaitText rely on
    // this numbering: 1 and 3 are East and West, and a partner sits two further.
    static const char* const keys[] = {"STR_CHAIR_NORTH",     "STR_CHAIR_EAST",     "STR_CHAIR_SOUTH",
                                       "STR_CHAIR_WEST",      "STR_CHAIR_SPECTATOR", "STR_CHAIR_VISITOR"};
    return seat >= 0 && seat <= 5 ? Get(keys[seat]) : std::string();
}

std::string Language::GetChairName(const Chair& seat) const
{
    return GetChairName(seat.GetValue());
}

std::string Language::GetVulnerabilityText(int vulnerability) const
{
    static const char* const keys[] = {"STR_VULNERABILITY_NONE", "STR_VULNERABILITY_NS", "STR_VULNERABILITY_EW",
                                       "STR_VULNERABILITY_BOTH"};
    return vulnerability >= 1 && vulnerability <= 4 ? Get(keys[vulnerability - 1]) : std::string();
}

std::string Language::GetVulnerabilityShortText(int vulnerability) const
{
    // Only "none" is shortened; the other values keep their normal text, and one out of range
    // stays empty.
    return vulnerability == 1 ? std::string("-") : GetVulnerabilityText(vulnerability);
}

std::string Language::GetSpecialScoreText(int status, bool shortForm) const
{
    std::string key;
    // Status 1 and 4 have no special text, which matches GetBoardResultLine leaving out its note
    // for them.
    switch (status) {
    case 0: key = "STR_UNFINISHED_SCORE"; break;
    case 2: key = "STR_CANCELLED_SCORE"; break;
    case 3: key = "STR_ARTIFICIAL_SCORE"; break;
    default: return std::string();
    }
    // The short text is stored under the same key plus "_SHORT", so a status added above needs
    // both entries in the language table.
    return Get(shortForm ? key + "_SHORT" : key);
}

// ---------------------------------------------------------------------------
// Scores

std::string Language::FormatScore(int scoringKind, int score, bool hundredths) const
{
    // Kind 1 is a percentage in hundredths: 5250 becomes 52.5, shown with two decimals.
    // `hundredths` has no effect here.
    if (scoringKind == 1) return FormatDecimal(score / 100.0f, 2) + "%";
    const std::string sign = score > 0 ? "+" : "";
    if (hundredths) return sign + FormatDecimal(score / 100.0f, 2) + " IMP";
    return sign + std::to_string(score) + " IMP";
}

std::string Language::FormatImp(int score, bool hundredths) const
{
    // Unlike FormatScore, this puts no plus before a positive score. With `hundredths`, 250 stands
    // for 2.5 IMP.
    return (hundredths ? FormatDecimal(score / 100.0f, 2) : std::to_string(score)) + " IMP";
}

std::string Language::FormatVp(int score, bool hundredths) const
{
    return (hundredths ? FormatDecimal(score / 100.0f, 2) : std::to_string(score)) + " VP";
}

std::string Language::GetScoringName(int scoringKind) const
{
    static const char* const keys[] = {"STR_MATCHPOINTS", "STR_BUTLER", "STR_TEAMS", "STR_COURSE"};
    return scoringKind >= 1 && scoringKind <= 4 ? Get(keys[scoringKind - 1]) : std::string();
}

std::string Language::GetScoringInitial(int scoringKind) const
{
    return FirstCharUpper(GetScoringName(scoringKind));
}

std::string Language::FormatUserLevel(int scoringKind, int level, int stars) const
{
    // A negative count cast to size_t would ask for an enormous string, so the stars are held in
    // range before the cast.
    const int shown = std::clamp(stars, 0, User::MAX_LEVEL_STARS);
    return GetScoringName(scoringKind) + " " + std::to_string(level) + std::string(static_cast<std::size_t>(shown), '*');
}

std::string Language::FormatUserLevel(const User& user, int scoringKind) const
{
    // Any other kind shows both levels, joined by " / ". The calls below pass 1 and 2, which end
    // in this branch, so the recursion goes one step deep.
    if (scoringKind == 1 || scoringKind == 2) {
        const auto [level, stars] = user.GetLevelPair(scoringKind);
        return FormatUserLevel(scoringKind, level, stars);
    }
    return FormatUserLevel(user, 1) + " / " + FormatUserLevel(user, 2);
}

// ---------------------------------------------------------------------------
// Tables and participants

static std::string FirstChar(const std::string& text)
{
    // The cut falls where NextChar leaves `pos`, not after one byte, since a letter in UTF-8 may
    // take several.
    if (text.empty()) return std::string();
    std::size_t pos = 0;
    NextChar(text, pos);
    return text.substr(0, pos);
}

std::string Language::GetPlayingModeInitial(int playingMode) const
{
    // Every mode other than 1 counts as competition.
    return FirstChar(Get(playingMode == 1 ? "STR_RECREATIONAL" : "STR_COMPETITION"));
}

std::string Language::GetPlayingModeName(int playingMode) const
{
    return Get(playingMode == 1 ? "STR_RECREATIONAL" : "STR_COMPETITION");
}

std::string Language::GetParticipantTypeName(int type) const
{
    switch (type) {
    case 1: return Get("STR_INDIVIDUAL");
    case 2: return Get("STR_PAIRS");
    case 4: return Get("STR_TEAMS");
    default: return std::string();
    }
}

std::string Language::FormatTableInfo(int scoringKind, int minLevel, int maxLevel, int playingMode) const
{
    // With initials M and R, levels 2 and 5 give "[M 2-5 R]".
    return "[" + FirstChar(GetScoringName(scoringKind)) + " " + std::to_string(minLevel) + "-" +
           std::to_string(maxLevel) + " " + GetPlayingModeInitial(playingMode) + "]";
}

// Sections count from 1: 1 is "A" and 26 is "Z". 0 shows a dash, and a number past 26 or below 0
// gives empty text.
std::string Language::GetSectionLetter(int number)
{
    if (number == 0) return "-";
    if (number >= 1 && number <= 26) return std::string(1, static_cast<char>('A' + number - 1));
    return std::string();
}

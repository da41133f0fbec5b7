/*
 * Converts list positions and typed text into contracts, leads, tricks and scores, and writes
 * corrections into a game record. The text builders and the index arithmetic form pairs, so
 * reordering one side without the other changes what a stored position means. Result positions
 * come in two scales: BuildConsoleResult counts down from 13 tricks, while ReplacementTricks reads
 * the full list relative to the contract's level. ApplyReplacement asks ReplacementTricks first
 * and writes only if it gets a count. The functions keep no state between calls.
 */
#include "tournaments/resultentry.h"

#include <charconv>
#include <climits>
#include <cstdint>

#include "model/board.h"
#include "model/history.h"

namespace resultentry {

namespace {

// The order is fixed by ContractBid, which reads strains 1 to 5 from the position within a level.
const char* const STRAIN_TEXTS[] = {"C", "D", "H", "S", "NT"};
const char RANK_TEXTS[] = "23456789TJQKA";
const char SUIT_LETTERS[] = "CDHS";

// Plain comparison works for negative char values and ignores the locale, unlike the C library's
// isdigit.
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

std::vector<std::string> ContractTexts()
{
    std::vector<std::string> texts{"PASS"};
    for (int level = 1; level <= 7; ++level)
        for (const char* strain : STRAIN_TEXTS)
            texts.push_back(std::to_string(level) + strain);
    return texts;
}

std::vector<std::string> LeadTexts()
{
    std::vector<std::string> texts{"-"};
    // The std::string copies stop at the terminating null; looping over the arrays themselves
    // would add entries for it.
    for (char suit : std::string(SUIT_LETTERS))
        for (char rank : std::string(RANK_TEXTS))
            texts.push_back(std::string{suit, rank});
    return texts;
}

std::vector<std::string> ResultTexts()
{
    std::vector<std::string> texts;
    for (int over = 6; over >= 1; --over)
        texts.push_back("+" + std::to_string(over));
    texts.push_back("C");
    for (int under = 1; under <= 13; ++under)
        texts.push_back("-" + std::to_string(under));
    return texts;
}

int ContractIndex(const Bid& bid)
{
    // Five strains per level, strains counted from 1: 3NT is 3 * 5 + 5 - 5 = 15.
    return bid.IsBid() ? bid.level * 5 + bid.strain - 5 : 0;
}

Bid ContractBid(int index)
{
    if (index == 0)
        return Bid(Bid::CODE_PASS);
    if (index < 1 || index >= CONTRACT_ENTRIES)
        return Bid();
    // Inverse of ContractIndex: 15 gives level 14 / 5 + 1 = 3 and strain 14 % 5 + 1 = 5, so 3NT
    // again.
    return Bid((index - 1) / 5 + 1, (index - 1) % 5 + 1);
}

int ContractLevel(int index)
{
    return index >= 1 && index < CONTRACT_ENTRIES ? (index - 1) / 5 + 1 : 0;
}

int LeadIndex(const Card& card)
{
    const int index = card.GetIndex();
    // The choice list runs opposite to the card indices: card 52 is choice 1 ("C2") and card 1 is
    // choice 52 ("SA").
    return index >= 1 && index <= 52 ? 53 - index : 0;
}

Card LeadCard(int index)
{
    return index >= 1 && index <= 52 ? Card(53 - index) : Card();
}

bool IsVulnerable(int boardNumber, int declarer)
{
    // Remainders 1-15 and 0 (board 16) of the standard rotation.
    static const int ROTATION[16] = {VUL_EW,   VUL_NONE, VUL_NS, VUL_EW, VUL_BOTH, VUL_NS, VUL_EW,   VUL_BOTH,
                                     VUL_NONE, VUL_EW,   VUL_BOTH, VUL_NONE, VUL_NS, VUL_BOTH, VUL_NONE, VUL_NS};
    // The second modulo keeps the remainder in 0-15 for negative numbers too, as % keeps the sign:
    // -1 gives 15, not an index before the table.
    const int remainder = ((boardNumber % 16) + 16) % 16;
    const int vul = ROTATION[remainder];
    if (vul == VUL_BOTH)
        return true;
    const bool northSouth = declarer == Chair::NORTH || declarer == Chair::SOUTH;
    return northSouth ? vul == VUL_NS : vul == VUL_EW;
}

std::vector<std::string> ConsoleResultTexts(int contractIndex, int* madePosition)
{
    const int level = ContractLevel(contractIndex);
    // Written before the early return, so the caller gets -1 even when the list comes back empty.
    if (madePosition)
        *madePosition = level ? 7 - level : -1;
    if (!level)
        return {};
    const std::vector<std::string> all = ResultTexts();
    // The window slides with the level so that its first entry means 13 tricks. For level 4 it
    // covers entries 3 to 16, "+3" to "-10", with "C" at position 3; level 7 ends exactly at the
    // list's last entry.
    return std::vector<std::string>(all.begin() + (level - 1), all.begin() + (level + 13));
}

ContractResult BuildConsoleResult(const EntrySelection& selection, int boardNumber)
{
    ContractResult result;
    result.contract = Contract(ContractBid(selection.contract), PENALTY_NONE);
    result.declarer = Chair(Chair::NORTH);
    if (!result.contract.bid.IsBid())
        return result;
    // Without a valid choice North stays declarer. This must be settled before the vulnerability,
    // which depends on the declarer's side.
    if (selection.declarer >= 0 && selection.declarer <= 3)
        result.declarer = Chair(selection.declarer);
    result.vulnerable = IsVulnerable(boardNumber, result.declarer.GetValue());
    if (selection.doubling >= 0 && selection.doubling <= 2)
        result.contract.penalty = selection.doubling + 1;
    result.lead = LeadCard(selection.lead);
    // Without a result entry the count would leave 0-13; the declarer then
    // simply made the contract.
    const int level = result.contract.bid.level;
    const bool validResult = selection.result >= 0 && selection.result < 14;
    result.tricks = validResult ? 13 - selection.result : level + 6;
    // Comes last because the contract, declarer, vulnerability and tricks have to be in place for
    // the score.
    result.CalculateScore();
    return result;
}

std::optional<int> ParseLeadingInteger(const std::string& text)
{
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    // std::from_chars does not accept a leading plus, so it is skipped by hand.
    if (pos < text.size() && text[pos] == '+')
        ++pos;
    const char* begin = text.data() + pos;
    const char* end = text.data() + text.size();
    if (begin == end || !(IsDigit(*begin) || (*begin == '-' && begin + 1 < end && IsDigit(begin[1]))))
        return std::nullopt;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // A digit is known to be there, so this catches numbers outside the int range.
    if (ec != std::errc())
        return std::nullopt;
    return value;
}

std::optional<int> ParseArtificialValue(const std::string& text, bool percentage)
{
    std::size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
            ++pos;
    };
    skipBlanks();
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        negative = text[pos++] == '-';
    std::int64_t whole = 0;
    // Counts digits on both sides of the separator, so ".5" and "5." are accepted but a lone "."
    // is not.
    int digits = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++digits) {
        whole = whole * 10 + (text[pos] - '0');
        // Checked at each digit, so a long input cannot overflow the 64-bit total, and the later
        // multiplication by 100 still fits.
        if (whole > INT_MAX)
            return std::nullopt;
    }
    int hundredths = 0;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        ++pos;
        // Decimals past the second are consumed but not added: "55,349" gives 5534. On IMP boards
        // the whole fraction is read and then ignored.
        for (int place = 0; pos < text.size() && IsDigit(text[pos]); ++pos, ++digits, ++place) {
            if (place == 0)
                hundredths += (text[pos] - '0') * 10;
            else if (place == 1)
                hundredths += text[pos] - '0';
        }
    }
    skipBlanks();
    if (digits == 0 || pos != text.size())
        return std::nullopt;
    std::int64_t value = percentage ? whole * 100 + hundredths : whole;
    // The sign is applied after both parts are joined, so "-0,5" becomes -50 although its whole
    // part is zero.
    if (negative)
        value = -value;
    if (value > INT_MAX || value < INT_MIN)
        return std::nullopt;
    return static_cast<int>(value);
}

std::string FormatArtificialValue(int value, bool percentage, const std::string& decimalSeparator)
{
    if (!percentage)
        return std::to_string(value);
    // Widened first because negating the smallest int would overflow. The sign is written
    // separately, since -29 / 100 is 0 and would lose it: -29 shows as "-0" plus separator plus
    // "29".
    const std::int64_t v = value;
    const std::int64_t magnitude = v < 0 ? -v : v;
    std::string cents = std::to_string(magnitude % 100);
    if (cents.size() < 2)
        cents.insert(0, "0");
    return (v < 0 ? "-" : "") + std::to_string(magnitude / 100) + decimalSeparator + cents;
}

std::string FilterValueText(const std::string& text, const std::string& decimalSeparator)
{
    // The minus test looks at the output, so a minus after dropped characters still counts as
    // first: "a-5" becomes "-5". Repeated separators are kept.
    std::string out;
    for (char ch : text) {
        if (IsDigit(ch))
            out += ch;
        else if (ch == '-' && out.empty())
            out += ch;
        else if (ch == ',' || ch == '.')
            out += decimalSeparator;
    }
    return out;
}

std::optional<int> ParseStartTime(const std::string& text)
{
    const std::size_t colon = text.find(':');
    // Demands one or two characters before the colon and exactly two after it, which also makes
    // the fixed indexing below valid. "9:05" passes and yields 32700.
    if (colon == std::string::npos || colon == 0 || colon > 2 || text.size() - colon - 1 != 2)
        return std::nullopt;
    int hours = 0;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!IsDigit(text[i]))
            return std::nullopt;
        hours = hours * 10 + (text[i] - '0');
    }
    if (!IsDigit(text[colon + 1]) || !IsDigit(text[colon + 2]))
        return std::nullopt;
    const int minutes = (text[colon + 1] - '0') * 10 + (text[colon + 2] - '0');
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    return hours * 3600 + minutes * 60;
}

long SecondsUntilStart(int startSecond, int nowSecond)
{
    long seconds = static_cast<long>(startSecond) - nowSecond;
    // From 23:50 (85800) to 00:10 (600) the difference is -85200, plus a day 1200 seconds. Equal
    // times give 0, not a full day.
    if (seconds < 0)
        seconds += 86400;
    return seconds;
}

bool IsNameCharacterAllowed(int ch, int textLength, int selectionLength)
{
    const bool alphanumeric = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    // Selected text is about to be replaced, so it does not count: a full name of 10 with 3
    // selected still takes a character. Control codes such as backspace give false too.
    return alphanumeric && textLength - selectionLength < MAX_PLAYER_NAME;
}

std::optional<int> ReplacementTricks(const Replacement& replacement)
{
    if (replacement.contract < 0 || replacement.contract >= CONTRACT_ENTRIES)
        return std::nullopt;
    if (replacement.contract == 0)
        return 13;
    if (replacement.result < 0 || replacement.result >= RESULT_ENTRIES)
        return std::nullopt;
    // For level 4, position 6 ("C") gives 10 tricks. Position 0 at level 7 would give 19 and
    // position 19 at level 1 would give -6; both are refused below.
    const int tricks = ContractLevel(replacement.contract) - replacement.result + 12;
    if (tricks < 0 || tricks > 13)
        return std::nullopt;
    return tricks;
}

bool ApplyReplacement(CHistory& game, const Replacement& replacement)
{
    const std::optional<int> tricks = ReplacementTricks(replacement);
    if (!tricks)
        return false;
    // A passed-out game is stored as Bid(0, 0), not as the pass call that ContractBid(0) returns.
    const Bid bid = replacement.contract == 0 ? Bid(0, 0) : ContractBid(replacement.contract);
    const int penalty = replacement.doubling >= 0 && replacement.doubling <= 2 ? replacement.doubling + 1 : PENALTY_NONE;
    // Falling back to North also keeps the index into the game's names within the four seats.
    const int declarer = replacement.declarer >= 0 && replacement.declarer <= 3 ? replacement.declarer : Chair::NORTH;
    game.scoreStatus = RESULT_KIND_REPLACED;
    game.contract = Contract(bid, penalty);
    game.declarer = Chair(declarer);
    // Only the count is passed, so the declarer must already be set; the score in turn needs
    // contract, declarer and tricks.
    game.SetDeclarerTricks(*tricks);
    game.SetOpeningLead(LeadCard(replacement.lead));
    game.CalculateScore();
    game.declarerName = game.names[declarer];
    return true;
}

void ApplyArtificial(CHistory& game, int northSouth, int eastWest)
{
    game.scoreStatus = RESULT_KIND_ARTIFICIAL;
    game.resultNS = northSouth;
    game.resultEW = eastWest;
}

void CopyCorrection(const CHistory& from, CHistory& to)
{
    // Covers the fields of both correction kinds whatever the status is. Names and other deal data
    // are not copied, so both records must describe the same game, and a field newly written by a
    // correction must be added here.
    to.scoreStatus = from.scoreStatus;
    to.contract = from.contract;
    to.declarer = from.declarer;
    to.tricksNS = from.tricksNS;
    to.tricksEW = from.tricksEW;
    to.tricks[0] = from.tricks[0];
    to.score = from.score;
    to.declarerName = from.declarerName;
    to.resultNS = from.resultNS;
    to.resultEW = from.resultEW;
}

}  // namespace resultentry

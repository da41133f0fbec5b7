#pragma once
// The rules behind the result-entry windows (the vugraph operator console and
// the score correction dialog), kept free of the toolkit so they can be tested
// without a display: the shared contract, result and lead choices, the
// vulnerability of a board number, the reading of typed scores and start
// times, the player-name filter and the writing of a correction into a game.
//
// Every number typed by the user is read here, digit by digit, never through
// the C library's locale-dependent conversions: "0,29" and "0.29" are both
// exactly 29 hundredths whatever LC_NUMERIC says.
#include <optional>
#include <string>
#include <vector>

#include "model/contractresult.h"

class CHistory;

namespace resultentry {

constexpr int CONTRACT_ENTRIES = 36;  // "PASS", then "1C" .. "7NT"
constexpr int LEAD_ENTRIES = 53;      // "-", then "C2" .. "SA"
constexpr int RESULT_ENTRIES = 20;    // "+6" .. "C" .. "-13"
constexpr int NO_SELECTION = -1;

// Result kinds of a game record written by a correction.
constexpr int RESULT_KIND_ARTIFICIAL = 3;
constexpr int RESULT_KIND_REPLACED = 4;

std::vector<std::string> ContractTexts();
std::vector<std::string> LeadTexts();
// The fixed sequence of 20 result texts; entry p means level - p + 12 tricks
// for the declarer's side (so "C" at 6 is exactly the contract).
std::vector<std::string> ResultTexts();

// Choice index of a contract: 1C is 1, 7NT is 35; anything that is not a bid
// (passed out, pass, no call) is 0.
int ContractIndex(const Bid& bid);
// The bid of a choice index 1-35; index 0 gives the pass (code 81) and no
// selection no call (code -1).
Bid ContractBid(int index);
// Level of a choice index (0 for PASS or no selection).
int ContractLevel(int index);

// Lead choice index of a card: 53 - card index, 0 for no card.
int LeadIndex(const Card& card);
// The card of a lead choice index 1-52; anything else is no card.
Card LeadCard(int index);

// Standard duplicate rotation of the board number (modulo 16), for the side
// of the declarer.
bool IsVulnerable(int boardNumber, int declarer);

// What the console's entry controls hold.
struct EntrySelection {
    int contract = NO_SELECTION;
    int declarer = NO_SELECTION;
    int doubling = NO_SELECTION;
    // Position in the console's rebuilt result choice (13 - p tricks).
    int result = NO_SELECTION;
    int lead = NO_SELECTION;
};

// The console's rebuilt result choice for a contract index: the 14 texts from
// 7-L overtricks down to L+6 undertricks, and the position of "C" (7-L).
// Empty, position -1, for PASS or no selection.
std::vector<std::string> ConsoleResultTexts(int contractIndex, int* madePosition = nullptr);

// The result of the console's controls for a board number; the score is the
// computed one (North-South view). Not a bid: only the contract is set.
ContractResult BuildConsoleResult(const EntrySelection& selection, int boardNumber);

// The leading whole number of a typed score ("120abc" is 120, "-50" is -50);
// none when the text does not start with a number or the number is out of
// range.
std::optional<int> ParseLeadingInteger(const std::string& text);

// A typed artificial value: an optional sign, digits and an optional decimal
// part after '.' or ','. Percentage boards give hundredths of a percent
// ("55,3" -> 5530, "0,29" -> 29), IMP boards whole IMPs ("3.5" -> 3); both
// truncated toward zero. None when the text holds no number, anything after
// it, or a value beyond the int range.
std::optional<int> ParseArtificialValue(const std::string& text, bool percentage);

// Display form of a stored artificial value: hundredths with two decimals and
// the given separator on percentage boards, whole IMPs otherwise.
std::string FormatArtificialValue(int value, bool percentage, const std::string& decimalSeparator);

// The filter run when a value field loses the focus: digits kept, '-' only
// first, ',' and '.' become the separator, everything else dropped.
std::string FilterValueText(const std::string& text, const std::string& decimalSeparator);

// "HH:MM" (hours 0-23, minutes 0-59) as seconds after midnight; none when the
// text is no such time.
std::optional<int> ParseStartTime(const std::string& text);
// Seconds from now (seconds after midnight) to the start time, tomorrow when
// that time of day has passed.
long SecondsUntilStart(int startSecond, int nowSecond);

// Player-name filter of the console's name boxes: a letter or digit passes
// when the name stays at most 10 characters long.
constexpr int MAX_PLAYER_NAME = 10;
bool IsNameCharacterAllowed(int ch, int textLength, int selectionLength);

// A replacement contract chosen on the correction dialog.
struct Replacement {
    int contract = NO_SELECTION;  // 0 PASS, 1-35 bids
    int declarer = NO_SELECTION;
    int doubling = NO_SELECTION;
    int result = NO_SELECTION;  // position in ResultTexts()
    int lead = NO_SELECTION;
};

// Declarer-side tricks of a replacement: level - result + 12; 13 for PASS.
// None when there is no contract, or the count falls outside 0-13 (a bid with
// no result, or an entry that no deal can give for that level).
std::optional<int> ReplacementTricks(const Replacement& replacement);

// Writes a replacement into the game: result kind 4, contract, declarer,
// tricks, lead, recomputed score and the declarer's name. False, and the game
// untouched, when ReplacementTricks refuses.
bool ApplyReplacement(CHistory& game, const Replacement& replacement);
// Writes an artificial score: result kind 3 and both values; the rest stays.
void ApplyArtificial(CHistory& game, int northSouth, int eastWest);

// Copies what a correction writes from one record of a game into another.
void CopyCorrection(const CHistory& from, CHistory& to);

}  // namespace resultentry

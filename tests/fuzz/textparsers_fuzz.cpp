// The small parsers of outside text: dates, deals, auctions, plays and web
// addresses, each with what it promises about what it accepts.
//
// Input: a byte that chooses the parser (and, for deals and plays, the
// seat values), then the text.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzcheck.h"
#include "model/board.h"
#include "model/game.h"
#include "model/history.h"
#include "model/tournamentdatetime.h"
#include "protocol/webaddress.h"

namespace {

// A refused date must print as empty text. An accepted one must survive printing and parsing
// again, so the comparison is between parsed values, not between the input and the printed text.
void Dates(const std::string& text)
{
    const ServerDateTime date = ServerDateTime::Parse(text);
    if (!date.IsValid()) {
        Check(date.ToString().empty(), "an invalid date with a text");
        return;
    }
    // The day is held to 1..31 whatever the month is, so this check alone would let 31 February
    // through.
    Check(date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31, "date out of range: " + text);
    Check(ServerDateTime::Parse(date.ToString()) == date, "a date does not read back: " + date.ToString());
}

void Deals(std::uint8_t choice, const std::string& text)
{
    // The ranges run one past both ends of the seats 0..3, so Setup also meets dealers that are no
    // seat. Choice 41 gives 41 >> 3 = 5, so dealer 4, and 41 >> 5 = 1, so vulnerability 1.
    const int dealer = (choice >> 3) % 6 - 1;  // -1 .. 4
    const int vulnerability = (choice >> 5) % 6;  // 0 .. 5
    CBoard board;
    const bool accepted = board.Setup(1, 1, 1, Chair(dealer), vulnerability, text);
    // Checked before looking at accepted: a refused deal must leave a consistent board too.
    CheckBoard(board, "a deal");
    if (!accepted)
        return;
    Check(CBoard::IsValidDeal(text) && text.size() >= 52, "a deal accepted that is none");
    for (int seat = 0; seat < 4; ++seat)
        for (int i = 0; i < 13; ++i) {
            // Thirteen characters per seat, in seat order: card 5 of seat 2 is character 31. 'A'
            // is index 0, which CheckBoard skips, so it may repeat.
            const char c = text[static_cast<std::size_t>(seat * 13 + i)];
            Check(board.GetHand(Chair(seat))->cards[i].GetIndex() == c - 'A', "a card not where the deal put it");
        }

    // The game plays the deal: whatever card is announced, no card ends up twice.
    Game game;
    game.Setup(1, 1, 1, Chair(dealer), vulnerability, text);
    for (int code : {11, 81, 81, 81})
        game.AddBid(Bid(code));
    // The bytes after the deal are the cards played. The cap of 60 exceeds the 52 cards of a deal,
    // so play can be pushed past its end.
    for (std::size_t i = 52; i < text.size() && i < 52 + 60; ++i) {
        const Card card(text[i] - 'A');
        // The mask keeps the remainder in 0..3 even where char is signed and the byte is negative.
        // 'E' (69) is card 4 from seat 1.
        game.AddCard(card, Chair((text[i] & 0x7f) % 4));
        CheckBoard(*game.GetBoard(), "the game's board");
    }
}

void Auctions(const std::string& text)
{
    CHistory record(nullptr);
    record.SetAuction(text);
    Check(record.CallCount() <= CHistory::MAX_CALLS, "more calls than an auction holds");
    record.CalculateContract();
    Check(record.contract.penalty >= PENALTY_NONE && record.contract.penalty <= PENALTY_REDOUBLE,
          "penalty out of range");
    Check(record.GetAuctionString().size() <= 4 * CHistory::MAX_CALLS, "an auction text out of proportion");

    // The board in progress takes the same calls one by one, by the rules.
    Game game;
    game.Setup(1, 1, 1, Chair(Chair::NORTH), VUL_NONE, std::string(52, 'A'));
    // Three characters make one call, and one or two left over at the end are dropped.
    for (std::size_t i = 0; i + 3 <= text.size() && i < 3 * 60; i += 3) {
        int code = 0;
        // A character that is no digit counts as 0, so "4x1" becomes call 401 and the game also
        // meets codes that are no call.
        for (std::size_t j = i; j < i + 3; ++j)
            code = code * 10 + (std::isdigit(static_cast<unsigned char>(text[j])) ? text[j] - '0' : 0);
        Bid call;
        call = code;
        game.AddBid(call);
    }
    const CHistory& live = *game.GetHistory();
    Check(live.CallCount() <= CHistory::MAX_CALLS, "the game took more calls than an auction holds");
    if (live.auctionClosed && live.contract.bid.level > 0)
        Check(live.declarer.isPlayer(), "a contract without a declarer");
}

void Plays(std::uint8_t choice, const std::string& text)
{
    CBoard board;
    CHistory& record = *board.GetLiveHistory();
    // One byte sets everything, so the values are not independent. Choice 43 gives a bid of (2,
    // 1), declarer 1 and 10 tricks.
    record.contract = Contract(Bid(1 + choice % 7, 1 + (choice >> 3) % 5), PENALTY_NONE);
    record.declarer = Chair((choice >> 5) % 4);
    record.SetDeclarerTricks((choice >> 2) % 14);
    record.SetPlay(text);
    Check(record.GetPlayString().size() <= 2 * 52, "a play text out of proportion");
    for (int t = 0; t < record.GetTricksPlayed(); ++t) {
        const CTrick& trick = record.tricks[t];
        Check(trick.leader.isPlayer() || trick.leader == Chair(Chair::NONE), "a trick led by no seat");
        Check(trick.winner.isPlayer() || trick.winner == Chair(Chair::NONE), "a trick won by no seat");
    }
}

void WebAddresses(const std::string& text)
{
    if (!IsWebAddress(text))
        return;
    std::string lower;
    for (char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t rest = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
    Check(rest != 0, "a web address of another scheme: " + text);
    Check(text.size() > rest, "a web address without a host: " + text);
    for (char c : text)
        Check(static_cast<unsigned char>(c) > ' ' && c != 0x7f, "a web address with a blank or control character");
}

}  // namespace

// An empty input has no choosing byte, and size - 1 would wrap around.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 5) {
    case 0: Dates(text); break;
    case 1: Deals(data[0], text); break;
    case 2: Auctions(text); break;
    case 3: Plays(data[0], text); break;
    default: WebAddresses(text); break;
    }
    return 0;
}

// Calls and cards typed in the chat input ("play by keyboard"): "1n", "p",
// "x", "xx", with an alert marked by "*" and an explanation; "sa", "h-", or
// a rank letter alone when the suit is clear. The client checks only that the
// text is a call or a card the hand holds; the server decides the rest.
#include "table/tablecontroller.h"

#include "app/config.h"
#include "app/language.h"
#include "model/board.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/hand.h"
#include "model/history.h"
#include "table/tablehost.h"

#include <string>

namespace {

// Only the ASCII capitals change and the length stays the same, so a position found in the typed
// text is also valid in the lowered copy. ExecuteKeyboardCommand relies on this when it cuts at
// the alert marker.
std::string Lower(const std::string& text)
{
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string TrimLeft(const std::string& text)
{
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

bool DutchCardLetters()
{
    return TheConfig().cardLanguage == 2;
}

// Position of the rank letter in "*akqjt98765432" (Dutch "*ahvbt98765432"):
// 1 ace .. 13 two; -1 when absent.
int RankFromLetter(char letter)
{
    // The leading "*" is filler that makes the position equal the rank: "a" gives 1, "k" (Dutch
    // "h") gives 2, "2" gives 13. A typed "*" gives 0, which is why the caller rejects every rank
    // of 0 or less.
    const std::string ranks = DutchCardLetters() ? "*ahvbt98765432" : "*akqjt98765432";
    const std::size_t position = ranks.find(letter);
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

// The suit of the hand's unplayed (known) cards when they are all of one
// suit, else -1.
int OnlySuitLeft(const CHand& hand)
{
    int suit = -1;
    for (const Card& card : hand.cards) {
        // Cards that are not known to this client are skipped, so the answer covers only what it
        // can see. An empty or fully played hand also ends at -1.
        if (!card.IsCard() || card.played)
            continue;
        if (suit == -1)
            suit = card.suit;
        else if (suit != card.suit)
            return -1;
    }
    return suit;
}

// The hand's lowest unplayed card of the suit; no card when it holds none.
Card LowestOfSuit(const CHand& hand, int suit)
{
    Card lowest;
    // Ranks count downwards in strength, ace 1 to two 13, so the lowest card is the one with the
    // greatest rank number. With the 9 (rank 6) and the 4 (rank 11) of a suit unplayed, the 4 is
    // returned.
    for (const Card& card : hand.cards)
        if (card.IsCard() && !card.played && card.suit == suit && card.rank > lowest.rank)
            lowest = card;
    return lowest;
}

bool HoldsUnplayed(const CHand& hand, const Card& card)
{
    for (const Card& held : hand.cards)
        if (held.IsCard() && !held.played && held == card)
            return true;
    return false;
}

}  // namespace

int TableController::StrainFromLetter(char letter)
{
    // The position gives 1 clubs, 2 diamonds, 3 hearts, 4 spades, 5 notrump. The letters follow
    // the same language setting as the card ranks. The same lookup serves the suit letter of a
    // card during play.
    const std::string strains = DutchCardLetters() ? "*krhsn" : "*cdhsn";
    const std::size_t position = strains.find(letter);
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

// Returns true when the text was taken as a call or card, also when the card was refused with a
// message. False means that it was no command here, and nothing has been sent.
bool TableController::ExecuteKeyboardCommand(const std::string& typed)
{
    CBoard* board = game ? game->GetBoard() : nullptr;
    CHistory* record = GetHistory();
    const ClientUser* user = GetUser();
    if (!board || !record || !user)
        return false;
    const bool actForOthers = user->actForOthersRight;
    // A user with the right to act for others enters the call or card of whoever is to act;
    // everyone else acts only from their own chair.
    const Chair acting = actForOthers ? game->GetPlayerToAct() : user->chair;
    if (!acting.isPlayer())
        return false;
    // Commands are matched in lower case, but explanations are cut from the typed text so that
    // they keep their capitals.
    std::string command = Lower(typed);

    if (!record->auctionClosed) {
        Bid call;
        const std::size_t star = typed.find('*');
        if (star == 1 || star == 2) {
            // "3s*weak": the marker after the call.
            call.SetAlert(true, TrimLeft(typed.substr(star + 1)));
            command = command.substr(0, star);
        } else if (star == 0) {
            // "*3s weak": the marker before the call.
            command = command.substr(1);
            const std::size_t blank = command.find(' ');
            if (blank == std::string::npos) {
                call.SetAlert(true, std::string());
            } else if (blank <= 2) {
                // The blank was found after the marker had been removed, so it lies one place
                // further on in the typed text, and the explanation starts one beyond that. In
                // "*3s weak" the blank is at 2 of "3s weak" and the explanation starts at 4 of the
                // typed text.
                const std::size_t from = blank + 2;
                call.SetAlert(true, from < typed.size() ? TrimLeft(typed.substr(from)) : std::string());
                command = command.substr(0, blank);
            }
        }
        // Longer text is left alone, including a leading marker whose first word has more than two
        // characters.
        if (command.size() > 2)
            return false;
        if (command == "p") {
            call.SetCode(Bid::CODE_PASS);
        } else if (command == "x") {
            // "x" over a standing double becomes a redouble, so one key serves for both.
            call.SetCode(record->contract.penalty == PENALTY_DOUBLE ? Bid::CODE_REDOUBLE : Bid::CODE_DOUBLE);
        } else if (command == "xx") {
            call.SetCode(Bid::CODE_REDOUBLE);
        } else if (command.size() == 2) {
            const int strain = StrainFromLetter(command[1]);
            if (strain >= 0) {
                // The filler again makes the position the level: "1n" gives level 1 and strain 5.
                // Other first characters leave the call unset, and the validity check below then
                // refuses it.
                const std::size_t level = std::string("*1234567").find(command[0]);
                if (level != std::string::npos && level > 0) {
                    call.level = static_cast<int>(level);
                    call.strain = strain;
                }
            }
        }
        if (!call.IsValid())
            return false;
        MakeCall(call);
        if (tableHost.IsDebug()) {
            const std::string text = TheLanguage().GetBidText(call, false);
            tableHost.DisplayMessage("Bid " + text + " " + call.explanation, 5);
        }
        return true;
    }

    // The test for empty text must come before the last character is read below.
    if (command.empty() || command.size() > 2)
        return false;
    const CHand* hand = board->GetHand(acting);
    if (!hand)
        return false;
    int suit = -1;
    char letter = command.back();
    if (command.size() == 1) {
        suit = OnlySuitLeft(*hand);
        // With several suits left, a lone rank letter takes its suit from the first card of the
        // current trick. If there is none, the suit stays unknown and the text is not a command.
        if (suit == -1) {
            const CTrick* trick = record->GetCurrentTrick();
            if (trick && trick->cards[0].IsCard())
                suit = trick->cards[0].suit;
        }
    } else {
        suit = StrainFromLetter(command[0]);
    }
    if (suit == -1)
        return false;
    Card card;
    card.suit = suit;
    // "h-" asks for the lowest heart. When the hand shows none, the empty card leads to the rank
    // lookup, where "-" is no rank, and the text is refused.
    const Card lowest = letter == '-' ? LowestOfSuit(*hand, suit) : Card();
    if (lowest.IsCard()) {
        card = lowest;
    } else {
        card.rank = RankFromLetter(letter);
        if (card.rank <= 0)
            return false;
        // A user acting for others skips this test, so a card that the hand does not show can
        // still go on to CanPlayCard.
        if (!actForOthers && !HoldsUnplayed(*hand, card))
            return false;
    }
    card.played = false;
    if (!card.IsCard())
        return false;
    if (CanPlayCard(card, acting)) {
        tableHost.SendCard(acting.GetValue(), card);
        if (tableHost.IsDebug()) {
            const std::string text = TheLanguage().GetCardText(card, false);
            tableHost.DisplayMessage("Play: " + text, 5);
        }
    } else {
        const std::string text = TheLanguage().Get("MSG_CANT_PLAY_KEY_CMD", command);
        tableHost.SystemMessage(text);
    }
    return true;
}

/*
 * Decides how a seat's cards and caption look from plain values and keeps no state of its own. For
 * the cards view, LeadingSuit picks the suit that goes first and SuitOrder expands it into the
 * full row. The other functions stand alone; CaptionText also reads the global language object and
 * falls back to English words while that is null.
 */
#include "table/handrules.h"

#include "app/colours.h"
#include "app/language.h"
#include "app/showntext.h"
#include "model/card.h"

#include <algorithm>

namespace handrules {

int LeadingSuit(bool auctionClosed, const Bid& contract, int moveTrumps, const Chair& chair, const Chair& declarer)
{
    if (!auctionClosed || !contract.IsContract())
        return SUIT_SPADES;
    // With moveTrumps 1 and South as declarer this holds for North alone; while the declarer is
    // not a player it holds for nobody.
    const bool moved = moveTrumps == 2 || (moveTrumps == 1 && declarer.isPlayer() && chair == declarer.Partner());
    if (!moved || contract.strain < SUIT_CLUBS || contract.strain > SUIT_SPADES)
        return SUIT_SPADES;
    return contract.strain;
}

std::array<int, 4> SuitOrder(int cardOrder, int leadingSuit)
{
    const int S = SUIT_SPADES, H = SUIT_HEARTS, D = SUIT_DIAMONDS, C = SUIT_CLUBS;
    // Order 1 alternates black and red suits whichever suit leads.
    if (cardOrder == 1) {
        switch (leadingSuit) {
        case SUIT_HEARTS: return {H, S, D, C};
        case SUIT_DIAMONDS: return {D, S, H, C};
        case SUIT_CLUBS: return {C, H, S, D};
        default: return {S, H, C, D};
        }
    }
    // Otherwise the leading suit is pulled to the front and the rest keep the order S, H, D, C.
    switch (leadingSuit) {
    case SUIT_HEARTS: return {H, S, D, C};
    case SUIT_DIAMONDS: return {D, S, H, C};
    case SUIT_CLUBS: return {C, S, H, D};
    default: return {S, H, D, C};
    }
}

int BacksHeld(int cardsPlayed, const Chair& leader, const Chair& chair)
{
    cardsPlayed = std::clamp(cardsPlayed, 0, 52);
    const int inTrick = cardsPlayed % 4;
    // A chair has played when its distance from the leader is below inTrick. After 6 cards inTrick
    // is 2, so the leader and the next chair hold 13 - 1 - 1 = 11 cards and the other two 12.
    const bool alreadyPlayed =
        leader.isPlayer() && chair.isPlayer() && (chair.GetValue() - leader.GetValue() + 4) % 4 < inTrick;
    return std::max(0, 13 - cardsPlayed / 4 - (alreadyPlayed ? 1 : 0));
}

wxString CaptionText(const wxString& name, bool hasController, bool reservedSeats)
{
    // The name is the server's: the caption shows it cut to a name's length.
    if (!name.empty())
        return ShownName(name);
    const char* key = hasController && reservedSeats ? "STR_RESERVED" : "STR_FREE";
    if (language)
        return wxString::FromUTF8(language->Get(key));
    return hasController && reservedSeats ? "Reserved" : "Free";
}

wxColour CaptionTextColour(bool emptySeat, bool connected)
{
    if (emptySeat)
        return GetTextColour(22);
    return connected ? wxColour(0, 0, 0) : wxColour(255, 0, 0);
}

wxColour SeatBoxColour(bool vulnerable)
{
    return vulnerable ? wxColour(255, 32, 48) : wxColour(255, 255, 255);
}

wxColour TurnColour(bool onTurn)
{
    return onTurn ? wxColour(0, 255, 255) : wxColour(255, 255, 255);
}

bool IsVulnerable(int vulnerability, const Chair& chair)
{
    if (!chair.isPlayer())
        return false;
    const bool northSouth = chair.GetValue() == Chair::NORTH || chair.GetValue() == Chair::SOUTH;
    return vulnerability == 4 || (vulnerability == 2 && northSouth) || (vulnerability == 3 && !northSouth);
}

double DiagramCellWidth(int rowHeight, int width, int shown)
{
    // One row height is set aside before the width is shared. With height 20, width 200 and 13
    // cards, 180 / 13 gives about 13.8, just under the cap of 14.
    const double room = shown > 0 ? static_cast<double>(width - rowHeight) / shown : width - rowHeight;
    return std::min(rowHeight * 0.7, room);
}

}  // namespace handrules

#pragma once
// Rules of the hand panels that need no window: the suit order of the cards
// view, which trump suit moves to the left, how many backs a face-down hand
// shows, the caption's text and colours, and the diagram view's cell width.
#include "model/bid.h"
#include "model/chair.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <array>

namespace handrules {

// The suit that leads the cards view's row: the trump suit when it moves,
// else spades (the unmoved order). moveTrumps: 0 never, 1 dummy's hand
// (the declarer's partner), 2 every hand. The suit moves only once the
// auction is over with a contract that names a suit.
int LeadingSuit(bool auctionClosed, const Bid& contract, int moveTrumps, const Chair& chair, const Chair& declarer);

// Suits of the cards view left to right (1 clubs .. 4 spades) for the
// CardOrder setting and the leading suit; a suit outside 1-4 counts as
// spades.
std::array<int, 4> SuitOrder(int cardOrder, int leadingSuit);

// Cards a face-down hand still holds: 13 less the completed tricks, less one
// when the chair has played to the trick in progress (led by `leader`).
int BacksHeld(int cardsPlayed, const Chair& leader, const Chair& chair);

// Caption of a seat: the player's name, or for an empty seat "Reserved" at a
// table with reserved seats (only known with a controller), else "Free".
wxString CaptionText(const wxString& name, bool hasController, bool reservedSeats);
// Colour of that text: the empty-seat colour (text role 22), red while the
// player's connection is broken, else black.
wxColour CaptionTextColour(bool emptySeat, bool connected);
// The seat box: red when the seat's side is vulnerable, else white.
wxColour SeatBoxColour(bool vulnerable);
// The name area: cyan for the seat on turn, else white.
wxColour TurnColour(bool onTurn);
// Whether the chair's side is vulnerable (vulnerability 1 none, 2 North-
// South, 3 East-West, 4 both).
bool IsVulnerable(int vulnerability, const Chair& chair);

// Diagram view: width of a card cell in a suit row with `shown` windows.
double DiagramCellWidth(int rowHeight, int width, int shown);

}  // namespace handrules

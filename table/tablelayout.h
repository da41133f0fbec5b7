#pragma once
// Where every child of the table view goes, computed from the client size and
// the design sizes of the current size index (already converted to display
// pixels). Plain arithmetic, so that the placement can be checked without a
// window; the table panel applies the result.
//
// A table too short for its hands (a small screen, a scaled desktop) gives
// things up in order: first the trick counter, the top hand (pushed over the
// top edge) and the play area's spare height, then the side hands at the
// side edges. The hand at the bottom (the user's own) and the dummy's stay
// whole as long as the table is at least as large as they are, and no other
// part of the table is placed over them.
#include "model/chair.h"

#include <wx/gdicmn.h>

struct TableLayoutInput {
    wxSize client;         // W x H
    wxSize playArea;       // Pw x Ph
    wxSize hand;           // Hw x Hh
    wxSize info;           // Iw x Ih; Ih < 0 takes the score panel's height
    int scorePanelHeight = 0;
    wxSize review;         // Rw x Rh
    wxSize endRound;
    wxSize cardChoice;
    double maxOffset = 0.5;  // MaxPanelOffsetToHand
    int gap = 2;             // 2 cards view, 10 diagram view
    bool diagram = false;    // the trick counter is as wide as a hand in the diagram view
    int counterHeight = 0;   // the trick counter's best height for its width
    Chair topChair = Chair(Chair::NORTH);
    Chair dummy;             // a seat once the auction has a declarer, else none
    int playAreaLeast = 0;   // the least height of the play area in a short table (0: its full height)
};

struct TableLayout {
    wxPoint centre;
    wxPoint playArea;
    wxSize playAreaSize;   // Pw x Ph, less in a short table
    wxPoint hands[4];      // by chair, North first
    wxSize handSizes[4];   // by chair: Hw x Hh, lower for a hand that gives way in a short table
    bool whole[4] = {};    // by chair: the hands kept whole (the bottom one and the dummy's)
    bool shortTable = false;  // the hands and the play area do not fit one above the other
    wxRect trickCounter;
    wxRect gameInfo;       // left information panel
    wxRect scoreInfo;      // right information panel
    wxRect biddingList;    // docked auction list (left review place)
    wxRect tricksList;     // docked trick list (right review place)
    wxRect carouselStatus;
    wxRect quickMenu;
    wxRect endRound;
    wxRect cardChoice;
};

TableLayout ComputeTableLayout(const TableLayoutInput& in);
// The least client size that holds the hands, the play area and the trick
// counter at half its best height.
wxSize TableLayoutMinimumSize(const TableLayoutInput& in);

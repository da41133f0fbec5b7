#pragma once
// Where every child of the table view goes, computed from the client size and
// the design sizes of the current size index (already converted to display
// pixels). Plain arithmetic, so that the placement can be checked without a
// window; the table panel applies the result.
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
};

struct TableLayout {
    wxPoint centre;
    wxPoint playArea;
    wxPoint hands[4];      // by chair, North first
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

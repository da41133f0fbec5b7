#pragma once
// The rules of the table that need no window: which chair is drawn at the
// top, which hands are face up for whom, and how the bidding box is readied
// for a call. The table controller feeds them from the game and the user;
// they are plain functions so that every role can be checked in a table of
// cases.
#include "model/bid.h"
#include "model/chair.h"

class CHistory;

// Who looks at the table and from where.
struct TableView {
    Chair userChair;          // the logged-in user's chair (seat, spectator, visitor or none)
    Chair viewedChair;        // a spectator's chosen chair, none when not set
    bool declarerView = false;
    Chair declarer;           // of the live record; none during the auction or without a board
};

// The chair drawn at the top: the partner of the user's own seat, else of
// the viewed chair, else of declarer in declarer view, else North.
Chair TopChair(const TableView& view);

// What decides whether a hand is shown face up.
struct HandVisibility {
    bool allFaceUp = false;      // an automatic-claim vote shows every hand
    bool haveRecord = false;     // a live record and a logged-in user exist
    TableView view;
    bool hideWhileKibitzing = false;
    bool claimPending = false;
    bool auctionClosed = false;
    int cardsPlayed = 0;
};

bool IsHandFaceUp(const HandVisibility& state, const Chair& chair);

// How the bidding box is readied for the acting chair's call.
struct BiddingBoxSetup {
    Bid defaultCall;             // pass, or no call (code 0)
    Bid contract;                // the current contract bid (none before the first bid)
    bool doubleAllowed = false;
    bool redoubleAllowed = false;
    bool jumpPause = false;
};

// contractDeclarer: the chair that would declare the current contract.
BiddingBoxSetup ReadyBiddingBox(const CHistory& record, const Chair& acting, const Chair& contractDeclarer,
                                bool defaultPass, bool actForOthers);

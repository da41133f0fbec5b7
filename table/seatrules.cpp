/*
 * Works out the view of the table and the calls on offer from the values passed in, and keeps no
 * state between calls.
 */
#include "table/seatrules.h"

#include "model/contract.h"
#include "model/history.h"

Chair TopChair(const TableView& view)
{
    // The partner goes on top so that the chair itself lies opposite: a user in South gets North
    // at the top.
    if (view.userChair.isPlayer())
        return view.userChair.Partner();
    if (view.viewedChair.isPlayer())
        return view.viewedChair.Partner();
    if (view.declarerView && view.declarer.isPlayer())
        return view.declarer.Partner();
    return Chair(Chair::NORTH);
}

bool IsHandFaceUp(const HandVisibility& state, const Chair& chair)
{
    bool faceUp = state.allFaceUp;
    if (!state.haveRecord)
        return faceUp;
    const Chair declarer = state.view.declarer;
    const Chair dummy = declarer.isPlayer() ? declarer.Partner() : Chair();
    const Chair user = state.view.userChair;
    const Chair viewed = state.view.viewedChair;
    if (user == Chair(Chair::SPECTATOR)) {
        if (state.claimPending || !state.hideWhileKibitzing)
            return true;
        if (!viewed.isPlayer())
            return faceUp || (state.auctionClosed && declarer.isPlayer() && (chair == declarer || chair == dummy));
        // With South declarer and North dummy, a spectator at North sees both hands, one at East
        // sees East and North.
        return faceUp || chair == viewed || (dummy.isPlayer() && chair == dummy) ||
               (dummy.isPlayer() && viewed == dummy && chair == declarer);
    }
    if (user.isPlayer()) {
        if (chair == user)
            return true;
        // Before there is a declarer, each player counts as a defender. Declarer and dummy get no
        // extra view from a pending claim.
        const bool defender = !declarer.isPlayer() || (user != declarer && user != dummy);
        if (state.claimPending && defender)
            return true;
        // Dummy's hand opens to the players with the first card played, and from then on dummy
        // also sees declarer's.
        if (state.cardsPlayed > 0 && dummy.isPlayer())
            return faceUp || chair == dummy || (chair == declarer && user == dummy);
        return faceUp;
    }
    return faceUp;
}

BiddingBoxSetup ReadyBiddingBox(const CHistory& record, const Chair& acting, const Chair& contractDeclarer,
                                bool defaultPass, bool actForOthers)
{
    BiddingBoxSetup setup;
    setup.contract = record.contract.bid;
    const bool haveBid = record.contract.bid.IsBid();
    const bool ownSide = contractDeclarer.isPlayer() && (acting == contractDeclarer || acting == contractDeclarer.Partner());
    // If South declares undoubled, East or West may double; once doubled, only North or South may
    // redouble.
    setup.doubleAllowed = haveBid && contractDeclarer.isPlayer() && !ownSide && record.contract.penalty == PENALTY_NONE;
    setup.redoubleAllowed = haveBid && ownSide && record.contract.penalty == PENALTY_DOUBLE;
    setup.defaultCall = defaultPass ? Bid(Bid::CODE_PASS) : Bid(0);
    setup.jumpPause = record.IsLastBidJump() && !actForOthers;
    return setup;
}

#pragma once
// One play of a deal at one table: the four player names, the auction, the
// thirteen tricks, the contract and declarer, the tricks per side, the score
// and the result values that the server reports. The game in progress owns a
// live record (id -1) in its board; stored records of played boards come from
// the server and are filled with SetAuction / SetPlay.
//
// Invariant: tricksNS + tricksEW is the number of completed tricks (0-13) and
// indexes the current trick; a trick's leader is none until its first card.
#include <string>
#include <utility>
#include <vector>

#include "model/bid.h"
#include "model/card.h"
#include "model/chair.h"
#include "model/contract.h"
#include "model/trick.h"

class CBoard;

enum ScoreStatus : int { SCORE_UNFINISHED = 0, SCORE_CANCELLED = 2, SCORE_ARTIFICIAL = 3 };

class CHistory {
public:
    static constexpr int MAX_CALLS = 50;

    CBoard* board = nullptr;  // owning board
    int id = -1;
    bool inUse = false;
    int room = 0;  // bit 0: closed room
    std::string names[4];
    std::vector<Bid> auction;
    CTrick tricks[13];
    bool auctionClosed = false;
    int cardsPlayed = 0;
    Chair declarer;
    Contract contract;
    int tricksEW = 0;
    int tricksNS = 0;
    int score = 0;  // North-South's point of view
    int resultNS = 0;
    int resultEW = 0;
    int scoreStatus = SCORE_UNFINISHED;
    std::string declarerName;

    explicit CHistory(CBoard* owner);

    // Everything back to an empty record (the id, the board and the in-use
    // flag stay).
    void Reset();

    // Three-digit wire codes, 50 at most; the auction becomes 50 calls of
    // which those not given stay default calls.
    void SetAuction(const std::string& text);
    // One character a card ('A' + index), four a trick, 52 at most; then the
    // leaders and winners of the completed tricks (set the tricks per side
    // and the contract first).
    void SetPlay(const std::string& text);
    // First card of trick 1, led by the declarer's left-hand opponent.
    void SetOpeningLead(const Card& card);
    // Tricks of the declarer's side; the defenders get the rest. A count
    // outside 0-13 is reported and changes nothing.
    void SetDeclarerTricks(int n);

    // "1CP1HAP2NPPP": each call up to the first that is no valid call.
    std::string GetAuctionString() const;
    // "SAS2S3SK...": every played card trick by trick.
    std::string GetPlayString() const;

    // The call n places from the end (0 the last); code 0 when the auction
    // holds n calls or fewer.
    Bid GetBidFromEnd(int n) const;
    int CallCount() const { return static_cast<int>(auction.size()); }

    CTrick* GetCurrentTrick(int mode = 0);
    CTrick* GetPreviousTrick(int mode = 0);
    Chair GetCurrentTrickLeader() const;
    Card GetOpeningLead() const;

    int GetTricksPlayed() const { return tricksNS + tricksEW; }
    int GetTricksLeft() const { return 13 - GetTricksPlayed(); }
    int GetDeclarerTricks() const;
    // (declarer's side, defenders); (0, 0) without a declarer.
    std::pair<int, int> GetTricksByDeclarerSide() const;
    // Vulnerability of the declarer's side on this board.
    bool IsDeclarerVulnerable() const;
    int GetDeclarerScore(int tricks) const;
    // North-South's score, also stored in `score`; 0 when passed out or
    // without a contract.
    int CalculateScore();

    bool IsJumpBid(const Bid& call) const;
    bool IsLastBidJump() const;

    // Seat of that name, ignoring case; none when absent.
    Chair FindPlayer(const std::string& name) const;
    bool HasAllPlayers() const;

    // Recomputes contract, penalty and closed flag from the auction; false,
    // leaving the empty contract, for an auction that breaks the rules.
    bool CalculateContract();

private:
    void ClearTricks();
};

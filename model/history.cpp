/*
 * Keeps the record of one play of a board and derives contract, trick and score information from
 * it. A stored record arrives as text: SetAuction fills in the calls and CalculateContract works
 * out the contract, while SetPlay needs declarer, contract and trick counts in place to find
 * leaders and winners. The trick counts are held apart from the cards, so SetDeclarerTricks can
 * set a result without a card on record.
 */
#include "model/history.h"

#include <algorithm>
#include <cctype>

#include "model/board.h"
#include "model/modelhost.h"

CHistory::CHistory(CBoard* owner) : board(owner)
{
    auction.reserve(52);
    Reset();
}

void CHistory::ClearTricks()
{
    for (CTrick& trick : tricks)
        trick.Clear();
}

// Leaves the owning board and the inUse mark as they are.
void CHistory::Reset()
{
    declarer = Chair::NONE;
    contract = Contract();
    tricksEW = tricksNS = 0;
    score = 0;
    room = 0;
    resultNS = resultEW = 0;
    scoreStatus = SCORE_UNFINISHED;
    declarerName.clear();
    auction.clear();
    auctionClosed = false;
    cardsPlayed = 0;
    for (std::string& name : names)
        name.clear();
    ClearTricks();
}

// Reads three digits per call: "012035" gives the codes 12 and 35. The auction ends up with
// MAX_CALLS entries, padded with default calls, and an incomplete last group is dropped. Contract
// and auctionClosed are not touched.
void CHistory::SetAuction(const std::string& text)
{
    auction.assign(MAX_CALLS, Bid());
    for (int k = 0; k < MAX_CALLS; ++k) {
        size_t start = static_cast<size_t>(k) * 3;
        if (start + 3 > text.size())
            break;
        int value = 0;
        bool digits = true;
        for (size_t i = start; i < start + 3; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
                digits = false;
                break;
            }
            value = value * 10 + (text[i] - '0');
        }
        if (!digits)
            break;  // no number: the rest stays default calls
        auction[k] = value;
    }
}

// Takes one letter per card in playing order, four to a trick, and ignores letters after the 52nd.
// The trick counts and cardsPlayed stay as they were.
void CHistory::SetPlay(const std::string& text)
{
    ClearTricks();
    size_t count = std::min<size_t>(text.size(), 52);
    for (size_t i = 0; i < count; ++i) {
        // 'A' gives index 0, the no-card, so 'B' is the first real card.
        Card card(text[i] - 'A');
        card.played = card.IsCard();
        tricks[i / 4].cards[i % 4] = card;
    }
    if (!declarer.isPlayer())
        return;
    int completed = std::min(GetTricksPlayed(), 13);
    for (int i = 0; i < completed; ++i) {
        // Each leader depends on the winner before it, so the loop runs forward and stops at the
        // first trick with cards missing, as when fewer cards are on record than tricks counted.
        tricks[i].leader = i == 0 ? declarer.Next() : tricks[i - 1].winner;
        if (!tricks[i].leader.isPlayer() || !tricks[i].IsComplete())
            break;
        tricks[i].CalcWinner(contract.bid.strain);
    }
}

void CHistory::SetOpeningLead(const Card& card)
{
    tricks[0].cards[0] = card;
    // Declarer must be set before this, since the leader is taken from it.
    tricks[0].leader = declarer.Next();
}

void CHistory::SetDeclarerTricks(int n)
{
    // A count outside 0-13 (a damaged result) would break the trick total
    // that the trick lookups rely on; the tricks stay as they were.
    if (n < 0 || n > 13) {
        ModelRaise("CHistory::SetDeclarerTricks", "Declarer tricks out of range: " + std::to_string(n));
        return;
    }
    // The two sides share 13 tricks: 9 for East gives East-West 9 and North-South 4. Without a
    // declarer nothing changes.
    if (declarer == Chair::EAST || declarer == Chair::WEST) {
        tricksEW = n;
        tricksNS = 13 - n;
    } else if (declarer == Chair::NORTH || declarer == Chair::SOUTH) {
        tricksNS = n;
        tricksEW = 13 - n;
    }
}

std::string CHistory::GetAuctionString() const
{
    std::string text;
    for (const Bid& call : auction) {
        // The first default call marks the start of the padding.
        if (!call.IsValid())
            break;
        text += call.ToStringWithAlert();
    }
    return text;
}

std::string CHistory::GetPlayString() const
{
    std::string text;
    for (const CTrick& trick : tricks)
        for (const Card& card : trick.cards) {
            if (!card.IsCard())
                break;
            text += card.ToString();
        }
    return text;
}

// Counts back from the latest call, which is n = 0; outside the auction the answer is Bid(0, 0).
Bid CHistory::GetBidFromEnd(int n) const
{
    int size = CallCount();
    if (n < 0 || size <= n)
        return Bid(0, 0);
    return auction[size - 1 - n];
}

// After the thirteenth trick the last one stays current. Mode 1 keeps showing a finished trick
// until the next has a leader: with 4 completed and none leading to tricks[4], it answers
// tricks[3].
CTrick* CHistory::GetCurrentTrick(int mode)
{
    int completed = GetTricksPlayed();
    int index = std::min(std::max(completed, 0), 12);
    if (mode == 1 && !tricks[index].leader.isPlayer() && completed > 0 && index > 0)
        --index;
    return &tricks[index];
}

// Null when the current trick is the first.
CTrick* CHistory::GetPreviousTrick(int mode)
{
    CTrick* current = GetCurrentTrick(mode);
    return current == &tricks[0] ? nullptr : current - 1;
}

Chair CHistory::GetCurrentTrickLeader() const
{
    int completed = GetTricksPlayed();
    if (completed < 0 || completed >= 13)
        return Chair();
    return tricks[completed].leader;
}

Card CHistory::GetOpeningLead() const { return tricks[0].cards[0]; }

int CHistory::GetDeclarerTricks() const
{
    return (declarer == Chair::NORTH || declarer == Chair::SOUTH) ? tricksNS : tricksEW;
}

// Declarer's tricks come first, the defenders' second; both are 0 without a declarer.
std::pair<int, int> CHistory::GetTricksByDeclarerSide() const
{
    if (declarer == Chair::NORTH || declarer == Chair::SOUTH)
        return {tricksNS, tricksEW};
    if (declarer == Chair::EAST || declarer == Chair::WEST)
        return {tricksEW, tricksNS};
    return {0, 0};
}

bool CHistory::IsDeclarerVulnerable() const
{
    if (!declarer.isPlayer() || !board)
        return false;
    int vul = board->vulnerability;
    if (vul == VUL_BOTH)
        return true;
    bool northSouth = declarer == Chair::NORTH || declarer == Chair::SOUTH;
    return northSouth ? vul == VUL_NS : vul == VUL_EW;
}

int CHistory::GetDeclarerScore(int tricksTaken) const
{
    return CalculateContractScore(contract, tricksTaken, IsDeclarerVulnerable());
}

int CHistory::CalculateScore()
{
    if (contract.bid.GetCode() == 0 || !contract.bid.IsBid() || !declarer.isPlayer()) {
        score = 0;
        return score;
    }
    bool eastWest = declarer == Chair::EAST || declarer == Chair::WEST;
    int value = CalculateContractScore(contract, eastWest ? tricksEW : tricksNS, IsDeclarerVulnerable());
    // The score is kept from North-South's view: 400 made by East is stored as -400.
    score = eastWest ? -value : value;
    return score;
}

bool CHistory::IsJumpBid(const Bid& call) const
{
    if (!call.IsContract())
        return false;
    int i = CallCount() - 1;
    // The call may already be in the auction as its last entry; it is skipped so that it is not
    // compared with itself.
    if (i >= 0 && auction[i].level == call.level && auction[i].strain == call.strain)
        --i;
    for (; i >= 0; --i)
        if (auction[i].IsContract())
            return call.GetCode() - auction[i].GetCode() > 10;
    // With no earlier bid, an opening above level 1 counts as a jump.
    return call.level > 1;
}

bool CHistory::IsLastBidJump() const
{
    return auction.empty() ? false : IsJumpBid(auction.back());
}

// Ignores upper and lower case and answers the first matching seat; an empty name matches the
// first empty seat.
Chair CHistory::FindPlayer(const std::string& name) const
{
    auto lower = [](std::string s) {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::string wanted = lower(name);
    for (int seat = 0; seat < 4; ++seat)
        if (lower(names[seat]) == wanted)
            return Chair(seat);
    return Chair();
}

bool CHistory::HasAllPlayers() const
{
    for (const std::string& name : names)
        if (name.empty())
            return false;
    return true;
}

// Replays the auction from the start and checks the order of calls on the way. On failure the
// contract stays empty and auctionClosed keeps its value.
bool CHistory::CalculateContract()
{
    contract = Contract();
    bool valid = true;
    Contract current;
    int lastBid = -1;
    int lastDouble = -1;
    int passes = 0;
    bool closed = false;
    // Trailing default calls (a stored auction is padded to 50) are no calls.
    int size = CallCount();
    while (size > 0 && !auction[size - 1].IsValid() && !auction[size - 1].IsContract())
        --size;
    int stoppedAt = size;  // index of the call the scan stopped on

    for (int i = 0; i < size && stoppedAt == size; ++i) {
        const Bid& call = auction[i];
        if (call.IsContract()) {
            if (!(call > current.bid)) {
                valid = false;
                stoppedAt = i;
                break;
            }
            current = Contract(Bid(call.level, call.strain), PENALTY_NONE);
            lastBid = i;
            passes = 0;
        } else if (call.IsDouble()) {
            // Distance 1 is a double straight after the bid, 3 one after two passes (bid at 0,
            // double at 3). Distance 2 would double partner.
            int distance = i - lastBid;
            if (current.penalty != PENALTY_NONE || !current.bid.IsContract() || (distance != 1 && distance != 3)) {
                valid = false;
                stoppedAt = i;
                break;
            }
            current.penalty = PENALTY_DOUBLE;
            lastDouble = i;
            passes = 0;
        } else if (call.IsRedouble()) {
            // By the opponents of the doubler: right after the double, or
            // after the double and two passes.
            int distance = i - lastDouble;
            if (current.penalty != PENALTY_DOUBLE || !current.bid.IsContract() || (distance != 1 && distance != 3)) {
                valid = false;
                stoppedAt = i;
                break;
            }
            current.penalty = PENALTY_REDOUBLE;
            passes = 0;
        } else if (call.IsPass()) {
            // Two passes are already counted, so this third one after a bid, double or redouble
            // ends the auction.
            if (passes == 2 && current.bid.IsContract()) {
                closed = true;
                stoppedAt = i;
            } else if (passes == 3) {
                // A fourth opening pass is valid as the end of a passed-out auction, hence exactly
                // four calls.
                if (size == 4) {
                    current = Contract(Bid(0, 0), PENALTY_NONE);
                    closed = true;
                } else {
                    valid = false;
                }
                stoppedAt = i;
            } else {
                ++passes;
            }
        }
    }

    // A closing pass must be the last call. Four calls that close stop at index 3, equal to size -
    // 1; a fifth call makes the auction invalid.
    if (stoppedAt < size - 1) {
        valid = false;
        ModelDebug("CHistory::CalculateContract", "Invalid bidding streak, too many bids after pass.");
        return false;
    }
    if (valid) {
        contract = current;
        auctionClosed = closed;
        ModelDebug("CHistory::CalculateContract",
                   "Calculated contract: " + contract.ToString() + " " + (closed ? "closed" : "open"));
    }
    return valid;
}

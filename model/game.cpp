/*
 * Applies calls and cards to one board under the rules of bridge and takes them back again. Setup
 * creates the board; its live history then records auction and tricks, while the game itself keeps
 * whose turn it is, the dummy and the suit led. MakeBid and MakePlay go through AddBid and
 * AddCard, which check and change the state, and notify the observers after a success. The closing
 * call moves the turn from chairToBid_ to chairToPlay_, and Undo goes the other way, cards before
 * calls.
 */
#include "model/game.h"

#include <algorithm>

#include "model/boardstore.h"
#include "model/clientuser.h"
#include "model/modelhost.h"

namespace {

bool IsNorthSouth(const Chair& chair) { return chair == Chair::NORTH || chair == Chair::SOUTH; }

}  // namespace

// The handler is made once and outlives the boards, so subscriptions stay in force across Setup
// and ClearBoard.
Game::Game() : observers_(std::make_unique<GameObserverHandler>()) {}

Game::~Game() = default;

// Announces the end while the board is still in place, so observers can read it a last time. The
// board is not freed here: the caller must follow with Reset, which clears board_ and history_
// together.
void Game::DropBoard()
{
    if (!board_)
        return;
    observers_->OnBoardEnding();
    if (history_)
        history_->inUse = false;
    if (BoardStore* store = ModelCurrentBoardStore())
        store->RememberPlayedBoard(board_.get());
}

void Game::Setup(int boardId, int scoring, int boardNumber, const Chair& dealer, int vulnerability, const std::string& deal)
{
    // The order matters: OnBoardEnding still sees the old board, OnGameReset sees none, and the
    // new one is built after both.
    DropBoard();
    Reset();
    observers_->OnGameReset();
    board_ = std::make_unique<CBoard>();
    board_->Setup(boardId, scoring, boardNumber, dealer, vulnerability, deal);
    history_ = board_->GetLiveHistory();
    history_->inUse = true;
    chairToBid_ = board_->dealer;
    chairToPlay_ = Chair::NONE;
}

void Game::NotifyNewBoard() { observers_->OnNewBoard(); }

void Game::ClearBoard()
{
    DropBoard();
    Reset();
    observers_->OnGameReset();
}

void Game::Reset()
{
    ledSuit_ = 0;
    chairToBid_ = Chair::NONE;
    chairToPlay_ = Chair::NONE;
    dummy_ = Chair::NONE;
    pauseCounter_ = 0;
    // A new number makes GiveBackPause ignore older pauses. A pause taken at number 4 and given
    // back after the next Setup meets number 5; without the check it would pull the fresh counter
    // from 0 to -1.
    ++pauseBoard_;
    claim = -1;
    history_ = nullptr;
    board_.reset();
}

// ---- calls -------------------------------------------------------------

bool Game::MakeBid(const Bid& call, const Chair& chair)
{
    // AddBid does not learn who is calling and credits the call to chairToBid_, so the turn has to
    // be checked here.
    if (!chairToBid_.isPlayer() || chair != chairToBid_)
        return false;
    if (!AddBid(call))
        return false;
    observers_->OnBid(call, chair);
    return true;
}

bool Game::AddBid(const Bid& call)
{
    if (!history_ || history_->CallCount() >= CHistory::MAX_CALLS || history_->auctionClosed)
        return false;
    CHistory& record = *history_;
    // GetBidFromEnd answers Bid(0, 0) beyond the start of the auction; this test keeps that filler
    // from being read as a call. Index 0 is the latest call, as the new one is not yet appended.
    auto exists = [&](int n) { return n < record.CallCount(); };
    auto isPass = [&](int n) { return exists(n) && record.GetBidFromEnd(n).IsPass(); };
    auto isBid = [&](int n) { return exists(n) && record.GetBidFromEnd(n).IsBid(); };
    auto isDouble = [&](int n) { return exists(n) && record.GetBidFromEnd(n).IsDouble(); };

    bool closed = false;
    bool passedOut = false;
    switch (call.GetCode()) {
    case Bid::CODE_PASS:
        // Two passes precede this one. With a third before them nobody has bid, and the board is
        // passed out. Otherwise the auction closes if there is an earlier call: 1NT P P P has 3
        // calls on record at the last pass and closes, while P P P has 2 and goes on.
        if (isPass(0) && isPass(1)) {
            if (isPass(2))
                passedOut = closed = true;
            else
                closed = record.CallCount() > 2;
        }
        break;
    case Bid::CODE_DOUBLE:
        // The bid must come from the other side: directly before, or followed by two passes, as in
        // 1♠ P P X. A bid two calls back is partner's.
        if (!(isBid(0) || (isBid(2) && isPass(0) && isPass(1))))
            return false;
        record.contract.penalty = PENALTY_DOUBLE;
        break;
    case Bid::CODE_REDOUBLE:
        if (!(isDouble(0) || (isDouble(2) && isPass(0) && isPass(1))))
            return false;
        record.contract.penalty = PENALTY_REDOUBLE;
        break;
    default:
        // Only a bid higher than the contract so far; level 8 strain 0 and
        // the passed-out value are no calls a player can make.
        if (!call.IsBid() || !(call > record.contract.bid))
            return false;
        // A higher bid starts again without a penalty, which cancels an earlier double or
        // redouble.
        record.contract = Contract(Bid(call.level, call.strain), PENALTY_NONE);
        break;
    }

    record.auction.push_back(call);

    if (!closed) {
        chairToBid_ = chairToBid_.Next();
        return true;
    }
    record.auctionClosed = true;
    chairToBid_ = Chair::NONE;
    if (passedOut) {
        // A passed-out board gets North as its declarer with an empty contract, and no seat is due
        // to play.
        record.declarer = Chair::NORTH;
        record.contract = Contract(Bid(0, 0), PENALTY_NONE);
        chairToPlay_ = Chair::NONE;
        dummy_ = Chair::NONE;
    } else {
        record.declarer = CalcDeclarer();
        // The opening lead comes from declarer's left, and dummy is the seat after the leader.
        chairToPlay_ = record.declarer.Next();
        dummy_ = chairToPlay_.Next();
    }
    record.declarerName = record.declarer.isPlayer() ? record.names[record.declarer.GetValue()] : std::string();
    return true;
}

// Finds the last call equal to the contract, then the first call of that side in the same strain.
// With dealer value 3 and P 1♥ P 4♥, last is 3, the scan starts at 1 and meets 1♥ there, so
// declarer is (1 + 3) % 4 = 0.
Chair Game::CalcDeclarer() const
{
    if (!history_ || !board_ || !board_->dealer.isPlayer())
        return Chair();
    const CHistory& record = *history_;
    const Bid& final = record.contract.bid;
    int last = -1;
    for (int i = record.CallCount() - 1; i >= 0; --i) {
        if (record.auction[i].level == final.level && record.auction[i].strain == final.strain) {
            last = i;
            break;
        }
    }
    if (last < 0)
        return Chair();
    int dealer = board_->dealer.GetValue();
    for (int j = last % 2; j < record.CallCount(); j += 2) {
        const Bid& call = record.auction[j];
        if (call.IsBid() && call.strain == final.strain)
            return Chair((j + dealer) % 4);
    }
    return Chair();
}

bool Game::CanBid(const Chair& chair) const
{
    return history_ && !history_->auctionClosed && chair.isPlayer() && chair == chairToBid_ && !IsPaused();
}

bool Game::HasAuctionStarted() const
{
    return history_ && (history_->auctionClosed || !history_->auction.empty());
}

bool Game::HasChairCalled(const Chair& chair) const
{
    if (IsPaused() || !history_ || !board_)
        return false;
    int calls = history_->CallCount();
    if (history_->auctionClosed || calls >= 4)
        return true;
    // The distance from the dealer is the number of calls made before this chair's first one.
    // After 2 calls the dealer (0) and the next seat (1) have called, the seat at distance 2 has
    // not.
    Chair distance = chair - board_->dealer;
    return distance.isPlayer() && distance.GetValue() < calls;
}

Chair Game::GetPlayerToAct() const
{
    if (!history_)
        return Chair();
    Chair chair = history_->auctionClosed ? chairToPlay_ : chairToBid_;
    return chair.isPlayer() ? chair : Chair();
}

// ---- cards -------------------------------------------------------------

bool Game::MakePlay(const Card& card, const Chair& chair)
{
    if (!AddCard(card, chair))
        return false;
    observers_->OnCardPlayed(card, chair);
    return true;
}

bool Game::IsLegalPlay(const Card& card, const Chair& chair) const
{
    if (!history_ || !board_ || !chairToPlay_.isPlayer() || !chair.isPlayer())
        return false;
    // A real card that has not been played yet, and room in the record.
    const CHistory& record = *history_;
    int index = card.GetIndex();
    if (index == 0 || card.played || record.cardsPlayed >= 52)
        return false;
    for (const CTrick& trick : record.tricks)
        if (trick.Holds(index))
            return false;
    // A hand shown in full plays only its own cards; no seat plays a card
    // that another hand shows.
    if (!board_->CanHold(chair, index))
        return false;
    const CHand* hand = board_->GetHand(chair);
    int position = hand->Find(index);
    if (position >= 0 && hand->cards[position].played)
        return false;

    // A vugraph accepts a lead from any seat and does not enforce following suit; within a trick
    // the turn still counts.
    if (ModelActivityType() == ACTIVITY_VUGRAPH)
        return record.cardsPlayed % 4 == 0 || chair == chairToPlay_;

    if (chair != chairToPlay_)
        return false;
    if (ledSuit_ == 0 || card.suit == ledSuit_)
        return true;
    // Cards the user cannot see do not count as held, so a discard from a hidden hand is accepted.
    return !hand->HoldsUnplayed(ledSuit_);
}

bool Game::AddCard(const Card& card, const Chair& chair)
{
    if (!IsLegalPlay(card, chair))
        return false;
    CHistory& record = *history_;
    CHand* hand = board_->GetHand(chair);
    int inHand = hand->Find(card.GetIndex());
    if (inHand >= 0)
        hand->cards[inHand].played = true;

    CTrick& trick = record.tricks[record.GetTricksPlayed()];
    int position = record.cardsPlayed % 4;
    // The played flag is kept twice, on the card in the trick and on the one in the hand; UndoPlay
    // has to clear the latter.
    Card stored = card;
    stored.played = true;
    trick.cards[position] = stored;

    // The fourth card settles the trick. The winner leads to the next one, and ledSuit_ 0 lets
    // that lead be of any suit.
    if (position == 3) {
        trick.CalcWinner(record.contract.bid.strain);
        chairToPlay_ = trick.winner;
        if (IsNorthSouth(trick.winner))
            ++record.tricksNS;
        else
            ++record.tricksEW;
        ledSuit_ = 0;
    } else {
        if (position == 0) {
            // In a vugraph the leader may be another seat than the one due, so the turn is set to
            // the actual leader before it moves on.
            chairToPlay_ = chair;
            trick.leader = chair;
            ledSuit_ = card.suit;
        }
        chairToPlay_ = chairToPlay_.Next();
    }
    ++record.cardsPlayed;
    return true;
}

// In a vugraph, looks for the card in the four hands from the seat due onwards and gives the turn
// to its holder. If no hand shows it, the turn stays and AddCard decides.
bool Game::ReplayCard(const Card& card)
{
    if (ModelActivityType() == ACTIVITY_VUGRAPH && board_ && chairToPlay_.isPlayer()) {
        Chair seat = chairToPlay_;
        for (int i = 0; i < 4; ++i, ++seat) {
            if (board_->GetHand(seat)->Find(card.GetIndex()) >= 0) {
                chairToPlay_ = seat;
                break;
            }
        }
    }
    return AddCard(card, chairToPlay_);
}

bool Game::CanPlay(const Card& card, const Chair& chair) const
{
    if (IsPaused() || !history_)
        return false;
    const ClientUser* user = ModelClientUser();
    if (!user)
        return false;
    Chair seat = user->chair;
    // Three ways to be allowed: the user's own turn while not dummy, dummy's turn while sitting
    // opposite as declarer, or the right to act for others. IsLegalPlay then ties the chair to the
    // card.
    bool allowed = (seat.isPlayer() && chairToPlay_ == seat && seat != dummy_) ||
                   (dummy_.isPlayer() && chairToPlay_ == dummy_ && seat == dummy_.Partner()) || user->actForOthersRight;
    return allowed && IsLegalPlay(card, chair);
}

bool Game::CanClaim() const
{
    if (IsPaused() || !history_ || !history_->auctionClosed)
        return false;
    const ClientUser* user = ModelClientUser();
    if (!user)
        return false;
    return (history_->declarer.isPlayer() && user->chair == history_->declarer) || user->actForOthersRight;
}

// ---- undo and pause ----------------------------------------------------

void Game::UndoPlay()
{
    if (!history_ || history_->cardsPlayed <= 0)
        return;
    CHistory& record = *history_;
    int completed = record.GetTricksPlayed();
    int inTrick = record.cardsPlayed % 4;
    Card removed;

    // No card in the current trick means the last one was the fourth of the completed trick
    // before. With 8 cards played it is cards[3] of tricks[1], and the leader of tricks[2] is
    // cleared.
    if (inTrick == 0) {
        if (completed <= 0) {
            ModelDebug("Game::UndoPlay", "totalTricks > 0");
            return;
        }
        // After the thirteenth trick there is no next one, and index 13 would lie outside the
        // array.
        if (completed < 13)
            record.tricks[completed].leader = Chair::NONE;
        CTrick& trick = record.tricks[completed - 1];
        if (IsNorthSouth(trick.winner))
            --record.tricksNS;
        else
            --record.tricksEW;
        chairToPlay_ = trick.PlayerAt(3);
        removed = trick.cards[3];
        trick.cards[3] = Card();
        trick.winner = Chair::NONE;
        ledSuit_ = trick.cards[0].suit;
    } else {
        CTrick& trick = record.tricks[completed];
        int position = inTrick - 1;
        Chair seat = trick.PlayerAt(position);
        removed = trick.cards[position];
        trick.cards[position] = Card();
        if (inTrick == 1) {
            ledSuit_ = 0;
            // Taking back a lead returns the turn to the winner of the trick before, or to
            // declarer's left for the opening lead.
            chairToPlay_ = completed > 0 ? record.tricks[completed - 1].winner : record.declarer.Next();
        } else {
            chairToPlay_ = seat;
        }
    }
    --record.cardsPlayed;
    if (CHand* hand = board_->GetHand(chairToPlay_)) {
        int position = hand->Find(removed.GetIndex());
        if (position >= 0)
            hand->cards[position].played = false;
    }

    // Before the opening lead the hand shown after it is hidden again.
    const ClientUser* user = ModelClientUser();
    if (record.cardsPlayed == 0 && user && user->chair.isPlayer() && dummy_.isPlayer()) {
        // For a user in the dummy seat that is declarer's hand, for the other three seats it is
        // dummy's.
        Chair hidden = user->chair == dummy_ ? record.declarer : dummy_;
        board_->setDeck(std::string(13, 'A'), hidden);
    }
}

// Needs a history with at least one call, which Undo checks before calling.
void Game::UndoLastCall()
{
    CHistory& record = *history_;
    bool wasClosed = record.auctionClosed;
    record.auction.pop_back();
    if (wasClosed) {
        record.auctionClosed = false;
        ledSuit_ = 0;
        record.declarer = Chair::NONE;
        record.declarerName.clear();
        dummy_ = Chair::NONE;
        chairToPlay_ = Chair::NONE;
        // A closed auction has no chairToBid_ to step back from, so the seat is counted from the
        // dealer. 1NT P P P leaves 3 calls, and the turn goes to the seat 3 after the dealer, who
        // made the last pass.
        chairToBid_ = Chair(board_->dealer) + Chair(record.CallCount() % 4);
    } else {
        chairToBid_ = chairToBid_.Previous();
    }
    // Rebuilds contract and penalty from the remaining calls, as AddBid overwrites them without
    // keeping the old values.
    record.CalculateContract();
}

void Game::Undo(int n)
{
    int cards = history_ ? std::min(n, history_->cardsPlayed) : 0;
    for (int i = 0; i < cards; ++i)
        UndoPlay();
    // Continues the count where the cards ended: with n = 3 and one card played, one card and two
    // calls go. The limit at 0 covers a negative n.
    for (int i = std::max(cards, 0); i < n && history_ && !history_->auction.empty(); ++i)
        UndoLastCall();
    observers_->OnUndo();
}

void Game::SetPaused(bool paused)
{
    pauseCounter_ += paused ? 1 : -1;
    // A surplus resume is reported and the counter put back to 0, without a notification, so that
    // the next pause counts from 0 again.
    if (pauseCounter_ < 0) {
        ModelRaise("Game::SetPaused(bool paused)", "Game was unpaused to often");
        pauseCounter_ = 0;
        return;
    }
    if (pauseCounter_ == 1)
        observers_->OnGamePaused();
    else if (pauseCounter_ == 0)
        observers_->OnGameResumed();
}

int Game::TakePause()
{
    SetPaused(true);
    return pauseBoard_;
}

void Game::GiveBackPause(int pause)
{
    // The board it was taken for has gone, and its pauses with it.
    if (pause != pauseBoard_)
        return;
    SetPaused(false);
}

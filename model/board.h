#pragma once
// One deal: board id and number, scoring, dealer, vulnerability, the four
// hands and the play records of the deal by id (-1 is the live record of the
// game in progress, which always exists). A board owns its hands and records;
// the current record is the one the views show and always points at a record
// the board holds.
//
// Deals arrive as 52 characters (13 a seat, North first), each 'A' plus the
// card index; a deal that is too short, holds a character that is no card or
// shows one card twice is refused with error 2008 and nothing of it is read.
// 'A' alone is a card not shown and may stand any number of times.
#include <map>
#include <memory>
#include <string>

#include "model/chair.h"
#include "model/hand.h"
#include "model/history.h"

enum Vulnerability : int { VUL_NONE = 1, VUL_NS = 2, VUL_EW = 3, VUL_BOTH = 4 };
enum Scoring : int { SCORING_MATCHPOINTS = 1, SCORING_IMPS_DATUM = 2 };

class CBoard {
public:
    using Histories = std::map<int, std::unique_ptr<CHistory>>;
    static constexpr int LIVE_ID = -1;

    int id = 0;
    int number = 0;
    bool resultsVisible = true;
    int scoring = 0;
    int vulnerability = VUL_NONE;
    Chair dealer;
    int datumScore = 0;
    // The replay link of this board's records names only where the replay
    // service finds them (server, activity, board, record) instead of
    // carrying the whole play; a new board uses the whole play.
    bool shortReplayForm = false;

    CBoard();
    ~CBoard();
    CBoard(const CBoard&) = delete;
    CBoard& operator=(const CBoard&) = delete;

    // Stores the five values, then fills the hands from the deal. False (and
    // the board untouched) when the dealer is no seat, the vulnerability is
    // not 1-4 or the deal is refused.
    bool Setup(int boardId, int scoringType, int boardNumber, const Chair& dealerChair, int vul, const std::string& deal);
    // Fills the four hands from a deal, not played.
    bool SetAllHands(const std::string& deal);
    // One hand from 13 characters (not played), 26 (cards, then '1' for
    // each played card) or 52 (a whole deal, the chair's slice). Anything
    // else is reported and leaves the hand unchanged, as is a hand that
    // shows a card twice or a card that another hand shows.
    bool setDeck(const std::string& characters, const Chair& chair);

    CHand* GetHand(const Chair& chair);
    const CHand* GetHand(const Chair& chair) const;

    CHistory* GetCurrentHistory() const { return current_; }
    // Points the views at a stored record; an id the board does not hold
    // leaves the current record as it was. Returns the current record.
    CHistory* SetCurrentHistory(int recordId);
    CHistory* GetLiveHistory() const;
    const Histories& GetHistories() const { return histories_; }

    CHistory* FindHistory(int recordId) const;
    // A stored record reset for reuse, or a new one; null for a record in use.
    CHistory* GetOrCreateHistory(int recordId);
    // Deletes a stored record; the live record stays, and when the current
    // record is the one removed the views fall back to the live record.
    bool RemoveHistory(int recordId);
    CHistory* GetClosedRoomHistory() const;
    CHistory* GetOpenRoomHistory() const;

    // Seat of that name in the current record (exact), else the view chair.
    Chair GetPlayerChair(const std::string& name) const;
    void ClearPlayedFlags();
    void SetViewChair(const Chair& chair) { viewChair_ = chair; }
    Chair GetViewChair() const { return viewChair_; }

    // True for a deal of at least 52 characters that are all cards, no
    // shown card among the first 52 twice.
    static bool IsValidDeal(const std::string& deal);
    // A dealer is a seat 0-3; a vulnerability 1-4.
    static bool IsValidDealer(int dealerChair);
    static bool IsValidVulnerability(int vul);
    // Whether the chair's hand may hold the card of that index: it shows
    // it, or it has cards not shown and no other hand shows it.
    bool CanHold(const Chair& chair, int index) const;

private:
    bool FillHands(const std::string& deal, const char* where);

    Histories histories_;
    CHistory* current_ = nullptr;
    std::unique_ptr<CHand> hands_[4];
    Chair viewChair_ = Chair::SOUTH;
};

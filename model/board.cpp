/*
 * Holds one board: four hands, the deal's data and the play records by id, one of them live and
 * one current. Setup and SetAllHands fill all hands through FillHands, while setDeck fills a
 * single one; each checks the card characters before it writes a card. The board owns the records
 * and hands out plain pointers, which are valid until RemoveHistory erases the record. Removing
 * the live record is ignored, so current_ has one to fall back on.
 */
#include "model/board.h"

#include "model/modelhost.h"

CBoard::CBoard()
{
    auto live = std::make_unique<CHistory>(this);
    live->id = LIVE_ID;
    // Taken before the move, after which the local pointer is null.
    current_ = live.get();
    histories_[LIVE_ID] = std::move(live);
    for (int seat = 0; seat < 4; ++seat)
        hands_[seat] = std::make_unique<CHand>(this, Chair(seat));
}

CBoard::~CBoard() = default;

namespace {

// Whether the characters are all cards and no shown card stands twice among
// them or in `alsoShown` (indexes already taken elsewhere); 'A', a card not
// shown, may stand any number of times.
bool AreDistinctCards(const char* characters, size_t count, bool alsoShown[53])
{
    bool seen[53] = {};
    for (size_t i = 0; i < count; ++i) {
        if (!Card::IsCardChar(characters[i]))
            return false;
        // IsCardChar has to come first, because this value indexes the arrays directly. 'A' gives
        // 0, 'B' gives 1, and the last of the 53 slots is 52.
        const int index = characters[i] - 'A';
        if (index == 0)
            continue;
        if (seen[index] || (alsoShown && alsoShown[index]))
            return false;
        seen[index] = true;
    }
    return true;
}

}  // namespace

bool CBoard::IsValidDeal(const std::string& deal)
{
    // Longer text is accepted, but the characters after the 52nd are neither checked nor dealt.
    return deal.size() >= 52 && AreDistinctCards(deal.data(), 52, nullptr);
}

bool CBoard::IsValidDealer(int dealerChair) { return dealerChair >= Chair::NORTH && dealerChair <= Chair::WEST; }

bool CBoard::IsValidVulnerability(int vul) { return vul >= VUL_NONE && vul <= VUL_BOTH; }

// Answers whether the seat could have this card as far as the board knows. A card the hand shows
// is accepted and one that another hand shows is refused; a card seen nowhere is possible while
// the hand still has a place that shows no card.
bool CBoard::CanHold(const Chair& chair, int index) const
{
    const CHand* hand = GetHand(chair);
    if (!hand || index < 1 || index > 52)
        return false;
    if (hand->Find(index) >= 0)
        return true;
    for (int seat = 0; seat < 4; ++seat)
        if (hands_[seat]->Find(index) >= 0)
            return false;
    for (const Card& card : hand->cards)
        if (!card.IsCard())
            return true;
    return false;
}

bool CBoard::FillHands(const std::string& deal, const char* where)
{
    if (!IsValidDeal(deal)) {
        ModelRaiseCode(where, ERR_UNEXPECTED_DATA, " Deal: \"" + deal + "\"");
        return false;
    }
    // Each seat takes 13 characters in chair order, so seat 2 starts at character 26. '0' is also
    // what setDeck passes when its text has no played characters.
    for (int seat = 0; seat < 4; ++seat)
        for (int i = 0; i < CHand::SIZE; ++i)
            hands_[seat]->cards[i] = Card(deal[seat * 13 + i], '0');
    return true;
}

bool CBoard::Setup(int boardId, int scoringType, int boardNumber, const Chair& dealerChair, int vul, const std::string& deal)
{
    // Checked before any field is assigned, so a bad dealer or vulnerability leaves the board as
    // it was.
    if (!IsValidDealer(dealerChair.GetValue()) || !IsValidVulnerability(vul)) {
        ModelRaiseCode("CBoard::Setup", ERR_UNEXPECTED_DATA,
                       " Dealer: " + std::to_string(dealerChair.GetValue()) + " Vulnerability: " + std::to_string(vul));
        return false;
    }
    id = boardId;
    scoring = scoringType;
    number = boardNumber;
    dealer = dealerChair;
    vulnerability = vul;
    return FillHands(deal, "CBoard::Setup");
}

bool CBoard::SetAllHands(const std::string& deal) { return FillHands(deal, "CBoard::SetAllHands"); }

// Fills one hand from 13 card characters, from 26 where the second 13 are the played characters of
// the same cards, or from a whole deal of 52. A refused text changes no card.
bool CBoard::setDeck(const std::string& characters, const Chair& chair)
{
    static const char* const where = "CBoard::setDeck(const char *, const Chair &)";
    size_t length = characters.size();
    if (length != 13 && length != 26 && length != 52) {
        ModelRaise(where, "Deck string length must be 13 or 52!");
        return false;
    }
    if (!chair.isPlayer()) {
        ModelRaiseCode(where, ERR_UNEXPECTED_DATA, " Chair: " + std::to_string(chair.GetValue()));
        return false;
    }
    // In a whole deal the hand starts at its seat's share, character 39 for chair 3; the shorter
    // forms start with the hand itself.
    size_t first = length == 52 ? static_cast<size_t>(chair.GetValue()) * 13 : 0;
    // The hand may not show a card twice, nor one that another hand shows; a
    // whole deal must be a deal in itself.
    bool shownElsewhere[53] = {};
    for (int seat = 0; seat < 4; ++seat)
        if (seat != chair.GetValue())
            for (const Card& card : hands_[seat]->cards)
                shownElsewhere[card.GetIndex()] = true;
    shownElsewhere[0] = false;
    const bool valid = length == 52 ? IsValidDeal(characters) && AreDistinctCards(characters.data() + first, 13, shownElsewhere)
                                    : AreDistinctCards(characters.data(), 13, shownElsewhere);
    if (!valid) {
        ModelRaiseCode(where, ERR_UNEXPECTED_DATA, " Deck: \"" + characters + "\"");
        return false;
    }
    CHand& hand = *hands_[chair.GetValue()];
    for (int i = 0; i < CHand::SIZE; ++i) {
        char playedChar = length == 26 ? characters[13 + i] : '0';
        hand.cards[i] = Card(characters[first + i], playedChar);
    }
    // A hand shown in the middle of the play (after a reconnect) keeps the
    // cards it has already played as played.
    if (const CHistory* live = GetLiveHistory())
        for (Card& card : hand.cards)
            for (const CTrick& trick : live->tricks)
                if (card.IsCard() && trick.Holds(card.GetIndex()))
                    card.played = true;
    return true;
}

CHand* CBoard::GetHand(const Chair& chair)
{
    // A chair that is no player gives null, so callers have to test the result, as CanHold does.
    return chair.isPlayer() ? hands_[chair.GetValue()].get() : nullptr;
}

const CHand* CBoard::GetHand(const Chair& chair) const
{
    return chair.isPlayer() ? hands_[chair.GetValue()].get() : nullptr;
}

// An unknown id keeps the present record, so the returned one need not have the id that was asked
// for.
CHistory* CBoard::SetCurrentHistory(int recordId)
{
    if (CHistory* record = FindHistory(recordId))
        current_ = record;
    return current_;
}

CHistory* CBoard::GetLiveHistory() const { return FindHistory(LIVE_ID); }

CHistory* CBoard::FindHistory(int recordId) const
{
    auto it = histories_.find(recordId);
    return it == histories_.end() ? nullptr : it->second.get();
}

// Returns an empty record for the id, or null when the existing one is in use. A record not in use
// is reset in place: its address stays the same, and pointers to it held elsewhere see the reset
// record.
CHistory* CBoard::GetOrCreateHistory(int recordId)
{
    if (CHistory* record = FindHistory(recordId)) {
        if (record->inUse)
            return nullptr;
        record->Reset();
        return record;
    }
    auto record = std::make_unique<CHistory>(this);
    record->id = recordId;
    CHistory* raw = record.get();
    histories_[recordId] = std::move(record);
    return raw;
}

bool CBoard::RemoveHistory(int recordId)
{
    // The live record stays, and an unknown id counts as removed already, so the result is true in
    // each case.
    if (recordId == LIVE_ID)
        return true;
    auto it = histories_.find(recordId);
    if (it == histories_.end())
        return true;
    // Has to happen before the erase, which deletes the record and would leave current_ dangling.
    if (current_ == it->second.get())
        current_ = GetLiveHistory();
    histories_.erase(it);
    return true;
}

CHistory* CBoard::GetClosedRoomHistory() const
{
    for (const auto& [recordId, record] : histories_)
        if (recordId != LIVE_ID && (record->room & 1))
            return record.get();
    return nullptr;
}

CHistory* CBoard::GetOpenRoomHistory() const
{
    for (const auto& [recordId, record] : histories_)
        if (recordId != LIVE_ID && !(record->room & 1))
            return record.get();
    return nullptr;
}

// Looks the name up in the current record, so the answer can change with SetCurrentHistory. The
// first equal name wins, and a name not seated there gives the view chair.
Chair CBoard::GetPlayerChair(const std::string& name) const
{
    if (current_)
        for (int seat = 0; seat < 4; ++seat)
            if (current_->names[seat] == name)
                return Chair(seat);
    return viewChair_;
}

void CBoard::ClearPlayedFlags()
{
    for (auto& hand : hands_)
        hand->ClearPlayedFlags();
}

/*
 * Keeps each board in two containers, a map by id for lookup and a list for creation order, so
 * every addition or removal has to touch both. A third map holds snapshots by board id that
 * outlive the boards: RememberPlayedBoard writes one, and CreateBoard fills a later board of that
 * id from it. Boards are shared, so one dropped here lives on while a caller holds its pointer.
 */
#include "model/boardstore.h"

BoardStore::BoardStore() : matchResults_(std::make_shared<MatchResultCache>()) {}

BoardStore::~BoardStore()
{
    boards_.clear();
    list_.clear();
    played_.clear();
    // The cache is shared, so another holder of the pointer would otherwise still see the results
    // after the store is gone.
    if (matchResults_)
        matchResults_->Clear();
}

std::shared_ptr<CBoard> BoardStore::FindBoard(int id) const
{
    auto it = boards_.find(id);
    return it == boards_.end() ? nullptr : it->second;
}

std::shared_ptr<CBoard> BoardStore::FindBoardByNumber(int number) const
{
    for (const auto& board : list_)
        if (board->number == number)
            return board;
    return nullptr;
}

void BoardStore::Unlist(int id)
{
    for (auto it = list_.begin(); it != list_.end(); ++it) {
        if ((*it)->id == id) {
            // Erasing invalidates the iterator, so the search has to stop here.
            list_.erase(it);
            return;
        }
    }
}

std::shared_ptr<CBoard> BoardStore::CreateBoard(int id)
{
    // The old board leaves both containers first; otherwise the list would hold two boards of this
    // id and a search by number could return the stale one.
    boards_.erase(id);
    Unlist(id);
    auto board = std::make_shared<CBoard>();
    board->id = id;
    auto played = played_.find(id);
    if (played != played_.end()) {
        const Played& known = played->second;
        board->SetViewChair(known.viewChair);
        board->number = known.number;
        board->scoring = known.scoring;
        board->dealer = known.dealer;
        board->vulnerability = known.vulnerability;
        board->SetAllHands(known.deal);
    }
    boards_[id] = board;
    list_.push_back(board);
    return board;
}

std::shared_ptr<CBoard> BoardStore::GetOrCreateBoard(int id)
{
    auto board = FindBoard(id);
    return board ? board : CreateBoard(id);
}

bool BoardStore::RemoveBoard(int id)
{
    bool held = boards_.erase(id) > 0;
    Unlist(id);
    return held;
}

void BoardStore::RememberPlayedBoard(const CBoard* board)
{
    if (!board)
        return;
    Played& known = played_[board->id];
    known.viewChair = board->GetViewChair();
    known.number = board->number;
    known.scoring = board->scoring;
    known.dealer = board->dealer;
    known.vulnerability = board->vulnerability;
    // The entry may be left from an earlier call, and the loop below only appends.
    known.deal.clear();
    for (int c = 0; c < 4; ++c) {
        const CHand* hand = board->GetHand(Chair(c));
        // Seat by seat from North, the order SetAllHands reads: index 0, a card not shown, becomes
        // 'A', and index 14, the ace of hearts, becomes 'O'.
        for (int i = 0; i < CHand::SIZE; ++i)
            known.deal += static_cast<char>('A' + (hand ? hand->cards[i].GetIndex() : 0));
    }
}

void BoardStore::Clear()
{
    boards_.clear();
    list_.clear();
    played_.clear();
}

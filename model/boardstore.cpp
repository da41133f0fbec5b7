#include "model/boardstore.h"

BoardStore::BoardStore() : matchResults_(std::make_shared<MatchResultCache>()) {}

BoardStore::~BoardStore()
{
    boards_.clear();
    list_.clear();
    viewChairs_.clear();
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
            list_.erase(it);
            return;
        }
    }
}

std::shared_ptr<CBoard> BoardStore::CreateBoard(int id)
{
    boards_.erase(id);
    Unlist(id);
    auto board = std::make_shared<CBoard>();
    board->id = id;
    auto chair = viewChairs_.find(id);
    if (chair != viewChairs_.end())
        board->SetViewChair(chair->second);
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

void BoardStore::RememberViewChair(const CBoard* board)
{
    if (board)
        viewChairs_[board->id] = board->GetViewChair();
}

void BoardStore::Clear()
{
    boards_.clear();
    list_.clear();
    viewChairs_.clear();
}

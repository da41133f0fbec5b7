/*
 * Keeps shared result records by board id; a lookup that misses inserts nothing, unlike
 * GetOrCreate.
 */
#include "model/matchresult.h"

std::shared_ptr<MatchResult> MatchResultCache::Find(int boardId) const
{
    auto it = results_.find(boardId);
    return it == results_.end() ? nullptr : it->second;
}

std::shared_ptr<MatchResult> MatchResultCache::Create(int boardId)
{
    auto result = std::make_shared<MatchResult>();
    result->key = boardId;
    // Swaps only the map's pointer: whoever holds the earlier record keeps it, detached from the
    // cache.
    results_[boardId] = result;
    return result;
}

std::shared_ptr<MatchResult> MatchResultCache::GetOrCreate(int boardId)
{
    auto found = Find(boardId);
    return found ? found : Create(boardId);
}

#pragma once
// Results of boards in team matches: one record per board with the result
// for each team and the running match totals. The cache is keyed by the
// board id, so a board that is replaced or comes back later finds its own
// result, and no other board ever does.
#include <map>
#include <memory>

class MatchResult {
public:
    int key = 0;  // board id
    bool matchTotalsPresent = false;
    int ownResult = 0;
    int otherResult = 0;
    int ownMatchTotal = 0;
    int otherMatchTotal = 0;
};

class MatchResultCache {
public:
    std::shared_ptr<MatchResult> Find(int boardId) const;
    // A fresh record (zero values) in place of any earlier one.
    std::shared_ptr<MatchResult> Create(int boardId);
    std::shared_ptr<MatchResult> GetOrCreate(int boardId);
    void Clear() { results_.clear(); }
    size_t Size() const { return results_.size(); }

private:
    std::map<int, std::shared_ptr<MatchResult>> results_;
};

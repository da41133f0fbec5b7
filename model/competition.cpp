/*
 * Keeps the reported periods and their board results, and tells observers after each change.
 * SetEvaluation has to run before AddResult for the same id, because AddResult never makes a
 * period. A result passes from Competition to its period, whose own observers hear of it first;
 * the competition's observers follow.
 */
#include "model/competition.h"

#include <algorithm>

CompetitionResult* CompetitionEvaluation::AddResult(std::unique_ptr<CompetitionResult> result)
{
    if (!result)
        return nullptr;
    // The key is taken before the move below empties the pointer. With groupId 7 the key is {true,
    // 7} whatever the board, so a later board of group 7 overwrites the entry.
    const CompetitionResultKey key = CompetitionResultKey::Of(*result);
    CompetitionResult* stored = nullptr;
    const auto it = results.find(key);
    if (it != results.end()) {
        stored = it->second.get();
        // Copying into the existing object keeps its address, so pointers handed out earlier see
        // the new values.
        if (stored != result.get())
            *stored = *result;
    } else {
        stored = result.get();
        results.emplace(key, std::move(result));
    }
    observers.Notify([&](Observer& observer) { observer.OnEvaluationUpdated(this, stored); });
    return stored;
}

int CompetitionEvaluation::CountCountedResults() const
{
    return static_cast<int>(std::count_if(results.begin(), results.end(),
                                          [](const auto& entry) { return entry.second->counts; }));
}

CompetitionEvaluation* Competition::SetEvaluation(int id, int change, int level, const ServerDateTime& date)
{
    std::unique_ptr<CompetitionEvaluation>& slot = evaluations[id];
    if (!slot)
        slot = std::make_unique<CompetitionEvaluation>(id);
    CompetitionEvaluation* evaluation = slot.get();
    evaluation->change = change;
    evaluation->level = level;
    evaluation->date = date;
    observers.Notify([&](Observer& observer) { observer.OnCompetitionUpdated(this, evaluation); });
    return evaluation;
}

CompetitionEvaluation* Competition::AddResult(int evaluationId, std::unique_ptr<CompetitionResult> result)
{
    CompetitionEvaluation* evaluation = FindEvaluation(evaluationId);
    if (!evaluation || !result)
        return nullptr;
    evaluation->AddResult(std::move(result));
    observers.Notify([&](Observer& observer) { observer.OnCompetitionUpdated(this, evaluation); });
    return evaluation;
}

void Competition::Clear()
{
    // Observers run while the periods still exist; pointers to them dangle once DeleteAll returns.
    observers.Notify([&](Observer& observer) { observer.OnCompetitionCleared(this); });
    DeleteAll();
}

CompetitionEvaluation* Competition::FindEvaluation(int id) const
{
    const auto it = evaluations.find(id);
    return it == evaluations.end() ? nullptr : it->second.get();
}

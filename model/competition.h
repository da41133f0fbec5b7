#pragma once
// The user's competition standing for one scoring kind (pairs match points or
// Butler), as the server reports it: evaluation periods by id, each with the
// verdict (promotion, demotion, no change), the level and date, and the
// results of the boards that belong to it. The message receiver owns two
// instances; the competition results window reads them through the two
// observer interfaces. A result never creates an evaluation period: results
// for a period not announced are dropped.
//
// Results are keyed so that single boards come first, ordered by board-result
// id, then the groups (several results forming one entry), ordered by group
// id; all results of one group share one entry. The two kinds of key live in
// separate ranges and cannot collide.
#include <map>
#include <memory>
#include <vector>

#include "model/chair.h"
#include "model/contract.h"
#include "model/observers.h"
#include "model/tournamentdatetime.h"

struct CompetitionResult {
    int kind = 0;              // 1 pairs, 2 Butler
    int boardNumber = 0;
    int realScore = 0;         // hundredths: percentage points (pairs) or IMPs (Butler)
    int compensatedScore = 0;  // same unit
    bool reviewable = false;
    int evaluationId = -1;
    int groupId = 0;           // non-zero when several results form one entry
    int boardResultId = -1;
    int tricks = 0;
    Contract contract;         // no call until the server names one; penalty 1 none, 2 doubled, 3 redoubled
    Chair declarer;
    bool counts = true;        // counts in the averages
    int unused = 0;            // carried by the message, not read
    int rowLayout = 2;         // result rows use the contract layout for every value but 1
};

// Key of a result within its evaluation: single boards (by board-result id)
// before groups (by group id).
struct CompetitionResultKey {
    bool group = false;
    int id = 0;

    static CompetitionResultKey Of(const CompetitionResult& result)
    {
        return result.groupId != 0 ? CompetitionResultKey{true, result.groupId}
                                   : CompetitionResultKey{false, result.boardResultId};
    }
    bool operator<(const CompetitionResultKey& o) const
    {
        return group != o.group ? !group : id < o.id;
    }
    bool operator==(const CompetitionResultKey& o) const { return group == o.group && id == o.id; }
};

class CompetitionEvaluation {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void OnEvaluationUpdated(CompetitionEvaluation* evaluation, CompetitionResult* result) = 0;
    };

    // Verdicts.
    static constexpr int kNone = -99;

    explicit CompetitionEvaluation(int evaluationId) : id(evaluationId) {}
    CompetitionEvaluation(const CompetitionEvaluation&) = delete;
    CompetitionEvaluation& operator=(const CompetitionEvaluation&) = delete;

    // Stores the result under its key; when the key is taken, the stored
    // record takes the new values and stays the stored record. Returns it.
    CompetitionResult* AddResult(std::unique_ptr<CompetitionResult> result);
    int CountCountedResults() const;
    void DeleteResults() { results.clear(); }

    // Registers an observer (not owned) until the subscription ends; a
    // subscription that outlives its period does nothing.
    [[nodiscard]] Subscription Subscribe(Observer* observer) { return observers.Subscribe(observer); }
    std::size_t ObserverCount() const { return observers.Size(); }

    const std::map<CompetitionResultKey, std::unique_ptr<CompetitionResult>>& GetResults() const { return results; }

    int id;
    int change = kNone;  // -99 none, -2 no verdict, -1 demotion, 0 no change, 1 promotion
    int level = 0;
    ServerDateTime date;

private:
    std::map<CompetitionResultKey, std::unique_ptr<CompetitionResult>> results;
    ObserverList<Observer> observers;
};

class Competition {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void OnCompetitionUpdated(Competition* competition, CompetitionEvaluation* evaluation) = 0;
        virtual void OnCompetitionCleared(Competition* competition) = 0;
    };

    static constexpr int kPairs = 1;
    static constexpr int kButler = 2;

    explicit Competition(int competitionKind) : kind(competitionKind) {}
    Competition(const Competition&) = delete;
    Competition& operator=(const Competition&) = delete;

    CompetitionEvaluation* SetEvaluation(int id, int change, int level, const ServerDateTime& date);
    // Null, with nobody told, when the period was not announced.
    CompetitionEvaluation* AddResult(int evaluationId, std::unique_ptr<CompetitionResult> result);
    // Tells the observers first, then deletes every period.
    void Clear();
    void DeleteAll() { evaluations.clear(); }

    // Registers an observer (not owned) until the subscription ends; a
    // subscription that outlives its period does nothing.
    [[nodiscard]] Subscription Subscribe(Observer* observer) { return observers.Subscribe(observer); }
    std::size_t ObserverCount() const { return observers.Size(); }

    CompetitionEvaluation* FindEvaluation(int id) const;
    const std::map<int, std::unique_ptr<CompetitionEvaluation>>& GetEvaluations() const { return evaluations; }

    const int kind;

private:
    std::map<int, std::unique_ptr<CompetitionEvaluation>> evaluations;
    ObserverList<Observer> observers;
};

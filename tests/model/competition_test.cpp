// Competition results are keyed per evaluation period (single boards by
// board-result id, groups by group id, in separate ranges) and merged into the
// stored record; periods that were not announced keep nothing.
#include "model/competition.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Listens on two levels: the competition reports periods, which are kept as text, and a period
// reports results, which are kept as pointers. Those pointers are only good as long as the period
// exists.
struct Recorder : Competition::Observer, CompetitionEvaluation::Observer {
    std::vector<std::string> events;
    std::vector<CompetitionResult*> results;
    void OnCompetitionUpdated(Competition*, CompetitionEvaluation* e) override
    {
        events.push_back("updated " + std::to_string(e->id));
    }
    void OnCompetitionCleared(Competition* c) override
    {
        // Reads the number of periods during the callback, which shows that they are still there
        // when observers are told.
        events.push_back("cleared " + std::to_string(c->GetEvaluations().size()));
    }
    void OnEvaluationUpdated(CompetitionEvaluation*, CompetitionResult* r) override { results.push_back(r); }
};

// Builds a result as it would arrive. Group 0 stands for a single board, keyed by its board-result
// id; any other group, negative ones included, is keyed by the group.
std::unique_ptr<CompetitionResult> Result(int group, int boardResult, int score = 0)
{
    auto r = std::make_unique<CompetitionResult>();
    r->kind = 1;
    r->groupId = group;
    r->boardResultId = boardResult;
    r->realScore = score;
    return r;
}

TEST(CompetitionTest, ResultsAreKeyedWithoutCollisionOrOverflow)
{
    Competition c(Competition::kPairs);
    // The arguments are the period's id, its change, its level and its date.
    CompetitionEvaluation* e = c.SetEvaluation(12, 1, 3, ServerDateTime());
    struct Case { int group; int boardResult; };
    // Single boards at and above 1000000000, groups at the extremes: each is
    // its own entry.
    const Case cases[] = {{0, 512}, {3, 0}, {0, 1000000003}, {INT_MAX, 1}, {INT_MIN, 2}, {0, INT_MAX}, {0, -1}, {-5, 9}};
    for (const Case& k : cases)
        c.AddResult(12, Result(k.group, k.boardResult));
    // Eight cases must give eight entries. If both kinds shared one number range, a large
    // board-result id could land on a group's key.
    ASSERT_EQ(e->GetResults().size(), std::size(cases));

    // Single boards first by board-result id, then groups by group id.
    std::vector<std::pair<bool, int>> order;
    // The key sorts by its group flag first, and false comes before true; within each half the ids
    // compare as signed numbers, so INT_MIN leads the groups.
    for (const auto& entry : e->GetResults())
        order.emplace_back(entry.first.group, entry.first.id);
    const std::vector<std::pair<bool, int>> expected = {
        {false, -1}, {false, 512}, {false, 1000000003}, {false, INT_MAX},
        {true, INT_MIN}, {true, -5}, {true, 3}, {true, INT_MAX}};
    EXPECT_EQ(order, expected);
}

// The second result of group 7 overwrites the fields of the stored record and does not replace the
// object. Both notifications therefore carry the same pointer, and the first one now also shows
// score 6000 and board result 101.
TEST(CompetitionTest, ResultsOfOneGroupMergeIntoTheStoredRecord)
{
    Competition c(Competition::kPairs);
    Recorder recorder;
    CompetitionEvaluation* e = c.SetEvaluation(1, 0, 0, ServerDateTime());
    Subscription subscription = e->Subscribe(&recorder);
    c.AddResult(1, Result(7, 100, 5000));
    c.AddResult(1, Result(7, 101, 6000));
    ASSERT_EQ(e->GetResults().size(), 1u);
    ASSERT_EQ(recorder.results.size(), 2u);
    EXPECT_EQ(recorder.results[0], recorder.results[1]);
    EXPECT_EQ(recorder.results[0]->realScore, 6000);
    EXPECT_EQ(recorder.results[0]->boardResultId, 101);
    subscription.Reset();
    // The result is still merged here, but the recorder has left and its count stays at 2.
    c.AddResult(1, Result(7, 102, 7000));
    EXPECT_EQ(recorder.results.size(), 2u);
}

TEST(CompetitionTest, ResultsForUnannouncedPeriodsAreDropped)
{
    Competition butler(Competition::kButler);
    Recorder recorder;
    const Subscription subscription = butler.Subscribe(&recorder);
    // Without an announced period AddResult returns null and tells nobody. The same result is
    // accepted once SetEvaluation has created period 12.
    EXPECT_EQ(butler.AddResult(12, Result(0, 1)), nullptr);
    EXPECT_TRUE(recorder.events.empty());
    butler.SetEvaluation(12, -99, 0, ServerDateTime());
    ASSERT_NE(butler.AddResult(12, Result(0, 1)), nullptr);
    EXPECT_EQ(butler.FindEvaluation(12)->GetResults().size(), 1u);
    // One event comes from announcing the period and one from the stored result; the dropped
    // result left none.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"updated 12", "updated 12"}));
}

// Setting a period again takes over each value as given, so an unset date erases the earlier one.
// Id 4 is still a single entry.
TEST(CompetitionTest, EvaluationIsOverwrittenIncludingAnUnsetDate)
{
    Competition c(Competition::kPairs);
    c.SetEvaluation(4, 1, 7, ServerDateTime::Parse("2026-03-01 10:00"));
    CompetitionEvaluation* e = c.SetEvaluation(4, -1, 6, ServerDateTime());
    EXPECT_EQ(e->change, -1);
    EXPECT_EQ(e->level, 6);
    EXPECT_FALSE(e->date.IsValid());
    EXPECT_EQ(c.GetEvaluations().size(), 1u);
}

TEST(CompetitionTest, ClearTellsObserversBeforeDeleting)
{
    Competition c(Competition::kPairs);
    Recorder recorder;
    c.SetEvaluation(1, 0, 0, ServerDateTime());
    c.SetEvaluation(2, 0, 0, ServerDateTime());
    // Subscribed after both periods were set, so that the clearing is the only event.
    const Subscription subscription = c.Subscribe(&recorder);
    c.Clear();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"cleared 2"}));
    EXPECT_TRUE(c.GetEvaluations().empty());
}

// A result page: it follows its competition and every period it has heard of.
struct ResultPage : Recorder {
    // The subscriptions are members of the derived class, so they end before the event and result
    // lists of the base are destroyed.
    explicit ResultPage(Competition& c) : competition(c.Subscribe(this)) {}
    void Follow(CompetitionEvaluation* e) { periods.push_back(e->Subscribe(this)); }
    Subscription competition;
    std::vector<Subscription> periods;
};

TEST(CompetitionTest, APageDestroyedWhileTheCompetitionLivesIsNotTold)
{
    Competition c(Competition::kPairs);
    Recorder log;
    // A second observer that stays, to show that later changes are still announced after the page
    // has gone.
    const Subscription logged = c.Subscribe(&log);
    auto page = std::make_unique<ResultPage>(c);
    page->Follow(c.SetEvaluation(1, 0, 0, ServerDateTime()));
    c.AddResult(1, Result(7, 100));
    EXPECT_EQ(page->events, (std::vector<std::string>{"updated 1", "updated 1"}));
    EXPECT_EQ(page->results.size(), 1u);
    page.reset();
    // Destroying the page must also end its subscription to the period, not only the one to the
    // competition.
    EXPECT_EQ(0u, c.FindEvaluation(1)->ObserverCount());
    c.AddResult(1, Result(7, 101));
    c.Clear();
    EXPECT_EQ(log.events, (std::vector<std::string>{"updated 1", "updated 1", "updated 1", "cleared 1"}));
}

TEST(CompetitionTest, APageOutlivingItsPeriodsLeavesQuietly)
{
    Competition c(Competition::kButler);
    ResultPage page(c);
    page.Follow(c.SetEvaluation(1, 0, 0, ServerDateTime()));
    page.Follow(c.SetEvaluation(2, 0, 0, ServerDateTime()));
    c.Clear();  // deletes both periods while the page still holds their subscriptions
    // These handles refer to periods that are already deleted, so ending them must not touch the
    // periods.
    page.periods.clear();
    EXPECT_EQ(page.events, (std::vector<std::string>{"updated 1", "updated 2", "cleared 2"}));
}

// A group has one entry and counts once, like a single board: three results are stored, one is
// marked as not counting, and 2 remain.
TEST(CompetitionTest, CountsOnlyCountedResults)
{
    Competition c(Competition::kPairs);
    CompetitionEvaluation* e = c.SetEvaluation(1, 0, 0, ServerDateTime());
    auto notCounted = Result(0, 2);
    notCounted->counts = false;
    c.AddResult(1, Result(0, 1));
    c.AddResult(1, std::move(notCounted));
    c.AddResult(1, Result(4, 0));
    EXPECT_EQ(e->CountCountedResults(), 2);
}

}  // namespace

/*
 * Checks the generic store of shared records that are found by id or by name, and the way it tells
 * its observers. A name is bound to a record at the first successful lookup and stays bound until
 * that record is removed, so the order of lookups and insertions matters in these tests. Changes
 * to records are announced by an explicit notifyChanged call, and observers are held through
 * Subscription handles that may end before or after the collection does. The reset log goes
 * through the global modelHost, which the test sets and clears again.
 */
#include "model/collection.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The collection fills in the id when it creates a record and reads the name for lookups; value is
// only carried along, to show that a record is still the same one.
struct Record {
    int id = 0;
    std::string name;
    int value = 0;
};

// Place and text are joined in one line, so that a test can search both at once.
struct RecordingHost : ModelHost {
    std::vector<std::string> lines;
    void Debug(const std::string& where, const std::string& text) override { lines.push_back(where + "|" + text); }
};

// Several observers write into one shared log, which makes the order among them visible.
struct CountingObserver : CollectionObserver<Record> {
    std::vector<std::string>* log;
    std::string tag;
    CountingObserver(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    void OnCollectionChanged(Collection<Record>*) override { log->push_back(tag); }
};

TEST(Collection, GetOrCreateReturnsTheSameRecordAndCreateRefusesAnExistingId)
{
    Collection<Record> records;
    auto first = records.getOrCreate(7);
    first->value = 42;
    EXPECT_EQ(first, records.getOrCreate(7));
    EXPECT_EQ(7, first->id);
    // create returns null for an id already in use and leaves the stored record alone: the value
    // is still 42 afterwards.
    EXPECT_EQ(nullptr, records.create(7));
    EXPECT_EQ(42, records.find(7)->value);
    EXPECT_EQ(nullptr, records.find(8));
    EXPECT_NE(nullptr, records.create(8));
}

TEST(Collection, FindByNamePrefersTheLowerIdAndStaysBoundToIt)
{
    Collection<Record> records;
    records.getOrCreate(9)->name = "Lobby";
    records.getOrCreate(3)->name = "Lobby";
    // Nothing is bound yet at this point, so the lookup picks the lower of 9 and 3 and binds the
    // name to it.
    EXPECT_EQ(3, records.findByName("Lobby")->id);
    records.getOrCreate(1)->name = "Lobby";  // a later, lower record does not steal the name
    EXPECT_EQ(3, records.findByName("Lobby")->id);
    records.remove(3);
    // Names are compared with case. This failed lookup does not affect the one for "Lobby" below.
    EXPECT_EQ(nullptr, records.findByName("lobby"));
    // Removing a record frees its name: the next lookup finds the lowest
    // record of that name again, and stays bound to it.
    ASSERT_NE(nullptr, records.findByName("Lobby"));
    EXPECT_EQ(1, records.findByName("Lobby")->id);
    records.getOrCreate(0)->name = "Lobby";
    EXPECT_EQ(1, records.findByName("Lobby")->id);
}

TEST(Collection, RemovingARecordKeepsTheNameIndexInStep)
{
    // A record found by name, removed, and a new record of that name under
    // another id: the name leads to the new record. Other bindings stay.
    Collection<Record> records;
    records.getOrCreate(4)->name = "ann";
    records.getOrCreate(5)->name = "bob";
    ASSERT_EQ(4, records.findByName("ann")->id);
    ASSERT_EQ(5, records.findByName("bob")->id);
    EXPECT_TRUE(records.remove(4));
    // A lookup that finds nothing must not be remembered, or record 9 would stay hidden after it
    // takes the name.
    EXPECT_EQ(nullptr, records.findByName("ann"));
    records.getOrCreate(9)->name = "ann";
    ASSERT_NE(nullptr, records.findByName("ann"));
    EXPECT_EQ(9, records.findByName("ann")->id);
    EXPECT_EQ(5, records.findByName("bob")->id);
    EXPECT_FALSE(records.remove(4));  // not present: nothing changes
    EXPECT_EQ(9, records.findByName("ann")->id);
}

TEST(Collection, ResetKeepsSharedRecordsAliveAndLogsTheCount)
{
    RecordingHost host;
    modelHost = &host;
    Collection<Record> records;
    // Resetting an empty collection is logged too, with a count of 0.
    records.reset();
    auto held = records.getOrCreate(5);
    held->value = 11;
    records.getOrCreate(6);
    records.reset();
    modelHost = nullptr;

    // The collection gives up its own reference only; whoever still holds the record keeps it with
    // its contents.
    EXPECT_EQ(11, held->value);
    EXPECT_EQ(nullptr, records.find(5));
    ASSERT_EQ(2u, host.lines.size());
    EXPECT_NE(std::string::npos, host.lines[0].find("deleting 0 records."));
    EXPECT_NE(std::string::npos, host.lines[1].find("::Reset() deleting 2 records."));
    EXPECT_NE(std::string::npos, host.lines[1].find("Record>"));
}

// An observer subscribed twice is told twice, at each of its places in the order. Ending both
// handles removes both places and leaves b alone.
TEST(Collection, ObserversAreToldInRegistrationOrderAndRemovedCompletely)
{
    std::vector<std::string> log;
    CountingObserver a(&log, "a"), b(&log, "b");
    Collection<Record> records;
    Subscription first = records.Subscribe(&a);
    const Subscription other = records.Subscribe(&b);
    Subscription second = records.Subscribe(&a);
    records.notifyChanged();
    EXPECT_EQ((std::vector<std::string>{"a", "b", "a"}), log);
    log.clear();
    first.Reset();
    second.Reset();
    records.reset();  // observers survive a reset
    records.notifyChanged();
    EXPECT_EQ((std::vector<std::string>{"b"}), log);
}

// A list window holds its subscription, as the tables list does.
struct ListWindow : CountingObserver {
    // The base is constructed before the subscription member and destroyed after it, so log and
    // tag exist for as long as the window can be told.
    ListWindow(Collection<Record>& records, std::vector<std::string>* log)
        : CountingObserver(log, "window"), subscription(records.Subscribe(this))
    {
    }
    Subscription subscription;
};

TEST(Collection, AWindowDestroyedWhileTheCollectionLivesIsNotTold)
{
    std::vector<std::string> log;
    Collection<Record> records;
    auto window = std::make_unique<ListWindow>(records, &log);
    records.notifyChanged();
    window.reset();
    records.notifyChanged();
    EXPECT_EQ((std::vector<std::string>{"window"}), log);
    EXPECT_TRUE(records.observers().empty());
}

TEST(Collection, AWindowOutlivingItsCollectionLeavesQuietly)
{
    std::vector<std::string> log;
    // Held by pointer so that the collection can be destroyed ahead of the window, against the
    // usual order of local variables.
    auto records = std::make_unique<Collection<Record>>();
    ListWindow window(*records, &log);
    records = nullptr;  // the collection goes first
    // The handle has to notice that its collection is gone and must not reach into it.
    window.subscription.Reset();
    EXPECT_TRUE(log.empty());
}

}  // namespace

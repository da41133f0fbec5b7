// The activity list in both forms, moves between activities, counters and
// the countdown.
#include <gtest/gtest.h>

#include "protocol/support/srvfixture.h"

namespace {

using Activities = SrvFixture;

// Gives the ids in the collection's own iteration order. The tests compare the whole vector, so a
// missing, surplus or misplaced id fails alike.
std::vector<int> Ids(const Collection<ActivityProcess>& activities)
{
    std::vector<int> ids;
    for (const auto& [id, activity] : activities)
        ids.push_back(id);
    return ids;
}

// Each activity takes five fields: id, type, name, value and order, so 12|3|Friday pairs|4711|2
// becomes activity 12 of type 3. Activity 9 is not in the message and must be gone afterwards.
TEST_F(Activities, TheOlderListReplacesEverythingAndNamesTournaments)
{
    core.activities.getOrCreate(9);
    core.tournaments.getOrCreate(12)->name = "old name";
    Receive("63|1|0|Lobby|-1|0|12|3|Friday pairs|4711|2");
    EXPECT_EQ(Ids(core.activities), (std::vector<int>{1, 12}));
    auto t = core.activities.find(12);
    EXPECT_EQ(t->type, 3);
    EXPECT_EQ(t->name, "Friday pairs");
    EXPECT_EQ(t->activityValue, 4711);
    EXPECT_EQ(t->order, 2);
    EXPECT_EQ(core.tournaments.find(12)->name, "Friday pairs");
    EXPECT_EQ(core.tournaments.find(12)->resultsNumber, 4711);
    EXPECT_EQ(core.tournaments.find(1), nullptr);  // only tournaments get a record
    EXPECT_EQ(frame.calls, std::vector<std::string>{"OnActivityList"});
}

// Here ~ separates records and the first one is a header. The sixth field of a record sets
// listFlag: the first message leaves it out, the second sends 1 for activity 5 and 0 for activity
// 7.
TEST_F(Activities, TheRecordFormPrunesToTheListedIds)
{
    for (int id : {5, 6, 9})
        core.activities.getOrCreate(id)->listFlag = false;
    Receive("1046|header~5|1|Comp|0|1~7|0|Lobby|0|0");
    EXPECT_EQ(Ids(core.activities), (std::vector<int>{5, 7}));
    EXPECT_FALSE(core.activities.find(5)->listFlag);  // absent flag: unchanged
    EXPECT_TRUE(core.activities.find(7)->listFlag);   // new record: true
    EXPECT_TRUE(core.activities.find(5)->listed);
    Receive("1046|header~5|1|Comp|0|1|1~7|0|Lobby|0|0|0");
    EXPECT_TRUE(core.activities.find(5)->listFlag);
    EXPECT_FALSE(core.activities.find(7)->listFlag);
    EXPECT_EQ(frame.CallsOf("OnActivityList").size(), 2u);
}

TEST_F(Activities, ADamagedListKeepsTheKnownActivities)
{
    for (int id : {5, 6})
        core.activities.getOrCreate(id);
    // A word in place of a number, a list cut off after four fields, and a record of only two
    // fields. The first and third also hold a complete record for 7, which must not be added
    // either: one bad record refuses the whole list.
    for (const char* message : {"1046|h~5|1|Comp|zero|1~7|0|Lobby|0|0", "63|1|0|Lobby|-1", "1046|h~5|1~7|0|L|0|0"}) {
        Receive(message);
        EXPECT_EQ(Ids(core.activities), (std::vector<int>{5, 6})) << message;
    }
    EXPECT_EQ(Malformed(), 3);
    EXPECT_TRUE(frame.calls.empty());
}

TEST_F(Activities, AChangeStartEndsTheBoardInProgress)
{
    core.user.chair = Chair::SOUTH;
    core.game.Setup(1, 1, 1, Chair::NORTH, 1, std::string(52, 'A'));
    // Only events caused by the messages below may count.
    observer.events.clear();
    Receive("1006|8|2|Teams");
    EXPECT_EQ(frame.calls, std::vector<std::string>{"ActivityChangeStart 8"});
    EXPECT_EQ(observer.events, (std::vector<std::string>{"BoardEnding", "GameReset"}));
    EXPECT_EQ(core.game.GetBoard(), nullptr);
    Receive("1007|8|2|Teams");
    // The start of the change is still in frame.calls, so the end is picked out by name.
    EXPECT_EQ(frame.CallsOf("ActivityChangeEnd"), std::vector<std::string>{"ActivityChangeEnd 8"});
}

TEST_F(Activities, CountersOnlyForKnownActivitiesAndTheCountdown)
{
    core.activities.getOrCreate(4);
    Receive("1048|4|10|20|30");
    Receive("1048|99|1|2|3");
    EXPECT_EQ(core.activities.find(4)->statistics[2], 30);
    EXPECT_EQ(core.activities.find(99), nullptr);
    Receive("45|2|600");
    EXPECT_EQ(frame.calls, std::vector<std::string>{"SetActivityTimer 2,600"});
    Receive("45|round|600");  // damaged: reported under the handler's own place
    ASSERT_EQ(core.errors.size(), 1u);
    // With position 0, rfind can match only at the very start, so this checks the prefix and
    // leaves the rest of the text open.
    EXPECT_EQ(core.errors[0].rfind("Exception [void ServerRequest::Timer()] ", 0), 0u) << core.errors[0];
    EXPECT_EQ(frame.calls.size(), 1u);
}

} // namespace

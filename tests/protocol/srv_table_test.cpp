// Table lists of an activity, updates and removals of listed tables, the
// parameters of the user's own table in both forms, and the users at a table.
#include <gtest/gtest.h>

#include "model/carousel.h"
#include "protocol/support/srvfixture.h"

namespace {

class Tables : public SrvFixture {
protected:
    Collection<Table>& List(int activity) { return *core.activities.getOrCreate(activity)->GetTables(); }
    Table& Own() { return frame.tableController.table; }
};

// A table-list record: number, host, scoring, mode, value, levels, undo,
// players, total, label, vugraph, title, carousel[, state[, sort text]].
std::string Row(int number, const std::string& host, const std::string& rest = "1|0|1|1|12|1|3|4|lbl|0||0")
{
    // With the default rest, Row(3, "bert") gives 3|bert|1|0|1|1|12|1|3|4|lbl|0||0: levels 1 to
    // 12, undo on, 3 players of a total of 4, no title, no carousel. State and sort text are left
    // out.
    return std::to_string(number) + "|" + host + "|" + rest;
}

TEST_F(Tables, AnEmptyHeaderReplacesTheListAPartialOneUpdatesIt)
{
    struct Observer : CollectionObserver<Table> {
        int changes = 0;
        void OnCollectionChanged(Collection<Table>*) override { ++changes; }
    } watcher;
    Subscription subscription = List(5).Subscribe(&watcher);
    List(5).getOrCreate(1)->host = "#LOBBY#";
    List(5).getOrCreate(2)->host = "anna";

    // The header is the activity number alone, so tables 1 and 2 go and just 3 and 4 remain. The
    // observer hears of the message once, not once per record.
    Receive("1025|5~" + Row(3, "bert") + "~" + Row(4, "carl"));
    EXPECT_EQ(List(5).size(), 2u);
    EXPECT_EQ(List(5).find(3)->host, "bert");
    EXPECT_EQ(List(5).find(3)->players, 3);
    EXPECT_EQ(List(5).find(3)->highestLevel, 12);
    EXPECT_EQ(watcher.changes, 1);

    // Two more header fields make this an update: table 4 is rewritten and table 3 stays listed,
    // its players going from 3 to 4, the value of its total.
    Receive("1025|5|2|0~" + Row(4, "dora", "1|0|1|1|12|0|1|2|x|0||1|2|sortme"));
    EXPECT_EQ(List(5).size(), 2u);
    EXPECT_EQ(List(5).find(3)->players, 4);  // unlisted: unknown until listed again
    EXPECT_EQ(List(5).find(3)->total, 4);
    EXPECT_EQ(List(5).find(4)->host, "dora");
    EXPECT_EQ(List(5).find(4)->players, 1);
    EXPECT_TRUE(List(5).find(4)->carousel);
    EXPECT_EQ(List(5).find(4)->state, 2);
    EXPECT_EQ(List(5).find(4)->sortText, "sortme");
    EXPECT_EQ(watcher.changes, 2);

    Receive("1025|5|1|1~" + Row(6, "emma"));
    EXPECT_EQ(List(5).find(3)->players, 4);
    EXPECT_EQ(List(5).size(), 3u);
    subscription.Reset();
}

// The suffix of the sort text follows the open flag: _0 for open, _1 for not open. A title forms
// the first part if there is one. Otherwise a tournament table (type 3) takes its host with the
// number padded to six digits, so "Table 12" gives "Table T000012_1".
TEST_F(Tables, OpenFlagAndSortTextOfListedTables)
{
    struct Case {
        const char* what;
        int activityType;
        std::string host;
        std::string title;
        bool open;
        std::string sort;
    };
    const Case cases[] = {
        {"tournament table by number", 3, "Table 12", "", false, "Table T000012_1"},
        {"tournament host without a number", 3, "anna", "", false, ""},
        {"number only", 3, "7", "", false, "T000007_1"},
        {"not a tournament", 1, "Table 12", "", false, ""},
        {"title names the host", 0, "anna", "anna-Open room", true, "anna-Open room_0"},
        {"title names another", 0, "anna", "bert-Closed", false, "bert-Closed_1"},
        {"title without a dash, empty host", 4, "", "Final", true, "Final_0"},
        {"title without a dash", 4, "anna", "Final", false, "Final_1"},
    };
    for (const Case& c : cases) {
        core.activities.getOrCreate(9)->type = c.activityType;
        Receive("1025|9~" + Row(2, c.host, "1|0|1|1|12|0|0|0|lbl|1|" + c.title + "|0"));
        auto t = List(9).find(2);
        ASSERT_NE(t, nullptr) << c.what;
        // In these cases a title opens the table if its part before the dash equals the host. A
        // title without a dash counts as naming nobody, which fits the empty host but not "anna".
        EXPECT_EQ(t->open, c.open) << c.what;
        EXPECT_EQ(t->sortText, c.sort) << c.what;
        EXPECT_EQ(t->vugraphTitle, c.title) << c.what;
    }
}

TEST_F(Tables, ADamagedListKeepsTheTables)
{
    List(5).getOrCreate(1)->host = "#LOBBY#";
    // Damage in three places: a second record cut off after three fields, a word for the activity
    // number, and a record split by a ~ after its levels. Bert's good record in the first message
    // must not get in either: a list is taken whole or not at all.
    for (const std::string& message : {"1025|5~" + Row(3, "bert") + "~4|carl|x", "1025|five~" + Row(3, "bert"),
                                       "1025|5~" + Row(3, "bert", "1|0|1|1|12~1|3|4|lbl|0||0")}) {
        Receive(message);
        EXPECT_EQ(List(5).size(), 1u) << message;
        EXPECT_EQ(List(5).find(1)->host, "#LOBBY#") << message;
    }
    EXPECT_EQ(Malformed(), 3);
}

// The positional parameters of the own table: number, host, label, scoring,
// mode, value, levels, undo, two values, flag 3, flag 2, open, reserved
// [, carousel [, state]].
std::string Params(const std::string& host, const std::string& label, bool reserved, bool carousel)
{
    // Params("anna", "fun", true, false) gives 44|17|anna|fun|1|0|1|0|12|1|5|6|1|0|1|1|0. The
    // state is left out and must read as 0.
    return "44|17|" + host + "|" + label + "|1|0|1|0|12|1|5|6|1|0|1|" + (reserved ? "1" : "0") + "|" +
           (carousel ? "1" : "0");
}

TEST_F(Tables, OwnTableParametersAndTheirStatusLines)
{
    struct Case {
        const char* what;
        int activityType;
        std::string before;  // host already known
        std::string message;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"first parameters, reserved", 0, "", Params("anna", "fun", true, false), {"MSG_TABLE_IS_RESERVED"}},
        {"first parameters, carousel", 0, "", Params("#open#", "", true, true), {"MSG_TABLE_IS_RESERVED_CAROUSEL"}},
        {"first parameters, not reserved", 0, "", Params("anna", "fun", false, false), {}},
        {"new label", 3, "anna", Params("anna", "serious", false, false), {"MSG_NEW_TABLE_LABEL(serious)"}},
        {"host change in a competition", 1, "bert", Params("anna", "fun", false, false), {"MSG_NEW_HOST(anna)"}},
        {"host change in a tournament", 3, "bert", Params("anna", "fun", false, false), {}},
        {"host change on a carousel table", 1, "bert", Params("anna", "fun", false, true), {}},
    };
    for (const Case& c : cases) {
        // The cases share one table, so it is reset before host and label are put in. An empty
        // host means that no parameters have come yet: the second case then turns the label "fun"
        // into an empty one without a label line.
        Own().Reset();
        Own().host = c.before;
        Own().label = "fun";
        frame.messages.clear();
        frame.calls.clear();
        settings.activityType = c.activityType;
        Receive(c.message);
        EXPECT_EQ(Lines(), c.lines) << c.what;
        EXPECT_EQ(frame.calls.back(), "TableParameters") << c.what;
        EXPECT_EQ(frame.CallsOf("UpdateChatTargets").size(), c.before.empty() ? 1u : 0u) << c.what;
    }
    // These are the values the last case leaves, a carousel table. boardsPerRound is not in the
    // message and is still expected to be 3.
    EXPECT_EQ(Own().number, 17);
    EXPECT_EQ(Own().highestLevel, 12);
    EXPECT_TRUE(Own().undoAllowed);
    EXPECT_EQ(Own().value1, 5);
    EXPECT_EQ(Own().value2, 6);
    EXPECT_TRUE(Own().moderated);
    EXPECT_FALSE(Own().flag);
    EXPECT_TRUE(Own().open);
    EXPECT_TRUE(Own().carousel);
    EXPECT_EQ(Own().boardsPerRound, 3);
    EXPECT_EQ(Own().state, 0);
}

TEST_F(Tables, RegisteredCarouselPlayersAreNotToldAboutSeating)
{
    request.GetCarousel()->SetRegistration(2, 1, "");
    Receive(Params("#open#", "", true, true));
    EXPECT_TRUE(Lines().empty());
}

TEST_F(Tables, KeyValueParametersKeepWhatTheyDoNotName)
{
    Own().host = "anna";
    Own().label = "fun";
    Own().lowestLevel = 3;
    // Keys and values alternate: 11 is the highest level, 2 the label, 16 open, 17 carousel, 18
    // the state. The reader must step over 99 alone; taking the next 2 as its value would shift
    // the pairs and lose the label.
    Receive("1024|11|9|99|2|serious|16|1|17|1|18|2");  // key 99 carries no value
    EXPECT_EQ(Own().highestLevel, 9);
    EXPECT_EQ(Own().label, "serious");
    EXPECT_TRUE(Own().open);
    EXPECT_TRUE(Own().carousel);
    EXPECT_EQ(Own().boardsPerRound, 3);
    EXPECT_EQ(Own().state, 2);
    EXPECT_EQ(Own().lowestLevel, 3);
    EXPECT_EQ(Own().host, "anna");
    EXPECT_EQ(Lines(), std::vector<std::string>{"MSG_NEW_TABLE_LABEL(serious)"});

    frame.calls.clear();
    // In both messages the readable label comes before the damage, so it would change if values
    // were stored before the rest had been read.
    Receive("1024|2|other~11|5");  // damaged: the table stays as it was
    Receive("1024|2|other|11|five");
    EXPECT_EQ(Own().label, "serious");
    EXPECT_EQ(Own().highestLevel, 9);
    EXPECT_TRUE(frame.calls.empty());
    EXPECT_EQ(Malformed(), 2);
}

TEST_F(Tables, UpdatesAndRemovalsOfListedTables)
{
    // Messages 1015 and 1016 name a table but no activity, so they act on the current one.
    core.currentActivity = 3;
    core.activities.getOrCreate(3)->type = 3;
    const std::string fields = "|Table 4|lbl|1|0|1|0|12|1|5|6|0|0|1|0|1";
    // With version 60569 the sort text is built from the host, without an open suffix; with 60570
    // it stays empty.
    command.SetServerVersion(60569, "", false);
    Receive("1015|4" + fields);
    EXPECT_EQ(List(3).find(4)->sortText, "Table T000004");
    EXPECT_TRUE(List(3).find(4)->open);
    EXPECT_TRUE(List(3).find(4)->carousel);
    command.SetServerVersion(60570, "", false);
    Receive("1015|5" + fields);
    EXPECT_EQ(List(3).find(5)->sortText, "");
    Receive("1016|4");
    Receive("1016|42");
    EXPECT_EQ(List(3).find(4), nullptr);
    // Both tables had the host "Table 4", so the name must lead to table 5 once 4 is gone.
    EXPECT_EQ(List(3).findByName("Table 4"), List(3).find(5));
    EXPECT_EQ(List(3).size(), 1u);
    EXPECT_TRUE(frame.calls.empty());
}

TEST_F(Tables, AnErasedTableLeavesTheNameIndex)
{
    // dora's table 4 is looked up by her name (the started-table line), then
    // erased; her new table 9 is the one the next line describes.
    const std::string rest = "|lbl|1|0|1|0|12|1|5|6|0|0|1|0|0";
    Receive("1015|4|dora" + rest);
    Receive("22|dora|carl|dora|0|3|0|0");
    ASSERT_EQ(List(0).findByName("dora"), List(0).find(4));
    const std::vector<std::string> first = Lines();
    Receive("1016|4");
    EXPECT_EQ(List(0).findByName("dora"), nullptr);
    // Levels 3 to 9 instead of 0 to 12, so the line shows which of dora's tables it describes.
    Receive("1015|9|dora|lbl|2|0|1|3|9|1|5|6|0|0|1|0|0");
    ASSERT_NE(List(0).findByName("dora"), nullptr);
    EXPECT_EQ(List(0).findByName("dora")->number, 9);
    frame.messages.clear();
    Receive("22|dora|carl|dora|0|3|0|0");
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_NE(Lines()[0], first[0]);
    EXPECT_NE(Lines()[0].find("3-9"), std::string::npos) << Lines()[0];
}

TEST_F(Tables, UsersAtTables)
{
    Receive("17|8|17|0");  // count 0: nothing
    EXPECT_TRUE(frame.calls.empty());
    // After the count come groups of chair, name and flag. The old users must be removed before
    // the seats are filled, or the new ones would go with them.
    Receive("17|8|17|2|0|anna|1|2|me|0");
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"RemoveAllUsers", "AddOwnUser", "SitUser anna,0,1",
                                                     "SitUser me,2,0", "UpdateUserList", "UpdateControls 0"}));
    frame.calls.clear();
    // With 7 in place of 8 the seats are not read: the window gets table number 12 and the unread
    // rest, where $ shows a 0x06 byte.
    Receive("17|7|12|1|3|bert|1");
    EXPECT_EQ(frame.calls, std::vector<std::string>{"UpdateTableUsers 12,3|bert|1$"});
    frame.calls.clear();
    // Anna's group is readable, but the old users must not be removed before the last group has
    // been read.
    Receive("17|8|17|2|0|anna|1|south|me|0");  // damaged: the seats stay
    Receive("17|8|17|2|0|anna|1~2|me|0");
    EXPECT_TRUE(frame.calls.empty());
    EXPECT_EQ(Malformed(), 2);
}

} // namespace

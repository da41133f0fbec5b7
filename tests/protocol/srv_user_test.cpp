// Users moving between tables and seats with their status lines, chat lines,
// user searches, identities and contacts.
#include <gtest/gtest.h>

#include "model/contact.h"
#include "model/activitytype.h"
#include "model/identity.h"
#include "protocol/support/srvfixture.h"

namespace {

class Users : public SrvFixture {
protected:
    void SetUp() override
    {
        SrvFixture::SetUp();
        // Makes "anna" the own table, so a movement to it is one at the user's table, and one to
        // "bert" or "dora" is elsewhere.
        frame.tableController.table.host = "anna";
    }
    // name, previous table, table, chair, movement, cause, quiet
    void Move(const std::string& name, int movement, int cause, bool quiet = false, int chair = 0,
              const std::string& table = "bert")
    {
        // The previous table is "carl" in each message: Move("dora", 5, 0) sends
        // 22|dora|carl|bert|0|5|0|0.
        Receive("22|" + name + "|carl|" + table + "|" + std::to_string(chair) + "|" + std::to_string(movement) +
                "|" + std::to_string(cause) + "|" + (quiet ? "1" : "0"));
    }
    // Empties the records but not the state: core.user.chair and the table lists carry over from
    // case to case.
    void Clear()
    {
        frame.calls.clear();
        frame.messages.clear();
        core.errors.clear();
    }
};

// Movement 5 is leaving. The line depends on the cause, on who left and on the user's own state:
// from the lobby it also names the table left, carl. Cause 7 is silent without an error, while 8
// is reported as code 2007.
TEST_F(Users, LeavingLinesByCause)
{
    struct Case {
        int cause;
        bool self;
        bool inLobby;
        std::string line;
    };
    const Case cases[] = {
        {0, true, false, "MSG_LEAVE_TABLE_USER_CMD"},
        {4, true, false, "MSG_LEAVE_TABLE_USER_CMD"},
        {0, false, true, "MSG_USER_LEFT_TABLE(dora,carl)"},
        {0, false, false, "MSG_LEAVE_TABLE_INFORM_USER_CMD(dora)"},
        {1, false, false, "MSG_TABLE_CLOSE_NO_PLAYERS"},
        {2, true, false, "MSG_TABLE_CLOSE_BY_SERVER"},
        {3, true, false, "MSG_LEAVE_TABLE_HOST_REQUEST"},
        {3, false, false, "MSG_LEAVE_TABLE_INFORM_HOST_REQUEST(dora)"},
        {5, false, false, "MSG_LEAVE_TABLE_INFORM_LOST_CONNECTION(dora)"},
        {6, true, false, "MSG_TEAMS_TABLE_DELEGATED(me)"},
        {7, false, false, ""},
        {8, false, false, ""},
    };
    for (const Case& c : cases) {
        Clear();
        // The fake window records ChangeState without changing the user's state, so the test sets
        // it for each case.
        core.user.state = c.inLobby ? STATE_LOBBY : STATE_TABLE;
        Move(c.self ? "me" : "dora", 5, c.cause);
        const std::string what = std::to_string(c.cause) + (c.self ? " self" : " other");
        EXPECT_EQ(Lines(), c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line}) << what;
        // These steps are the same whatever the cause, even for 8: a movement must update the
        // window although its cause gives no line.
        const std::vector<std::string> moved =
            c.self ? std::vector<std::string>{"ChangeState 2", "UpdateChatTargets", "UpdateUserList", "UserMoved"}
                   : std::vector<std::string>{"RemoveUser dora", "UpdateUserList", "UserMoved"};
        EXPECT_EQ(frame.calls, moved) << what;
        EXPECT_EQ(core.errors, c.cause == 8 ? std::vector<std::string>{"Code 2007 ServerRequest::UserMovement()"}
                                            : std::vector<std::string>{})
            << what;
    }
}

TEST_F(Users, StartingJoiningAndSitting)
{
    // The line about another user's new table takes its details from this listed one: highest
    // level 12 and scoring 1 show up as [S 0-12 S].
    core.activities.getOrCreate(0)->GetTables()->getOrCreate(4)->host = "dora";
    core.activities.getOrCreate(0)->GetTables()->find(4)->highestLevel = 12;
    core.activities.getOrCreate(0)->GetTables()->find(4)->scoring = 1;
    struct Case {
        const char* what;
        std::string name;
        int movement;
        int cause;
        int chair;
        std::string table;
        bool tableRight;
        std::vector<std::string> lines;
    };
    // The cases run in order on one setup. "anna" still counts as the own table after "me" has
    // moved to others, so emma gets the join-in line there and the plain joined line at dora's.
    const Case cases[] = {
        {"own new table", "me", 3, 0, 0, "me", false, {"MSG_SERVED_OK"}},
        {"own table delegated", "me", 3, 6, 0, "me", false, {"MSG_TEAMS_TABLE_DELEGATED(str_you)"}},
        {"joined as a guest", "me", 4, 0, 0, "dora", false, {"MSG_JOIN_OK(dora)"}},
        {"joined with the table right", "me", 4, 0, 0, "dora", true, {}},
        {"another started", "dora", 3, 0, 0, "dora", false, {"MSG_USER_STARTED_TABLE(dora,[S 0-12 S])"}},
        {"another joins the own table", "emma", 4, 0, 0, "anna", false, {"MSG_JOIN_IN_FORM(emma)"}},
        {"another joins elsewhere", "emma", 4, 0, 0, "dora", false, {"MSG_USER_JOINED_TABLE(emma,dora)"}},
        {"took South", "me", 6, 0, 2, "anna", false, {"MSG_SIT_OK(str_chair_south)"}},
        {"was given West", "me", 6, 7, 3, "anna", false, {"MSG_MOVEMENT_CAUSE_SEAT_ASSIGNMENT(str_chair_west)"}},
        {"another sits", "emma", 6, 0, 1, "anna", false, {"MSG_USER_IS_NOW(emma,str_chair_east)"}},
    };
    for (const Case& c : cases) {
        Clear();
        // The same join gives a line to a guest and none to a user with the table right.
        core.user.tableRight = c.tableRight;
        Move(c.name, c.movement, c.cause, false, c.chair, c.table);
        EXPECT_EQ(Lines(), c.lines) << c.what;
        EXPECT_EQ(frame.calls.back(), "UserMoved") << c.what;
    }
    // West is chair 3, the last seat "me" took; emma sitting down on chair 1 afterwards must not
    // change it.
    EXPECT_EQ(core.user.chair, Chair(Chair::WEST));
}

TEST_F(Users, QuietMovementsChangeSeatsWithoutLines)
{
    // A join carries chair 0 here, yet the user is expected on 5, as the SitUser line below shows.
    Move("emma", 4, 0, true, 0, "anna");
    Move("me", 6, 0, true, 2, "anna");
    Move("emma", 5, 3, true);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(frame.CallsOf("SitUser"), (std::vector<std::string>{"SitUser emma,5,1", "SitUser me,2,1"}));
    EXPECT_EQ(frame.CallsOf("RemoveUser"), std::vector<std::string>{"RemoveUser emma"});
    EXPECT_EQ(core.user.chair, Chair(Chair::SOUTH));
    Clear();
    // Movement 9 is none of those above: nobody is seated or removed, but UserMoved still ends it.
    Move("emma", 9, 0);
    EXPECT_EQ(frame.calls, std::vector<std::string>{"UserMoved"});
}

TEST_F(Users, ChatLinesByChannel)
{
    // The fields are sender, table, receiver, text, channel and role, while the handler takes the
    // text first and the table fourth.
    for (int channel : {0, 1, 6, 9}) {
        Receive("2|anna|table 4|me|hello|" + std::to_string(channel) + "|2");
    }
    Receive("2|anna|table 4|me|hello|private|2");  // damaged: no line
    EXPECT_EQ(frame.chatHandler.calls,
              (std::vector<std::string>{"OnChat hello,anna,me,table 4,0,2", "OnChat hello,anna,me,table 4,1,2",
                                        "OnChat hello,anna,me,table 4,6,2", "OnChat hello,anna,me,table 4,9,2"}));
    EXPECT_EQ(Malformed(), 1);
}

TEST_F(Users, ContactChanges)
{
    // The field after 1018 says whether the list is cleared first. A record is name, present,
    // code, notification flags, state and note.
    Receive("1018|1~anna|1|3|5|0|friend~bert|0|101|0|1|~carl|1|2|15|2|~dora|0|1|0|7|");
    EXPECT_EQ(frame.contacts.calls,
              (std::vector<std::string>{"Clear", "Contact anna", "Contact bert", "Contact carl", "Contact dora"}));
    frame.contacts.calls.clear();
    Receive("1018|0~anna|0|3|5|0|friend");
    EXPECT_EQ(frame.contacts.calls, std::vector<std::string>{"Contact anna"});  // no clearing without the flag
    frame.contacts.calls.clear();
    Receive("1018|1");  // a whole list that is empty
    EXPECT_EQ(frame.contacts.calls, std::vector<std::string>{"Clear"});
    frame.contacts.calls.clear();
    // Bert's "yes" is not a number. Neither Clear nor anna's good record may get through, so the
    // message must be read to its end before the contacts window is touched.
    Receive("1018|1~anna|1|3|5|0|friend~bert|yes|101");  // damaged: the list stays as it was
    EXPECT_TRUE(frame.contacts.calls.empty());
    EXPECT_EQ(Malformed(), 1);
}

TEST_F(Users, ContactRecordsAsTheServerSendsThem)
{
    // The notification flags are a sum of bits: anna's 5 is 4 + 1 and sets the two entering flags,
    // bert's 10 is 8 + 2 and must come back as 10.
    Receive("1018|1~anna|1|3|5|0|friend~bert|0|101|10|1|~carl|1|2|15|2|~dora|0|1|0|3|~emil");
    const std::vector<Contact>& seen = frame.contacts.received;
    // Stops the test before seen[4] could be read past the end.
    ASSERT_EQ(seen.size(), 5u);
    const Contact& anna = seen[0];
    EXPECT_EQ(anna.name, "anna");
    EXPECT_TRUE(anna.present);
    EXPECT_EQ(anna.code, 3);
    EXPECT_TRUE(anna.soundOnEntering);
    EXPECT_FALSE(anna.soundOnLeaving);
    EXPECT_TRUE(anna.messageOnEntering);
    EXPECT_FALSE(anna.messageOnLeaving);
    EXPECT_EQ(anna.note, "friend");
    // State values 1 and 2 set the flag; 0, 3 and a missing one leave it clear.
    const bool states[] = {false, true, true, false, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(seen[i].stateFlag, states[i]) << seen[i].name;
    EXPECT_EQ(seen[1].GetNotificationFlags(), 10);
    // A record that ends early reads the missing fields as 0 or empty.
    EXPECT_EQ(seen[4].name, "emil");
    EXPECT_FALSE(seen[4].present);
    EXPECT_EQ(seen[4].code, 0);
    EXPECT_EQ(seen[4].GetNotificationFlags(), 0);
    EXPECT_EQ(seen[4].note, "");
}

TEST_F(Users, SearchAnswersItsRequest)
{
    std::shared_ptr<Contact> found;
    // The search goes out under number 3, and the reply repeats it in its last field; that is how
    // the callback is found.
    command.SetNextSequence(3);
    command.SearchUser("anna", [&](const Async& a) { found = a.As<Contact>(); });
    Receive("34|anna|12|3|Friday pairs|4|Table 4|3");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, "anna");
    EXPECT_TRUE(found->present);
    EXPECT_EQ(found->activityId, 12);
    EXPECT_EQ(found->activityType, ACTIVITY_TOURNAMENT);
    EXPECT_EQ(found->activityName, "Friday pairs");
    EXPECT_EQ(found->location.number, 4);
    EXPECT_EQ(found->location.host, "Table 4");
    EXPECT_EQ(found->code, 1);  // fields the reply does not carry keep a new record's values
    // An answered request is removed, so its callback does not stay behind.
    EXPECT_EQ(command.GetCallbackCount(), 0u);

    // Not in any activity: not present.
    command.SearchUser("bert", [&](const Async& a) { found = a.As<Contact>(); });
    // Number 4 follows 3 without being set. The activity is 0, which makes bert absent. found
    // still holds anna's record until the callback replaces it, so the name check shows that it
    // ran.
    Receive("34|bert|0|0||0||4");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, "bert");
    EXPECT_FALSE(found->present);
}

TEST_F(Users, SearchReplyReachesOnlyAUserSearch)
{
    // A reply under the number of another kind of command must not hand that
    // command's callback a contact it would take for its own payload.
    bool called = false;
    command.SetNextSequence(7);
    command.UsernameGet("anna", [&](const Async&) { called = true; });
    Receive("34|anna|12|3|Friday pairs|4|Table 4|7");
    EXPECT_FALSE(called);
    // The unfitting reply does not use up request 7, which goes on waiting for its own answer.
    EXPECT_EQ(command.GetCallbackCount(), 1u);
    Receive("34|anna|12|3|Friday pairs|4|Table 4|99");  // no request at all
    EXPECT_FALSE(called);
}

TEST_F(Users, Identities)
{
    // The own identity (kind 2) carries no levels, so they come from the logged-in user. 7 and 9
    // differ from anna's 5 and 6, which shows the source.
    core.user.SetLevel(1, 7);
    core.user.SetLevel(2, 9);
    Receive("24|1|anna|Anna Smith|x|likes squeezes|unused|5|6");
    // Kind 2 has no user name either, so "me" is filled in. Its last two fields, 1 and 0, are
    // nameHidden and secondFlag, where kind 1 has levels.
    Receive("24|2|Me Myself|y|about me|unused|1|0");
    Receive("24|3|whatever");  // of no known kind: names no player, dropped
    auto& ids = frame.identityController.identities;
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0]->userName, "anna");
    EXPECT_EQ(ids[0]->fullName, "Anna Smith");
    EXPECT_EQ(ids[0]->information, "likes squeezes");
    EXPECT_EQ(ids[0]->GetLevel(1), 5);
    EXPECT_EQ(ids[0]->GetLevel(2), 6);
    EXPECT_EQ(ids[1]->userName, "me");
    EXPECT_EQ(ids[1]->GetLevel(2), 9);
    EXPECT_EQ(ids[1]->fullName, "Me Myself");
    EXPECT_TRUE(ids[1]->nameHidden);
    EXPECT_FALSE(ids[1]->secondFlag);
    ASSERT_FALSE(core.errors.empty());
    EXPECT_NE(core.errors.back().find("unknown kind 3"), std::string::npos) << core.errors.back();
}

} // namespace

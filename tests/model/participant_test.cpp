// The participant record's own operations: members added with the cap on
// registered names, the director's order of states, and the count of
// members whose flag is clear.
#include "model/participant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fills Participant records by hand and checks what their operations report. AddMember is run with
// fewer, as many and more names than size, which caps the registered names but not the members.
// The other cases set state or members directly and read the derived number back.
TEST(Participant, AddMemberKeepsEveryMemberButOnlySizeRegisteredNames)
{
    const struct {
        int size;
        std::vector<std::string> names;
        std::size_t registered;
    } cases[] = {
        {2, {"ann", "bob", "cid", "dan"}, 2},
        {1, {"ann", "bob"}, 1},
        {4, {"ann", "bob", "cid"}, 3},
        {0, {"ann"}, 0},
    };
    for (const auto& c : cases) {
        Participant p;
        p.size = c.size;
        for (const std::string& name : c.names)
            p.AddMember(name);
        ASSERT_EQ(c.names.size(), p.members.size()) << c.size;
        ASSERT_EQ(c.registered, p.registeredPlayerNames.size()) << c.size;
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(c.names[i], p.members[i].name);
            EXPECT_TRUE(p.members[i].flag);
            // The defaults of a member added by name: flag set, number -1.
            EXPECT_EQ(-1, p.members[i].number);
        }
        for (std::size_t i = 0; i < c.registered; ++i)
            EXPECT_EQ(c.names[i], p.registeredPlayerNames[i]);
    }
    EXPECT_EQ(2, Participant().size);
}

TEST(Participant, StateOrder)
{
    // States 2 and 4 trade places in the order, 0, 1 and 3 keep their own number, and a state
    // outside 0 to 4 gives -1.
    const int cases[][2] = {{0, 0}, {1, 1}, {4, 2}, {3, 3}, {2, 4}, {5, -1}, {-1, -1}, {99, -1}};
    for (const auto& c : cases) {
        Participant p;
        p.state = c[0];
        EXPECT_EQ(c[1], p.GetStateOrder()) << c[0];
    }
}

TEST(Participant, ClearedMembersWithNamesCount)
{
    Participant p;
    EXPECT_EQ(0, p.CountClearedMembers());
    // bob has his flag set and the third member has no name, which leaves ann and cid: 2.
    p.members = {{"ann", false, 1}, {"bob", true, 2}, {"", false, 3}, {"cid", false, -1}};
    EXPECT_EQ(2, p.CountClearedMembers());
}

}  // namespace

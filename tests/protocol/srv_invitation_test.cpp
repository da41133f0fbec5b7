// Invitations to play and the votes at the table, in both vote layouts.
#include <gtest/gtest.h>

#include "protocol/support/srvfixture.h"

namespace {

using Invitations = SrvFixture;

// The second field tells an invitation (0) from its cancellation (1); the rest has the same layout
// in both. The damaged message has a word where the seat number belongs and must reach neither
// list, so each ends up with one entry.
TEST_F(Invitations, InvitationsAndTheirCancellation)
{
    Receive("1054|0|1|88|anna|x|2|Lions|Tigers|bert|16");
    Receive("1054|1|1|88|anna|x|2|Lions|Tigers|bert|16");
    Receive("1054|0|1|89|anna|x|north|Lions|Tigers|bert|16");  // damaged
    auto& invites = frame.inviteController;
    ASSERT_EQ(invites.invited.size(), 1u);
    const PlayInvitation& i = invites.invited[0];
    EXPECT_EQ(i.reference, 1);
    EXPECT_EQ(i.id, 88);
    EXPECT_EQ(i.organiser, "anna");
    EXPECT_EQ(i.secondText, "x");
    EXPECT_EQ(i.chair, 2);
    EXPECT_EQ(i.team1, "Lions");
    EXPECT_EQ(i.team2, "Tigers");
    EXPECT_EQ(i.partner, "bert");
    EXPECT_EQ(i.boards, 16);
    ASSERT_EQ(invites.cancelled.size(), 1u);
    EXPECT_EQ(invites.cancelled[0].id, 88);
    EXPECT_EQ(Malformed(), 1);
}

TEST_F(Invitations, VotesInBothLayouts)
{
    struct Case {
        const char* what;
        int version;
        std::string message;
        std::string text;
        int timeout;
    };
    // Version 60370 is the boundary. Below it the text is a plain field after the flag and there
    // is no time-out, which is stored as -1. From it on the time-out follows the flag, and a text,
    // if there is one, comes in a record of its own after ~.
    const Case cases[] = {
        {"older server: text after the flag", 60369, "1040|3|41|1|anna|1|Undo the last card?", "Undo the last card?", -1},
        {"older server without a text", 60369, "1040|3|41|1|anna|1", "", -1},
        {"newer server with a text record", 60370, "1040|3|41|1|anna|1|7~Undo the last card?", "Undo the last card?", 7},
        {"newer server without a text record", 60500, "1040|3|41|1|anna|0|7", "", 7},
    };
    for (const Case& c : cases) {
        frame.voteController.votes.clear();
        // The layout is chosen by the version held in command, not by the message, so it has to be
        // set before the message arrives.
        command.SetServerVersion(c.version, "", false);
        Receive(c.message);
        ASSERT_EQ(frame.voteController.votes.size(), 1u) << c.what;
        const Vote& v = frame.voteController.votes[0];
        EXPECT_EQ(v.type, 3) << c.what;
        EXPECT_EQ(v.id, 41) << c.what;
        EXPECT_EQ(v.chair, 1) << c.what;
        EXPECT_EQ(v.name, "anna") << c.what;
        EXPECT_EQ(v.data, c.text) << c.what;
        EXPECT_EQ(v.timeout, c.timeout) << c.what;
    }
    // A newer server's vote without its time-out is damaged.
    frame.voteController.votes.clear();
    // The version is still 60500 from the last case. The same message was accepted for 60369 in
    // the second case, where a time-out is not expected.
    Receive("1040|3|41|1|anna|1");
    EXPECT_TRUE(frame.voteController.votes.empty());
    EXPECT_EQ(Malformed(), 1);
}

// A verdict carries type, id and value. An answer adds the voter's name at the end, which is
// stored as the first half of a pair with the vote as the second.
TEST_F(Invitations, CancelVerdictAndAnswers)
{
    Receive("1041|0|41");
    Receive("1043|8|42|1");
    Receive("1050|8|42|2|bert");
    EXPECT_EQ(frame.voteController.cancelled, std::vector<int>{41});
    ASSERT_EQ(frame.voteController.verdicts.size(), 1u);
    EXPECT_EQ(frame.voteController.verdicts[0].type, 8);
    EXPECT_EQ(frame.voteController.verdicts[0].id, 42);
    EXPECT_EQ(frame.voteController.verdicts[0].value, 1);
    ASSERT_EQ(frame.voteController.responses.size(), 1u);
    EXPECT_EQ(frame.voteController.responses[0].first, "bert");
    EXPECT_EQ(frame.voteController.responses[0].second.value, 2);
}

} // namespace

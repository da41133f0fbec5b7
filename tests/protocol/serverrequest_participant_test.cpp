// Participant lists in both forms, participant information, team-match
// set-ups with and without their optional records, director calls.
#include "orgplay_fakes.h"

#include <gtest/gtest.h>

using namespace orgfake;

namespace {

// Covers how the list pairs its records: a participant record with id, state, group and text,
// followed by a member record that opens with its format version. Version 2 gives three fields for
// each member and version 1 gives two, without the number.
TEST(ParticipantMessages, RecordListWithGroupsMembersAndFormatVersions)
{
    Fixture f;
    // Four participants are sent with ids 1, 2, 1 and 4. The first has two members in format 2,
    // the second two in format 1, the third one in format 2, and the last has no member record.
    f.Receive(Frame(SRV_PARTICIPANT_LIST, {"7", REC,
                                           "1", "0", "27", "t1", REC, "2", "anna", "1", "4", "bert", "0", "5", REC,
                                           "2", "3", "-3", "t2", REC, "1", "carl", "1", "dirk", "1", REC,
                                           "1", "9", "2", "replaces 1", REC, "2", "eve", "1", "6", REC,
                                           "4", "0", "5", "no members"}));
    // The controller is told once for the whole message, not once for each participant.
    ASSERT_EQ(f.frame.tournaments.calls, std::vector<std::string>{"participants 7"});
    const auto& map = f.frame.tournaments.participants;
    ASSERT_EQ(map.size(), 3u);

    const Participant& first = *map.at(1);  // the later record of id 1 replaced the earlier one
    EXPECT_EQ(first.state, 9);
    EXPECT_EQ(first.text, "replaces 1");
    EXPECT_EQ(first.section, 2);
    // The replacement is complete: anna and bert came with the earlier record of id 1, and only
    // eve remains.
    ASSERT_EQ(first.members.size(), 1u);
    EXPECT_EQ(first.members[0].number, 6);
    // In a list the size is the number of members read, unlike the information reply, which takes
    // it from the tournament's participant type.
    EXPECT_EQ(first.size, 1);

    const Participant& second = *map.at(2);
    EXPECT_EQ(second.section, 0);           // -3 clamped
    ASSERT_EQ(second.members.size(), 2u);
    EXPECT_EQ(second.members[0].name, "carl");
    EXPECT_EQ(second.members[1].number, -1);  // format version 1 carries no number
    EXPECT_EQ(second.size, 2);

    const Participant& last = *map.at(4);
    EXPECT_EQ(last.section, 5);
    EXPECT_TRUE(last.members.empty());
    EXPECT_EQ(last.size, 0);
}

// Checks the upper end of the group range, where 27 becomes 26, and the separator at the end of a
// message, which must not start a second participant or add a member.
TEST(ParticipantMessages, GroupAboveTheAlphabetIsClampedAndTrailingSeparatorsAddNothing)
{
    Fixture f;
    f.Receive(Frame(SRV_PARTICIPANT_LIST, {"7", REC, "1", "0", "27", "t", REC, "2", "anna", "1", "4", REC}));
    ASSERT_EQ(f.frame.tournaments.participants.size(), 1u);
    EXPECT_EQ(f.frame.tournaments.participants.at(1)->section, 26);
    ASSERT_EQ(f.frame.tournaments.participants.at(1)->members.size(), 1u);

    // Sent to the same fixture on purpose, so that there is an earlier participant to be removed.
    f.Receive(Frame(SRV_PARTICIPANT_LIST, {"7", REC}));
    EXPECT_TRUE(f.frame.tournaments.participants.empty());  // an empty list still replaces
    EXPECT_EQ(f.frame.tournaments.calls.size(), 2u);
}

// The limit is exact: version 60499 still has the list handled, while from 60500 on it is ignored
// and the controller hears nothing.
TEST(ParticipantMessages, NamesOnlyListOnlyFromOlderServers)
{
    struct Case { int version; bool handled; };
    for (const Case& c : {Case{60499, true}, Case{60500, false}, Case{60600, false}}) {
        Fixture f;
        f.command.SetServerVersion(c.version, "", false);
        // The leading signs are part of what is passed on; the handler must not strip or interpret
        // them.
        f.Receive(Frame(SRV_TOURNAMENT_PARTICIPANT_LIST_OLD, {"7", "-anna", "+bert", "~carl"}));
        if (c.handled) {
            EXPECT_EQ(f.frame.tournaments.calls, std::vector<std::string>{"names 7"});
            EXPECT_EQ(f.frame.tournaments.names, (std::vector<std::string>{"-anna", "+bert", "~carl"}));
        } else {
            EXPECT_TRUE(f.frame.tournaments.calls.empty()) << c.version;
        }
    }
    Fixture f;
    f.command.SetServerVersion(60400, "", false);
    // Names are read from the first record only, so the one after the separator is dropped while
    // anna is kept.
    f.Receive(Frame(SRV_TOURNAMENT_PARTICIPANT_LIST_OLD, {"7", "anna", REC, "stray"}));
    EXPECT_EQ(f.frame.tournaments.names, std::vector<std::string>{"anna"});
}

// Sends a request, answers it, and checks that the controller and the waiting callback both
// receive the result. The rows vary the registered names against the tournament's participant
// type, which sets how many are accepted.
TEST(ParticipantMessages, InformationReplyWithRegisteredNames)
{
    struct Case {
        const char* what;
        int type;
        std::vector<std::string> names;
        size_t kept;
        bool reported;
    };
    // Too many names are not trimmed to fit. With type 2, three names leave none and cause an
    // error report, while type 4 has room for the same three.
    const Case cases[] = {
        {"pairs, two names", 2, {"anna", "bert"}, 2, false},
        {"pairs, three names", 2, {"anna", "bert", "carl"}, 0, true},
        {"teams, three names", 4, {"anna", "bert", "carl"}, 3, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.core.currentTournamentId = 3;
        // The participant type has to be known before the reply arrives, because both the size and
        // the limit on names follow from it.
        f.core.tournaments.getOrCreate(3)->participantType = c.type;
        std::shared_ptr<Participant> replied;
        // Must come before the request, so that the request is sent under number 5 and the first
        // field of the reply can match it.
        f.command.SetNextSequence(5);
        f.command.TournamentParticipantInfoGet("12", [&](const Async& a) { replied = a.As<Participant>(); });
        // The reply names the command sent (5).
        std::vector<std::string> fields = {"5", "12", "1", "Team A", "2", "2", REC, "30", "txt",
                                           "anna", "1", "1", "bert", "0", "2", REC};
        // The names form the last record, after the separator that closes the member record.
        fields.insert(fields.end(), c.names.begin(), c.names.end());
        f.Receive(Frame(SRV_PARTICIPANT_INFO, fields));

        ASSERT_EQ(f.frame.tournaments.updated.size(), 1u) << c.what;
        const Participant& p = *f.frame.tournaments.updated[0];
        // The size follows the tournament, not the members: in the teams row it is 4 although only
        // two members are listed.
        EXPECT_EQ(p.size, c.type) << c.what;
        EXPECT_EQ(p.id, 12) << c.what;
        EXPECT_EQ(p.chair, Chair(2)) << c.what;
        EXPECT_EQ(p.section, 30) << c.what;  // not clamped here
        ASSERT_EQ(p.members.size(), 2u) << c.what;
        EXPECT_EQ(p.members[1].number, 2) << c.what;
        EXPECT_EQ(p.registeredPlayerNames.size(), c.kept) << c.what;
        EXPECT_EQ(!f.core.errors.empty(), c.reported) << c.what;
        if (c.reported) {
            EXPECT_EQ(f.core.errors[0], "registeredPlayerNames too many");
        }
        // Compares addresses: the callback must get the same object as the controller, not a
        // second one with equal content.
        EXPECT_EQ(replied.get(), f.frame.tournaments.updated[0].get()) << c.what;
    }
}

// Number 5 belongs here to a request for tournament information, yet a participant reply names it.
// The callback must not be handed a result of the wrong kind, and it must stay registered until
// its own answer comes.
TEST(ParticipantMessages, InformationNeverReachesAnotherCommandsCallback)
{
    Fixture f;
    f.command.SetNextSequence(5);
    int calls = 0;
    bool payload = false;
    f.command.TournamentInfoGet(3, [&](const Async& a) { ++calls; payload = a.HasPayload(); });
    f.Receive(Frame(SRV_PARTICIPANT_INFO, {"5", "12", "1", "Team A", "2", "2"}));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(f.frame.tournaments.updated.size(), 1u);  // the controller is still told
    // The acknowledgement for number 5 completes the waiting request, which shows that the earlier
    // reply did not use it up.
    f.Receive(Frame(CMD_ACK, {"5"}));
    EXPECT_EQ(calls, 1);
    // The flag starts as false, so this means something only because the count above shows that
    // the callback ran.
    EXPECT_FALSE(payload);
}

// The message opens with seven fixed fields and an optional eighth for video. Up to two team
// records follow, each with a table number, four players and a carry-over. Whatever is left out
// must appear as zero or empty text.
TEST(ParticipantMessages, TeamMatchSetUps)
{
    struct Case {
        const char* what;
        std::string frame;
        int video;
        int firstTable, secondTable;
        std::string secondPlayer;
        int secondCarryOver;
    };
    const int code = SRV_TEAMSMATCH_SETUP;
    // The columns after the frame are the video mode, the two table numbers, and the first player
    // and carry-over of the second team. A separator after the only team must read the same as no
    // separator.
    const Case cases[] = {
        {"both teams and video", Frame(code, {"3", "host", "1", "16", "0", "3", "1", "2", REC,
                                              "11", "a", "b", "c", "d", "5", REC, "12", "e", "f", "g", "h", "-5"}),
         2, 11, 12, "e", -5},
        {"without video", Frame(code, {"3", "host", "1", "16", "0", "3", "1", REC,
                                       "11", "a", "b", "c", "d", "5", REC, "12", "e", "f", "g", "h", "7"}),
         0, 11, 12, "e", 7},
        {"one team only", Frame(code, {"3", "host", "1", "16", "0", "3", "1", "0", REC, "11", "a", "b", "c", "d", "5"}),
         0, 11, 0, "", 0},
        {"one team and a trailing separator", Frame(code, {"3", "host", "1", "16", "0", "3", "1", "0", REC,
                                                           "11", "a", "b", "c", "d", "5", REC}),
         0, 11, 0, "", 0},
        {"no teams", Frame(code, {"3", "host", "1", "16", "0", "3", "1"}), 0, 0, 0, "", 0},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.Receive(c.frame);
        // Stops the test here if no set-up arrived, since the next line takes the first element.
        ASSERT_EQ(f.frame.teams.teams.size(), 1u) << c.what;
        const Teams& t = *f.frame.teams.teams[0];
        EXPECT_EQ(t.id, 3) << c.what;
        EXPECT_EQ(t.host, "host") << c.what;
        EXPECT_TRUE(t.serverFlag) << c.what;
        EXPECT_EQ(t.boardsPerHalf, 16) << c.what;
        EXPECT_FALSE(t.spectatorsAtClosedTable) << c.what;
        EXPECT_EQ(t.resultMode, 3) << c.what;
        EXPECT_TRUE(t.secondHalf) << c.what;
        // A missing video field and an explicit 0 give the same result.
        EXPECT_EQ(t.videoMode, c.video) << c.what;
        EXPECT_EQ(t.home.tableNumber, c.firstTable) << c.what;
        // Position alone decides the side: the first team record becomes home and the second away.
        EXPECT_EQ(t.away.tableNumber, c.secondTable) << c.what;
        EXPECT_EQ(t.away.players[0], c.secondPlayer) << c.what;
        EXPECT_EQ(t.away.carryOver, c.secondCarryOver) << c.what;
    }
}

// Uses three calls to cover the optional last number, an empty text and a missing table, then
// checks that a move and team names reach the frame in the order received.
TEST(ParticipantMessages, DirectorCallsAndMoves)
{
    Fixture f;
    f.Receive(Frame(SRV_DIRECTOR_CALL, {"2", "4", "anna", "claim", "0", "9"}));
    f.Receive(Frame(SRV_DIRECTOR_CALL, {"3", "5", "bert", "", "1"}));
    // The table number -1 stands for no table, so the table text must be empty rather than "-1".
    f.Receive(Frame(SRV_DIRECTOR_CALL, {"0", "-1", "carol", "revoke on board 5?", "1"}));
    ASSERT_EQ(f.frame.directorCalls.size(), 3u);
    // Type, table number, caller, text, state, number: the table is named
    // by its number, the text kept beside it.
    EXPECT_EQ(f.frame.directorCalls[0].type, 2);
    EXPECT_EQ(f.frame.directorCalls[0].number, 4);
    EXPECT_EQ(f.frame.directorCalls[0].table, "4");
    EXPECT_EQ(f.frame.directorCalls[0].caller, "anna");
    EXPECT_EQ(f.frame.directorCalls[0].remark, "claim");
    // The state field works the other way round from the flag: 0 means closed, and the 1 in the
    // second call means still open.
    EXPECT_TRUE(f.frame.directorCalls[0].closed);
    EXPECT_EQ(f.frame.directorCalls[0].extra, 9);
    // The message carries no time, so this value is set on arrival. It differs on each run, and
    // only a lower bound can be checked.
    EXPECT_GT(f.frame.directorCalls[0].received, 1700000000);
    EXPECT_EQ(f.frame.directorCalls[1].table, "5");
    EXPECT_EQ(f.frame.directorCalls[1].remark, "");
    EXPECT_FALSE(f.frame.directorCalls[1].closed);
    // The second call ends after its state, so the number falls back to 0 and the message is not
    // treated as damaged.
    EXPECT_EQ(f.frame.directorCalls[1].extra, 0);
    EXPECT_EQ(f.frame.directorCalls[2].table, "") << "no table number, no table";
    EXPECT_EQ(f.frame.directorCalls[2].remark, "revoke on board 5?");

    f.Receive(Frame(SRV_DIRECTOR_MOVED, {"td", "1", "12"}));
    f.Receive(Frame(SRV_TEAMNAMES, {"x", "y", "Lions", "Tigers"}));
    // Of the move only the director and the last field, 12, show up here, and of the four
    // team-name fields only the last two.
    EXPECT_EQ(f.frame.events, (std::vector<std::string>{"moved td 12", "team names Lions/Tigers"}));
}

}  // namespace

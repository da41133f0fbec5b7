// What the tournament information window writes (fee, set-up, status and
// registration texts) and the registration requests it sends, through the
// real command sender in both server layouts; the participant list's row
// rules (markers, colours, order, widths).
#include "tournaments/tournamentinfotexts.h"
#include "tournaments/participantlistctrl.h"

#include "app/language.h"
#include "model/clientuser.h"
#include "model/support/recordinghost.h"
#include "model/tournament.h"
#include "protocol/servercommand.h"
#include "protocol/support/fakes.h"

// The recording fakes of the protocol tests.
#include "protocol/support/fakes.cpp"

#include <gtest/gtest.h>

namespace {

using namespace tournamentinfo;

// gtest builds a new fixture for each test, so changes to the user or the host in one test cannot
// reach the next. The user's name "me" matters: the registration tests put the same spelling into
// member slots to mark which one is the user's own.
class InfoTexts : public ::testing::Test {
protected:
    InfoTexts() : english(1, 1)
    {
        user.userName = "me";
        // The host holds a bare pointer into the fixture. Because user is declared before model,
        // it is destroyed after it, so the pointer stays valid for the host's whole life.
        model.user = &user;
    }
    // Type 1 is an individual, 2 a pairs and 4 a team tournament, as the expected texts show. The
    // fixed values come back in the expectations: id 7 is the second field of the 2001 requests,
    // scoring 1 reads "Match Points", and 6 rounds of 4 boards give 24.
    Tournament Make(int type, int memberFee, int guestFee)
    {
        Tournament t;
        t.id = 7;
        t.name = "Friday";
        t.participantType = type;
        t.scoring = 1;
        t.feeMembers = memberFee;
        t.feeGuests = guestFee;
        t.rounds = 6;
        t.boardsPerRound = 4;
        return t;
    }
    Language english;
    ClientUser user;
    RecordingHost model;
};

// The viewer's own fee comes first, and the other group's follows in brackets if it differs. A
// guest fee of 0 beside a member fee is no free entry: with 5/0 a guest also reads "5". The
// reverse does not hold, since with 0/3 a member reads "0 (guests: 3)".
TEST_F(InfoTexts, FeeLine)
{
    struct Case {
        int member, guest;
        bool isGuest;
        const char* fee;
        // Expected to be true as soon as either fee is above zero, whoever is looking; just the
        // 0/0 row has nothing to pay for.
        bool payForAll;
    };
    const Case cases[] = {
        {5, 0, false, "5", true},
        {5, 0, true, "5", true},
        {0, 3, true, "3 (members: free)", true},
        {0, 3, false, "0 (guests: 3)", true},
        {4, 6, true, "6 (members: 4)", true},
        {4, 6, false, "4 (guests: 6)", true},
        {4, 4, true, "4", true},
        {0, 0, false, "Free", false},
    };
    for (const Case& c : cases) {
        const Tournament t = Make(2, c.member, c.guest);
        EXPECT_EQ(c.fee, FeeText(english, t, c.isGuest)) << c.member << "/" << c.guest << " guest " << c.isGuest;
        EXPECT_EQ(c.payForAll, ShowsPayForAll(t)) << c.member << "/" << c.guest;
    }
}

// The same pairs and teams objects are changed step by step, so each expectation depends on the
// assignments above it, and moving a block changes what the later ones see.
TEST_F(InfoTexts, SetupBoardsParticipantsNoticeAndCaption)
{
    Tournament pairs = Make(2, 0, 0);
    pairs.minLevel = 1;
    pairs.maxLevel = 12;
    EXPECT_EQ("Pairs - scoring: Match Points", SetupText(english, pairs, 12));  // the level range adds nothing
    pairs.minLevel = 3;
    // A range is written once either end differs from the full 1 to 12, where 12 is the highest
    // level passed as the last argument. Raising the minimum to 3 gives "3-12"; lowering the
    // maximum to 9 gives "1-9".
    EXPECT_EQ("Pairs - scoring: Match Points 3-12", SetupText(english, pairs, 12));
    pairs.minLevel = 1;
    pairs.maxLevel = 9;
    EXPECT_EQ("Pairs - scoring: Match Points 1-9", SetupText(english, pairs, 12));
    Tournament teams = Make(4, 0, 0);
    teams.minLevel = 1;
    teams.maxLevel = 12;
    // Teams get no scoring part, although Make sets the same scoring value as for the pairs.
    EXPECT_EQ("Teams", SetupText(english, teams, 12));
    teams.twoHalves = true;
    EXPECT_EQ("Teams (two halves)", SetupText(english, teams, 12));

    EXPECT_EQ("24 (6 rounds x 4 boards)", BoardsText(english, pairs));
    pairs.numberOfParticipants = 12;
    EXPECT_EQ("12 pairs", ParticipantsText(english, pairs));
    teams.numberOfParticipants = 3;
    EXPECT_EQ("3 teams", ParticipantsText(english, teams));
    Tournament solo = Make(1, 0, 0);
    solo.numberOfParticipants = 9;
    // An individual tournament shows the bare number, without a noun such as "pairs" or "teams".
    EXPECT_EQ("9", ParticipantsText(english, solo));

    pairs.directorRemark = "check table 3";
    // The director's remark appears just when the second argument is true; for other viewers the
    // text stays empty even though a remark is set.
    EXPECT_EQ("", NoticeText(pairs, false));
    EXPECT_EQ("[check table 3]", NoticeText(pairs, true));  // the leading blank goes
    pairs.notice = "Welcome";
    EXPECT_EQ("Welcome [check table 3]", NoticeText(pairs, true));

    pairs.resultsNumber = 4411;
    // The id in the caption is resultsNumber, not the tournament's id 7.
    EXPECT_EQ("Tourney Friday (id: 4411)", GroupCaption(english, pairs));
    pairs.name.clear();
    // Without a name its separating blank must go too, so that one blank and not two stands before
    // the bracket.
    EXPECT_EQ("Tourney (id: 4411)", GroupCaption(english, pairs));
}

// Rows with several causes fix which message wins. Status 4 beats refusal bit 0x20; 0x22 holds
// 0x20 and 0x02 and reports the closed registration; 0x50 holds 0x40 and 0x10 and reports the
// level, not the existing participation. Bit 0x08 gets the general refusal. With status 3 and no
// bits, a negative timeToStart turns that general refusal into "started".
TEST_F(InfoTexts, StatusOnceRegistrationIsClosed)
{
    struct Case {
        int status;
        int reasons;
        int timeToStart;
        const char* key;
    };
    const Case cases[] = {
        {4, 0x20, 0, "MSG_TOURNAMENT_FINISHED"},
        {3, 0, 0, "MSG_TOURNAMENT_NOT_ALLOWED"},
        {3, 0, -5, "MSG_TOURNAMENT_STARTED"},
        {1, 0x22, -5, "MSG_TOURNAMENT_REGISTRATION_CLOSED"},
        {1, 0x02, 0, "MSG_TOURNAMENT_ONLY_FOR_CLUB_MEMBERS"},
        {1, 0x04, 0, "MSG_TOURNAMENT_NOT_ALLOWED_FOR_GUESTS"},
        {1, 0x50, 0, "MSG_TOURNAMENT_LEVEL_OUT_OF_RANGE"},
        {1, 0x40, 0, "MSG_TOURNAMENT_REG_ALREADY_PARTICIPANT"},
        {1, 0x08, 0, "MSG_TOURNAMENT_NOT_ALLOWED"},
    };
    for (const Case& c : cases) {
        Tournament t = Make(2, 0, 0);
        t.status = c.status;
        t.refusalBits = c.reasons;
        t.timeToStart = c.timeToStart;
        // The closing hint depends on the status alone: from 4 on it is the plain one, below that
        // the "afterwards" one, whatever the refusal was.
        const std::string tail = c.status >= 4 ? english.Get("MSG_TOURNAMENT_WEB_INFO")
                                               : english.Get("MSG_TOURNAMENT_WEB_INFO_AFTERWARDS");
        EXPECT_EQ(english.Get(c.key, "0", "0", "0") + " " + tail, StatusText(english, t, 0)) << c.key;
    }
    Tournament t = Make(2, 0, 0);
    EXPECT_FALSE(ShowsResults(t));
    EXPECT_EQ("BUTTON_SHOW_INTERIM_RESULT", ResultsCaptionKey(t));
    t.currentRound = 2;
    EXPECT_TRUE(ShowsResults(t));
    // Going back to round 0 makes status 4 the sole reason for showing results; otherwise the
    // round set above would already satisfy the check.
    t.currentRound = 0;
    t.status = 4;
    EXPECT_TRUE(ShowsResults(t));
    EXPECT_EQ("BUTTON_SHOW_RESULT", ResultsCaptionKey(t));
}

// State 1 is no registration, 2 requested, 3 matched and 4 automatic matching; state 5 has no text
// at all. Payment is mentioned just when there is something to pay: state 2 with mode 2 and fee 5
// names the choice to pay for the partner, while the same row with fee 0 falls back to the
// ordinary request text.
TEST_F(InfoTexts, RegistrationTextsByStateAndType)
{
    struct Case {
        int state;
        int type;
        int paymentMode;
        int memberFee;
        const char* status;       // key, or "" for empty
        const char* information;  // start of the text, or "" for empty
        // Expected to be 24 for states 1 and 2, and 22 from state 3 on.
        int role;
    };
    const Case cases[] = {
        {1, 1, 1, 0, "MSG_TOURNAMENT_PARTNERSHIP_NONE", "MSG_TOURNAMENT_PARTNERSHIP_NONE_INFO_INDIVIDUAL", 24},
        {1, 2, 1, 0, "MSG_TOURNAMENT_PARTNERSHIP_NONE", "MSG_TOURNAMENT_PARTNERSHIP_NONE_INFO_PAIRS_AUTOMATCH", 24},
        {1, 4, 1, 0, "MSG_TOURNAMENT_PARTNERSHIP_NONE", "MSG_TOURNAMENT_PARTNERSHIP_NONE_INFO_TEAMS", 24},
        {2, 2, 2, 5, "MSG_TOURNAMENT_PARTNERSHIP_REQUESTED", "MSG_CHOSEN_TO_PAY_FOR_PARTNER", 24},
        {2, 2, 2, 0, "MSG_TOURNAMENT_PARTNERSHIP_REQUESTED", "MSG_TOURNAMENT_PARTNERSHIP_REQUESTED_INFO", 24},
        {2, 1, 1, 0, "MSG_TOURNAMENT_PARTNERSHIP_REQUESTED", "", 24},
        {3, 2, 1, 5, "MSG_TOURNAMENT_PARTNERSHIP_MATCHED", "MSG_TOURNAMENT_PARTNERSHIP_MATCHED_INFO_PAIRS", 22},
        {3, 2, 2, 5, "MSG_TOURNAMENT_PARTNERSHIP_MATCHED_PAID_FOR_PARTNER", "MSG_TOURNAMENT_PARTNERSHIP_MATCHED_INFO_PAIRS", 22},
        {3, 1, 1, 0, "MSG_TOURNAMENT_PARTNERSHIP_MATCHED_INDIVIDUAL", "MSG_TOURNAMENT_PARTNERSHIP_MATCHED_INFO_INDIVIDUAL", 22},
        {4, 2, 1, 0, "MSG_TOURNAMENT_PARTNERSHIP_AUTOMATCHING", "MSG_TOURNAMENT_PARTNERSHIP_AUTOMATCHING_INFO", 22},
        {5, 2, 1, 0, "", "", 22},
    };
    for (const Case& c : cases) {
        Tournament t = Make(c.type, c.memberFee, 0);
        RegistrationRequest r;
        r.state = c.state;
        r.members[0] = "me";
        r.members[1] = "anna";
        r.paymentMode = c.paymentMode;
        t.SetRegistration(r);
        const RegistrationTexts texts = Registration(english, t, false);
        const std::string where = "state " + std::to_string(c.state) + " type " + std::to_string(c.type);
        const std::string status = c.status[0] ? english.Get(c.status, "anna") : std::string();
        // Just the start is compared, since a payment line may follow the status. An empty
        // expectation is found at position 0 of any string, so this check alone would accept
        // unwanted text; the separate comparison with "" below closes that gap.
        EXPECT_EQ(0u, texts.status.find(status)) << where << ": " << texts.status;
        if (!c.status[0])
            EXPECT_EQ("", texts.status) << where;
        const std::string information = c.information[0] ? english.Get(c.information) : std::string();
        EXPECT_EQ(0u, texts.information.find(information)) << where << ": " << texts.information;
        if (!c.information[0])
            EXPECT_EQ("", texts.information) << where;
        EXPECT_EQ(c.role, texts.role) << where;
    }
    // Matched with the partner paying and an own fee: his payment is named.
    Tournament t = Make(2, 5, 0);
    // The slots are swapped against the table above: the user sits in slot 1, so the partner's
    // name has to come from slot 0.
    RegistrationRequest r;
    r.state = 3;
    r.members[0] = "anna";
    r.members[1] = "me";
    r.paymentMode = 3;
    t.SetRegistration(r);
    EXPECT_EQ(english.Get("MSG_TOURNAMENT_PARTNERSHIP_MATCHED", "anna") + "\n" +
                  english.Get("MSG_TOURNAMENT_PARTNERSHIP_MATCHED_PARTNER_PAID", "anna"),
              Registration(english, t, false).status);
}

TEST_F(InfoTexts, RequestsOfTheRegistrationOperations)
{
    RegistrationRequest r;
    r.members[0] = "anna";
    r.members[1] = "bert";
    r.members[2] = "cora";
    r.members[3] = "me";
    // Slots 2 and 3 belong together: with the user in slot 3 the partner is "cora" from slot 2,
    // not "anna" from slot 0.
    EXPECT_EQ("cora", r.GetPartnerName());
    r.members[3] = "x";
    // Once no slot holds the user's name there is no partner to name, and the result is empty.
    EXPECT_EQ("", r.GetPartnerName());
    r.members[1] = "";
    r.accepted[0] = true;
    // Pending means named but not accepted: slot 0 has accepted and slot 1 is empty, which leaves
    // slots 2 and 3 in slot order.
    EXPECT_EQ((std::vector<std::string>{"cora", "x"}), r.GetPendingMembers());
    // Who pays is settled by comparing slot 0 with the user's name exactly. "Me" is not "me", so
    // the payment is put down to the partner.
    r.members[0] = "Me";
    r.SetPartnerPayment(true);
    EXPECT_EQ(RegistrationRequest::kPartnerPays, r.paymentMode);  // case counts
    r.members[0] = "me";
    r.SetPartnerPayment(true);
    EXPECT_EQ(RegistrationRequest::kUserPaysForPartner, r.paymentMode);
    r.SetPartnerPayment(false);
    EXPECT_EQ(RegistrationRequest::kEachPays, r.paymentMode);
}

// The newer layout carries the operation, a 0/1 pay flag and four name fields, the first of them
// empty here; the older one has the operation, one partner name, the payment mode and a closing 0.
// Paying for "anna" thus gives "2|1||anna||" against "2|anna|2|0". Operation 2 registers, 4 asks
// for automatic matching and 1 unregisters. The older layout has no room for the team's "cora" and
// "dirk".
TEST_F(InfoTexts, RegistrationPayloadsInBothLayouts)
{
    struct Case {
        const char* what;
        int type;
        bool wantsMatching, hasPartner, payForAll;
        const char* newer;  // from 60570
        const char* older;  // below
    };
    const Case cases[] = {
        {"individual", 1, false, false, false, "2001|7|2|0||||$", "2001|7|2||1|0$"},
        {"pairs, automatic matching", 2, true, false, false, "2001|7|4|0||||$", "2001|7|4||1|0$"},
        {"pairs with a partner who is paid for", 2, false, true, true, "2001|7|2|1||anna||$", "2001|7|2|anna|2|0$"},
        {"pairs with a partner", 2, false, true, false, "2001|7|2|0||anna||$", "2001|7|2|anna|1|0$"},
        {"a team", 4, false, true, false, "2001|7|2|0||anna|cora|dirk$", "2001|7|2|anna|1|0$"},
        {"teams without a partner: no team names", 4, false, false, true, "2001|7|2|0||||$", "2001|7|2||1|0$"},
    };
    for (const Case& c : cases) {
        const Tournament t = Make(c.type, 0, 0);
        // All three names are passed in each case, so the rows without a partner also prove that
        // leftover names are dropped. The last row shows the same for payForAll, which has no
        // effect without a partner.
        const RegistrationRequest request =
            MakeRegistration(t, "me", c.wantsMatching, c.hasPartner, c.payForAll, "anna", "cora", "dirk");
        // 60570 and 60569 lie on either side of the switch between the layouts, so an off-by-one
        // in the version check shows up.
        for (int version : {60570, 60569}) {
            FakeCore core;
            FakeFrame frame;
            FakeSettings settings;
            ManualClock clock;
            ServerCommand command(core, frame, settings, clock);
            // The version must be set before the request is sent, because the layout follows from
            // it.
            command.SetServerVersion(version, "", false);
            command.TournamentRegistrate(t.id, request, false);
            // An ASSERT and not an EXPECT: the test has to stop here when nothing was sent, as the
            // next line reads the first frame.
            ASSERT_EQ(1u, frame.sent.size());
            const std::string shown = Show(frame.sent[0]);
            // Cuts off the frame's first field up to and including its bar, which leaves the part
            // starting with 2001.
            EXPECT_EQ(version >= 60570 ? c.newer : c.older, shown.substr(shown.find('|') + 1)) << c.what << " " << version;
        }
    }
    for (int version : {60570, 60569}) {
        FakeCore core;
        FakeFrame frame;
        FakeSettings settings;
        ManualClock clock;
        ServerCommand command(core, frame, settings, clock);
        command.SetServerVersion(version, "", false);
        command.TournamentRegistrate(7, MakeUnregistration(), false);
        const std::string shown = Show(frame.sent.at(0));
        // Unregistering sends payment mode 0 in the older layout, whereas a registration there
        // sends 1 or 2.
        EXPECT_EQ(version >= 60570 ? "2001|7|1|0||||$" : "2001|7|1||0|0$", shown.substr(shown.find('|') + 1));
    }
}

// ---------------------------------------------------------------------------
// Participant list rules

Participant Pair(int id, int state, std::vector<ParticipantMember> members, int section = 0)
{
    // Despite the function's name, any number of members may be given; several tests pass just
    // one.
    Participant p;
    p.id = id;
    p.state = state;
    p.section = section;
    p.members = std::move(members);
    return p;
}

// The director's label is built from state, flag and number. A cleared flag gives "-"; a set one
// gives "+" in states 0, 1 and 3, but nothing in 2 and 4. State 4 adds brackets, and "~" leads in
// states 0 and 1 when the number is 0 or -1. So state 0, flag set, number -1 gives "~+Ann", while
// state 2 with -1 stays "Ann". The colour role does not depend on the view.
TEST_F(InfoTexts, ParticipantMarkersAndColours)
{
    struct Case {
        int state;
        bool flag;
        int number;
        const char* director;
        const char* plain;
        int role;
    };
    const Case cases[] = {
        {1, true, 3, "+Ann", "Ann", participantlist::ROLE_NORMAL},
        {1, false, 0, "~-Ann", "Ann", participantlist::ROLE_FLAGGED_OFF},
        {0, true, -1, "~+Ann", "Ann", participantlist::ROLE_WAITING},
        {0, false, -1, "~-Ann", "Ann", participantlist::ROLE_WAITING_FLAGGED},
        {4, false, 2, "(-Ann)", "Ann", participantlist::ROLE_FLAGGED_OFF},
        {4, true, 2, "(Ann)", "Ann", participantlist::ROLE_ACTIVE},
        {2, false, 1, "-Ann", "Ann", participantlist::ROLE_FLAGGED_OFF},
        {2, true, -1, "Ann", "Ann", participantlist::ROLE_NORMAL},
        {3, true, 5, "+Ann", "Ann", participantlist::ROLE_NORMAL},
    };
    for (const Case& c : cases) {
        const Participant p = Pair(1, c.state, {{"Ann", c.flag, c.number}});
        EXPECT_EQ(c.director, participantlist::MemberLabel(p, 0, true)) << c.state << c.flag << c.number;
        EXPECT_EQ(c.plain, participantlist::MemberLabel(p, 0, false));
        EXPECT_EQ(c.role, participantlist::RowColourRole(p)) << c.state << c.flag << c.number;
        // The participant has one member, so index 1 is past the end and must give an empty label.
        EXPECT_EQ("", participantlist::MemberLabel(p, 1, true));
    }
    // A member without a name gets no markers and does not count as off.
    const Participant empty = Pair(1, 1, {{"", false, 0}});
    EXPECT_EQ("", participantlist::MemberLabel(empty, 0, true));
    EXPECT_EQ(0, participantlist::FlaggedOffCount(empty));
}

TEST_F(InfoTexts, ParticipantOrderAndWidths)
{
    using participantlist::Compare;
    // Both a and b are in state 2 with no member flagged off, so the chosen column alone decides
    // between them. The third argument of Compare carries the column in its size and the direction
    // in its sign: 1 and 2 are the members, 5 the section.
    const Participant a = Pair(1, 2, {{"adam", true, -1}, {"Zed", true, -1}}, 2);
    const Participant b = Pair(2, 2, {{"Bea", true, -1}, {"yan", true, -1}}, 1);
    const Participant waiting = Pair(3, 0, {{"zoe", true, -1}}, 1);
    const Participant off = Pair(4, 2, {{"cy", false, -1}}, 3);
    EXPECT_LT(Compare(a, b, 1, false), 0);   // adam before Bea, case ignored
    EXPECT_GT(Compare(a, b, -1, false), 0);
    EXPECT_GT(Compare(a, b, 2, false), 0);   // Zed after yan
    EXPECT_GT(Compare(a, b, 5, false), 0);   // section 2 after 1
    EXPECT_LT(Compare(a, b, -5, false), 0);
    // Director view: the state groups first, whatever the direction.
    EXPECT_LT(Compare(waiting, a, 1, true), 0);
    EXPECT_LT(Compare(waiting, a, -1, true), 0);
    // Outside the director view the state does not count, so "zoe" sorts after "adam" by name.
    EXPECT_GT(Compare(waiting, a, 1, false), 0);
    // Then the one with more members flagged off.
    EXPECT_LT(Compare(off, a, 1, true), 0);
    // Equal keys fall back to section, then first names.
    const Participant a2 = Pair(5, 2, {{"ADAM", true, -1}, {"Zed", true, -1}}, 2);
    // The two entries differ in id and letter case, yet compare as equal: the id is no
    // tie-breaker.
    EXPECT_EQ(0, Compare(a, a2, 2, false));

    // The totals are 181, 236 and 521 pixels: a fixed 17, a width for each member column that
    // grows with the flags, and a further 27 or 32 when the last flag is set.
    EXPECT_EQ(17 + 2 * 82, participantlist::BestWidth(2, false, false, false));
    EXPECT_EQ(17 + 2 * 96 + 27, participantlist::BestWidth(2, true, false, true));
    EXPECT_EQ(17 + 4 * 118 + 32, participantlist::BestWidth(4, true, true, true));

    // Directors by whole names only.
    Tournament t = Make(2, 0, 0);
    // "ann" is the beginning of "annabel", so a plain substring search would wrongly make her a
    // director. "Tom" matches "tom" in spite of the case and the blank after the comma.
    t.directors = "annabel, tom";
    ClientUser ann;
    ann.userName = "ann";
    EXPECT_FALSE(participantlist::IsDirectorView(&ann, &t));
    ann.userName = "Tom";
    EXPECT_TRUE(participantlist::IsDirectorView(&ann, &t));
    // "x" is not in the list, so the right alone has to open the director view.
    ann.userName = "x";
    ann.directorRight = true;
    EXPECT_TRUE(participantlist::IsDirectorView(&ann, &t));
    EXPECT_FALSE(participantlist::IsDirectorView(nullptr, &t));
}

}  // namespace

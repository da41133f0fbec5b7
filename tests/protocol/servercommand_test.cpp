// The command sender: framing, sequence numbers, reply callbacks, the busy
// state, the traffic log, the cleaning of text fields, and the payload of
// every client command.
#include <gtest/gtest.h>

#include <functional>

#include "model/account.h"
#include "model/activitytype.h"
#include "model/bid.h"
#include "model/board.h"
#include "model/card.h"
#include "model/contractresult.h"
#include "model/conventioncard.h"
#include "model/conventioncarddefaults.h"
#include "model/history.h"
#include "model/modelhost.h"
#include "model/participant.h"
#include "model/teams.h"
#include "model/tournamentregistration.h"
#include "protocol/askingsession.h"
#include "protocol/commandcodes.h"
#include "protocol/servercommand.h"
#include "protocol/support/fakes.h"

namespace {

// Lets the model see the fake's logged-in user (registration requests ask
// the model for it).
class UserHost : public ModelHost {
public:
    // The host keeps only a reference to the user, so the user passed in must outlive it.
    explicit UserHost(const ClientUser& u) : user(u) {}
    const ClientUser* GetClientUser() const override { return &user; }
    // Being a reference, this shows later changes to the user. The RegistrateOld row renames the
    // user to "bob" after the host was built, and the model then sees "bob" too.
    const ClientUser& user;
};

// Everything a command needs in order to run without a real connection. The tests steer the sender
// through the fakes (connected, debug, the clock) and read back what it did to them (sent, busy,
// printed).
struct Sender {
    FakeCore core;
    FakeFrame frame;
    FakeSettings settings;
    ManualClock clock;
    // Built from the four fakes declared above it. Members are constructed in declaration order
    // and destroyed in reverse, so moving this line above any of them would hand the sender
    // objects that do not exist yet.
    ServerCommand command{core, frame, settings, clock};
    ConventionCardDefaults cards;
    // Bound to the user inside core, so it has to stay below core as well.
    UserHost host{core.user};

    // Every test starts as user "me". IdentityGetOwn, IdentityUpdate and CardListOwn rely on that
    // name: IdentityGet sends 2 for "me", but 1 for "Me", because the comparison respects case.
    Sender()
    {
        // Core gets a pointer to this object's own cards, which lets a test preset the selected
        // card and read it back after a command.
        core.cards = &cards;
        core.user.userName = "me";
        // modelHost is a global, so only one Sender may be alive at a time: a second one would
        // take over the pointer, and whichever died first would clear it for both. The loops below
        // therefore create their Sender inside the body.
        modelHost = &host;
    }
    // Clears the global so that it does not point at a destroyed host once the test ends.
    ~Sender() { modelHost = nullptr; }

    // The most recent frame in readable form. With no frame sent it gives "(nothing)", because
    // back() on an empty vector is undefined, and a failing comparison then prints something
    // useful.
    std::string Last() const { return frame.sent.empty() ? std::string("(nothing)") : Show(frame.sent.back()); }
};

// One row of the payload table: a call on the sender and the one frame it must produce.
struct PayloadCase {
    const char* name;
    // Runs after the test has set the activity and table context, so a row may override that
    // context or set a server version or sequence number first. It returns the builder's own
    // result, which is checked too.
    std::function<bool(Sender&)> send;
    const char* frame;   // with | ~ $ for the control bytes; "" when nothing may be sent
};

// A four-player request for the two registration rows. With server version 60570 the frame names
// all four members; with 60569 it names only "ann". The two rows sit on either side of that
// boundary.
RegistrationRequest Request()
{
    RegistrationRequest r;
    r.inviting = "ann";
    r.members[0] = "ann";
    r.members[1] = "bob";
    r.members[2] = "cid";
    r.members[3] = "dan";
    r.action = 2;
    r.paymentMode = RegistrationRequest::kPartnerPays;
    return r;
}

// A two-player entry whose state the caller picks, because the modify command does not send the
// state itself: state 4 goes out as 1 and state 3 as 0.
Participant Pair(int state)
{
    Participant p;
    p.id = 9;
    p.section = 2;
    p.state = state;
    p.text = "t";
    p.members.push_back(ParticipantMember{"A", true, -1});
    p.members.push_back(ParticipantMember{"B", true, -1});
    return p;
}

// Frames read as sequence number, command code, then the fields. Each row runs on a new Sender, so
// the number is 0 unless the row sets it, as SearchUser (41) and UsernameGet (42) do; those two
// repeat the number among their fields. A command without arguments still has one empty field, as
// in 0|25|$. Row names become test names, so they must be unique and contain only letters and
// digits.
const PayloadCase payloadCases[] = {
    // log-on
    {"Login", [](Sender& s) { Account a; a.userName = "ann"; a.password = "pw"; return s.command.Login(a); },
     "0|9|ann|pw|600030037|0|desktop|0a1b2c3d4e5f|0|~Linux|6.1||||/usr/bin/tolvenmark|800x600|1920x1080@96|light|{}$"},
    {"LoginGuestNoPassword", [](Sender& s) { Account a; a.userName = "ann"; a.loginOption = LOGIN_GUEST; return s.command.Login(a); },
     "0|9|ann||600030037|0|desktop|0a1b2c3d4e5f|1|~Linux|6.1||||/usr/bin/tolvenmark|800x600|1920x1080@96|light|{}$"},
    // game play
    {"BidAlerted", [](Sender& s) { Bid b(1, 4); b.alerted = true; b.explanation = "5+ spades"; return s.command.Bid(b); }, "0|2045|142|5+ spades$"},
    {"BidPass", [](Sender& s) { return s.command.Bid(Bid(Bid::CODE_PASS)); }, "0|2045|811|$"},
    {"PlayCard", [](Sender& s) { return s.command.PlayCard(12, 1, Card(14)); }, "0|11||1|14$"},
    {"ClaimResponse", [](Sender& s) { return s.command.ClaimResponse(-123456, 2); }, "0|21|-123456|2$"},
    {"Undo", [](Sender& s) { return s.command.Undo(12); }, "0|2041|12$"},
    {"VoteResponseClosed", [](Sender& s) { Vote v; v.type = 8; v.id = 5; return s.command.VoteResponse(v, -1); }, "0|2040|8|5|-1$"},
    {"UserLeaveOpinion", [](Sender& s) { return s.command.UserLeaveOpinion(3, 1); }, "0|2027|3|1$"},
    {"NewBoard", [](Sender& s) { return s.command.NewBoard(7, 0); }, "0|10|7|0$"},
    {"ResetScore", [](Sender& s) { return s.command.ResetScore(); }, "0|31|$"},
    {"TableParameters", [](Sender& s) { return s.command.TableParameters(true); }, "0|2018|12|4|1$"},
    {"CallTournamentDirector", [](Sender& s) { return s.command.CallTournamentDirector(9); }, "0|2043|9$"},
    // tables and lobby
    {"ActivityChange", [](Sender& s) { return s.command.ActivityChange(5); }, "0|2004|5$"},
    {"ActivityChangeToCurrent", [](Sender& s) { return s.command.ActivityChange(3); }, ""},
    {"ActivityList", [](Sender& s) { return s.command.ActivityList(); }, "0|2042|$"},
    {"ViewTables", [](Sender& s) { return s.command.ViewTables(7); }, "0|2025|7$"},
    {"ViewTablesKnownNone", [](Sender& s) { return s.command.ViewTablesKnown(7, nullptr); }, "0|2025|7$"},
    {"ViewTablesKnownEmpty", [](Sender& s) {
         // An empty list must give the same frame as a null one: just the 7, with no trailing
         // fields.
         const std::vector<KnownTable> none;
         return s.command.ViewTablesKnown(7, &none);
     }, "0|2025|7$"},
    {"ViewTablesKnown", [](Sender& s) {
         // Each known table adds two fields in list order, so three entries put six fields after
         // the 7.
         const std::vector<KnownTable> known = {{1, 4}, {12, 0}, {30, 117}};
         return s.command.ViewTablesKnown(7, &known);
     }, "0|2025|7|1|4|12|0|30|117$"},
    {"ViewTableUsers", [](Sender& s) { return s.command.ViewTableUsers(3, 14); }, "0|17|3|7|14$"},
    {"JoinTableById", [](Sender& s) { return s.command.JoinTableById(22, 0); }, "0|66|22|0$"},
    {"JoinLobby", [](Sender& s) { return s.command.JoinLobby(1); }, "0|66|1|1$"},
    {"JoinTableByName", [](Sender& s) { return s.command.JoinTableByName("bob", 0); }, "0|6|bob|0$"},
    {"ServeTable", [](Sender& s) {
         // The levels 3 and 9 and the 4 boards differ from each other, so swapping them in the
         // builder would show up in the 3|9|4 of the frame. Booleans go out as 1 or 0.
         Table t; t.scoring = 2; t.mode = 1; t.tableValue = 1; t.lowestLevel = 3; t.highestLevel = 9;
         t.boardsPerRound = 4; t.undoAllowed = true; t.label = "fun"; t.reserved = true; t.state = 1;
         return s.command.ServeTable(t); }, "0|12|2|2|1|1|3|9|4|1|0|fun|1|1$"},
    {"SitAsSpectator", [](Sender& s) { return s.command.Sit("bob", 4); }, "0|14|bob|4$"},
    {"AssignSeats", [](Sender& s) { return s.command.AssignSeats(2, "ann"); }, "0|2017|12|2|ann$"},
    {"NewHost", [](Sender& s) { return s.command.NewHost("bob", "ann"); }, "0|26|bob|ann$"},
    {"RemoveUser", [](Sender& s) { return s.command.RemoveUser("ann"); }, "0|29|ann$"},
    {"ChangeLabel", [](Sender& s) { return s.command.ChangeLabel("Slow play"); }, "0|28|Slow play$"},
    {"FollowPlayer", [](Sender& s) { return s.command.FollowPlayer("ann", true); }, "0|2028|1|ann$"},
    {"SetCommentator", [](Sender& s) { return s.command.SetCommentator(false, "ann"); }, "0|60|0|ann$"},
    {"SetVugraph", [](Sender& s) { return s.command.SetVugraph(true); }, "0|61|1$"},
    {"TableEnableVideoBridge", [](Sender& s) { return s.command.TableEnableVideoBridge(3); }, "0|2053|3$"},
    {"VideoBridgePermission", [](Sender& s) { return s.command.VideoBridgePermission(77, false); }, "0|2054|77|0$"},
    {"VideoBridgeWatch", [](Sender& s) { return s.command.VideoBridgeWatch(true); }, "0|2055|1$"},
    {"InvitePlay", [](Sender& s) { return s.command.InvitePlay(4, 9, 1); }, "0|2047|4|9|1$"},
    {"CourseSelect", [](Sender& s) { return s.command.CourseSelect("c1"); }, "0|51|c1$"},
    // chat, reports, connection
    {"ChatPrivate", [](Sender& s) { return s.command.Chat(0, "hi", "ann"); }, "0|2|0|hi|ann$"},
    {"ChatTable", [](Sender& s) { return s.command.Chat(1, "hi", ""); }, "0|2|1|hi|$"},
    {"SystemMessage", [](Sender& s) { return s.command.SystemMessage("ERROR: [x] y"); }, "0|19|ERROR: [x] y$"},
    {"Error", [](Sender& s) { return s.command.Error("trumps_i out of bounds."); }, "0|5|trumps_i out of bounds.$"},
    {"KeepAliveIdle", [](Sender& s) { return s.command.ConnectionTest(false, 0); }, "0|4|0|0$"},
    {"KeepAliveBusy", [](Sender& s) { return s.command.ConnectionTest(true, 3); }, "0|4|1|3$"},
    {"Logout", [](Sender& s) { return s.command.Logout(); }, "0|25|$"},
    {"LogGet", [](Sender& s) { return s.command.LogGet(10, 20, [](const Async&) {}); }, "0|2048|10|20$"},
    // organised play
    {"RegistrateNew", [](Sender& s) { s.command.SetServerVersion(60570, "", false); return s.command.TournamentRegistrate(55, Request(), 1); },
     "0|2001|55|2|1|ann|bob|cid|dan$"},
    {"RegistrateOld", [](Sender& s) { s.core.user.userName = "bob"; s.command.SetServerVersion(60569, "", false); return s.command.TournamentRegistrate(55, Request(), 1); },
     "0|2001|55|2|ann|3|1$"},
    {"InviteResponse", [](Sender& s) { return s.command.TournamentInviteResponse(55, "ann", true); }, "0|2002|55|ann|1$"},
    {"Participate", [](Sender& s) { return s.command.TournamentParticipate(55, 1); }, "0|47|55|1$"},
    {"ParticipantsGet", [](Sender& s) { return s.command.TournamentParticipantsGet(55); }, "0|2005|55|1$"},
    {"InfoGet", [](Sender& s) { return s.command.TournamentInfoGet(55, nullptr); }, "0|2006|55$"},
    {"ParticipantAddNew", [](Sender& s) { s.command.SetServerVersion(60500, "", false); return s.command.TournamentParticipantAdd(Pair(0), nullptr); },
     "0|2051|2|t|A|B$"},
    {"ParticipantAddOld", [](Sender& s) { s.command.SetServerVersion(60499, "", false); return s.command.TournamentParticipantAdd(Pair(0), nullptr); },
     "0|53|A|B$"},
    {"ParticipantAddEmpty", [](Sender& s) { Participant p; return s.command.TournamentParticipantAdd(p, nullptr); }, ""},
    {"ParticipantInfoGet", [](Sender& s) { return s.command.TournamentParticipantInfoGet("A", nullptr); }, "0|2049|A$"},
    {"ParticipantModifyState4", [](Sender& s) { return s.command.TournamentParticipantModify(Pair(4), nullptr); }, "0|2050|9|2|1|t$"},
    {"ParticipantModifyState3", [](Sender& s) { return s.command.TournamentParticipantModify(Pair(3), nullptr); }, "0|2050|9|2|0|t$"},
    {"ParticipantMove", [](Sender& s) { return s.command.TournamentParticipantMove(Pair(0), "T3", nullptr); }, "0|2052|9|T3$"},
    {"ParticipantRemove", [](Sender& s) { return s.command.TournamentParticipantRemove("k", nullptr); }, "0|2022|k$"},
    {"ReplacePlayer", [](Sender& s) { return s.command.TournamentReplacePlayer("a", "b"); }, "0|54|a|b$"},
    {"DirectorAssign", [](Sender& s) { return s.command.TournamentDirectorAssign(55, true, "td"); }, "0|2016|55|1|td$"},
    {"AdminReady", [](Sender& s) { return s.command.TournamentAdminReady(2); }, "0|2007|2$"},
    {"PauseSet", [](Sender& s) { return s.command.PauseSet(55, 120, 0); }, "0|2056|55|120|0$"},
    {"Timer", [](Sender& s) { return s.command.Timer("+30"); }, "0|45|+30$"},
    {"TeamsMatchSetup", [](Sender& s) {
         // The names and numbers differ per side so that mixing up home and away is visible: a1 to
         // a4 come first, then b1 to b4, then the carry-overs 7 and 8.
         Teams t; t.id = 8; t.secondHalf = true;
         const char* names[2][4] = {{"a1", "a2", "a3", "a4"}, {"b1", "b2", "b3", "b4"}};
         TeamsSide* sides[2] = {&t.home, &t.away};
         for (int i = 0; i < 2; ++i) { sides[i]->tableNumber = 101 + i; sides[i]->carryOver = 7 + i; for (int j = 0; j < 4; ++j) sides[i]->players[j] = names[i][j]; }
         return s.command.TeamsMatchSetup(t); }, "0|2046|8|12|1|2|a1|a2|a3|a4|b1|b2|b3|b4|7|8|1|0$"},
    {"PreviousEvaluation", [](Sender& s) { return s.command.PreviousCompetitionEvaluation(1, 33); }, "0|2026|1|33$"},
    {"CarouselParticipate", [](Sender& s) { return s.command.CarouselParticipate(2, "ann", 1); }, "0|2023|2|ann|1$"},
    {"KeepPartner", [](Sender& s) { return s.command.CarouselUserSettingsKeepPartner(true); }, "0|2024|1|1$"},
    {"KeepTable", [](Sender& s) { return s.command.CarouselUserSettingsKeepTable(false); }, "0|2024|2|0$"},
    {"Quit", [](Sender& s) { return s.command.CarouselUserSettingsQuit(true); }, "0|2024|3|1$"},
    {"Ready", [](Sender& s) { return s.command.CarouselUserSettingsReady(true); }, "0|2024|4|1$"},
    {"VugraphResult", [](Sender& s) {
         // The bid is written as level then strain, so Bid(4, 4) becomes 44. The lead Card(14)
         // goes out as the letter O here, whereas the PlayCard row sends the same card as the
         // number 14. The score keeps its sign.
         ContractResult r; r.contract = Contract(Bid(4, 4), PENALTY_DOUBLE); r.declarer = Chair::SOUTH; r.tricks = 10;
         r.lead = Card(14); r.score = -590;
         return s.command.VugraphHistoryResultSet(5, true, r); }, "0|2009|5|1|44|2|2|10|O|-590$"},
    {"HistoryErase", [](Sender& s) { return s.command.HistoryErase(5, 6); }, "0|2013|5|6$"},
    {"MatchFinish", [](Sender& s) { return s.command.MatchFinish(); }, "0|2012|$"},
    {"MatchRestart", [](Sender& s) { return s.command.MatchRestart(); }, "0|2011|$"},
    {"PlayerNameChange", [](Sender& s) { return s.command.PlayerNameChange("x"); }, "0|2010|x$"},
    // convention cards
    {"CardListStandard", [](Sender& s) { return s.command.ConventionCardList(""); }, "0|2034|$"},
    {"CardListOwn", [](Sender& s) { return s.command.ConventionCardList("me"); }, "0|2034|me$"},
    {"CardGetNegativeId", [](Sender& s) { return s.command.ConventionCardGet("ann", -1, 0); }, "0|2033|ann|0|0$"},
    {"CardSetMultiline", [](Sender& s) { ConventionCard c; c.name = "Std"; c.content = "line1\nline2"; return s.command.ConventionCardSet(c, true); },
     "0|2031|0|Std|line1\nline2|1$"},
    {"CardDel", [](Sender& s) { return s.command.ConventionCardDel(4); }, "0|2032|4$"},
    {"CardSelect", [](Sender& s) { return s.command.ConventionCardSelect(4); }, "0|2035|4$"},
    {"CardSelectZero", [](Sender& s) { return s.command.ConventionCardSelect(0); }, ""},
    {"CardPlay", [](Sender& s) { return s.command.ConventionCardPlay("ann"); }, "0|2036|ann$"},
    // users, contacts, identities, results
    {"SearchUser", [](Sender& s) { s.command.SetNextSequence(41); return s.command.SearchUser("ann", nullptr); }, "41|34|ann|41$"},
    {"UsernameGet", [](Sender& s) { s.command.SetNextSequence(42); return s.command.UsernameGet("ann", nullptr); }, "42|2015|42|ann$"},
    {"ContactSet", [](Sender& s) { return s.command.ContactSet("ann", 3, ServerCommand::NotificationBits(false, false, true, true), "note", 0); },
     "0|2019|1|ann|3|12|note$"},
    {"ContactRemove", [](Sender& s) { return s.command.ContactRemove("ann"); }, "0|2019|3|ann$"},
    {"IdentityGetOwn", [](Sender& s) { return s.command.IdentityGet("me"); }, "0|24|2|me$"},
    {"IdentityGetOtherCase", [](Sender& s) { return s.command.IdentityGet("Me"); }, "0|24|1|Me$"},
    {"IdentityUpdate", [](Sender& s) { return s.command.IdentityUpdate("Full", "Second", "Info", 1, 2); }, "0|67|me|Full|Second|Info||1|2$"},
    {"HistoryResult", [](Sender& s) { return s.command.HistoryResult(3, 4); }, "0|41|3|4$"},
    {"BoardResultById", [](Sender& s) { return s.command.BoardResultGetById(99, true); }, "0|68|1|99$"},
    {"BoardResultByNr", [](Sender& s) { return s.command.BoardResultGetByNr(3, 4, false); }, "0|7|0|3|4$"},
    {"HistoryByPlayername", [](Sender& s) { return s.command.GetHistoryByPlayername(99, "ann"); }, "0|2030|99|ann$"},
    {"HistoryResultSet", [](Sender& s) {
         // The tricks and the two results differ in value or sign (9, 5, -5), which pins down
         // their order. Bid(3, 5) becomes 35, and the reason text comes last.
         CHistory h(nullptr); h.id = 3; h.contract = Contract(Bid(3, 5), PENALTY_NONE); h.declarer = Chair::NORTH;
         h.tricksNS = 9; h.score = 400; h.scoreStatus = 1; h.resultNS = 5; h.resultEW = -5;
         return s.command.HistoryResultSet(h, "typo"); }, "0|2029|0|3|35|1|0|9||400|1|5|-5|typo$"},
};

// Runs its one test body once for each row of payloadCases.
class PayloadTest : public ::testing::TestWithParam<PayloadCase> {};

TEST_P(PayloadTest, FrameOnTheWire)
{
    Sender s;
    // The context is set before the row runs. Activity 3 is what makes ActivityChange(3) a change
    // to the current activity, which is refused, while ActivityChange(5) is sent.
    s.settings.activityId = 3;
    s.settings.activityType = ACTIVITY_TEAMS;
    // The table number that TableParameters and AssignSeats send although their callers do not
    // pass it.
    s.frame.tableController.table.number = 12;
    const PayloadCase& c = GetParam();
    const bool sent = c.send(s);
    // An empty expected frame means the builder must refuse: it returns false and writes nothing.
    if (*c.frame == '\0') {
        EXPECT_FALSE(sent);
        EXPECT_TRUE(s.frame.sent.empty()) << s.Last();
    } else {
        EXPECT_TRUE(sent);
        // Last() sees only the final frame, so the count is checked first; a builder writing two
        // frames would otherwise pass on the second.
        ASSERT_EQ(s.frame.sent.size(), 1u);
        EXPECT_EQ(s.Last(), c.frame);
    }
}

// Uses the row's name as the suffix of the test name, so that a failure points at the command
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Commands, PayloadTest, ::testing::ValuesIn(payloadCases),
                         [](const ::testing::TestParamInfo<PayloadCase>& info) { return std::string(info.param.name); });

TEST(ServerCommand, ClaimCarriesExplanationTricksAndStamp)
{
    Sender s;
    ASSERT_TRUE(s.command.Claim("rest are mine", 3));
    // Only the start of the frame is compared, because the field after the 3 is the stamp. rfind
    // with position 0 returns 0 exactly when the text begins with the given prefix.
    EXPECT_EQ(s.Last().rfind("0|20|rest are mine|3|", 0), 0u) << s.Last();
    // Bits 28-30 are cleared, bit 31 kept (the stamp may be negative).
    EXPECT_EQ(ServerCommand::ClaimStamp(0x123456789LL), 0x03456789);
    // Only the low 32 bits count. In the case above, 0x123456789 first loses its leading 1,
    // leaving 0x23456789, and clearing bits 28-30 turns the 2 into 0. Here all bits are set, so
    // the top digit F becomes 8 and the int is negative.
    EXPECT_EQ(ServerCommand::ClaimStamp(0xFFFFFFFFLL), static_cast<int>(0x8FFFFFFFu));
    // Bits 28, 29 and 30 are the only high bits set, so nothing but the low 0x0F remains.
    EXPECT_EQ(ServerCommand::ClaimStamp(0x7000000FLL), 0x0F);
}

// One Sender is used throughout, so the expected frames are numbered 0 to 3 in the order of the
// calls.
TEST(ServerCommand, EveryTextFieldIsCleaned)
{
    Sender s;
    // The literal is split because a hex escape takes in all hex digits that follow: "\x02b" would
    // be the single character 0x2b. The explicit length 9 covers a to e with the four control
    // bytes between them, and the NUL is added separately because it would end a plain C string.
    const std::string hostile = std::string("a\x02" "b\x03" "c\x06" "d\x07" "e", 9) + std::string(1, '\0') + "f";
    s.command.Chat(1, hostile, hostile);
    EXPECT_EQ(s.Last(), "0|2|1|a b c d e f|a b c d e f$");

    // If the \x06 got through, the text after it could be read as a separate message. Cleaned to a
    // space, it leaves everything inside the label; the | characters here are ordinary text and
    // stay.
    s.command.ChangeLabel("x\x06" "0|19|forged");
    EXPECT_EQ(s.Last(), "1|28|x 0|19|forged$");

    Account a;
    a.userName = "ann\x03";
    a.password = "p\x02w";
    s.command.Login(a);
    // A control byte at the end becomes a space that is kept, not trimmed, so the name goes out as
    // "ann " and the password as "p w".
    EXPECT_EQ(s.Last().rfind("2|9|ann |p w|", 0), 0u) << s.Last();

    ConventionCard card;
    card.name = "n\x06";
    // Card content is cleaned like other text, but a newline in it survives, as the
    // CardSetMultiline row shows.
    card.content = "{\"a\":\"\x02\"}";
    s.command.ConventionCardSet(card, false);
    EXPECT_EQ(s.Last(), "3|2031|0|n |{\"a\":\" \"}|0$");
}

// Covers both ways of getting back to 0: a reset, and running past the largest number.
TEST(ServerCommand, SequenceNumbersCountFromZeroAndWrap)
{
    Sender s;
    // Any number other than 0 will do; it proves that Reset sets the counter back instead of
    // finding it at 0 already.
    s.command.SetNextSequence(17);
    s.command.Reset();
    s.command.Logout();
    s.command.Logout();
    EXPECT_EQ(Show(s.frame.sent[0]), "0|25|$");
    EXPECT_EQ(Show(s.frame.sent[1]), "1|25|$");

    // The largest number, 2147483646, is itself still used. The command after it gets 0, so the
    // counter never becomes negative.
    s.command.SetNextSequence(ServerCommand::MAX_SEQUENCE);
    s.command.Logout();
    s.command.Logout();
    EXPECT_EQ(Show(s.frame.sent[2]), "2147483646|25|$");
    EXPECT_EQ(Show(s.frame.sent[3]), "0|25|$");
}

// Logout stands for any command here. The hold must be ended exactly once by the send itself,
// without the caller asking for it.
TEST(ServerCommand, EverySendEndsTheHoldOfIncomingMessages)
{
    Sender s;
    s.frame.holding = true;
    s.command.Logout();
    EXPECT_EQ(s.frame.resumes, 1);
    EXPECT_FALSE(s.frame.holding);
}

// Callbacks are stored under the sequence number of their command, and the first acknowledgement
// or abort for that number uses them up.
TEST(ServerCommand, CallbacksAreCalledOnceAndDroppedOnReset)
{
    Sender s;
    std::vector<std::pair<bool, std::string>> got;
    // Stores success and text of each reply, so the order and the number of calls can both be
    // checked. The same recorder is given to several commands.
    auto record = [&got](const Async& a) { got.emplace_back(a.success, a.Text()); };

    s.command.SetNextSequence(5);
    s.command.LogGet(1, 2, record);   // 5
    s.command.LogGet(1, 2, record);   // 6
    s.command.HandleAck(5);
    // The second reply to 5 finds no callback left and must be ignored. The repeated abort of 6
    // below is the same check for refusals.
    s.command.HandleAck(5);
    s.command.HandleAbort(6, "not allowed");
    s.command.HandleAbort(6, "again");
    ASSERT_EQ(got.size(), 2u);
    // An acknowledgement reports success with an empty text; an abort reports failure with the
    // server's reason.
    EXPECT_EQ(got[0], std::make_pair(true, std::string()));
    EXPECT_EQ(got[1], std::make_pair(false, std::string("not allowed")));

    s.command.LogGet(1, 2, record);   // 7
    // Reset throws the waiting callback away without calling it, so a caller cannot count on a
    // reply once the connection is reset.
    s.command.Reset();
    EXPECT_EQ(s.command.GetCallbackCount(), 0u);
    // A late reply to the old number 7, and one to 0, the number the next command would get, both
    // find nothing to call.
    s.command.HandleAck(7);
    s.command.HandleAck(0);
    EXPECT_EQ(got.size(), 2u);
}

// The callback registers another one while the first reply is still being handled, so changes to
// the stored callbacks during a call have to be allowed for.
TEST(ServerCommand, CallbackMaySendFromInsideTheReply)
{
    Sender s;
    int calls = 0;
    s.command.LogGet(1, 2, [&](const Async&) {
        ++calls;
        s.command.LogGet(3, 4, [&](const Async&) { ++calls; });
    });
    // Runs the outer callback, which sends command 1. The reply to 1 then runs the inner callback,
    // giving two calls and leaving none stored.
    s.command.HandleAck(0);
    s.command.HandleAck(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(s.command.GetCallbackCount(), 0u);
}

// The wait is requested first and then attached to the next command written. Only the reply to
// that command ends it.
TEST(ServerCommand, BusyStateFollowsTheAwaitedCommand)
{
    Sender s;
    EXPECT_EQ(s.command.GetWaitTime(), 0);
    ASSERT_TRUE(s.command.SetWaitForReply());
    EXPECT_TRUE(s.frame.busy);
    // Busy already, but no command has taken the wait yet, so there is no code to report.
    EXPECT_EQ(s.command.GetAwaitedCode(), -1);
    EXPECT_FALSE(s.command.SetWaitForReply());   // already busy

    // The first command after the request takes the wait, together with its own sequence number,
    // 0.
    s.command.NewBoard(3, 0);
    EXPECT_EQ(s.command.GetAwaitedCode(), CMD_NEW_BOARD);
    EXPECT_EQ(s.command.GetAwaitedSequence(), 0);
    // Time passes before the reply, so the measured wait is 300 and can be told apart from the 0
    // reported when nothing has been awaited.
    s.clock.Advance(300);
    s.command.HandleAck(7);                      // not the awaited one
    EXPECT_TRUE(s.frame.busy);
    s.command.HandleAck(0);
    EXPECT_FALSE(s.frame.busy);
    s.clock.Advance(5000);
    EXPECT_EQ(s.command.GetWaitTime(), 300);     // stays at the reply time

    // Forgets the finished wait as well: the time returns to 0 and the awaited number to -1.
    s.command.ResetAwaited();
    EXPECT_EQ(s.command.GetWaitTime(), 0);
    EXPECT_EQ(s.command.GetAwaitedSequence(), -1);
}

// A caller asks for the wait before it knows whether the builder will send. If a refusal left the
// wait in place, the program would stay busy for a reply that cannot come.
TEST(ServerCommand, ARefusingBuilderDropsTheWaitItWasGiven)
{
    struct Case { const char* name; std::function<bool(Sender&)> refuse; };
    // Each of these calls is refused for its arguments alone: the current activity, a participant
    // without members, and card id 0.
    const Case cases[] = {
        {"ActivityChange", [](Sender& s) { return s.command.ActivityChange(s.settings.activityId); }},
        {"ParticipantAdd", [](Sender& s) { return s.command.TournamentParticipantAdd(Participant(), nullptr); }},
        {"CardSelect", [](Sender& s) { return s.command.ConventionCardSelect(0); }},
    };
    for (const Case& c : cases) {
        Sender s;
        ASSERT_TRUE(s.command.SetWaitForReply());
        EXPECT_FALSE(c.refuse(s)) << c.name;
        EXPECT_FALSE(s.frame.busy) << c.name;
        // An unrelated command follows. A leftover wait would attach itself to this chat line, and
        // the awaited sequence would then be 0 instead of -1.
        s.command.Chat(1, "later", "");
        EXPECT_EQ(s.command.GetAwaitedSequence(), -1) << c.name;
        EXPECT_EQ(s.command.GetWaitTime(), 0) << c.name;
        // Succeeds only when no wait is pending, so it confirms that the refusal released the
        // state completely.
        EXPECT_TRUE(s.command.SetWaitForReply()) << c.name;
    }
}

// The choice is kept in the card defaults as well as sent. Id 0 is refused and must leave the
// earlier choice, 2, untouched.
TEST(ServerCommand, SelectingACardStoresItBeforeSending)
{
    Sender s;
    s.cards.SetSelectedId(2);
    s.command.ConventionCardSelect(0);
    EXPECT_EQ(s.cards.GetSelectedId(), 2);
    s.command.ConventionCardSelect(7);
    EXPECT_EQ(s.cards.GetSelectedId(), 7);
}

// A command that is not written (no connection: a write that failed
// leaves none either) uses no sequence number and waits for nothing: the
// next command written carries the number, and its acknowledgement calls
// only its own callback; after any failed sends on a connection being made
// the log-on still goes out first, with number 0.
TEST(ServerCommand, ACommandNotWrittenUsesNoSequenceNumberAndWaitsForNothing)
{
    // Each case is run twice on the same Sender: once in mid-session with the number at 5, and
    // once right after a reset, when the number is 0.
    struct Case {
        const char* name;
        std::function<bool(Sender&)> send;
    };
    const Case cases[] = {
        {"awaited, with a callback",
         [](Sender& s) {
             EXPECT_TRUE(s.command.SetWaitForReply());
             // Number 5 is used again by the next command, so a callback left behind by the failed
             // send would be called by that command's acknowledgement and fail the test here.
             return s.command.LogGet(1, 2, [](const Async&) { ADD_FAILURE() << "the failed command's callback"; });
         }},
        {"a keep-alive", [](Sender& s) { return s.command.ConnectionTest(false, 0); }},
        {"an answer to a question", [](Sender& s) { return s.command.UserLeaveOpinion(12, 0); }},
        {"three chat lines",
         [](Sender& s) {
             const bool a = s.command.Chat(1, "a", "");
             const bool b = s.command.Chat(1, "b", "");
             // The call comes first in the expression, so all three lines are really tried; with a
             // or b in front, a true value would skip the third one.
             return s.command.Chat(1, "c", "") || a || b;
         }},
    };
    for (const Case& c : cases) {
        Sender s;
        s.command.SetNextSequence(5);
        s.frame.connected = false;
        EXPECT_FALSE(c.send(s)) << c.name;
        EXPECT_TRUE(s.frame.sent.empty()) << c.name;
        EXPECT_FALSE(s.frame.busy) << c.name;
        // Still 5: the number is used up only by a command that was written, even after three
        // failed attempts.
        EXPECT_EQ(s.command.GetNextSequence(), 5) << c.name;
        EXPECT_EQ(s.command.GetCallbackCount(), 0u) << c.name;
        EXPECT_EQ(s.command.GetAwaitedSequence(), -1) << c.name;
        EXPECT_EQ(s.command.GetWaitTime(), 0) << c.name;

        // The next one written carries the number; its acknowledgement is its own.
        s.frame.connected = true;
        int replies = 0;
        // Succeeds as command 5, and only its own callback may answer the acknowledgement below.
        ASSERT_TRUE(s.command.LogGet(3, 4, [&](const Async&) { ++replies; })) << c.name;
        EXPECT_EQ(s.Last(), "5|2048|3|4$") << c.name;
        s.command.HandleAck(5);
        EXPECT_EQ(replies, 1) << c.name;

        // A connection being made: what fails to go out leaves the log-on number 0.
        s.command.Reset();
        s.frame.connected = false;
        // The result is not needed this time. What matters is that the failed send does not move
        // the counter away from the 0 that Reset gave it.
        c.send(s);
        s.frame.connected = true;
        Account account;
        account.userName = "ann";
        ASSERT_TRUE(s.command.Login(account)) << c.name;
        EXPECT_EQ(s.Last().rfind("0|9|ann|", 0), 0u) << c.name << ": " << s.Last();
    }
}

// What the server asked belongs to the session that asked it: an answer
// made for a session that has ended is not written and uses no sequence
// number, whichever builder makes it; the program's own commands (and the
// user's, outside any question) go to the session current as they are sent.
TEST(ServerCommand, AnAnswerToASessionThatHasEndedIsNotSent)
{
    Sender s;
    // The id is taken while the session is still the current one, as a question from the server
    // would do, so it can be compared after the reset.
    const askingsession::Id asked = askingsession::Current();
    {
        // While this object lives, whatever is sent counts as an answer to the session named by
        // asked. The mark ends with the enclosing block.
        const askingsession::Answering answering(asked);
        EXPECT_TRUE(s.command.UserLeaveOpinion(12, 1));
        EXPECT_EQ(s.Last(), "0|2027|12|1$");

        s.command.Reset();  // a new connection: the session that asked has ended
        EXPECT_TRUE(askingsession::HasEnded(asked));
        EXPECT_TRUE(askingsession::AnswersEndedSession());
        // Emptied so that the first line printed afterwards is the one for the first refused
        // answer.
        s.core.printed.clear();
        EXPECT_FALSE(s.command.UserLeaveOpinion(12, 0));
        EXPECT_FALSE(s.command.TournamentParticipate(3, 2));
        // Asking for the wait still works; it is the refused send that has to release it again.
        EXPECT_TRUE(s.command.SetWaitForReply());
        EXPECT_FALSE(s.command.JoinTableById(1, 0));
        EXPECT_FALSE(s.frame.busy) << "the wait asked for the answer stuck";
        // Only the answer given before the reset was written. The three refused ones left no frame
        // and, as the next check shows, kept the number at 0.
        EXPECT_EQ(s.frame.sent.size(), 1u) << s.Last();
        EXPECT_EQ(s.command.GetNextSequence(), 0);
        ASSERT_FALSE(s.core.printed.empty());
        EXPECT_EQ(s.core.printed[0], "Not sent: CLI_USER_LEAVE_OPINION answers a session that has ended.");
        {
            // The program's own doing inside it: the log-on of the new connection.
            const askingsession::ProgramsOwn own;
            // Inside the inner block the mark is lifted, although the outer object is still alive.
            // Without this, a log-on made while an old question is being answered would be refused
            // as well.
            EXPECT_FALSE(askingsession::AnswersEndedSession());
            Account account;
            account.userName = "ann";
            EXPECT_TRUE(s.command.Login(account));
            EXPECT_EQ(s.Last().rfind("0|9|ann|", 0), 0u) << s.Last();
        }
        // The inner block has ended, so the old mark applies again and even a chat line is held
        // back.
        EXPECT_FALSE(s.command.Chat(1, "still the old question's", ""));
    }
    EXPECT_FALSE(askingsession::AnswersEndedSession());
    EXPECT_TRUE(s.command.Chat(1, "the user's own", ""));
    // Number 1, because the log-on took 0 and the refused chat line took none.
    EXPECT_EQ(s.Last(), "1|2|1|the user's own|$");
}

// Four commands are tried, numbered 0 to 3: log-on, keep-alive, chat, and a log-out that fails for
// want of a connection.
TEST(ServerCommand, TrafficLogInDebugMode)
{
    Sender s;
    s.core.debug = true;
    Account a;
    a.userName = "ann";
    a.password = "secret";
    s.core.printed.clear();
    s.command.Login(a);
    s.command.ConnectionTest(false, 0);
    s.command.Chat(1, "hi", "");
    s.frame.connected = false;
    s.command.Logout();

    std::vector<std::string> traffic;
    // Keeps only the traffic lines: "S " marks a command that was written, and "X ", after a line
    // break, one that was not.
    for (const std::string& line : s.core.printed)
        if (line.rfind("S ", 0) == 0 || line.rfind("\nX ", 0) == 0)
            traffic.push_back(line);
    // Three lines for four commands: the keep-alive is left out of the log.
    ASSERT_EQ(traffic.size(), 3u);
    // The field after the name is empty in the log, although a password was given.
    EXPECT_EQ(traffic[0].rfind("S CMD_LOGIN: \x02" "0|9|ann||600030037|", 0), 0u) << traffic[0];
    // Searches all printed lines, not just the traffic, so the password may not appear in any
    // other debug output either.
    for (const std::string& line : s.core.printed)
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(traffic[1], "S CMD_CHAT: \x02" "2|2|1|hi|$");
    // The unsent log-out is logged with the number it would have carried, 3.
    EXPECT_EQ(traffic[2], "\nX CMD_LOGOUT: \x02" "3|25|$\n");
    // The keep-alive was the second command, so its number is 1, and it is remembered although the
    // log omits it.
    EXPECT_EQ(s.command.GetKeepAliveSequence(), 1);
}

// The same chat line that is logged in debug mode prints nothing at all here.
TEST(ServerCommand, NoTrafficLogOutsideDebugMode)
{
    Sender s;
    s.core.printed.clear();
    s.command.Chat(1, "hi", "");
    EXPECT_TRUE(s.core.printed.empty());
}

} // namespace

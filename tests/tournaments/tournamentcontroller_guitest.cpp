// The tournament controller's reactions against a recording main window and
// a real command sender: the participation question by mode and answer, the
// invitation texts and answers in both server layouts, partners' answers,
// participant lists (both forms), the information, participant and add
// windows it keeps (forgotten when destroyed, whoever destroys them) and the
// participant commands with their replies.
#include "tournaments/tournamentcontroller.h"
#include "tournaments/tournamentquestions.h"

#include "model/participant.h"
#include "model/tournamentregistration.h"
#include "protocol/commandcodes.h"
#include "tournaments/participantaddframe.h"
#include "tournaments/participantinfoframe.h"
#include "tournaments/tournamentinfoframe.h"
#include "tournaments/support/tournamentfixture.h"

// The recording fakes of the protocol tests.
#include "protocol/support/fakes.cpp"
#include "model/utf8.h"

#include <wx/msgdlg.h>

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ControllerTest : public TournamentTest {};

// Each member gets flag true and number -1, and the participant state 2. Tests that look at these
// values in a parsed list therefore build theirs from names instead.
Participant MakeParticipant(int id, std::vector<std::string> names)
{
    Participant p;
    p.id = id;
    p.state = 2;
    for (const std::string& name : names)
        p.members.push_back({name, true, -1});
    return p;
}

// ---------------------------------------------------------------------------
// The participation question

TEST_F(ControllerTest, ParticipationQuestionByModeAndAnswer)
{
    struct Case {
        int mode;
        int answer;
        int buttons;                  // of the box
        const char* lead;             // start of the question
        const char* closing;          // end of the question
        // The command carries the tournament's id and the mode that was asked: Yes to mode 2 for
        // tournament 7 gives "47|7|2$".
        const char* frame;            // sent, or "" for nothing
        const char* status;           // status line, or ""
        bool declined;
    };
    // Yes sends the command, No sends nothing and writes a status line. Only a No in modes 2 and 3
    // marks the tournament as declined. Mode 4 is a notice with a single OK and sends nothing.
    // Mode 9, which has no lead sentence of its own, begins with the tournament's details.
    const Case cases[] = {
        {1, wxYES, wxYES | wxNO, "The tournament will start at ", "Do you want to participate in this tournament?",
         "47|7|1$", "", false},
        {1, wxNO, wxYES | wxNO, "The tournament will start at ", "tournament?", "",
         "line: You have chosen not to participate in the tournament.", false},
        {2, wxNO, wxYES | wxNO, "The tournament has started, but we started with one incomplete table.", "tournament?",
         "", "line: You have choosen not to participate", true},
        {2, wxYES, wxYES | wxNO, "The tournament has started", "tournament?", "47|7|2$", "", false},
        {3, wxNO, wxYES | wxNO, "The tournament has started, but we currently have one or more drop outs.",
         "tournament?", "", "line: You have chosen not to replace a player", true},
        {4, wxOK, wxOK, "Tourney: Pairs", "take place at the North-South seats. You will then automatically become a pair in the tournament.",
         "", "", false},
        {9, wxYES, wxYES | wxNO, "Tourney: Pairs", "tournament?", "47|7|9$", "", false},
        {9, wxNO, wxYES | wxNO, "Tourney: Pairs", "tournament?", "", "line: Tourney: Pairs", false},
        // Closed without an answer (its session gone): no refusal either.
        {1, wxCANCEL, wxYES | wxNO, "The tournament will start at ", "tournament?", "", "", false},
        {2, wxCANCEL, wxYES | wxNO, "The tournament has started", "tournament?", "", "", false},
        {3, wxCANCEL, wxYES | wxNO, "The tournament has started", "tournament?", "", "", false},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh tournament 7: a declined mark left by the case before would
        // suppress the question altogether.
        host->tournaments.reset();
        auto t = MakeTournament(7, 2);
        t->startTime = ServerDateTime::Parse("2026-12-14 20:30");
        host->calls.clear();
        host->boxes.clear();
        sent.Clear();
        host->answers = {c.answer};
        controller->onParticipate(t, c.mode);

        const std::string where = "mode " + std::to_string(c.mode) + " answer " + std::to_string(c.answer);
        ASSERT_EQ(1u, host->boxes.size()) << where;
        const auto& box = host->boxes[0];
        EXPECT_EQ(c.buttons, box.buttons) << where;
        EXPECT_EQ(main, box.parent) << where;
        EXPECT_EQ("", box.caption) << where;
        // Position 0 means that the box begins with the lead, which a plain search would not tell.
        EXPECT_EQ(0u, box.text.find(c.lead)) << where << ": " << box.text;
        EXPECT_NE(std::string::npos, box.text.find("Number of boards: 24 (6 rounds x 4 boards)")) << where;
        EXPECT_NE(std::string::npos, box.text.find("Scoring: Match Points")) << where << box.text;
        const std::string closing = c.closing;
        // The last occurrence must start exactly its own length before the end, so nothing may
        // follow the closing sentence.
        EXPECT_EQ(box.text.size() - closing.size(), box.text.rfind(closing)) << where << ": " << box.text;
        EXPECT_EQ(c.frame[0] ? std::vector<std::string>{c.frame} : std::vector<std::string>{}, sent.Frames())
            << where;
        // The main window is raised first, then the sound is played; a status line can only be the
        // third call. The size is asserted because the entries are read by index.
        ASSERT_GE(host->calls.size(), 2u) << where;
        EXPECT_EQ("raise", host->calls[0]) << where;
        EXPECT_EQ("sound ding", host->calls[1]) << where;
        if (c.status[0]) {
            ASSERT_EQ(3u, host->calls.size()) << where;
            EXPECT_EQ(0u, host->calls[2].find(c.status)) << where << ": " << host->calls[2];
        } else {
            EXPECT_EQ(2u, host->calls.size()) << where;
        }
        EXPECT_EQ(c.declined, t->declined) << where;
        // The mark for an open question must be taken back after every answer, a cancelled box
        // included. Otherwise the next request would be dropped without a box.
        EXPECT_FALSE(TournamentController::IsParticipateQuestionOpen()) << where;
    }
}

TEST_F(ControllerTest, OneQuestionAtATimeAndADeclinedSubstituteIsNotAskedAgain)
{
    auto t = MakeTournament(7, 2);
    auto other = MakeTournament(8, 2);
    // A second request while the first question is open is dropped, not queued.
    host->duringBox = [&] {
        EXPECT_TRUE(TournamentController::IsParticipateQuestionOpen());
        controller->onParticipate(other, 1);
    };
    host->answers = {wxYES};
    controller->onParticipate(t, 1);
    EXPECT_EQ(1u, host->boxes.size());
    // Removed before the next question, or its box would run the nested request again.
    host->duringBox = nullptr;
    // After the answer the next one is asked.
    controller->onParticipate(other, 1);
    EXPECT_EQ(2u, host->boxes.size());

    // Declining a substitute question drops every later request, mode 1 too.
    host->answers = {wxNO};
    // Mode 2 sets the mark on the tournament itself, so the two calls below return before any box
    // and the count stays at 3, whatever mode they come with.
    controller->onParticipate(t, 2);
    EXPECT_EQ(3u, host->boxes.size());
    controller->onParticipate(t, 1);
    controller->onParticipate(t, 3);
    EXPECT_EQ(3u, host->boxes.size());
    // A declined normal question is asked again.
    host->answers = {wxNO, wxYES};
    controller->onParticipate(other, 1);
    controller->onParticipate(other, 1);
    EXPECT_EQ(5u, host->boxes.size());
    EXPECT_FALSE(other->declined);
}

// ---------------------------------------------------------------------------
// Invitations

TEST_F(ControllerTest, InvitationTexts)
{
    struct Case {
        const char* what;
        int type;
        int memberFee, guestFee;
        int role;
        int paymentMode;
        bool team;
        // A part of the text that must appear in the box, not the whole of it.
        const char* expected;
    };
    // The user's role picks the fee: with 5 for members and 8 for guests, ROLE_GUEST is told 8 and
    // role 0 is told 5. A fee of 0 for that role means free in every mode, so a guest fee of 3
    // does not matter to a member. Otherwise mode 0 is free, mode 1 names the amount, mode 2 adds
    // no sentence and leaves two spaces, and mode 3 names the payer, the captain in tournament
    // type 4.
    const Case cases[] = {
        {"free", 2, 0, 0, 0, 1, false, "anna invites you to play this tournament. Participation is free of charge. Do you accept this invitation?"},
        {"free whatever the mode", 2, 0, 3, 0, 3, false, "Participation is free of charge."},
        {"each pays", 2, 5, 8, 0, 1, false, "anna invites you to play this tournament. You will pay the amount of 5 participation points. Do you accept this invitation?"},
        {"a guest pays the guest fee", 2, 5, 8, ROLE_GUEST, 1, false, "You will pay the amount of 8 participation points."},
        {"mode 0 is free", 2, 5, 8, 0, 0, false, "Participation is free of charge."},
        {"mode 2 says nothing of payment", 2, 5, 8, 0, 2, false, "anna invites you to play this tournament.  Do you accept this invitation?"},
        {"partner pays", 2, 5, 8, 0, 3, false, "Your partner pays for your participation costs."},
        {"a team", 4, 5, 8, 0, 1, true, "anna invites you to play this tournament in team:\n\nPair 1:  anna-bert - Pair 2: me-dirk (captain: anna)\n\n\nDo you accept this invitation?"},
        {"no third member: a pair invitation in teams", 4, 5, 8, 0, 3, false, "anna invites you to play this tournament. Your captain pays"},
    };
    for (const Case& c : cases) {
        auto t = MakeTournament(7, c.type);
        t->feeMembers = c.memberFee;
        t->feeGuests = c.guestFee;
        host->user.roleLevel = c.role;
        RegistrationRequest request;
        request.members[0] = "anna";
        request.members[1] = "bert";
        // The third member decides between the two wordings: with it the box lists both pairs and
        // the captain, without it type 4 gets the text of a pair invitation.
        if (c.team) {
            request.members[2] = "me";
            request.members[3] = "dirk";
        }
        request.paymentMode = c.paymentMode;
        host->boxes.clear();
        controller->onPartnershipRequest(t, request);
        ASSERT_EQ(1u, host->boxes.size()) << c.what;
        EXPECT_NE(std::string::npos, host->boxes[0].text.find(c.expected)) << c.what << ": " << host->boxes[0].text;
        EXPECT_EQ("Friday pairs", host->boxes[0].caption) << c.what;
        EXPECT_EQ(wxYES | wxNO, host->boxes[0].buttons) << c.what;
        EXPECT_EQ(nullptr, host->boxes[0].parent) << c.what;  // the main window's
    }
    // Without a tournament nothing is asked; the one box counted is still that of the last case.
    controller->onPartnershipRequest(nullptr, RegistrationRequest());
    EXPECT_EQ(1u, host->boxes.size());
}

// About 90,000 characters of words, as a server may send in one message.
std::string LongWords()
{
    std::string text;
    // Adds 27 characters a round and stops at the first length of 90,000 or more, which is 90,018.
    while (text.size() < 90000)
        text += "lorem ipsum dolor sit amet ";
    return text;
}

// The number of characters of a UTF-8 text.
std::size_t Characters(const std::string& text)
{
    std::size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

// However long the server's texts, the question, its caption and the status
// lines show only what can be read: each text cut with an ellipsis.
TEST_F(ControllerTest, LongTextsOfTheServerAreCutBeforeTheyAreShown)
{
    const std::string longText = LongWords();
    const std::string ellipsis = utf8::ELLIPSIS;
    struct Case {
        const char* what;
        // Lengthens a single text of an otherwise ordinary invitation, so a failing case points to
        // the one place that was not cut.
        std::function<void(Tournament&, RegistrationRequest&)> lengthen;
    };
    const Case cases[] = {
        {"tournament name", [&](Tournament& t, RegistrationRequest&) { t.name = longText; }},
        {"inviting player", [&](Tournament&, RegistrationRequest& r) { r.members[0] = longText; }},
        {"second member of a team", [&](Tournament&, RegistrationRequest& r) { r.members[1] = longText; }},
        {"third member of a team", [&](Tournament&, RegistrationRequest& r) { r.members[2] = longText; }},
    };
    for (const Case& c : cases) {
        // Type 4 with four members gives the team wording, the one that puts all four names into
        // the box.
        auto t = MakeTournament(7, 4);
        RegistrationRequest request;
        const char* members[] = {"anna", "bert", "me", "dirk"};
        for (int i = 0; i < 4; ++i)
            request.members[i] = members[i];
        c.lengthen(*t, request);
        host->boxes.clear();
        controller->onPartnershipRequest(t, request);
        ASSERT_EQ(1u, host->boxes.size()) << c.what;
        const auto& box = host->boxes[0];
        // Each name and the tournament's name cut: the question stays short.
        EXPECT_LE(Characters(box.text), 4 * utf8::SHOWN_NAME_LIMIT + utf8::SHOWN_TITLE_LIMIT + 600) << c.what;
        EXPECT_LE(Characters(box.caption), utf8::SHOWN_TITLE_LIMIT) << c.what;
        // Text and caption are searched together, since a shortened name may stand in either of
        // them.
        EXPECT_NE(std::string::npos, (box.text + box.caption).find(ellipsis)) << c.what;
        // The closing question must survive, so the parts have to be cut before they are joined;
        // cutting the finished text would lose its end.
        EXPECT_NE(std::string::npos, box.text.find("Do you accept this invitation?")) << c.what;
    }

    // A partner's answer: the line names partner and tournament, both cut.
    auto t = MakeTournament(7, 2);
    t->name = longText;
    host->calls.clear();
    // Response 1 is a refusal, whose line names both the partner and the tournament, so both
    // limits apply to one line. The 200 covers the fixed words and the recorder's prefix.
    controller->onPartnershipResponse(t, longText, 1);
    ASSERT_EQ(1u, host->calls.size());
    EXPECT_LE(Characters(host->calls[0]), utf8::SHOWN_NAME_LIMIT + utf8::SHOWN_TITLE_LIMIT + 200);
    EXPECT_NE(std::string::npos, host->calls[0].find("You have not yet registered for this tournament!"));
}

TEST(ShownText, CutsToTheLimitWithAnEllipsis)
{
    using utf8::Shown;
    // The ellipsis counts towards the limit: "annabel" cut to 4 gives three letters and the
    // ellipsis, and a limit of 1 leaves only the ellipsis. A limit of 0 gives an empty text. Five
    // two-byte letters at limit 4 keep three whole letters, never half of one.
    const struct {
        std::string text;
        std::size_t limit;
        std::string shown;
    } cases[] = {
        {"anna", 4, "anna"},
        {"annabel", 4, "ann\xE2\x80\xA6"},
        {"", 4, ""},
        // Characters, not bytes: four two-byte letters fit four characters.
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 4, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 4, "\xC3\xA9\xC3\xA9\xC3\xA9\xE2\x80\xA6"},
        {"ab", 1, "\xE2\x80\xA6"},
        {"ab", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, Shown(c.text, c.limit)) << c.text << " " << c.limit;
}

TEST_F(ControllerTest, InvitationAnswersInBothLayouts)
{
    struct Case {
        int version;
        int answer;
        const char* frame;
    };
    // Version 60570 is the first with the short layout, where the last field alone is the answer.
    // Version 60569 still gets the long one, in which Yes and No differ in two fields, 2 and 3
    // against 1 and 0. Closing the box without an answer is sent as No.
    const Case cases[] = {
        {60570, wxYES, "2002|7|anna|1$"},
        {60600, wxNO, "2002|7|anna|0$"},
        {60569, wxYES, "2001|7|2|anna|3|1$"},
        {60569, wxNO, "2001|7|1|anna|0|1$"},
        {60569, wxCANCEL, "2001|7|1|anna|0|1$"},
    };
    model.user = &host->user;
    for (const Case& c : cases) {
        auto t = MakeTournament(7, 2);
        // Set before the request, because the version decides which of the two commands the answer
        // becomes.
        sent.command.SetServerVersion(c.version, "", false);
        RegistrationRequest request;
        request.members[0] = "anna";
        request.members[1] = "me";
        request.paymentMode = RegistrationRequest::kPartnerPays;
        host->boxes.clear();
        sent.Clear();
        controller->onPartnershipRequest(t, request);
        ASSERT_EQ(1u, host->boxes.size());
        // The message that caused the question is gone when it is answered.
        t.reset();
        host->tournaments.reset();
        // The fake keeps the box's callback, so the answer comes long after onPartnershipRequest
        // has returned, as it can in a window that does not block.
        host->boxes[0].callback(c.answer);
        EXPECT_EQ(std::vector<std::string>{c.frame}, sent.Frames()) << c.version << " " << c.answer;
    }
}

TEST_F(ControllerTest, PartnerAnswerLines)
{
    struct Case {
        int response;
        int memberFee, guestFee;
        int role;
        const char* line;  // "" for nothing shown
    };
    // Responses 0 to 3 have a line; 4 and -1 fall outside and show nothing. The payment sentence
    // follows different rules: for response 0 a guest fee of 3 brings it even to role 0, while for
    // response 3 the fee of the user's own role decides. A guest with member fee 5 and guest fee 0
    // gets no such sentence, with guest fee 4 he does.
    const Case cases[] = {
        {0, 0, 0, 0, "line2: Your partner anna has accepted your invitation for tournament 'Friday pairs'."},
        {0, 0, 3, 0, "line2: Your partner anna has accepted your invitation for tournament 'Friday pairs'.  You'll pay for partnership."},
        {1, 5, 0, 0, "line1: anna didn't accept your invitation into tournament 'Friday pairs'. You have not yet registered for this tournament!"},
        {2, 5, 0, 0, "line1: anna is unavailable for tournament 'Friday pairs'. You have not yet registered for this tournament!"},
        {3, 5, 0, 0, "line2: You are registered with partner anna. Your partner has paid for your registration."},
        {3, 5, 0, ROLE_GUEST, "line2: You are registered with partner anna."},
        {3, 0, 4, ROLE_GUEST, "line2: You are registered with partner anna. Your partner has paid for your registration."},
        {4, 5, 5, 0, ""},
        {-1, 5, 5, 0, ""},
    };
    for (const Case& c : cases) {
        auto t = MakeTournament(7, 2);
        t->feeMembers = c.memberFee;
        t->feeGuests = c.guestFee;
        host->user.roleLevel = c.role;
        host->calls.clear();
        controller->onPartnershipResponse(t, "anna", c.response);
        // An empty line in the table stands for no call at all, not for a call with an empty text.
        const std::vector<std::string> expected = c.line[0] ? std::vector<std::string>{c.line} : std::vector<std::string>{};
        EXPECT_EQ(expected, host->calls) << c.response;
    }
    // Nothing is checked afterwards: the call only has to return without touching the missing
    // tournament.
    controller->onPartnershipResponse(nullptr, "anna", 0);
}

// ---------------------------------------------------------------------------
// Participant lists

struct MapCounter : MapObserver<Participant> {
    // Counts notifications, not changed entries, which tells a list replaced in one go from one
    // that is filled entry by entry.
    int changes = 0;
    void OnMapChanged(Container*) override { ++changes; }
};

TEST_F(ControllerTest, NamesOnlyListOfOlderServers)
{
    auto t = MakeTournament(7, 2);
    MapCounter counter;
    Subscription subscription = t->participants.Subscribe(&counter);
    // Type 2 takes the names two by two in list order and numbers the participants from 1, so five
    // names make two pairs and a third participant with one member. The markers around a name are
    // removed from it and show up in the flag and the state instead.
    controller->setParticipantNames(7, {"Smith-", "Jones", "~Brown", "+White", "Odd"});
    subscription.Reset();
    // One notification for all three participants: observers are not told of a half-filled list.
    EXPECT_EQ(1, counter.changes);
    // Asserted, because the entries found below are read without a check for null.
    ASSERT_EQ(3u, t->participants.Size());
    const auto p1 = t->participants.Find(1);
    ASSERT_EQ(2u, p1->members.size());
    EXPECT_EQ("Smith", p1->members[0].name);
    EXPECT_FALSE(p1->members[0].flag);
    EXPECT_EQ("Jones", p1->members[1].name);
    EXPECT_TRUE(p1->members[1].flag);
    EXPECT_EQ(1, p1->state);
    const auto p2 = t->participants.Find(2);
    EXPECT_EQ("Brown", p2->members[0].name);
    EXPECT_EQ("White", p2->members[1].name);
    EXPECT_TRUE(p2->members[0].flag);
    EXPECT_TRUE(p2->members[1].flag);
    EXPECT_EQ(1, p2->state);  // the "+" of the second member comes after the first's "~"
    EXPECT_EQ(-1, p2->members[1].number);
    // An odd name at the end still makes a participant: nothing is lost.
    const auto p3 = t->participants.Find(3);
    ASSERT_EQ(1u, p3->members.size());
    EXPECT_EQ(2, p3->state);

    // Individual: one name each; several markers: the last one decides.
    auto solo = MakeTournament(8, 1);
    controller->setParticipantNames(8, {"a", "~+b-"});
    // Type 1 takes one name per participant, so the same two names that would make one pair make
    // two entries here.
    ASSERT_EQ(2u, solo->participants.Size());
    EXPECT_EQ("b", solo->participants.Find(2)->members[0].name);
    EXPECT_EQ(0, solo->participants.Find(2)->state);
    EXPECT_TRUE(solo->participants.Find(2)->members[0].flag);
    // An unknown tournament is not made.
    controller->setParticipantNames(99, {"x"});
    EXPECT_EQ(nullptr, host->tournaments.find(99));
}

TEST_F(ControllerTest, ParticipantListReplacesTheMapAndOneParticipantUpdatesInPlace)
{
    auto t = MakeTournament(7, 2);
    // Stored before the observer subscribes, so it does not count as a change. Its id is missing
    // from the new list and must be gone afterwards.
    t->participants.Put(9, MakeParticipant(9, {"old", "gone"}));
    MapCounter counter;
    Subscription subscription = t->participants.Subscribe(&counter);
    std::map<int, std::shared_ptr<Participant>> list;
    list[1] = std::make_shared<Participant>(MakeParticipant(1, {"ann", "bob"}));
    list[2] = std::make_shared<Participant>(MakeParticipant(2, {"cy", "di"}));
    controller->setParticipants(7, list);
    EXPECT_EQ(1, counter.changes);
    EXPECT_EQ(2u, t->participants.Size());
    EXPECT_EQ(nullptr, t->participants.Find(9));
    controller->setParticipants(99, list);  // unknown: nothing
    EXPECT_EQ(nullptr, host->tournaments.find(99));

    // Only for the current tournament.
    controller->updateParticipant(std::make_shared<Participant>(MakeParticipant(1, {"ann", "eve"})));
    // No tournament is current yet, so the update was dropped although participant 1 exists in
    // tournament 7.
    EXPECT_EQ("bob", t->participants.Find(1)->members[1].name);
    host->activityId = 7;
    // Held across the update to show that the stored object itself changes. Replacing it in the
    // map would leave this pointer with "bob", and so would any window that holds the record.
    const std::shared_ptr<Participant> held = t->participants.Find(1);
    controller->updateParticipant(std::make_shared<Participant>(MakeParticipant(1, {"ann", "eve"})));
    EXPECT_EQ("eve", held->members[1].name);  // the same record, changed in place
    // An id that is not in the map is added by the same call.
    controller->updateParticipant(std::make_shared<Participant>(MakeParticipant(5, {"new", "pair"})));
    EXPECT_EQ("new", t->participants.Find(5)->members[0].name);
    // One for the list and one for each of the two accepted updates. The update ignored earlier
    // and the list for tournament 99 told the observer nothing.
    EXPECT_EQ(3, counter.changes);
    subscription.Reset();
}

// ---------------------------------------------------------------------------
// Information windows

TEST_F(ControllerTest, InformationRequestShowsTheWindowOnAckAndAbortAlike)
{
    // Each round uses its own id, so the second cannot pass by finding the window of the first.
    for (bool success : {true, false}) {
        const int id = success ? 7 : 8;
        sent.Clear();
        controller->showInfo(id);
        // The request marks the frame as busy, and that mark is what makes the repeated call below
        // do nothing.
        EXPECT_TRUE(sent.frame.busy);
        EXPECT_EQ(std::vector<std::string>{"2006|" + std::to_string(id) + "$"}, sent.Frames());
        // While the reply is awaited a second request does nothing.
        controller->showInfo(id);
        EXPECT_EQ(1u, sent.Frames().size());
        sent.Reply(success);
        // The test takes the mark back itself, or the request of the next round would be dropped.
        sent.frame.busy = false;
        TournamentInfoFrame* frame = controller->findInfoFrame(id);
        ASSERT_NE(nullptr, frame);
        EXPECT_TRUE(frame->IsShown());
        EXPECT_EQ(TournamentController::ID_INFO_FRAME, frame->GetId());
        // The window shows the same object that the host stores under the id, so later changes to
        // the tournament reach it.
        EXPECT_EQ(host->tournaments.find(id), frame->GetTournament());
        // Showing the window asks for the participants too, so command 2005 follows the
        // information request, also after an abort.
        EXPECT_EQ((std::vector<std::string>{"2006|" + std::to_string(id) + "$", "2005|" + std::to_string(id) + "|1$"}),
                  sent.Frames());
    }
}

TEST_F(ControllerTest, DirectorChangeRefreshesAHiddenWindowAndRegistrationAsksForParticipants)
{
    sent.frame.busy = true;  // no wait state needed
    controller->addDirector(7, "tina");
    // The change itself is followed by an information request, and unlike showInfo this one goes
    // out although the frame is busy. In command 2016 the third field is 1 to add and 0 to remove.
    EXPECT_EQ((std::vector<std::string>{"2016|7|1|tina$", "2006|7$"}), sent.Frames());
    sent.Reply(true);
    TournamentInfoFrame* frame = controller->findInfoFrame(7);
    ASSERT_NE(nullptr, frame);
    // The reply fills a window but does not bring it up: only showInfo shows it to the user.
    EXPECT_FALSE(frame->IsShown());
    sent.Clear();
    controller->removeDirector(7, "tina");
    EXPECT_EQ((std::vector<std::string>{"2016|7|0|tina$", "2006|7$"}), sent.Frames());

    sent.Clear();
    controller->updateRegistration(host->tournaments.find(7));
    EXPECT_EQ(std::vector<std::string>{"2005|7|1$"}, sent.Frames());
    sent.Clear();
    controller->updateRegistration(MakeTournament(8, 2));  // no window: nothing sent
    EXPECT_TRUE(sent.Frames().empty());
}

TEST_F(ControllerTest, WindowsAreForgottenWhenDestroyedWhoeverDestroysThem)
{
    auto t = MakeTournament(7, 2);
    host->activityId = 7;
    controller->showInfoFrame(t, true, false);
    TournamentInfoFrame* info = controller->findInfoFrame(7);
    ASSERT_NE(nullptr, info);
    // Closing by hand only hides it.
    info->Close(false);
    EXPECT_FALSE(info->IsShown());
    EXPECT_EQ(info, controller->findInfoFrame(7));
    // Destroyed by someone else: the entry goes.
    info->Destroy();
    // The toolkit deletes the window only when the events run; after that the map must not hold
    // the dead pointer.
    PumpEvents();
    EXPECT_EQ(nullptr, controller->findInfoFrame(7));
    controller->updateAllInfo();  // touches no dead window

    controller->showParticipantInfo(std::make_shared<Participant>(MakeParticipant(3, {"ann", "bob"})), nullptr);
    ParticipantInfoFrame* participant = controller->findParticipantFrame(3);
    ASSERT_NE(nullptr, participant);
    EXPECT_TRUE(participant->IsShown());
    // The same participant reuses its window.
    controller->showParticipantInfo(std::make_shared<Participant>(MakeParticipant(3, {"ann", "cy"})), nullptr);
    EXPECT_EQ(participant, controller->findParticipantFrame(3));
    // The reused window takes over the new record: "bob" has become "cy" without a second window
    // for participant 3.
    EXPECT_EQ("cy", participant->GetParticipant().members[1].name);
    participant->Destroy();
    PumpEvents();
    EXPECT_EQ(nullptr, controller->findParticipantFrame(3));

    controller->showParticipantAdd(nullptr);
    ParticipantAddFrame* add = controller->getParticipantAddFrame();
    ASSERT_NE(nullptr, add);
    controller->showParticipantAdd(nullptr);
    EXPECT_EQ(add, controller->getParticipantAddFrame());
    add->Destroy();
    PumpEvents();
    EXPECT_EQ(nullptr, controller->getParticipantAddFrame());

    // Closing all of them empties the maps at once.
    controller->showInfoFrame(t, false, false);
    controller->showParticipantInfo(std::make_shared<Participant>(MakeParticipant(4, {"x"})), nullptr);
    controller->showParticipantAdd(nullptr);
    // The lookups below give null before any event has run, so closing removes the entries itself
    // and does not wait for the windows to be deleted.
    controller->closeParticipantFrames();
    controller->closeInfoFrames();
    EXPECT_EQ(nullptr, controller->findParticipantFrame(4));
    EXPECT_EQ(nullptr, controller->getParticipantAddFrame());
    EXPECT_EQ(nullptr, controller->findInfoFrame(7));
    // Lets the deferred deletions happen while the controller still exists. Their entries are gone
    // by then, which the notice of a destroyed window has to cope with.
    PumpEvents();
}

TEST_F(ControllerTest, InsufficientPointsAsksOverTheRightWindowAndOpensThePage)
{
    auto t = MakeTournament(7, 2);
    controller->showInfoFrame(t, true, false);
    // The box belongs over the window the user is looking at: the main window when it is active,
    // otherwise the tournament's information window.
    for (bool mainActive : {true, false}) {
        host->mainActive = mainActive;
        host->boxes.clear();
        host->calls.clear();
        controller->onInsufficientPPoints(7);
        ASSERT_EQ(1u, host->boxes.size());
        // The cast gives both branches the common type wxWindow*, without which two different
        // frame classes could not stand in one conditional.
        EXPECT_EQ(mainActive ? static_cast<wxWindow*>(main) : controller->findInfoFrame(7), host->boxes[0].parent);
        EXPECT_EQ(1034, host->boxes[0].buttons);
        EXPECT_EQ(0u, host->boxes[0].text.find("Currently you don't have enough participation points"));
        // Yes opens the page in the browser and No does nothing. Since the calls were cleared
        // before the request, they also show that asking alone leaves no trace there.
        host->boxes[0].callback(mainActive ? wxYES : wxNO);
        EXPECT_EQ(mainActive ? std::vector<std::string>{"browser https://example.org/points"} : std::vector<std::string>{},
                  host->calls);
    }
}

// ---------------------------------------------------------------------------
// Participant commands

TEST_F(ControllerTest, MemberLookupLocallyBeforeVersion60500AndAtTheServerFrom60500)
{
    auto t = MakeTournament(7, 2);
    t->participants.Put(4, MakeParticipant(4, {"Smith", "Jones"}));
    host->activityId = 7;

    // The last version searched locally. The lookup ignores case, so "smith" finds the participant
    // stored as "Smith" and opens window 4.
    sent.command.SetServerVersion(60499, "", false);
    controller->showParticipantInfoWithMember("smith", nullptr);
    EXPECT_NE(nullptr, controller->findParticipantFrame(4));
    controller->showParticipantInfoWithMember("nobody", nullptr);
    ASSERT_EQ(1u, host->boxes.size());
    EXPECT_EQ("Player nobody is not a participant.", host->boxes[0].text);
    EXPECT_EQ("Edit participant", host->boxes[0].caption);

    sent.command.SetServerVersion(60500, "", false);
    sent.Clear();
    auto* asker = new wxFrame(main, wxID_ANY, "asker");
    controller->showParticipantInfoWithMember("Jones", asker);
    EXPECT_EQ(std::vector<std::string>{"2049|Jones$"}, sent.Frames());
    // The reply brings a participant that is not in the local map, and the window opens for the id
    // it carries, 6.
    sent.Reply(true, std::make_shared<Participant>(MakeParticipant(6, {"Jones", "Wood"})));
    EXPECT_NE(nullptr, controller->findParticipantFrame(6));
    // An abort after the asking window is gone: the box goes to the main window.
    controller->showParticipantInfoWithMember("ghost", asker);
    // The asking window goes while the reply is still awaited. The pending request must notice
    // that, as a kept plain pointer would be a dead parent for the box.
    asker->Destroy();
    PumpEvents();
    sent.Reply(false);
    ASSERT_EQ(2u, host->boxes.size());
    EXPECT_EQ("Player ghost is not a participant.", host->boxes[1].text);
    EXPECT_EQ(main, host->boxes[1].parent);
}

TEST_F(ControllerTest, ParticipantWindowCommands)
{
    auto t = MakeTournament(7, 2);
    host->activityId = 7;
    sent.command.SetServerVersion(60600, "", false);
    controller->showParticipantInfo(std::make_shared<Participant>(MakeParticipant(3, {"ann", "bob"})), nullptr);
    // The table choice fills from the tournament's tables.
    ASSERT_EQ(1u, sent.Frames().size());
    EXPECT_EQ(0u, sent.Frames()[0].find("2025|7")) << sent.Frames()[0];
    ParticipantInfoFrame* frame = controller->findParticipantFrame(3);
    ASSERT_NE(nullptr, frame);

    sent.Clear();
    Participant changed = MakeParticipant(3, {"ann", "bob"});
    changed.section = 2;
    changed.text = "pair 3";
    // The id, the section and the text of the changed participant go out in one command, while a
    // replacement names only the old and the new member.
    frame->onModify(changed);
    frame->onReplace("bob", "cy");
    EXPECT_EQ((std::vector<std::string>{"2050|3|2|1|pair 3$", "54|bob|cy$"}), sent.Frames());

    // Removing: nothing without members; Yes sends; the ack closes the window.
    sent.Clear();
    // With no member there is no name to ask about or to send, so not even the question appears.
    frame->onRemove(MakeParticipant(3, {}));
    EXPECT_TRUE(host->boxes.empty());
    // Only one answer is queued. The first question takes the No; the second gets the fake's own
    // answer, which goes ahead and sends.
    host->answers = {wxNO};
    frame->onRemove(MakeParticipant(3, {"ann", "bob"}));
    EXPECT_TRUE(sent.Frames().empty());
    frame->onRemove(MakeParticipant(3, {"ann", "bob"}));
    ASSERT_EQ(2u, host->boxes.size());
    EXPECT_EQ("Remove participant", host->boxes[1].caption);
    EXPECT_EQ(frame, host->boxes[1].parent);
    // The first member's name is enough for the command; the second is not sent.
    EXPECT_EQ(std::vector<std::string>{"2022|ann$"}, sent.Frames());

    // Moving: the question names both members and the table.
    sent.Clear();
    // The two texts have separate uses: "T12" goes into the command, "Table 12" into the question.
    frame->onMove("T12", "Table 12");
    ASSERT_EQ(3u, host->boxes.size());
    EXPECT_EQ("Do you want to move ann - bob to Table 12?\nThis action will take place immediately, if possible.",
              host->boxes[2].text);
    EXPECT_EQ("Move participant(s)", host->boxes[2].caption);
    EXPECT_EQ(std::vector<std::string>{"2052|3|T12$"}, sent.Frames());

    sent.Clear();
    // The window outlived the earlier Yes and was still used for the move. It closes only when the
    // server confirms, so a refused removal leaves it open.
    frame->onRemove(MakeParticipant(3, {"ann", "bob"}));
    sent.Reply(true);
    PumpEvents();
    EXPECT_EQ(nullptr, controller->findParticipantFrame(3));
}

TEST_F(ControllerTest, AddedParticipantComesFromTheServersList)
{
    auto t = MakeTournament(7, 2);
    host->activityId = 7;
    sent.command.SetServerVersion(60600, "", false);
    controller->showParticipantAdd(nullptr);
    ParticipantAddFrame* add = controller->getParticipantAddFrame();
    ASSERT_NE(nullptr, add);
    // Id 0, because the number of a new participant is given by the server.
    Participant added = MakeParticipant(0, {"ann", "bob"});
    added.section = 1;
    add->onSubmit(added);
    EXPECT_EQ(std::vector<std::string>{"2051|1||ann|bob$"}, sent.Frames());
    // Clears the frames but not the awaited reply, so whatever is recorded next was caused by the
    // acknowledgement alone.
    sent.Clear();
    sent.Reply(true);
    // Nothing is stored under a made-up id; the list is asked for instead.
    EXPECT_TRUE(t->participants.Empty());
    EXPECT_EQ(std::vector<std::string>{"2005|7|1$"}, sent.Frames());
    sent.Clear();
    add->onSubmit(added);
    sent.Clear();
    // After an abort nothing has changed at the server, so the list is not asked for again.
    sent.Reply(false);
    EXPECT_TRUE(sent.Frames().empty());
}

}  // namespace

// Tournament messages: the description in each server-version layout,
// parameters and status of the current tournament, registrations with their
// payment modes, invitations and answers.
#include "orgplay_fakes.h"

#include <gtest/gtest.h>

using namespace orgfake;

namespace {

// The description's fields up to the number of participants.
std::initializer_list<std::string> kInfoHead = {"77", "1234", "Sunday pairs", "5", "2", "1", "0", "3", "8",
                                                 "600", "2026-12-20 19:30", "-60", "1", "1", "9",
                                                 "anna, bert", "Bring snacks", "14"};

// Builds a description from the shared head, a middle and a tail. The two parts are simply joined,
// so the split does not show in the frame; it lets a case leave out the optional tail with {}.
std::string Info(std::initializer_list<std::string> middle, std::initializer_list<std::string> tail)
{
    std::vector<std::string> all(kInfoHead);
    all.insert(all.end(), middle);
    all.insert(all.end(), tail);
    return Frame(SRV_TOURNAMENT_INFO, all);
}

// The same tournament is sent in three layouts and must give the same common fields each time.
// What differs is the registration, which the older layout alone carries, and the optional tail.
TEST(TournamentMessages, DescriptionInEachServerLayout)
{
    struct Case {
        const char* what;
        int version;
        std::string frame;
        bool registration;
        int sections;
        int video;
        std::string remark;
    };
    // The six fields behind the head in the current layout. The checks below find 5 in
    // serverValueA, 1 in automaticMatching, 7 in feeGuests, 2 in status and 3 in numberOfSections.
    const std::initializer_list<std::string> rest = {"5", "1", "6", "7", "2", "3"};
    // The older frame puts five registration fields before those six; read with the wrong layout,
    // "partner" would land where 5 belongs. Its tail ends in 0 while video is expected to be 1, so
    // video comes from an earlier tail field.
    const Case cases[] = {
        {"older server: registration in the middle", 60500,
         Info({"partner", "3", "1", "1", "ignored", "5", "1", "6", "7", "2", "3"}, {"remark", "18", "1", "1", "0"}),
         true, 3, 1, "remark"},
        {"current server without the optional tail", 60570, Info(rest, {}), false, 3, 0, ""},
        {"current server with the tail", 60600, Info(rest, {"remark", "18", "1", "1", "1"}), false, 3, 1, "remark"},
    };
    for (const Case& c : cases) {
        Fixture f;
        // Must come before the frame, because the layout follows from the server version and not
        // from the message.
        f.command.SetServerVersion(c.version, "", false);
        f.Receive(c.frame);
        auto t = f.core.tournaments.find(77);
        ASSERT_NE(t, nullptr) << c.what;
        EXPECT_EQ(t->resultsNumber, 1234) << c.what;
        EXPECT_EQ(t->name, "Sunday pairs") << c.what;
        EXPECT_EQ(t->boardsPerRound, 3) << c.what;
        EXPECT_EQ(t->rounds, 8) << c.what;
        EXPECT_EQ(t->startTime.ToString(), "2026-12-20 19:30:00") << c.what;
        // A negative time to start is valid and is kept as sent.
        EXPECT_EQ(t->timeToStart, -60) << c.what;
        EXPECT_EQ(t->directors, "anna, bert") << c.what;
        EXPECT_EQ(t->numberOfParticipants, 14) << c.what;
        EXPECT_EQ(t->serverValueA, 5) << c.what;
        EXPECT_TRUE(t->automaticMatching) << c.what;
        EXPECT_EQ(t->feeGuests, 7) << c.what;
        EXPECT_EQ(t->status, 2) << c.what;
        EXPECT_EQ(t->numberOfSections, c.sections) << c.what;
        EXPECT_EQ(t->video, c.video) << c.what;
        EXPECT_EQ(t->directorRemark, c.remark) << c.what;
        const RegistrationRequest& r = t->GetRegistration();
        if (c.registration) {
            EXPECT_EQ(r.members[0], "me") << c.what;
            // The older layout sends just the partner's name; the user's own name takes the first
            // place.
            EXPECT_EQ(r.members[1], "partner") << c.what;
            EXPECT_EQ(r.state, 3) << c.what;
        } else {
            // State 1 with no partner is what a tournament without a stored registration answers.
            EXPECT_EQ(r.state, 1) << c.what;
            EXPECT_EQ(r.members[1], "") << c.what;
        }
        EXPECT_TRUE(f.frame.tournaments.calls.empty()) << c.what;  // no window is told
    }
}

TEST(TournamentMessages, DescriptionWithoutTailClearsWhatAnEarlierOneSet)
{
    Fixture f;
    f.Receive(Info({"5", "1", "6", "7", "2", "3"}, {"remark", "18", "1", "1", "1"}));
    // The same id 77 updates the tournament already stored. Each tail value must fall back to
    // empty, 0 or false, or the first message's remark and video would live on.
    f.Receive(Info({"5", "1", "6", "7", "2", "3"}, {}));
    auto t = f.core.tournaments.find(77);
    EXPECT_EQ(t->directorRemark, "");
    EXPECT_EQ(t->refusalBits, 0);
    EXPECT_EQ(t->video, 0);
    EXPECT_FALSE(t->twoHalves);
    EXPECT_FALSE(t->secondHalf);
}

TEST(TournamentMessages, ParametersAndStatusChangeOnlyTheCurrentTournament)
{
    Fixture f;
    // No current tournament: nothing happens.
    f.Receive(Frame(CMD_TOURNAMENT_STATUS, {"2", "3"}));
    // Neither message carries a tournament id; both act on currentTournamentId. Without a current
    // tournament they must not create one or tell the window.
    f.Receive(Frame(CMD_TOURNAMENT_PARAMETERS, {"1", "2", "1", "3", "4", "5", "600", "x", "1", "9"}));
    EXPECT_TRUE(f.frame.events.empty());
    EXPECT_EQ(f.core.tournaments.size(), 0u);

    // Setting the id is not enough: the tournament must also be in the store for the handlers to
    // find it.
    f.core.currentTournamentId = 8;
    auto t = f.core.tournaments.getOrCreate(8);
    // The criterion 3 is the twelfth field, not the third: the ten-field message below also has 3
    // in third place, yet leaves the criterion at 0.
    f.Receive(Frame(CMD_TOURNAMENT_PARAMETERS, {"1", "4", "3", "2", "8", "5", "900", "2026-12-20 19:30", "1", "9", "6", "3", "1", "1"}));
    EXPECT_EQ(t->participantType, 4);
    EXPECT_EQ(t->boardsPerRound, 8);
    EXPECT_EQ(t->rounds, 5);
    EXPECT_EQ(t->nextRoundCriterion, 3);
    EXPECT_TRUE(t->twoHalves && t->secondHalf);
    f.Receive(Frame(CMD_TOURNAMENT_PARAMETERS, {"1", "4", "3", "2", "8", "5", "900", "bad date", "1", "9"}));
    // An unreadable date replaces the earlier good one with an invalid time; the old start time is
    // not kept.
    EXPECT_FALSE(t->startTime.IsValid());
    EXPECT_EQ(t->nextRoundCriterion, 0);
    EXPECT_FALSE(t->twoHalves);

    f.Receive(Frame(CMD_TOURNAMENT_STATUS, {"2", "5"}));
    EXPECT_EQ(t->status, 2);
    EXPECT_EQ(t->nextRoundCriterion, 5);
    // A status without its second field sets the criterion back to 0 rather than keeping the 5
    // from the message before.
    f.Receive(Frame(CMD_TOURNAMENT_STATUS, {"4"}));
    EXPECT_EQ(t->status, 4);
    EXPECT_EQ(t->nextRoundCriterion, 0);  // manual
    // Two parameter and two status messages reached the current tournament, one event each. The
    // first two, sent without one, added nothing.
    EXPECT_EQ(f.frame.events.size(), 4u);
}

// The participant type is the number of players per participant: the
// participant windows build columns and fields from it, so a hostile one is
// clamped where it is read and logged; a sound one passes unchanged.
TEST(TournamentMessages, ParticipantTypeIsClampedWhereItIsRead)
{
    struct Case {
        const char* sent;
        int stored;
        bool logged;
    };
    // The range is 0 to 4 with both ends included: 5 becomes 4 and -1 becomes 0. The largest and
    // smallest int values check that clamping holds at the limits of the type.
    const Case cases[] = {
        {"1", 1, false}, {"2", 2, false}, {"4", 4, false}, {"0", 0, false},
        {"5", 4, true},  {"2147483647", 4, true}, {"-1", 0, true}, {"-2147483648", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        Fixture f;
        std::vector<std::string> fields(kInfoHead);
        // Index 4 of the head is the participant type; inserting a field into kInfoHead before it
        // would make this overwrite the wrong one.
        fields[4] = c.sent;
        for (const char* rest : {"5", "1", "6", "7", "2", "3"})
            fields.push_back(rest);
        f.Receive(Frame(SRV_TOURNAMENT_INFO, fields));
        auto t = f.core.tournaments.find(77);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->participantType, c.stored);
        EXPECT_EQ(t->name, "Sunday pairs");
        EXPECT_EQ(t->numberOfParticipants, 14) << "the rest of the message is read as sent";

        f.core.currentTournamentId = 77;
        f.Receive(Frame(CMD_TOURNAMENT_PARAMETERS, {"1", c.sent, "3", "2", "8", "5", "900", "x", "1", "9"}));
        EXPECT_EQ(t->participantType, c.stored);
        // The description had set 3 boards per round, so 8 proves that this second message was
        // read, which the unchanged participant type alone would not.
        EXPECT_EQ(t->boardsPerRound, 8);

        int lines = 0;
        // The log line must name the value as sent, not the clamped one, so that the bad input can
        // be recognised.
        for (const std::string& line : f.core.printed)
            if (line.find("participant type " + std::string(c.sent) + " out of range") != std::string::npos)
                ++lines;
        // Two messages carried the value and each logs it once, which makes 2 lines.
        EXPECT_EQ(lines, c.logged ? 2 : 0);
    }
}

// With the pays flag set, the first member pays for both: "me" first gives kUserPaysForPartner,
// "anna" first gives kPartnerPays. Without the flag each pays.
TEST(TournamentMessages, RegistrationStatePaymentModesAndMembers)
{
    struct Case {
        const char* what;
        std::string frame;
        int state;
        int mode;
        std::string member0, member1;
        bool accepted1;
    };
    const int code = SRV_TOURNAMENT_REGISTRATION_STATE;
    // When the member record is missing, the state decides the order: state 2 puts the user first,
    // state 3 the named player. The bare state 1 has no name, so the first member stays empty and
    // the user comes second.
    const Case cases[] = {
        {"user first, partner pays flag", Frame(code, {"5", "2", "anna", "1", REC, "me", "1", "anna", "0", "", "0", "", "0"}),
         2, RegistrationRequest::kUserPaysForPartner, "me", "anna", false},
        {"other first, pays flag", Frame(code, {"5", "2", "anna", "1", REC, "anna", "1", "me", "1"}),
         2, RegistrationRequest::kPartnerPays, "anna", "me", true},
        {"no partner payment", Frame(code, {"5", "3", "anna", "0", REC, "me", "1", "anna", "1"}),
         3, RegistrationRequest::kEachPays, "me", "anna", true},
        {"state 2 without members", Frame(code, {"5", "2", "anna", "1"}),
         2, RegistrationRequest::kUserPaysForPartner, "me", "anna", false},
        {"state 3 without members", Frame(code, {"5", "3", "anna", "1"}),
         3, RegistrationRequest::kPartnerPays, "anna", "me", false},
        {"only the state", Frame(code, {"5", "1"}), 1, RegistrationRequest::kEachPays, "", "me", false},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.Receive(c.frame);
        auto t = f.core.tournaments.find(5);
        ASSERT_NE(t, nullptr) << c.what;
        const RegistrationRequest& r = t->GetRegistration();
        EXPECT_EQ(r.state, c.state) << c.what;
        EXPECT_EQ(r.paymentMode, c.mode) << c.what;
        EXPECT_EQ(r.members[0], c.member0) << c.what;
        EXPECT_EQ(r.members[1], c.member1) << c.what;
        // A second member counts as not accepted when no member record says otherwise.
        EXPECT_EQ(r.accepted[1], c.accepted1) << c.what;
        EXPECT_EQ(f.frame.tournaments.calls, std::vector<std::string>{"registration"}) << c.what;
        EXPECT_EQ(f.frame.tournaments.last, t) << c.what;
    }
}

TEST(TournamentMessages, RegistrationIsForgottenForAnotherAccount)
{
    Fixture f;
    f.Receive(Frame(SRV_TOURNAMENT_REGISTRATION_STATE, {"5", "3", "anna", "0"}));
    auto t = f.core.tournaments.find(5);
    EXPECT_EQ(t->GetRegistration().state, 3);
    // The registration belongs to the account it was received for. GetRegistration checks the user
    // name when called, so after this change it answers with the empty state 1.
    f.core.user.userName = "someone";
    EXPECT_EQ(t->GetRegistration().state, 1);
    EXPECT_EQ(t->GetRegistration().members[0], "");
}

TEST(TournamentMessages, PartnershipInvitation)
{
    Fixture f;
    f.Receive(Frame(SRV_TOURNAMENT_PARTNERSHIP_REQUEST, {"9", "Evening", "2026-12-21 20:00", "anna", "1", "3", "5"}));
    auto t = f.core.tournaments.find(9);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name, "Evening");
    EXPECT_EQ(t->startTime.ToString(), "2026-12-21 20:00:00");
    EXPECT_EQ(t->feeMembers, 3);
    EXPECT_EQ(t->feeGuests, 5);
    // The invitation has no participant type or status, so a tournament it creates has 0 for both
    // until a description fills them in.
    EXPECT_EQ(t->participantType, 0);
    EXPECT_EQ(t->status, 0);
    EXPECT_EQ(t->GetRegistration().state, 1);  // the invitation is not stored
    ASSERT_EQ(f.frame.tournaments.requests.size(), 1u);
    const RegistrationRequest& invitation = f.frame.tournaments.requests[0];
    // The invitation handed to the window has state 2 while the tournament's own registration
    // still says 1.
    EXPECT_EQ(invitation.state, 2);
    EXPECT_EQ(invitation.inviting, "anna");
    EXPECT_EQ(invitation.members[0], "anna");
    EXPECT_EQ(invitation.members[1], "me");
    // Without the member record the pays flag still decides who pays.
    EXPECT_EQ(invitation.paymentMode, RegistrationRequest::kPartnerPays);

    f.Receive(Frame(SRV_TOURNAMENT_PARTNERSHIP_REQUEST,
                    {"9", "Evening", "x", "cap", "1", "3", "5", REC, "cap", "two", "me", "four"}));
    const RegistrationRequest& team = f.frame.tournaments.requests[1];
    EXPECT_EQ(team.members[2], "me");
    EXPECT_EQ(team.paymentMode, RegistrationRequest::kPartnerPays);
    // Partners in a team of four are members 0 and 1, and 2 and 3. The user is member 2, so the
    // partner is member 3, "four", and not the inviting "cap".
    EXPECT_EQ(team.GetPartnerName(), "four");
    // The second invitation is for the same tournament 9, and its unreadable date "x" overwrites
    // the earlier start time.
    EXPECT_FALSE(t->startTime.IsValid());
}

TEST(TournamentMessages, PartnershipAnswerAndParticipationQuestion)
{
    Fixture f;
    auto t = f.core.tournaments.getOrCreate(9);
    // Set beforehand so that a missing guest fee can be told from one reset to 0. Unlike a
    // description without its tail, an answer without this field keeps the stored value.
    t->feeGuests = 8;
    f.Receive(Frame(SRV_TOURNAMENT_PARTNERSHIP_RESPONSE, {"9", "Evening", "", "anna", "1", "3"}));
    EXPECT_EQ(t->feeMembers, 3);
    EXPECT_EQ(t->feeGuests, 8);  // not in the message: kept
    EXPECT_EQ(f.frame.tournaments.partner, "anna");
    EXPECT_EQ(f.frame.tournaments.answer, 1);
    // One field more than the answer before: the seventh is the guest fee, which now replaces the
    // 8.
    f.Receive(Frame(SRV_TOURNAMENT_PARTNERSHIP_RESPONSE, {"9", "Evening", "", "anna", "3", "3", "4"}));
    EXPECT_EQ(t->feeGuests, 4);
    EXPECT_EQ(f.frame.tournaments.answer, 3);

    f.Receive(Frame(CMD_TOURNAMENT_PARTICIPATE, {"12", "2"}));
    EXPECT_EQ(f.frame.tournaments.last, f.core.tournaments.find(12));
    EXPECT_EQ(f.frame.tournaments.mode, 2);
}

TEST(TournamentMessages, AFailureIsReportedUnderTheHandlersPlace)
{
    // Stands in for a window that fails while the handler is updating it, after the message has
    // been read.
    struct FailingFrame : Frame_ {
        void UpdateTournamentControls() override { throw std::runtime_error("window gone"); }
    };
    struct Case {
        int code;
        std::initializer_list<std::string> fields;
        const char* report;
    } cases[] = {
        {CMD_TOURNAMENT_PARAMETERS, {"1", "2", "1", "3", "4", "8", "600", "2026-12-20 19:30", "10", "20"},
         "[ServerRequest::TournamentParameters()] window gone"},
        {CMD_TOURNAMENT_STATUS, {"2", "1"}, "[ServerRequest::TournamentStatus()] window gone"},
    };
    for (const Case& c : cases) {
        Core core;
        FailingFrame frame;
        Settings settings;
        // The parts are built by hand to use the failing frame, so the log-on state must be set
        // here too; before log-on the receiver would drop these messages.
        core.user.state = STATE_LOBBY;
        // Without a stored current tournament the handlers do nothing and would not get as far as
        // the call that throws.
        core.tournaments.getOrCreate(5);
        core.currentTournamentId = 5;
        ServerRequest receiver{core, frame, settings};
        receiver.HandleData(Frame(c.code, c.fields));
        // HandleData returns normally: the exception ends in the handler, which reports it once
        // with its own place in brackets before the text.
        EXPECT_EQ(core.exceptions, std::vector<std::string>{c.report}) << c.code;
    }
}

TEST(TournamentMessages, MessagesWithoutFieldsChangeNothing)
{
    for (int code : {SRV_TOURNAMENT_INFO, SRV_TOURNAMENT_REGISTRATION_STATE, SRV_TOURNAMENT_PARTNERSHIP_REQUEST,
                     SRV_TOURNAMENT_PARTNERSHIP_RESPONSE, CMD_TOURNAMENT_PARTICIPATE}) {
        Fixture f;
        // First the code alone, then the code with a single \x02 and nothing behind it. Neither
        // may create a tournament, for instance one with id 0.
        f.Receive(std::to_string(code) + "\x06");
        f.Receive(std::to_string(code) + "\x02\x06");
        EXPECT_EQ(f.core.tournaments.size(), 0u) << code;
        EXPECT_TRUE(f.frame.tournaments.calls.empty()) << code;
        // One printed line for each of the two messages.
        EXPECT_EQ(f.core.printed.size(), 2u) << code;
    }
}

// Whichever question a tournament message opens, the messages that arrive
// while it is open are only stored, and all of them are handled, in order,
// as soon as it closes: none stays held.
TEST(TournamentMessages, MessagesArrivingWhileAQuestionIsOpenAreHandledWhenItCloses)
{
    const std::string answer = Frame(SRV_TOURNAMENT_PARTNERSHIP_RESPONSE, {"8", "n", "x", "bert", "2", "5", "8"});
    const struct {
        const char* what;
        std::string frame;
        const char* question;
    } cases[] = {
        {"participation", Frame(CMD_TOURNAMENT_PARTICIPATE, {"7", "1"}), "participate"},
        {"invitation", Frame(SRV_TOURNAMENT_PARTNERSHIP_REQUEST, {"7", "n", "x", "anna", "1", "3", "5"}), "request"},
    };
    for (const auto& c : cases) {
        Fixture f;
        std::vector<std::string> whileOpen;
        // Runs while the question is open, as a modal dialog's event loop would, and feeds two
        // more messages into the same receiver.
        f.frame.tournaments.whileAsking = [&] {
            f.Receive(answer + answer);
            // A snapshot taken before the question closes. If the nested call had handled the
            // answers, "response" would already be in it.
            whileOpen = f.frame.tournaments.calls;
        };
        f.Receive(c.frame);
        EXPECT_EQ(whileOpen, std::vector<std::string>{c.question}) << c.what;
        EXPECT_EQ(f.frame.tournaments.calls, (std::vector<std::string>{c.question, "response", "response"})) << c.what;
        // Nothing may remain in the buffer, as no further input event follows that would fetch it.
        EXPECT_EQ(f.receiver.GetBufferLength(), 0u) << c.what;
    }
}

}  // namespace

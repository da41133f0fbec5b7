// Carousel messages (notifications only on change, the registration status
// line) and competition results and evaluations.
#include "orgplay_fakes.h"

#include "model/carousel.h"
#include "model/competition.h"
#include "protocol/translator.h"
#include "model/utf8.h"

#include <gtest/gtest.h>

using namespace orgfake;

namespace {

// The English texts of the keys these messages use.
struct English : Translator {
    // A key missing from the table comes back unchanged, so an unexpected message shows up in a
    // failed comparison under its key.
    std::string Text(const std::string& key) const override
    {
        static const std::map<std::string, std::string> texts = {
            {"MSG_CAROUSEL_REG_STATUS2_INDIVIDUAL", "You are registered individually."},
            {"MSG_CAROUSEL_REG_STATUS3_PARTNER", "You are registered with \\1."},
            {"MSG_CAROUSEL_REG_STATUS1", "You have subscribed with \\1."},
            {"MSG_CAROUSEL_START", "As soon as all players are selected, you will start a Tarvelo round of \\1 "
                                   "boards. Chair assignment is done automatically."},
        };
        const auto it = texts.find(key);
        return it == texts.end() ? key : it->second;
    }
    // Fills the numbered marks of a text with the arguments, for example "You are registered with
    // \1." and the argument P give "You are registered with P."
    std::string Format(const std::string& key, const std::vector<std::string>& args) const override
    {
        std::string text = Text(key);
        for (size_t i = 0; i < args.size(); ++i) {
            // Marks count from 1 and arguments from 0, so args[0] belongs to \1.
            const std::string mark = "\\" + std::to_string(i + 1);
            for (size_t pos = text.find(mark); pos != std::string::npos; pos = text.find(mark))
                text.replace(pos, mark.size(), args[i]);
        }
        return text;
    }
};

// Stores the change mask of each notification, so a test can check how often the carousel notified
// as well as what it reported.
struct Recorder : Carousel::Observer {
    std::vector<int> masks;
    void OnCarouselChanged(const Carousel& c) override { masks.push_back(c.GetChangeMask()); }
};

// Installs the English texts and listens to the carousel of f for the length of one test.
class CarouselMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The translator is a global, so the previous one is remembered and put back; otherwise
        // later tests would be left with a pointer to a destroyed object.
        previous = translator;
        translator = &english;
        subscription = f.receiver.GetCarousel()->Subscribe(&recorder);
    }
    void TearDown() override
    {
        // Ends the subscription while both the carousel and the recorder still exist.
        subscription.Reset();
        translator = previous;
    }
    English english;
    Translator* previous = nullptr;
    Fixture f;
    Recorder recorder;
    Subscription subscription;
};

// MSG_CAROUSEL_START with its mark filled in by 3, the boards per round that the test also checks
// in the table.
const std::string kStart =
    "As soon as all players are selected, you will start a Tarvelo round of 3 boards. Chair assignment is done "
    "automatically.";

// The fields of the message are a state, a number and the partner's name. The text depends on the
// state, and the start text is added only on the first registration.
TEST_F(CarouselMessages, RegistrationStatusLines)
{
    struct Case {
        const char* what;
        // Delivered first and their lines discarded, so that only the step from the previous state
        // to the new one is judged.
        std::vector<std::string> before;  // registration messages that set the previous state
        std::string message;
        std::vector<std::string> lines;
    };
    const int code = SRV_CAROUSEL_REGISTRATION_STATE;
    // The server's partner of any length: the lines show a name's length of it.
    const std::string huge = "p" + std::string(110000, ' ');
    // The name is cut to 49 characters, here the p and 48 spaces, and an ellipsis takes the
    // fiftieth place.
    const std::string cut = "p" + std::string(48, ' ') + utf8::ELLIPSIS;
    // First registration in state 1 gives the start text alone, while moving from 3 to 1 gives the
    // "subscribed" line alone. Going to state 0 says nothing, and neither does a message in which
    // only the number differs.
    const Case cases[] = {
        {"first registration alone", {}, Frame(code, {"2", "1", ""}),
         {"You are registered individually. " + kStart}},
        {"first registration with a partner", {}, Frame(code, {"3", "1", "P"}),
         {"You are registered with P. " + kStart}},
        {"first registration waiting for the partner", {}, Frame(code, {"1", "1", "P"}), {kStart}},
        {"from 3 to 1", {Frame(code, {"3", "1", "P"})}, Frame(code, {"1", "2", "P"}),
         {"You have subscribed with P."}},
        {"from 2 to 0", {Frame(code, {"2", "1", ""})}, Frame(code, {"0", "1", ""}), {}},
        {"same state and partner, other number", {Frame(code, {"3", "1", "P"})}, Frame(code, {"3", "9", "P"}), {}},
        {"a huge partner", {}, Frame(code, {"3", "1", huge}), {"You are registered with " + cut + ". " + kStart}},
        {"a huge partner subscribed", {Frame(code, {"3", "1", "P"})}, Frame(code, {"1", "2", huge}),
         {"You have subscribed with " + cut + "."}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so no registration carries over from the case before it.
        Fixture g;
        for (const std::string& m : c.before)
            g.Receive(m);
        g.frame.systemMessages.clear();
        g.Receive(c.message);
        EXPECT_EQ(g.frame.systemMessages, c.lines) << c.what;
    }
    f.Receive(Frame(code, {"2", "1", ""}));
    EXPECT_EQ(f.frame.table.table.boardsPerRound, 3);
    // One message, one notification: the changes are collected in a single mask, 3, which is 1 and
    // 2 combined.
    EXPECT_EQ(recorder.masks, std::vector<int>{3});
}

// The steps build on each other in one fixture, so their order matters: the repeated messages are
// silent only because the step before them already set the same values.
TEST_F(CarouselMessages, NotificationsFollowRealChanges)
{
    struct Step { std::string message; std::vector<int> masks; };
    // Availability, play state and table players notify only when a value differs. User settings
    // notify even for a repeated 1|1 pair and for a message with no fields.
    const Step steps[] = {
        {Frame(SRV_CAROUSEL_AVAILABLE, {"2", "1"}), {1}},
        {Frame(SRV_CAROUSEL_AVAILABLE, {"2", "1"}), {}},
        {Frame(SRV_CAROUSEL_PLAY_STATE, {"3", "0"}), {1}},
        {Frame(SRV_CAROUSEL_PLAY_STATE, {"3", "0"}), {}},
        {Frame(SRV_CAROUSEL_USER_SETTINGS, {"1", "1", "3", "1"}), {2, 2}},
        {Frame(SRV_CAROUSEL_USER_SETTINGS, {"1", "1"}), {2}},
        {std::to_string(SRV_CAROUSEL_USER_SETTINGS) + "\x06", {2}},
        {Frame(SRV_CAROUSEL_USER_SETTINGS, {"2", "1", REC, "3", "1"}), {2}},
        {Frame(SRV_CAROUSEL_TABLEPLAYERS, {"3", "2", "1", "0"}), {4}},
        {Frame(SRV_CAROUSEL_TABLEPLAYERS, {"3", "2", "1", "0"}), {}},
    };
    for (const Step& s : steps) {
        // Cleared before each step, so the masks compared belong to that message alone.
        recorder.masks.clear();
        f.Receive(s.message);
        EXPECT_EQ(recorder.masks, s.masks) << s.message;
    }
    const Carousel& c = *f.receiver.GetCarousel();
    // The last settings message carries only two pairs, yet all three flags are on, so a setting
    // that is not mentioned keeps its earlier value.
    EXPECT_TRUE(c.keepPartner && c.keepTable && c.stopAfterRound);
    EXPECT_TRUE(c.IsChairReady(0) && c.IsChairReady(1));
    EXPECT_TRUE(c.northSouthFixed);

    recorder.masks.clear();
    f.receiver.Reset();
    // A reset is reported once, with the low eight bits all set, instead of one notification per
    // value.
    EXPECT_EQ(recorder.masks, std::vector<int>{255});
}

// Writes each event as kind and evaluation id, so "1:4" is evaluation 4 of the pairs competition.
struct CompetitionRecorder : Competition::Observer {
    std::vector<std::string> events;
    void OnCompetitionUpdated(Competition* c, CompetitionEvaluation* e) override
    {
        events.push_back(std::to_string(c->kind) + ":" + std::to_string(e->id));
    }
    void OnCompetitionCleared(Competition* c) override { events.push_back("cleared " + std::to_string(c->kind)); }
};

TEST(CompetitionMessages, EvaluationsAndResultsByKind)
{
    Fixture f;
    CompetitionRecorder pairs, butler;
    // One recorder per competition, so a record delivered to the wrong kind would show in the
    // other's list.
    Subscription pairsSubscription = f.receiver.GetPairsCompetition()->Subscribe(&pairs);
    Subscription butlerSubscription = f.receiver.GetButlerCompetition()->Subscribe(&butler);

    f.Receive(Frame(SRV_COMPETITION_EVALUATION, {"header", REC, "1", "4", "1", "7", "2026-03-01 10:00", REC,
                                                 "2", "12", "-1", "3", "-", REC, "3", "5", "0", "0", "", REC}));
    // An assertion, because the next line dereferences the result. What stands before the first
    // REC is a header; in each record after it the first field is the kind and the second the
    // evaluation id.
    ASSERT_NE(f.receiver.GetPairsCompetition()->FindEvaluation(4), nullptr);
    // The time came without seconds and is completed with 00. For evaluation 12 the date "-"
    // cannot be read and leaves an invalid date, but the rest of that record is still stored.
    EXPECT_EQ(f.receiver.GetPairsCompetition()->FindEvaluation(4)->date.ToString(), "2026-03-01 10:00:00");
    EXPECT_FALSE(f.receiver.GetButlerCompetition()->FindEvaluation(12)->date.IsValid());
    EXPECT_EQ(f.receiver.GetButlerCompetition()->FindEvaluation(12)->change, -1);

    // kind, evaluation, group, board result, board number, declarer, call, penalty, tricks,
    // real score, compensated score, reviewable, unused, counts
    f.Receive(Frame(SRV_COMPETITION_RESULT, {"h", "h", REC,
                                             "1", "4", "0", "512", "3", "2", "44", "2", "9", "6250", "6000", "1", "8", "1", REC,
                                             "2", "12", "3", "0", "5", "0", "35", "1", "11", "-250", "-300", "0", "0", "0", REC,
                                             "2", "99", "0", "1", "1", "0", "35", "1", "11", "0", "0", "0", "0", "1", REC,
                                             "7", "4", "0", "1", "1", "0", "35", "1", "11", "0", "0", "0", "0", "1", REC}));
    const auto& pairsResults = f.receiver.GetPairsCompetition()->FindEvaluation(4)->GetResults();
    ASSERT_EQ(pairsResults.size(), 1u);
    const CompetitionResult& r = *pairsResults.begin()->second;
    // The key depends on the group field. Group 0 is filed under its board result, giving false
    // and 512; the butler record with group 3 is filed under the group, giving true and 3.
    EXPECT_EQ(pairsResults.begin()->first, (CompetitionResultKey{false, 512}));
    EXPECT_EQ(r.boardNumber, 3);
    EXPECT_EQ(r.declarer, Chair(2));
    // The call 44 is split into its digits: level 4 and strain 4.
    EXPECT_EQ(r.contract.bid.level, 4);
    EXPECT_EQ(r.contract.bid.strain, 4);
    EXPECT_EQ(r.contract.penalty, 2);
    EXPECT_EQ(r.tricks, 9);
    EXPECT_EQ(r.realScore, 6250);
    EXPECT_TRUE(r.reviewable);
    EXPECT_TRUE(r.counts);
    const auto& butlerResults = f.receiver.GetButlerCompetition()->FindEvaluation(12)->GetResults();
    // Of the four records, one lands here. The record for evaluation 99 is dropped without
    // creating that evaluation, and the one of kind 7 matches neither competition.
    ASSERT_EQ(butlerResults.size(), 1u);
    EXPECT_EQ(butlerResults.begin()->first, (CompetitionResultKey{true, 3}));
    EXPECT_FALSE(butlerResults.begin()->second->counts);
    EXPECT_EQ(f.receiver.GetButlerCompetition()->FindEvaluation(99), nullptr);  // never announced

    // The first event comes from the announcement of the evaluation and the second from its
    // result, so a dropped record causes no event.
    EXPECT_EQ(pairs.events, (std::vector<std::string>{"1:4", "1:4"}));
    EXPECT_EQ(butler.events, (std::vector<std::string>{"2:12", "2:12"}));

    // Only the header: nothing changes.
    pairs.events.clear();
    // Without a REC all the fields count as header, even though they look like a valid record.
    f.Receive(Frame(SRV_COMPETITION_RESULT, {"1", "4", "0", "513"}));
    f.Receive(Frame(SRV_COMPETITION_EVALUATION, {"1", "5", "0", "0", ""}));
    EXPECT_TRUE(pairs.events.empty());

    f.receiver.Reset();
    // One event for the whole competition, not one per evaluation, and the evaluations are gone
    // afterwards.
    EXPECT_EQ(pairs.events, std::vector<std::string>{"cleared 1"});
    EXPECT_TRUE(f.receiver.GetPairsCompetition()->GetEvaluations().empty());
    pairsSubscription.Reset();
    butlerSubscription.Reset();
}

}  // namespace

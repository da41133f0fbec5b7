// The carousel tells its observers only of real changes, with the mask of the
// group of fields that changed.
#include "model/carousel.h"
#include "model/clientuser.h"
#include "model/modelhost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The mask has to be copied inside the callback, because it is back at 0 once the setter has
// returned.
struct Recorder : Carousel::Observer {
    std::vector<int> masks;
    void OnCarouselChanged(const Carousel& c) override { masks.push_back(c.GetChangeMask()); }
};

// One call on the carousel together with the masks it must produce. The steps share one carousel,
// so each starts from the state its predecessors left, and moving a step can change what is
// expected of it.
struct Step {
    const char* what;
    std::function<void(Carousel&)> act;
    std::vector<int> masks;  // notifications this step must cause
};


TEST(CarouselTest, NotifiesOnlyOnChangeWithTheRightMask)
{
    // Not each setter compares before it tells. Repeating the play state, boards played or table
    // players is silent, but repeating a user setting, availability 1 with its flag, an unknown
    // availability kind or a reset notifies again. After the unknown kinds, availability 0 without
    // flag is no change, so they have left the carousel in that state.
    const std::vector<Step> steps = {
        {"play state", [](Carousel& c) { c.SetPlayState(3, false); }, {1}},
        {"same play state", [](Carousel& c) { c.SetPlayState(3, false); }, {}},
        {"round finished flag", [](Carousel& c) { c.SetPlayState(3, true); }, {1}},
        {"availability 1 with flag", [](Carousel& c) { c.SetAvailability(1, true); }, {1}},
        {"availability 1 with flag again", [](Carousel& c) { c.SetAvailability(1, true); }, {1}},
        {"availability 1 without flag", [](Carousel& c) { c.SetAvailability(1, false); }, {}},
        {"availability 2", [](Carousel& c) { c.SetAvailability(2, true); }, {1}},
        {"availability 2 again", [](Carousel& c) { c.SetAvailability(2, true); }, {}},
        {"availability 2 other flag", [](Carousel& c) { c.SetAvailability(2, false); }, {1}},
        {"unknown kind", [](Carousel& c) { c.SetAvailability(7, true); }, {1}},
        {"unknown kind again", [](Carousel& c) { c.SetAvailability(7, true); }, {1}},
        {"unknown kind without flag", [](Carousel& c) { c.SetAvailability(-1, false); }, {1}},
        {"availability 0", [](Carousel& c) { c.SetAvailability(0, false); }, {}},
        {"boards played", [](Carousel& c) { c.SetBoardsPlayed(2); }, {1}},
        {"same boards played", [](Carousel& c) { c.SetBoardsPlayed(2); }, {}},
        {"user setting", [](Carousel& c) { c.SetUserSetting(1, true); }, {2}},
        {"same user setting", [](Carousel& c) { c.SetUserSetting(1, true); }, {2}},
        {"unknown user setting", [](Carousel& c) { c.SetUserSetting(0, false); }, {2}},
        {"registration", [](Carousel& c) { c.SetRegistration(3, 10, "P"); }, {3}},
        {"registration, only number", [](Carousel& c) { c.SetRegistration(3, 11, "P"); }, {}},
        {"table players", [](Carousel& c) { c.SetTablePlayers(3, 2, 1, 0); }, {4}},
        {"same table players", [](Carousel& c) { c.SetTablePlayers(3, 2, 1, 0); }, {}},
        {"reset", [](Carousel& c) { c.Reset(); }, {255}},
        {"reset again", [](Carousel& c) { c.Reset(); }, {255}},
    };
    Carousel carousel;
    Recorder recorder;
    // Declared after the carousel and the recorder, the subscription is destroyed before both.
    const Subscription subscription = carousel.Subscribe(&recorder);
    for (const Step& step : steps) {
        // Emptied before each step, so that the comparison sees the notifications of this step
        // alone.
        recorder.masks.clear();
        step.act(carousel);
        EXPECT_EQ(recorder.masks, step.masks) << step.what;
        // The mask is valid only while observers are being told; a leftover value would mix with
        // the group of the next change.
        EXPECT_EQ(carousel.GetChangeMask(), 0) << step.what;
    }
}

// A call that differs only in the number returns false and leaves the old number: 6 is dropped and
// 5 stays. When the partner changes as well, the number is stored along with it, here 7.
TEST(CarouselTest, RegistrationNumberIsNeitherComparedNorStoredAlone)
{
    Carousel c;
    EXPECT_TRUE(c.SetRegistration(2, 5, ""));
    EXPECT_FALSE(c.SetRegistration(2, 6, ""));
    EXPECT_EQ(c.registrationNumber, 5);
    EXPECT_TRUE(c.SetRegistration(2, 7, "Anna"));
    EXPECT_EQ(c.registrationNumber, 7);
}

// Leaving the registration must not show observers a state in which the user is unregistered but
// still has settings. The flags are therefore already false when the single notification arrives,
// and its mask is that of the registration, 3, with no separate one of mask 2.
TEST(CarouselTest, UnregisteringClearsTheUserSettingsInTheSameNotification)
{
    Carousel c;
    c.SetRegistration(3, 1, "P");
    c.SetUserSetting(Carousel::kKeepPartner, true);
    c.SetUserSetting(Carousel::kKeepTable, true);
    c.SetUserSetting(Carousel::kStopAfterRound, true);
    struct Check : Carousel::Observer {
        int calls = 0;
        void OnCarouselChanged(const Carousel& c) override
        {
            ++calls;
            EXPECT_EQ(c.GetChangeMask(), 3);
            EXPECT_FALSE(c.keepPartner || c.keepTable || c.stopAfterRound);
        }
    } check;
    // Subscribed only after the preparation, so that the calls above are not counted.
    const Subscription subscription = c.Subscribe(&check);
    // The partner stays "P"; the state going from 3 to 0 is enough to make this a change.
    EXPECT_TRUE(c.SetRegistration(0, 0, "P"));
    EXPECT_EQ(check.calls, 1);
}

TEST(CarouselTest, TablePlayersGiveReadyChairsAndFixedPairs)
{
    Carousel c;
    // The values are given in the order North, East, South, West. 3 and 2 make a chair ready, 1
    // and 0 do not. North with 3 and South with 1 make a fixed pair, East with 2 and West with 0
    // do not.
    c.SetTablePlayers(3, 2, 1, 0);
    EXPECT_TRUE(c.IsChairReady(0));
    EXPECT_TRUE(c.IsChairReady(1));
    EXPECT_FALSE(c.IsChairReady(2));
    EXPECT_FALSE(c.IsChairReady(3));
    EXPECT_FALSE(c.IsChairReady(4));
    EXPECT_FALSE(c.IsChairReady(-1));
    EXPECT_TRUE(c.northSouthFixed);
    EXPECT_FALSE(c.eastWestFixed);

    struct Case { int chair; bool fixed; };
    // Either chair of a pair gives the answer for the pair. 4 and -1 are no seats and give false,
    // although North and South are fixed.
    for (const Case& k : {Case{0, true}, Case{2, true}, Case{1, false}, Case{3, false}, Case{4, false}, Case{-1, false}})
        EXPECT_EQ(c.IsPairFixed(k.chair), k.fixed) << k.chair;

    EXPECT_TRUE(c.IsUserReady(1));
    EXPECT_FALSE(c.IsPartnerReady(1));   // partner of East is West
    EXPECT_TRUE(c.IsPartnerReady(2));    // partner of South is North
    EXPECT_FALSE(c.IsPartnerReady(4));   // no seat, no partner

    // Without an argument, IsUserReady and IsPartnerReady take the chair of the client user, whom
    // they reach through the global modelHost.
    struct Host : ModelHost {
        ClientUser user;
        const ClientUser* GetClientUser() const override { return &user; }
    } host;
    // The user sits South, whose value 1 is not ready, while the partner North has 3 and is ready.
    host.user.chair = Chair(2);
    modelHost = &host;
    EXPECT_FALSE(c.IsUserReady());
    EXPECT_TRUE(c.IsPartnerReady());
    // The host is a local object, so the global pointer must be cleared before the test ends. It
    // also gives the case without a user.
    modelHost = nullptr;
    EXPECT_FALSE(c.IsUserReady());      // nobody logged on
    EXPECT_FALSE(c.BothPairsFixed());
    // With 1 in all four chairs both pairs are fixed, but the answer stays false until a
    // registration state is set as well.
    c.SetTablePlayers(1, 1, 1, 1);
    EXPECT_FALSE(c.BothPairsFixed());   // not registered
    c.SetRegistration(2, 0, "");
    EXPECT_TRUE(c.BothPairsFixed());
}

// The flag alone does not finish a round: it counts in states 1 and 2 and is ignored in states 0
// and 3.
TEST(CarouselTest, RoundFinishedOnlyWhileWaitingOrQueued)
{
    struct Case { int state; bool flag; bool finished; };
    for (const Case& k : {Case{0, true, false}, Case{1, true, true}, Case{2, true, true}, Case{3, true, false},
                          Case{1, false, false}, Case{2, false, false}}) {
        // A new carousel for each case, so that no state or flag carries over from the one before.
        Carousel c;
        c.SetPlayState(k.state, k.flag);
        EXPECT_EQ(c.IsRoundFinished(), k.finished) << k.state << " " << k.flag;
    }
}

// The fields are first given values that differ from their cleared state, so a field that Reset
// forgot would show up. The partner's name outlives the registration it came with.
TEST(CarouselTest, ResetKeepsThePartnerAndClearsTheRest)
{
    Carousel c;
    c.SetRegistration(3, 4, "Bert");
    c.SetAvailability(2, true);
    c.SetPlayState(1, true);
    c.SetBoardsPlayed(2);
    c.SetTablePlayers(3, 3, 3, 3);
    c.SetUserSetting(2, true);
    c.Reset();
    EXPECT_EQ(c.partner, "Bert");
    EXPECT_FALSE(c.IsRoundFinished());
    EXPECT_FALSE(c.IsAvailable());
    EXPECT_EQ(c.GetRegistrationState(), 0);
    EXPECT_EQ(c.registrationNumber, 0);
    EXPECT_EQ(c.boardsPlayed, 0);
    EXPECT_FALSE(c.keepTable);
    EXPECT_FALSE(c.availabilityFlag);
    EXPECT_FALSE(c.IsChairReady(0));
    EXPECT_FALSE(c.northSouthFixed || c.eastWestFixed);
}

// An observer may subscribe more than once and is then told once per entry: the first change gives
// a two masks. After both handles are ended the second change adds nothing to a, while b goes from
// 1 to 2.
TEST(CarouselTest, EndingTheSubscriptionsOfAnObserverRemovesEveryEntry)
{
    Carousel c;
    Recorder a, b;
    Subscription first = c.Subscribe(&a);
    const Subscription other = c.Subscribe(&b);
    Subscription second = c.Subscribe(&a);
    c.SetBoardsPlayed(1);
    EXPECT_EQ(a.masks.size(), 2u);
    first.Reset();
    second.Reset();
    c.SetBoardsPlayed(2);
    EXPECT_EQ(a.masks.size(), 2u);
    EXPECT_EQ(b.masks.size(), 2u);
}

// A panel that holds its subscription, as the table's carousel panels do.
struct Panel : Carousel::Observer {
    // The subscription is the last member, so it is made after log and name, which the callback
    // uses, and is destroyed before them. Moving it up would break that order.
    Panel(Carousel& carousel, std::vector<std::string>& log, std::string name)
        : log(log), name(std::move(name)), subscription(carousel.Subscribe(this))
    {
    }
    void OnCarouselChanged(const Carousel&) override { log.push_back(name); }
    std::vector<std::string>& log;
    std::string name;
    Subscription subscription;
};

TEST(CarouselTest, APanelDestroyedWhileTheCarouselLivesIsNotTold)
{
    Carousel c;
    std::vector<std::string> log;
    auto first = std::make_unique<Panel>(c, log, "first");
    Panel second(c, log, "second");
    c.SetBoardsPlayed(1);
    // Destroying the panel ends its subscription, so the second change reaches only the other
    // panel.
    first.reset();
    c.SetBoardsPlayed(2);
    EXPECT_EQ((std::vector<std::string>{"first", "second", "second"}), log);
}

// The observer removes its own entry while the carousel is going through its observers. The
// notification must cope with a list that changes under it, neither skipping the following entry
// nor calling the removed one again.
TEST(CarouselTest, AnObserverLeavingWhileToldDoesNotKeepTheNextFromBeingTold)
{
    Carousel c;
    std::vector<std::string> log;
    struct Leaving : Carousel::Observer {
        std::vector<std::string>* log = nullptr;
        Subscription subscription;
        void OnCarouselChanged(const Carousel&) override
        {
            log->push_back("leaving");
            subscription.Reset();
        }
    } leaving;
    leaving.log = &log;
    // It has to subscribe before the next panel: only then does its removal happen ahead of an
    // entry that is still to be told.
    leaving.subscription = c.Subscribe(&leaving);
    Panel next(c, log, "next");
    c.SetBoardsPlayed(1);
    c.SetBoardsPlayed(2);
    EXPECT_EQ((std::vector<std::string>{"leaving", "next", "next"}), log);
}

}  // namespace

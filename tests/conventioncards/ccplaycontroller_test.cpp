// Which card each pair at the table plays, through the real command sender.
#include "conventioncards/ccplaycontroller.h"
#include "conventioncards/support/cardtesthome.h"
#include "conventioncards/support/faketable.h"
#include "model/conventioncarddocument.h"
#include "protocol/support/fakes.cpp"

#include <gtest/gtest.h>


namespace {

class CardPlay : public ::testing::Test {
protected:
    CardPlay()
    {
        // The store as a log-on leaves it: the standard list filed under the
        // user's name (lowest ids), two own cards, the second one selected,
        // and a card of the partner.
        home.Store(CardTestHome::Card(1, "me", "Standard Acol", true, "{}", 4));
        home.Store(CardTestHome::Card(5, "me", "Mine A", false, "{}", 2));
        home.Store(CardTestHome::Card(7, "me", "Mine B", false, R"({"metaversion":4,"description":"B"})", 3));
        home.Store(CardTestHome::Card(9, "pa", "Partner's", false, "{}", 6));
        home.store.SetSelectedId(7);
        home.core.user.chair = Chair(Chair::SOUTH);
        table.names = {"pa", "e1", "me", "w1"};
    }

    CardTestHome home;
    FakeTable table{home.core.user};
    CCPlayController controller{table, &home.services};
};

struct PlayCase {
    const char* name;
    int userChair;
    std::array<const char*, 4> seats;
    const char* owner;
    int chair;
    bool announce;
    std::vector<std::string> frames;
    bool choiceShown;
    std::map<std::string, std::string> owners;
    std::vector<std::string> lines;
    int playedId;  // 0: none
};

TEST_F(CardPlay, EachRecordOfTheServer)
{
    const std::string agreementPa = "line: pa-me will play the convention card of pa. Players still have to self-alert "
                                    "and explain their biddings.";
    const PlayCase cases[] = {
        {"PairWithoutCardPartnerSeated", 2, {"pa", "e1", "me", "w1"}, "", 0, false, {}, true, {}, {}, 0},
        {"PairWithoutCardPartnerMissing", 2, {"", "e1", "me", "w1"}, "", 0, false, {}, false, {}, {}, 0},
        {"PartnersCardAnnounced", 2, {"pa", "e1", "me", "w1"}, "pa", 0, true, {"2033|pa|9|6"}, false,
         {{"me", "pa"}, {"pa", "pa"}}, {agreementPa}, 9},
        {"OwnCardIsTheSelectedOne", 2, {"pa", "e1", "me", "w1"}, "me", 2, true, {"2033|me|7|3"}, false,
         {{"me", "me"}, {"pa", "me"}},
         {"line: pa-me will play the convention card of me. Players still have to self-alert and explain their biddings."},
         7},
        {"OwnCardAnnouncedFromEastWest", 1, {"pa", "me", "e1", "w1"}, "me", 1, true, {"2033|me|7|3"}, false,
         {{"me", "me"}, {"w1", "me"}},
         {"line: me-w1 will play the convention card of me. Players still have to self-alert and explain their biddings."},
         7},
        {"PartnerCardNotInStore", 0, {"me", "e1", "pb", "w1"}, "pb", 2, false, {"2033|pb|0|0"}, false,
         {{"me", "pb"}, {"pb", "pb"}}, {}, 0},
        {"Opponents", 2, {"pa", "e1", "me", "w1"}, "e1", 1, true, {}, false, {{"e1", "e1"}, {"w1", "e1"}},
         {"line: e1-w1 will play the convention card of e1. Players still have to self-alert and explain their biddings."},
         0},
        {"OwnerNotSeatedMapsNoEmptyName", 2, {"pa", "", "me", ""}, "ghost", 1, false, {}, false,
         {{"ghost", "ghost"}}, {}, 0},
        {"SpectatorSendsNothing", 4, {"pa", "e1", "pb", "w1"}, "pa", 0, false, {}, false,
         {{"pa", "pa"}, {"pb", "pa"}}, {}, 0},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        home.ClearSent();
        home.services.lines.clear();
        controller.Reset();
        table.choiceShown = false;
        home.core.user.chair = Chair(c.userChair);
        for (int i = 0; i < 4; ++i)
            table.names[i] = c.seats[i];
        const int refreshes = table.refreshes;
        const int identities = home.services.identityUpdates;

        controller.OnConventionCardPlay(c.owner, c.chair, c.announce);

        EXPECT_EQ(home.Sent(), c.frames);
        EXPECT_EQ(table.choiceShown, c.choiceShown);
        EXPECT_EQ(controller.GetCardOwners(), c.owners);
        EXPECT_EQ(home.services.lines, c.lines);
        EXPECT_EQ(controller.GetPlayedCard() ? controller.GetPlayedCard()->id : 0, c.playedId);
        EXPECT_EQ(table.refreshes, refreshes + 1);
        EXPECT_EQ(home.services.identityUpdates, identities + 1);
    }
}

TEST_F(CardPlay, OwnPairNeverPlaysAStandardOrUnselectedOwnCard)
{
    // No card selected: the standard card (lowest id under the user's name)
    // and the other own cards are not taken; the server is asked.
    home.store.SetSelectedId(-1);
    controller.OnConventionCardPlay("me", Chair::SOUTH, false);
    EXPECT_EQ(controller.GetPlayedCard(), nullptr);
    EXPECT_EQ(home.Sent(), std::vector<std::string>{"2033|me|0|0"});

    // An update of an own card that is not the selected one changes nothing;
    // the selected one, once known, is taken with its content.
    home.store.SetSelectedId(7);
    home.store.UpdateCard(CardTestHome::Card(5, "me", "Mine A", false, "{}", 3), false);
    EXPECT_EQ(controller.GetPlayedCard(), nullptr);
    home.store.UpdateCard(CardTestHome::Card(7, "me", "Mine B", false, R"({"metaversion":4,"leads":"4th"})", 4),
                          false);
    ASSERT_NE(controller.GetPlayedCard(), nullptr);
    EXPECT_EQ(controller.GetPlayedCard()->id, 7);
    ASSERT_NE(controller.GetPlayedRoot(), nullptr);
    EXPECT_EQ(controller.GetPlayedRoot()->leads, "4th");
}

TEST_F(CardPlay, PartnersCardArrivingLaterBecomesThePlayedCard)
{
    table.names[0] = "pb";
    controller.OnConventionCardPlay("pb", Chair::NORTH, false);
    EXPECT_EQ(controller.GetPlayedCard(), nullptr);
    home.store.UpdateCard(CardTestHome::Card(12, "pb", "Theirs", false, R"({"metaversion":4,"slem":"RKC"})", 1),
                          false);
    ASSERT_NE(controller.GetPlayedRoot(), nullptr);
    EXPECT_EQ(controller.GetPlayedRoot()->slamConventions, "RKC");
    // A card of somebody whose card the pair no longer plays is ignored.
    home.store.UpdateCard(CardTestHome::Card(13, "e1", "Other", false, "{}", 1), false);
    EXPECT_EQ(controller.GetPlayedCard()->id, 12);
}

TEST_F(CardPlay, AcceptingSendsThePartnersNameAndHidesTheOffer)
{
    controller.OnConventionCardPlay("", Chair::NORTH, false);
    ASSERT_TRUE(table.choiceShown);
    EXPECT_EQ(controller.GetOfferedPartner(), "pa");
    controller.AcceptPartnerCard();
    EXPECT_EQ(home.Sent(), std::vector<std::string>{"2036|pa"});
    EXPECT_FALSE(table.choiceShown);

    // With the partner gone nothing is sent; the offer only goes away.
    home.ClearSent();
    controller.OnConventionCardPlay("", Chair::NORTH, false);
    table.names[0].clear();
    controller.AcceptPartnerCard();
    EXPECT_TRUE(home.Sent().empty());
    EXPECT_FALSE(table.choiceShown);
}

TEST_F(CardPlay, OfferEndsWhenTheOfferedPartnerLeavesOrTheUserLeavesTheTable)
{
    controller.OnConventionCardPlay("e1", Chair::EAST, false);
    controller.OnConventionCardPlay("", Chair::NORTH, false);
    ASSERT_TRUE(table.choiceShown);
    User other;
    other.userName = "e1";
    controller.OnUserLeft(other);
    EXPECT_TRUE(table.choiceShown);
    User partner;
    partner.userName = "pa";
    controller.OnUserLeft(partner);
    EXPECT_FALSE(table.choiceShown);
    EXPECT_EQ(controller.GetOfferedPartner(), "");
    // A player who left keeps his entry until the table is left.
    EXPECT_EQ(controller.GetCardOwner("w1"), "e1");

    controller.OnConventionCardPlay("", Chair::NORTH, false);
    controller.Reset();
    EXPECT_FALSE(table.choiceShown);
    EXPECT_TRUE(controller.GetCardOwners().empty());
    EXPECT_EQ(controller.GetCardOwner("w1"), "w1");
}

TEST_F(CardPlay, AnEmptyNameIsNoPlayer)
{
    // The user's own partner chair is empty: no name is offered, and a user
    // record without a name leaving changes nothing.
    table.names[0].clear();
    controller.OnConventionCardPlay("", Chair::NORTH, false);
    EXPECT_FALSE(table.choiceShown);
    EXPECT_EQ(controller.GetOfferedPartner(), "");
    User nobody;
    const int calls = table.choiceCalls;
    controller.OnUserLeft(nobody);
    EXPECT_EQ(table.choiceCalls, calls);
    EXPECT_FALSE(controller.PlaysOwnCard(""));
    EXPECT_EQ(controller.GetCardOwner(""), "");
}

TEST_F(CardPlay, OwnersAndTheirPartners)
{
    controller.OnConventionCardPlay("e1", Chair::EAST, false);
    EXPECT_TRUE(controller.PlaysOwnCard("e1"));
    EXPECT_FALSE(controller.PlaysOwnCard("w1"));
    EXPECT_EQ(controller.GetCardOwner("w1"), "e1");
    EXPECT_FALSE(controller.PlaysOwnCard("pa"));
    EXPECT_EQ(controller.GetCardOwner("pa"), "pa");
    EXPECT_EQ(controller.GetPartnerName(), "pa");
    // An empty owner for a pair removes both entries.
    controller.OnConventionCardPlay("", Chair::WEST, false);
    EXPECT_EQ(controller.GetCardOwner("w1"), "w1");
    EXPECT_FALSE(controller.PlaysOwnCard("e1"));
}

}  // namespace

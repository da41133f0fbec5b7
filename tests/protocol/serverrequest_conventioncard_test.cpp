// Convention-card messages: full cards, the standard list, the user's own
// list and other players' lists, and the cards played at the table.
#include "orgplay_fakes.h"

#include <gtest/gtest.h>

using namespace orgfake;

namespace {

// Turns both observer callbacks into one ordered list of strings, so a single comparison shows
// which notifications came and in what order. A full card leaves "updated" with its name, while a
// change of the whole library leaves only "changed".
struct Recorder : ConventionCardDefaults::Observer {
    std::vector<std::string> events;
    void OnConventionCardUpdated(const ConventionCard& c) override { events.push_back("updated " + c.name); }
    void OnConventionCardsChanged(ConventionCardDefaults*) override { events.push_back("changed"); }
};

// Members are destroyed in reverse order of declaration. The subscription must therefore stay
// last, so that it ends while the store inside f and the recorder it refers to still exist.
class CardMessages : public ::testing::Test {
protected:
    void SetUp() override { subscription = f.core.cardStore.Subscribe(&recorder); }
    Fixture f;
    Recorder recorder;
    Subscription subscription;
};

TEST_F(CardMessages, ListsByOwner)
{
    // Each row sends the same two cards and the same selection, 8, under a different owner. Only
    // the user's own list may take that selection over; the other rows stay at -1.
    struct Case {
        const char* what;
        std::string owner;
        bool stored;
        bool standard;
        std::string storedOwner;
        int selected;
    };
    const Case cases[] = {
        {"standard list", "", true, true, "me", -1},
        {"own list", "me", true, false, "me", 8},
        {"another player's list", "anna", false, false, "", -1},
        {"a name differing only in case", "Me", false, false, "", -1},
    };
    for (const Case& c : cases) {
        // A new fixture for each row keeps cards 8 and 9 of one row from satisfying the next; the
        // members of the test class stay idle here.
        Fixture g;
        Recorder r;
        const Subscription told = g.core.cardStore.Subscribe(&r);
        g.Receive(Frame(SRV_CONVENTIONCARD_LIST, {c.owner, "8", REC, "8", "Acol", REC, "9", "Precision", REC}));
        for (int id : {8, 9}) {
            auto card = g.core.cardStore.GetCard(id);
            ASSERT_EQ(card != nullptr, c.stored) << c.what;
            if (card) {
                EXPECT_EQ(card->owner, c.storedOwner) << c.what;
                EXPECT_EQ(card->standard, c.standard) << c.what;
                EXPECT_NE(g.core.cardStore.GetCardByName(card->name), nullptr) << c.what;
            }
        }
        EXPECT_EQ(g.core.cardStore.GetSelectedId(), c.selected) << c.what;
        // One notification is expected for the message, not one per card, and it comes even when
        // nothing was stored.
        EXPECT_EQ(r.events, std::vector<std::string>{"changed"}) << c.what;
    }
}

TEST_F(CardMessages, AListEntryKeepsTheContentOfAKnownCard)
{
    f.Receive(Frame(SRV_CONVENTIONCARD, {"me", "8", "3", "Old name", "{\"metaversion\":0,\"oldcc\":\"x\"}", "0"}));
    auto held = f.core.cardStore.GetCard(8);
    f.Receive(Frame(SRV_CONVENTIONCARD_LIST, {"me", "8", REC, "8", "New name"}));
    // This compares pointers: the list must rename the held card in place, so that code already
    // holding it sees the new name.
    EXPECT_EQ(f.core.cardStore.GetCard(8), held);
    EXPECT_EQ(held->name, "New name");
    EXPECT_EQ(held->version, 3);
    EXPECT_EQ(held->content, "{\"metaversion\":0,\"oldcc\":\"x\"}");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"updated Old name", "changed"}));
}

TEST_F(CardMessages, AFullCardReplacesEverythingButTheId)
{
    // Card 5 starts as a standard card, so the full card below has a flag to clear as well as an
    // owner and a name to replace.
    f.Receive(Frame(SRV_CONVENTIONCARD_LIST, {"", "-1", REC, "5", "Standard"}));
    f.Receive(Frame(SRV_CONVENTIONCARD, {"anna", "5", "2", "Anna's", "{}", "0"}));
    auto card = f.core.cardStore.GetCard(5);
    EXPECT_EQ(card->owner, "anna");
    EXPECT_EQ(card->name, "Anna's");
    EXPECT_FALSE(card->standard);
    EXPECT_EQ(card->version, 2);
    EXPECT_EQ(card->content, "{}");
    EXPECT_EQ(f.core.cardStore.GetCardByName("Anna's"), nullptr);  // another player's card is not in the library
}

TEST_F(CardMessages, CardsWithoutIdOrNameAreRefused)
{
    f.Receive(Frame(SRV_CONVENTIONCARD, {"me", "0", "1", "No id", "{}", "0"}));
    f.Receive(Frame(SRV_CONVENTIONCARD, {"me", "4", "1", "", "{}", "0"}));
    // This message has no fields at all, only its code and the end character.
    f.Receive(std::to_string(SRV_CONVENTIONCARD) + "\x06");
    EXPECT_TRUE(f.core.cardStore.GetCards().empty());
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(CardMessages, CardsPlayedAtTheTable)
{
    f.Receive(Frame(SRV_CONVENTIONCARD_PLAY, {"anna", "0", "1", REC, "bert", "1", "0", REC}));
    ASSERT_EQ(f.frame.cards.calls.size(), 2u);
    EXPECT_EQ(f.frame.cards.calls[0].owner, "anna");
    EXPECT_TRUE(f.frame.cards.calls[0].announce);
    EXPECT_EQ(f.frame.cards.calls[1].chair, 1);
    f.frame.cards.calls.clear();
    // Without fields the handler still makes one call, filled with an empty owner, chair 0 and no
    // announcement. The earlier calls were cleared, so the count covers this message alone.
    f.Receive(std::to_string(SRV_CONVENTIONCARD_PLAY) + "\x06");
    ASSERT_EQ(f.frame.cards.calls.size(), 1u);
    EXPECT_EQ(f.frame.cards.calls[0].owner, "");
    EXPECT_EQ(f.frame.cards.calls[0].chair, 0);
    EXPECT_FALSE(f.frame.cards.calls[0].announce);
}

}  // namespace

// The convention-card store (library by name with its limit of 20 cards,
// unique copy names, who is stored where) and the card's JSON document in
// its current and legacy forms.
#include "model/clientuser.h"
#include "model/conventioncard.h"
#include "model/conventioncarddefaults.h"
#include "model/conventioncarddocument.h"
#include "model/modelhost.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

// Stands in for the running client: it supplies the user whose name decides ownership, the
// translated prefix of copy names, and a place where error messages are collected.
struct Host : ModelHost {
    ClientUser user;
    std::vector<std::string> printed;
    const ClientUser* GetClientUser() const override { return &user; }
    std::string Translate(const std::string& key) const override
    {
        // Only the copy prefix gets a real text, on which the expected names below depend; other
        // keys come back unchanged.
        return key == "STR_COPY_OF" ? "Copy of" : key;
    }
    void Print(const std::string& text) override { printed.push_back(text); }
};

// Updates are logged with the card's name and list changes without one, so a test can tell which
// kind of notification came and in what order.
struct Recorder : ConventionCardDefaults::Observer {
    std::vector<std::string> events;
    void OnConventionCardUpdated(const ConventionCard& card) override { events.push_back("updated " + card.name); }
    void OnConventionCardsChanged(ConventionCardDefaults*) override { events.push_back("changed"); }
};

// Leaves content and version at their defaults; tests that need them set them afterwards.
ConventionCard Card(int id, const std::string& owner, const std::string& name, bool standard = false)
{
    ConventionCard card(id);
    card.owner = owner;
    card.name = name;
    card.standard = standard;
    return card;
}

class CardStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The store compares a card's owner with this name to decide what belongs to the user's
        // library, so it is set before the first card is stored.
        host.user.userName = "me";
        modelHost = &host;
        subscription = store.Subscribe(&recorder);
    }
    // The host is a member of the fixture and dies with it, so the global pointer must not outlast
    // the test.
    void TearDown() override { modelHost = nullptr; }

    // Members are destroyed from the last to the first: the subscription ends while recorder and
    // store still exist.
    Host host;
    ConventionCardDefaults store;
    Recorder recorder;
    Subscription subscription;
};

// A card window holds its subscription, as the template dialog does.
struct CardWindow : Recorder {
    // The subscription is destroyed before the Recorder base, so no event can reach a list that is
    // already gone.
    explicit CardWindow(ConventionCardDefaults& store) : subscription(store.Subscribe(this)) {}
    Subscription subscription;
};

TEST_F(CardStoreTest, ACardWindowDestroyedWhileTheStoreLivesIsNotTold)
{
    auto window = std::make_unique<CardWindow>(store);
    store.NotifyListChanged();
    EXPECT_EQ(window->events, (std::vector<std::string>{"changed"}));
    window.reset();
    // The one observer left is the recorder of the fixture, which goes on receiving events.
    EXPECT_EQ(1u, store.ObserverCount());
    store.UpdateCard(Card(3, "me", "Acol"), false);
    store.NotifyListChanged();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"changed", "updated Acol", "changed"}));
}

// A card is stored by id if the id is above 0 and the name is not empty. It is also in the library
// by name if it is a standard card or its owner is exactly the user. "ME" is not "me", so that
// card is found by id only.
TEST_F(CardStoreTest, WhereACardIsStored)
{
    struct Case {
        ConventionCard card;
        bool byId;
        bool byName;
    };
    const Case cases[] = {
        {Card(1, "me", "Own"), true, true},
        {Card(2, "other", "Std", true), true, true},
        {Card(3, "other", "Theirs"), true, false},
        {Card(4, "ME", "Case differs"), true, false},
        {Card(0, "me", "No id"), false, false},
        {Card(-2, "me", "Negative id"), false, false},
        {Card(5, "me", ""), false, false},
    };
    for (const Case& c : cases) {
        // The second argument says whether the card becomes the selected one. With false
        // throughout, the selection stays at -1.
        store.StoreCard(c.card, false);
        EXPECT_EQ(store.GetCard(c.card.id) != nullptr, c.byId) << c.card.name;
        EXPECT_EQ(store.GetCardByName(c.card.name) != nullptr, c.byName) << c.card.name;
    }
    EXPECT_EQ(store.GetSelectedId(), -1);
    EXPECT_TRUE(recorder.events.empty());  // storing tells nobody
}

// An update writes into the existing record, so a pointer taken before it shows version 3 and the
// new content. Replacing the record would leave such holders with old data.
TEST_F(CardStoreTest, UpdateTellsObserversAndUpdatesTheSharedRecordInPlace)
{
    store.UpdateCard(Card(7, "me", "Acol"), false);
    auto held = store.GetCard(7);
    ConventionCard changed = Card(7, "me", "Acol");
    changed.content = "{}";
    changed.version = 3;
    store.UpdateCard(changed, true);
    EXPECT_EQ(held->version, 3);
    EXPECT_EQ(held->content, "{}");
    // Selecting by the second argument leads to the same shared record, not to a copy.
    EXPECT_EQ(store.GetSelectedCard(), held);
    // Id 0 and the empty name are refused as in StoreCard and cause no notification: four calls,
    // two events.
    store.UpdateCard(Card(0, "me", "Refused"), false);
    store.UpdateCard(Card(8, "me", ""), false);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"updated Acol", "updated Acol"}));
}

// Removing takes a card out of both indexes, by id and by name, and reports a list change each
// time, for a card outside the library as well.
TEST_F(CardStoreTest, RemoveAndClear)
{
    store.StoreCard(Card(1, "me", "Own"), true);
    store.StoreCard(Card(2, "other", "Theirs"), false);
    store.RemoveCard(*store.GetCard(2));
    EXPECT_EQ(store.GetCard(2), nullptr);
    EXPECT_NE(store.GetCardByName("Own"), nullptr);
    store.RemoveCard(*store.GetCard(1));
    EXPECT_EQ(store.GetCardByName("Own"), nullptr);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"changed", "changed"}));

    // Clearing also drops the selection, which would otherwise refer to a card no longer stored.
    store.StoreCard(Card(3, "me", "Again"), true);
    store.Clear();
    EXPECT_EQ(store.GetCard(3), nullptr);
    EXPECT_EQ(store.GetSelectedCard(), nullptr);
    EXPECT_EQ(store.GetLibrarySize(), 0u);
}

// A name is taken if another library card has it, whatever the case of its letters. The card with
// the given id is left out of the check, so card 4 may keep or recase its own name while card 5
// may not use it.
TEST_F(CardStoreTest, NameAvailability)
{
    store.StoreCard(Card(4, "me", "Weak two"), false);
    store.StoreCard(Card(6, "me", "Σύστημα Ακόλ"), false);        // Greek
    store.StoreCard(Card(7, "me", "Система Стандарт"), false);  // Cyrillic
    // Ÿ and its lower-case ÿ have to match, although they lie in different blocks of Unicode. "æøå
    // ź" ends in another letter and remains available.
    store.StoreCard(Card(8, "me", "ÆØÅ Ÿ"), false);
    // The capital Σ has two lower-case forms, σ and the final ς. Plain lower-casing gives σ, so
    // the word written with ς matches only if both forms are treated as equal.
    store.StoreCard(Card(9, "me", "ΚΑΝΟΝΕΣ"), false);
    struct Case { int id; const char* name; bool available; };
    for (const Case& c : {Case{4, "Weak two", true}, Case{4, "WEAK TWO", true}, Case{5, "weak two", false},
                          Case{0, "Weak two", false}, Case{0, "Strong two", true},
                          Case{0, "ΣΎΣΤΗΜΑ ΑΚΌΛ", false}, Case{0, "σύστημα ακόλ", false},
                          Case{6, "ΣΎΣΤΗΜΑ ακόλ", true}, Case{0, "κανονες", false},  // final sigma
                          Case{0, "СИСТЕМА СТАНДАРТ", false}, Case{0, "система стандарт", false},
                          Case{0, "æøå ÿ", false}, Case{0, "æøå ź", true}})
        EXPECT_EQ(store.IsNameAvailable(c.id, c.name), c.available) << c.id << " " << c.name;
}

TEST_F(CardStoreTest, CopiesAreRefusedAtTwentyLibraryCards)
{
    // Even numbers are standard cards and odd ones belong to the user, since both kinds count
    // towards the limit.
    for (int i = 1; i <= 19; ++i)
        store.StoreCard(Card(i, "me", "Card " + std::to_string(i), i % 2 == 0), false);
    // A card stored by id only does not count, so the library still has 19 and one copy is
    // allowed.
    store.StoreCard(Card(100, "other", "Not in library"), false);
    ASSERT_NE(store.CreateCopy(*store.GetCard(1)), nullptr);
    // The copy made above was not stored, so it is this card that brings the library to 20.
    store.StoreCard(Card(20, "x", "Standard twenty", true), false);
    EXPECT_EQ(store.CreateCopy(*store.GetCard(1)), nullptr);
}

// The copy takes over the content but not the identity: owner, standard flag, id and version are
// those of a new card. With id 0 the store would not accept it, so it needs a real id before it
// can be stored.
TEST_F(CardStoreTest, CopyIsANewUnstoredCardOfTheUser)
{
    ConventionCard source = Card(9, "other", "Weak two", true);
    source.content = "{\"metaversion\":0,\"oldcc\":\"x\"}";
    source.version = 5;
    auto copy = store.CreateCopy(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->owner, "me");
    EXPECT_FALSE(copy->standard);
    EXPECT_EQ(copy->id, 0);
    EXPECT_EQ(copy->version, 0);
    EXPECT_EQ(copy->content, source.content);
    EXPECT_EQ(copy->name, "Copy of Weak two");
    // Neither the source nor the copy was stored, so the store is still empty.
    EXPECT_EQ(store.GetCards().size(), 0u);
}

// The prefix is added unless the name already has it, and the result is cut to 41 characters. If
// that name is taken in any case of letters, the lowest free number is appended after the cut.
// "Copy of " is 8 characters, so 33 of the fifty letters remain, and with " (1)" the name has 45
// characters.
TEST_F(CardStoreTest, UniqueNames)
{
    const std::string fifty(50, 'a');
    struct Case {
        std::vector<std::string> taken;
        std::string source;
        std::string expected;
    };
    const Case cases[] = {
        {{}, "Weak two", "Copy of Weak two"},
        {{"copy of weak two"}, "Weak two", "Copy of Weak two (1)"},
        {{"Copy of Weak two", "Copy of Weak two (1)"}, "Weak two", "Copy of Weak two (2)"},
        {{}, "Copy of Weak two", "Copy of Weak two"},
        {{"Copy of Weak two"}, "Copy of Weak two", "Copy of Weak two (1)"},
        {{}, fifty, ("Copy of " + fifty).substr(0, 41)},
        {{("Copy of " + fifty).substr(0, 41)}, fifty, ("Copy of " + fifty).substr(0, 41) + " (1)"},
        // Characters, not bytes, are counted: 45 two-byte letters cut to 41 letters.
        {{}, "Copy of " + std::string(74, 'b') , ("Copy of " + std::string(74, 'b')).substr(0, 41)},
    };
    for (const Case& c : cases) {
        // A store of its own for each case, so that the names taken in one do not count in the
        // next.
        ConventionCardDefaults s;
        int id = 1;
        for (const std::string& name : c.taken)
            s.StoreCard(Card(id++, "me", name), false);
        // Id 50 is none of the ids given to the taken names, so the card is not mistaken for one
        // of them.
        EXPECT_EQ(s.MakeUniqueName(Card(50, "x", c.source)), c.expected) << c.source;
    }
    // Each é takes two bytes. Of 8 + 45 = 53 characters 41 remain: the prefix and 33 letters, or
    // 66 bytes. A cut at 41 bytes would leave 33 bytes after the prefix and split the seventeenth
    // letter.
    std::string accented;
    for (int i = 0; i < 45; ++i)
        accented += "\xC3\xA9";  // é
    const std::string name = store.MakeUniqueName(Card(50, "x", "Copy of " + accented));
    EXPECT_EQ(name, "Copy of " + accented.substr(0, 33 * 2));
}

// Three cards qualify at first sight, but "Me" is another owner, so id 1 drops out. Of 9 and 3 the
// lower is taken, whatever the order of storing.
TEST_F(CardStoreTest, FindByOwnerTakesTheLowestId)
{
    store.StoreCard(Card(9, "me", "Own"), false);
    store.StoreCard(Card(3, "me", "Standard", true), false);
    store.StoreCard(Card(1, "Me", "Not mine"), false);
    ASSERT_NE(store.FindCardByOwner("me"), nullptr);
    EXPECT_EQ(store.FindCardByOwner("me")->id, 3);
    EXPECT_EQ(store.FindCardByOwner("nobody"), nullptr);
}

// ---------- the JSON document ----------

class DocumentTest : public ::testing::Test {
protected:
    // The host is needed here for its Print, through which the document reports unreadable text.
    void SetUp() override { modelHost = &host; }
    void TearDown() override
    {
        modelHost = nullptr;
        // The output style is a static setting shared by all documents, so it is put back for the
        // tests that follow.
        CCDocument::SetStyledOutput(false);
    }
    Host host;
};

TEST_F(DocumentTest, ReadsEachForm)
{
    // Empty text gives -1, and an object without a metaversion counts as 0, of which only oldcc is
    // read. In the forms with -2 and 3, responder holds the overcalls and overcalls holds what
    // follows interference. In form 4 these are overcalls and afterif, and responder is ignored.
    struct Case {
        const char* what;
        std::string text;
        int metaversion;
        std::string legacy;
        std::string overcalls;
        std::string afterInterference;
        size_t rows;
    };
    // Openings are read only from an array; an object or a string in that place gives no rows but
    // leaves the document valid. A number is taken over as its text and null as empty text.
    const Case cases[] = {
        {"empty", "", -1, "", "", "", 0},
        {"legacy", R"({"metaversion":0,"oldcc":"old card"})", 0, "old card", "", "", 0},
        {"no metaversion", R"({"oldcc":"x","description":"ignored"})", 0, "x", "", "", 0},
        {"no metaversion, no oldcc", R"({"base":1})", 0, "", "", "", 0},
        {"older current form", R"({"metaversion":3,"responder":"A","overcalls":"B"})", 3, "", "A", "B", 0},
        {"negative metaversion", R"({"metaversion":-2,"responder":"A","overcalls":"B"})", -2, "", "A", "B", 0},
        {"current form", R"({"metaversion":4,"overcalls":"A","afterif":"B","responder":"C","base":"x"})", 4, "", "A", "B", 0},
        {"opening as object", R"({"metaversion":4,"opening":{"bid":"1NT"}})", 4, "", "", "", 0},
        {"opening as string", R"({"metaversion":4,"opening":"1NT"})", 4, "", "", "", 0},
        {"two rows", R"({"metaversion":4,"opening":[{"bid":"1NT","_":"15-17"},{"answer":"x"}]})", 4, "", "", "", 2},
        {"number as text", R"({"metaversion":4,"overcalls":12,"afterif":null})", 4, "", "12", "", 0},
    };
    for (const Case& c : cases) {
        CCDocument d(c.text);
        EXPECT_TRUE(d.IsValid()) << c.what;
        EXPECT_EQ(d.GetMetaversion(), c.metaversion) << c.what;
        EXPECT_EQ(d.GetLegacyText(), c.legacy) << c.what;
        EXPECT_EQ(d.GetRoot()->overcalls, c.overcalls) << c.what;
        EXPECT_EQ(d.GetRoot()->afterInterference, c.afterInterference) << c.what;
        EXPECT_EQ(d.GetRoot()->openings.size(), c.rows) << c.what;
    }
    EXPECT_TRUE(host.printed.empty());
    // Only metaversion 0 makes the old format. Empty and unreadable texts are not old, so a false
    // here does not mean that the text can be read.
    EXPECT_FALSE(CCDocument::IsOldFormat(""));
    EXPECT_TRUE(CCDocument::IsOldFormat(R"({"metaversion":0})"));
    EXPECT_FALSE(CCDocument::IsOldFormat(R"({"metaversion":4})"));
    EXPECT_FALSE(CCDocument::IsOldFormat("not json"));
}

TEST_F(DocumentTest, MalformedTextIsReportedAndLeavesAnEmptyInvalidDocument)
{
    // The last two texts are well-formed JSON, but a document has to be an object, so they are
    // reported like broken ones.
    for (const char* text : {"{\"metaversion\":4,", "not json", "[1,2]", "42"}) {
        // Cleared so that the first message checked below belongs to this text.
        host.printed.clear();
        CCDocument d(text);
        EXPECT_FALSE(d.IsValid()) << text;
        EXPECT_EQ(d.GetMetaversion(), -1) << text;
        EXPECT_TRUE(d.GetRoot()->description.empty()) << text;
        ASSERT_GE(host.printed.size(), 2u) << text;
        EXPECT_EQ(host.printed[0], "ERROR: the JSON document is not well-formed\n");
        // The card's own parse signals the failure by returning null, whereas the document's
        // constructor yields an object that must be asked with IsValid.
        ConventionCard card(1);
        card.content = text;
        EXPECT_EQ(card.ParseContent(), nullptr);
    }
    ConventionCard empty(1);
    // Empty content is no error: a card without text gets an empty document.
    EXPECT_NE(empty.ParseContent(), nullptr);
}

// The depth has to be limited while reading, because handling nested values recursively costs
// stack for each level and a long message could exhaust it.
TEST_F(DocumentTest, DeepNestingIsRefusedAsUnreadable)
{
    // Puts all opening brackets before all closing ones: a depth of 3 gives "[[[]]]".
    auto nested = [](int depth, char open, char close) {
        return std::string(depth, open) + std::string(depth, close);
    };
    // The surrounding object counts as a level. MAX_DEPTH arrays inside it are one level too many,
    // and MAX_DEPTH - 1 arrays reach the limit exactly. Brackets inside a quoted text are plain
    // characters and do not count.
    struct Case {
        const char* what;
        std::string text;
        bool valid;
    } cases[] = {
        // One message can carry tens of thousands of levels in a text member.
        {"arrays in a text member", R"({"metaversion":4,"description":)" + nested(59000, '[', ']') + "}", false},
        {"arrays in a row", R"({"metaversion":4,"opening":[{"bid":)" + nested(200, '[', ']') + "}]}", false},
        {"arrays at the top", nested(100000, '[', ']'), false},
        {"just over the limit", R"({"other":)" + nested(CCDocument::MAX_DEPTH, '[', ']') + "}", false},
        {"up to the limit", R"({"metaversion":4,"other":)" + nested(CCDocument::MAX_DEPTH - 1, '[', ']') + "}", true},
        {"brackets inside a text", R"({"metaversion":4,"other":")" + nested(500, '[', ']') + "\"}", true},
    };
    for (const Case& c : cases) {
        host.printed.clear();
        CCDocument d(c.text);
        EXPECT_EQ(d.IsValid(), c.valid) << c.what;
        if (c.valid) {
            // An array where a text is expected is not lost; it ends up as non-empty text, and
            // what is written from it can be read again.
            EXPECT_FALSE(d.GetRoot()->otherConventions.empty()) << c.what;
            EXPECT_TRUE(CCDocument(d.Write()).IsValid()) << c.what;
            continue;
        }
        EXPECT_TRUE(d.GetRoot()->description.empty()) << c.what;
        EXPECT_TRUE(d.GetRoot()->openings.empty()) << c.what;
        // Exactly two messages: the general one and the reason. Output for each level would flood
        // the log.
        ASSERT_EQ(host.printed.size(), 2u) << c.what;
        EXPECT_EQ(host.printed[0], "ERROR: the JSON document is not well-formed\n");
        EXPECT_NE(host.printed[1].find("nested deeper"), std::string::npos) << c.what;
    }
}

// A legacy document with text is written in its old form, so that the text is not lost; without
// text it becomes an empty current one. Form 3 is moved to form 4: its responder text A goes to
// overcalls and its overcalls text B to afterif.
TEST_F(DocumentTest, WritesTheCurrentAndTheLegacyForm)
{
    struct Case {
        const char* what;
        std::string in;
        // Compared as parsed JSON, so the order of members and the white space do not matter.
        json out;
    };
    // The opening member appears only when there are rows. Each row is written with its three
    // members, and those missing in the input become empty texts.
    const Case cases[] = {
        {"legacy", R"({"metaversion":0,"oldcc":"old card"})", {{"metaversion", 0}, {"oldcc", "old card"}}},
        {"legacy without text", R"({"metaversion":0})",
         {{"metaversion", 4}, {"description", ""}, {"overcalls", ""}, {"afterif", ""}, {"slem", ""},
          {"other", ""}, {"leads", ""}, {"signals", ""}}},
        {"older form moves forward", R"({"metaversion":3,"responder":"A","overcalls":"B","slem":"S"})",
         {{"metaversion", 4}, {"description", ""}, {"overcalls", "A"}, {"afterif", "B"}, {"slem", "S"},
          {"other", ""}, {"leads", ""}, {"signals", ""}}},
        {"rows kept in order",
         R"({"metaversion":4,"description":"D","opening":[{"bid":"1NT","_":"15-17","answer":"Stayman"},{"bid":"2♣"}],"leads":"L","signals":"G","other":"O"})",
         {{"metaversion", 4}, {"description", "D"},
          {"opening", json::array({{{"bid", "1NT"}, {"_", "15-17"}, {"answer", "Stayman"}},
                                   {{"bid", "2♣"}, {"_", ""}, {"answer", ""}}})},
          {"overcalls", ""}, {"afterif", ""}, {"slem", ""}, {"other", "O"}, {"leads", "L"}, {"signals", "G"}}},
    };
    // Both styles must carry the same content; they differ only in their line breaks.
    for (bool styled : {false, true}) {
        CCDocument::SetStyledOutput(styled);
        for (const Case& c : cases) {
            CCDocument d(c.in);
            const std::string text = d.Write();
            EXPECT_EQ(json::parse(text), c.out) << c.what;
            // Asked after Write, which also moves the document itself to the form it wrote: one
            // read as 3 now answers 4.
            EXPECT_EQ(d.GetMetaversion(), c.out["metaversion"].get<int>()) << c.what;
            EXPECT_EQ(text.find('\n') != std::string::npos, styled) << c.what;
            // What is written reads back to the same document.
            CCDocument again(text);
            EXPECT_EQ(json::parse(again.Write()), c.out) << c.what;
        }
    }
}

// A bid text is split into its level, the label used in the list, and the range of strains it
// covers, from 1 for clubs to 5 for no trump. The label "X" covers the four suits, so "1X" and the
// 1 followed by all four suit symbols give the same entry. "5♦/♥/♠" covers strains 2 to 4.
TEST(OpeningChoiceTest, FindsTheListEntryOfABidText)
{
    struct Case { std::string text; std::string label; int level; int lowest; int highest; };
    const Case cases[] = {
        {"1\xE2\x99\xA3/\xE2\x99\xA6/\xE2\x99\xA5/\xE2\x99\xA0", "X", 1, 1, 4},
        {"1X", "X", 1, 1, 4},
        {"2NT", "NT", 2, 5, 5},
        {"5\xE2\x99\xA6/\xE2\x99\xA5/\xE2\x99\xA0", "\xE2\x99\xA6/\xE2\x99\xA5/\xE2\x99\xA0", 5, 2, 4},
        {"8\xE2\x99\xA3", "", 0, 0, 0},
        {"", "", 0, 0, 0},
        {"1nt", "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A text without an entry gives an empty choice with zeros. That holds for level 8, for
        // the empty text and for "1nt", because case matters here.
        const OpeningChoice choice = FindOpeningChoice(c.text);
        EXPECT_EQ(choice.label, c.label) << c.text;
        EXPECT_EQ(choice.level, c.level) << c.text;
        EXPECT_EQ(choice.lowestStrain, c.lowest) << c.text;
        EXPECT_EQ(choice.highestStrain, c.highest) << c.text;
    }
    EXPECT_EQ(GetOpeningChoices().size(), 45u);
}

}  // namespace

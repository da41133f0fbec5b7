// The identity window's rules without a display: cache keys, the settings
// name of a player's window, the character counter, the suit legend in both
// languages, and what the card page offers and takes.
#include "app/language.h"
#include "model/conventioncard.h"
#include "user/identityrules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace identity;

namespace {

// Keeps a Language installed for as long as the object lives. A test that compares translated text
// must hold one in a named variable through its checks; a temporary would be gone before the first
// of them.
struct Translations {
    explicit Translations(int which) : language(std::make_unique<Language>(which, which)) { language->Install(); }
    std::unique_ptr<Language> language;
};

// The defaults describe an ordinary card of anna's with content, so a case spells out only the
// fields its outcome hangs on.
ConventionCard MakeCard(int id, const std::string& name, const std::string& owner = "anna",
                    const std::string& content = "{\"metaversion\":4}", bool standard = false)
{
    ConventionCard card;
    card.id = id;
    card.name = name;
    card.owner = owner;
    card.content = content;
    card.standard = standard;
    return card;
}

}  // namespace

TEST(IdentityRules, WindowKeyIsTheLowerCasedName)
{
    EXPECT_EQ(WindowKey("Anna"), "anna");
    EXPECT_EQ(WindowKey("ANNA"), WindowKey("anna"));
    // The capital here is not ASCII, so lower-casing byte by byte would leave it as it was and
    // fail.
    EXPECT_EQ(WindowKey("Ölaf"), "ölaf");
    EXPECT_EQ(WindowKey(""), "");
}

TEST(IdentityRules, FrameNameKeepsNoSeparatorOrLineBreak)
{
    struct Case {
        std::string user;
        std::string name;
    };
    // Letters, digits, dot and hyphen pass through; the other bytes here become an underscore and
    // two upper-case hex digits, so '/' (0x2F) gives _2F. The underscore is itself escaped as _5F,
    // which keeps a user called "a_2Fb" apart from "a/b". Escaping works on UTF-8 bytes, so "ö"
    // yields two groups, _C3_B6. An empty user leaves the bare prefix.
    const Case cases[] = {
        {"anna", "IdentityFrame-anna"},
        {"Anna.B-2", "IdentityFrame-Anna.B-2"},
        {"a/b", "IdentityFrame-a_2Fb"},
        {"x\ny", "IdentityFrame-x_0Ay"},
        {"[g]=1", "IdentityFrame-_5Bg_5D_3D1"},
        {"a b_c", "IdentityFrame-a_20b_5Fc"},
        {"../..", "IdentityFrame-.._2F.."},
        {"Jörg", "IdentityFrame-J_C3_B6rg"},
        {"", "IdentityFrame-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameName(c.user).utf8_string(), c.name) << c.user;
}

TEST(IdentityRules, FrameNameIsBoundedAtAWholeCharacter)
{
    const std::string prefix = "IdentityFrame-";
    // The limit of 64 applies to the part after the prefix.
    EXPECT_EQ(FrameName(std::string(500, 'a')).utf8_string(), prefix + std::string(64, 'a'));
    // 21 escaped two-byte characters take 126 bytes; a 22nd would split.
    std::string umlauts;
    for (int i = 0; i < 30; ++i)
        umlauts += "ü";
    const std::string name = FrameName("ab" + umlauts).utf8_string();
    // Each "ü" takes 6 bytes once escaped. After "ab", ten of them reach 2 + 60 = 62; an eleventh
    // would need 68, past the 64 allowed, so it is dropped whole and two bytes stay unused.
    EXPECT_EQ(name.size(), prefix.size() + 2 + 10 * 6);
    EXPECT_EQ(name.substr(name.size() - 6), "_C3_BC");
}

TEST(IdentityRules, CharacterCounterAtTheLimit)
{
    Translations english(Language::ENGLISH);
    struct Case {
        int length;
        const char* text;
        bool over;
    };
    // At 255 nothing remains, yet the text is not over; the flag turns at 256. Beyond the limit
    // the text counts the excess instead, 300 - 255 = 45.
    const Case cases[] = {
        {0, "(255/255 chars remaining)", false},
        {254, "(1/255 chars remaining)", false},
        {255, "(0/255 chars remaining)", false},
        {256, "(1 characters too many)", true},
        {300, "(45 characters too many)", true},
    };
    for (const Case& c : cases) {
        const CharacterCount count = CountCharacters(c.length);
        EXPECT_EQ(count.text.utf8_string(), c.text) << c.length;
        EXPECT_EQ(count.over, c.over) << c.length;
    }
}

TEST(IdentityRules, SuitLegendInBothLanguages)
{
    {
        Translations english(Language::ENGLISH);
        EXPECT_EQ(SuitLegend().utf8_string(), "♠ = ALT + S\n♥ = ALT + H\n♦ = ALT + D\n♣ = ALT + C\n");
    }
    // The English object went with the block above, so the two languages are not installed at
    // once. Only the diamond and club keys differ: R and K in Dutch, D and C in English.
    Translations dutch(Language::DUTCH);
    EXPECT_EQ(SuitLegend().utf8_string(), "♠ = ALT + S\n♥ = ALT + H\n♦ = ALT + R\n♣ = ALT + K\n");
    EXPECT_EQ(CountCharacters(10).text.utf8_string(), "(nog 245/255 tekens)");
}

TEST(IdentityRules, CardButtons)
{
    struct Case {
        const char* what;
        ConventionCard card;
        bool other;
        bool useAsOwn, ok, edit, help;
    };
    const std::string legacy = "{\"metaversion\":0,\"oldcc\":\"1NT 15-17\"}";
    // In another player's window, use-as-own needs a stored id and content that is not the legacy
    // form, while OK stays on. In the own window edit needs a name and an id other than 0,
    // negative ones included; with no name, help is shown instead. A named card with id 0 has
    // everything off, OK too.
    const Case cases[] = {
        {"other: stored card", MakeCard(5, "anna"), true, true, true, false, false},
        {"other: nothing yet", MakeCard(0, ""), true, false, true, false, false},
        {"other: no content", MakeCard(5, "anna", "anna", ""), true, false, true, false, false},
        {"other: legacy card", MakeCard(5, "anna", "anna", legacy), true, false, true, false, false},
        {"own: stored card", MakeCard(7, "mine", "me"), false, false, true, true, false},
        {"own: nothing to show", MakeCard(0, "", "me"), false, false, true, false, true},
        {"own: negative id without name", MakeCard(-1, "", "me"), false, false, true, false, true},
        {"own: negative id with name", MakeCard(-1, "mine", "me"), false, false, true, true, false},
        {"own: copy not stored yet", MakeCard(0, "copy", "me"), false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const CardButtons buttons = ButtonsForCard(c.card, c.other);
        EXPECT_EQ(buttons.useAsOwn, c.useAsOwn) << c.what;
        EXPECT_EQ(buttons.okEnabled, c.ok) << c.what;
        EXPECT_EQ(buttons.editEnabled, c.edit) << c.what;
        EXPECT_EQ(buttons.showHelp, c.help) << c.what;
    }
}

TEST(IdentityRules, WhichStoreUpdatesThePageTakes)
{
    struct Case {
        const char* what;
        ConventionCard shown;
        ConventionCard updated;
        bool other;
        bool takes;
    };
    // An equal id is enough, whoever owns the card: bob's 5 gives way to carl's 5 although the
    // player is anna. With a different id the update must be the player's, and then only an empty
    // page or another player's window takes it.
    const Case cases[] = {
        {"same id", MakeCard(5, "x", "bob"), MakeCard(5, "y", "carl"), false, true},
        {"nothing shown, player's card", MakeCard(0, "", "anna"), MakeCard(9, "z", "anna"), false, true},
        {"nothing shown, someone else's", MakeCard(0, "", "anna"), MakeCard(9, "z", "bob"), false, false},
        {"other window, player's other card", MakeCard(5, "x", "anna"), MakeCard(6, "y", "anna"), true, true},
        {"own window, own other card", MakeCard(5, "x", "anna"), MakeCard(6, "y", "anna"), false, false},
        {"other window, someone else's card", MakeCard(5, "x", "anna"), MakeCard(6, "y", "bob"), true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TakesCardUpdate(c.shown, c.updated, c.other, "anna"), c.takes) << c.what;
}

// The translation service: loading of tables, lookup, placeholder
// substitution with its modifiers, and the two built-in tables.
#include "app/language.h"
#include "app/languageutil.h"

#include "protocol/systemmessageservices.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The expected link is spelled out by hand, so a change in MakeUserLink cannot change the
// expectation along with it. The "$" also ends the hex escape: a hex digit straight after \x02
// would be read as part of it.
std::string UserLink(const std::string& name) { return "\x02$" + name + "\x02"; }
std::string TableLink(const std::string& name) { return "\x02@" + name + "\x02"; }

// Key and text of every entry of a built-in table, in table order.
std::vector<std::pair<std::string, std::string>> Entries(const char* const* table, std::size_t count)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string entry(table[i]);
        // The first "=" splits the entry, so "EQUALS=a=b=c" gives the key "EQUALS" and the text
        // "a=b=c".
        const auto eq = entry.find('=');
        // The test for npos is needed: npos + 1 wraps to 0, and the whole entry would come back as
        // its own text.
        out.emplace_back(entry.substr(0, eq), eq == std::string::npos ? std::string() : entry.substr(eq + 1));
    }
    return out;
}

// The placeholders of a text ("\1", "\#2", ...), sorted, "\\" pairs skipped.
std::multiset<std::string> Placeholders(const std::string& text)
{
    // A multiset, so a text that uses "\1" twice differs from one that uses it once.
    std::multiset<std::string> out;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '\\') continue;
        // Both characters of an escape are stepped over; otherwise the second backslash of an
        // escaped pair before a "1" would start a false "\1".
        if (text[i + 1] == '\\' || text[i + 1] == 'n' || text[i + 1] == 't') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        // One byte that is not a digit is taken as the modifier. In "\#2 of \1", i is 0, j becomes
        // 2 and k ends at 3, so "\#2" is kept and the scan goes on at index 3.
        if (!(text[j] >= '0' && text[j] <= '9')) ++j;
        std::size_t k = j;
        while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
        out.insert(text.substr(i, k - i));
        // The loop's own ++i then lands on the first character after the number.
        i = k - 1;
    }
    return out;
}

// Each test gets two freshly loaded objects, one per language. Neither is installed, so the tests
// call the objects themselves and not the globals.
class LanguageTest : public ::testing::Test {
protected:
    Language english{Language::ENGLISH, Language::ENGLISH};
    Language dutch{Language::DUTCH, Language::DUTCH};
};

}  // namespace

// ---------------------------------------------------------------------------
// Loading and lookup

TEST(LanguageLoad, EntryRules)
{
    // "\\n" in this source is a backslash and an "n" in the entry. Loading turns that pair into a
    // real line break, and "\\t" into a tab, but leaves "\\1" for the later substitution. GREETING
    // stands first and last so that the order of entries matters.
    const char* const table[] = {
        "GREETING=Hello",
        "EQUALS=a=b=c",
        "EMPTY=",
        "NOEQUALS",
        "#COMMENT=ignored",
        "",
        "=nokey",
        "LINES=one\\ntwo\\tthree",
        "PLACEHOLDER=Stop \\1",
        "BAD=\xff\xfe",
        "GREETING=Hello again",
    };
    Language lang(Language::ENGLISH, Language::ENGLISH);
    lang.Load(table, sizeof table / sizeof *table);

    EXPECT_EQ(lang.Get("GREETING"), "Hello again");  // a later entry wins
    EXPECT_EQ(lang.Get("EQUALS"), "a=b=c");
    // An entry with nothing after its "=" acts like a missing one: the key itself comes back.
    EXPECT_EQ(lang.Get("EMPTY"), "EMPTY");
    EXPECT_FALSE(lang.Has("NOEQUALS"));
    EXPECT_FALSE(lang.Has("#COMMENT"));
    EXPECT_EQ(lang.Get("LINES"), "one\ntwo\tthree");
    EXPECT_EQ(lang.Get("PLACEHOLDER"), "Stop \\1");  // a key alone substitutes nothing
    EXPECT_EQ(lang.Get("BAD"), "BAD");               // not UTF-8: dropped
}

TEST_F(LanguageTest, MissingKeyShowsAsKeyAndCaseMatters)
{
    EXPECT_EQ(english.Get("NO_SUCH_KEY_Ever"), "NO_SUCH_KEY_Ever");
    EXPECT_EQ(english.Get("str_bid_pass"), "str_bid_pass");
    EXPECT_EQ(english.Get("STR_BID_PASS"), "pass");
    // The missing key takes the place of the text before substitution, so a placeholder within it
    // is still filled.
    EXPECT_EQ(english.Get("NO_SUCH_KEY \\1", "x"), "NO_SUCH_KEY x");
}

TEST(LanguageInit, LanguageSettingChoosesTable)
{
    // Only 2 chooses Dutch among the settings tried here; 0, 3 and the negative one fall back to
    // English just as 1 does.
    for (int setting : {0, 1, 3, -7}) {
        Language lang(setting, 1);
        EXPECT_EQ(lang.Get("LANG_CODE"), "en") << setting;
        EXPECT_EQ(lang.GetDecimalSeparator(), ".") << setting;
    }
    Language lang(2, 1);
    EXPECT_EQ(lang.Get("LANG_CODE"), "nl");
    // Key and Dutch text are the same here, so a miss would look like a hit. The "$" expected
    // after the change to English is what shows that the key has an entry.
    EXPECT_EQ(lang.Get("€"), "€");

    lang.Init(1, 1);  // English over Dutch: every key English again
    EXPECT_EQ(lang.Get("STR_BID_PASS"), "pass");
    EXPECT_EQ(lang.Get("LANG_CODE"), "en");
    EXPECT_EQ(lang.Get("€"), "$");
}

TEST(LanguageInit, InstallSetsAndDestructorClearsTheGlobals)
{
    {
        // The inner block ends this object's life before the globals are looked at again.
        Language lang(1, 1);
        lang.Install();
        EXPECT_EQ(language, &lang);
        EXPECT_EQ(translator, &lang);
        EXPECT_EQ(translator->Text("STR_AND"), "and");
        // Format gives the plain table name, "Lobby", without the link marks that Get puts around
        // it.
        EXPECT_EQ(translator->Format("MSG_JOIN_OK", {"#LOBBY#"}), "You have joined table Lobby.");
        EXPECT_TRUE(static_cast<bool>(boardResultLine));
    }
    // The globals must not outlive the object they point to, or whatever runs later in this
    // process would reach a destroyed one.
    EXPECT_EQ(language, nullptr);
    EXPECT_EQ(translator, nullptr);
    EXPECT_FALSE(static_cast<bool>(boardResultLine));
}

TEST_F(LanguageTest, PickFollowsInterfaceLanguage)
{
    EXPECT_EQ(english.Pick("yes", "ja"), "yes");
    EXPECT_EQ(dutch.Pick("yes", "ja"), "ja");
}

// ---------------------------------------------------------------------------
// Placeholder substitution

TEST_F(LanguageTest, SubstitutionSyntax)
{
    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* expected;
    };
    // A placeholder is a backslash, at most one modifier character, then all the digits that
    // follow, counting arguments from 1. A number without an argument gives nothing. In "\\ab" the
    // "a" is taken as a modifier with no number, so both vanish and "b" stays. The literal of the
    // multi-byte case is split before its "1" because the hex escape would otherwise swallow that
    // digit.
    const Case cases[] = {
        {"Stop \\1", {"now"}, "Stop now"},
        {"Stop \\1", {}, "Stop "},
        {"\\1\\2", {"a", "b"}, "ab"},
        {"\\1x", {"a"}, "ax"},
        {"\\12", {"a", "b"}, ""},  // argument 12, not argument 1 followed by "2"
        {"\\12", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "twelve"}, "twelve"},
        {"\\01", {"a"}, "a"},
        {"a\\\\b", {}, "a\\b"},
        {"a\\", {}, "a"},
        {"\\ab", {}, "b"},
        {"\\a", {"x"}, ""},
        {"\\x1", {"arg"}, "arg"},  // unknown modifier: argument unchanged
        {"100%", {}, "100%"},
        {"\\1 and \\1", {"me"}, "me and me"},
        {"\\99999999999999999999999", {"a"}, ""},  // huge numbers stay out of range
        {"caf\xc3\xa9 \\1", {"ok"}, "caf\xc3\xa9 ok"},
        {"\\\xe2\x82\xac" "1", {"x"}, "x"},  // a multi-byte modifier is one character
    };
    for (const Case& c : cases)
        EXPECT_EQ(english.ReplaceParameters(c.text, c.args, true), c.expected) << c.text;
}

TEST_F(LanguageTest, ModifiersInBothLanguages)
{
    struct Case {
        const char* text;
        const char* arg;
        // With links on, the raw argument goes between the \x02 marks; with links off, a table
        // name is made readable, "#LOBBY#" becoming "Lobby".
        bool links;
        const char* englishResult;
        const char* dutchResult;
    };
    const Case cases[] = {
        {"\\$1", "player7", true, "\x02$player7\x02", "\x02$player7\x02"},
        {"\\$1", "player7", false, "player7", "player7"},
        {"\\@1", "#LOBBY#", true, "\x02@#LOBBY#\x02", "\x02@#LOBBY#\x02"},
        {"\\@1", "#LOBBY#", false, "Lobby", "Lobby"},
        {"\\#1", "joe#open#", true, "joe Open", "joe Open"},
        {"\\#1", "joe#closed#", true, "joe Closed", "joe Gesloten"},
        {"\\#1", "#waiting#", true, "Waiting", "Wachtend"},
        {"\\p1", "5000", true, "50.00%", "50,00%"},
        {"\\%1", "-125", true, "-1.25%", "-1,25%"},
        {"\\p1", "abc", true, "0.00%", "0,00%"},
        {"\\p1", "12x", true, "0.00%", "0,00%"},
        {"\\p1", " 250", true, "2.50%", "2,50%"},
        {"\\F1", "1234", true, "12.34", "12,34"},
        {"\\I1", "250", true, "2.50 IMP", "2,50 IMP"},
        {"\\V1", "1575", true, "15.75 VP", "15,75 VP"},
        {"\\i1", "7", true, " 7 IMP", " 7 IMP"},
        {"\\i1", "123", true, "123 IMP", "123 IMP"},
        {"\\v1", "-3", true, "-3 VP", "-3 VP"},
        {"\\f1", "3.5", true, "3.5", "3,5"},
        {"\\d1", "90", true, "1 minute and 30 seconds", "1 minuut en 30 seconden"},
        {"\\d1", "x", true, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(english.ReplaceParameters(c.text, {c.arg}, c.links), c.englishResult) << c.text << " " << c.arg;
        EXPECT_EQ(dutch.ReplaceParameters(c.text, {c.arg}, c.links), c.dutchResult) << c.text << " " << c.arg;
    }
}

TEST_F(LanguageTest, GetWithArgumentsUsesLinks)
{
    // Plain string arguments turn links on; the form with a braced list takes the choice as its
    // last argument.
    EXPECT_EQ(english.Get("MSG_USER_ENTERED_CLUB", "ann"), UserLink("ann") + " has entered Tolvenmark.");
    EXPECT_EQ(english.Get("MSG_USER_ENTERED_CLUB", {"ann"}, false), "ann has entered Tolvenmark.");
    EXPECT_EQ(english.Get("MSG_USER_LOCATION_TABLE", "bob", "#LOBBY#"),
              "bob is present at table " + TableLink("#LOBBY#") + ".");
    // The argument is in seconds: 300 is worded as 5 minutes, and the zero seconds left over are
    // not mentioned.
    EXPECT_EQ(dutch.Get("MSG_TOURNAMENT_ROUND_PROLONGED", "300"),
              "De wedstrijdleider heeft deze ronde verlengd met 5 minuten.");
    // The captain is the fifth argument, passed on its own even though it repeats the first.
    EXPECT_EQ(english.Get("STR_TEAM_COMP", "a", "b", "c", "d", "a"),
              "Pair 1:  a-b - Pair 2: c-d (captain: a)");
}

// A formatter called for one argument may itself look texts up and
// substitute; the outer result must not be disturbed by that.
TEST_F(LanguageTest, SubstitutionIsReentrant)
{
    // 3661 seconds is 1 hour, 1 minute and 1 second, of which the last is not shown. The text
    // between and after the two durations must survive the formatter's own lookups, and "\\1" at
    // the end still gives the raw argument.
    const std::string text = "before \\d1 middle \\d2 after \\1";
    EXPECT_EQ(english.ReplaceParameters(text, {"3661", "61"}, true),
              "before 1 hour and 1 minute middle 1 minute and 1 second after 3661");
    // A long text must come through whole, with the argument placed after its 600 characters.
    const std::string longText(600, 'x');
    EXPECT_EQ(english.ReplaceParameters(longText + "\\1", {"!"}, true), longText + "!");
}

TEST(ChatLinks, Layout)
{
    EXPECT_EQ(MakeUserLink("a b"), std::string("\x02$a b\x02"));
    EXPECT_EQ(MakeJoinLink("t#open#"), std::string("\x02@t#open#\x02"));
}

TEST(SystemLanguage, LocaleNames)
{
    // Only the part before "_", ".", "@" or "-" counts, in either case, and it must be exactly
    // "nl": "n", "nlx" and "nds" do not match. Whatever is not Dutch, the empty name included,
    // gives English.
    const struct {
        const char* locale;
        int language;
    } cases[] = {
        {"nl_NL.UTF-8", 2}, {"nl_BE", 2}, {"nl", 2}, {"NL_nl.utf8", 2}, {"nl@euro", 2}, {"nl-NL", 2},
        {"en_GB.UTF-8", 1}, {"de_DE", 1}, {"nds_DE", 1}, {"C", 1}, {"POSIX", 1}, {"C.UTF-8", 1}, {"", 1},
        {"n", 1},           {"nlx", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(langutil::InterfaceLanguageOfLocale(c.locale), c.language) << c.locale;
}

TEST(SystemLanguage, EnvironmentOrder)
{
    // LC_ALL before LC_MESSAGES before LANG; an empty value does not count.
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // The environment belongs to the whole process, so its values are put back at the end. They
    // are copied because setenv may invalidate what getenv returned, and `had` tells an unset
    // variable from an empty one.
    std::string saved[3];
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* value = std::getenv(names[i]);
        had[i] = value != nullptr;
        saved[i] = value ? value : "";
    }
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "nl_NL.UTF-8", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ(langutil::MessagesLocaleOfEnvironment(), "nl_NL.UTF-8");
    setenv("LC_ALL", "de_DE", 1);
    EXPECT_EQ(langutil::MessagesLocaleOfEnvironment(), "de_DE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(langutil::MessagesLocaleOfEnvironment(), "en_US.UTF-8");
    // With none of the three set the answer is empty, which InterfaceLanguageOfLocale takes as
    // English.
    unsetenv("LANG");
    EXPECT_EQ(langutil::MessagesLocaleOfEnvironment(), "");
    // The checks above are EXPECTs, which carry on after a failure; an ASSERT there would return
    // early and skip this restoring.
    for (int i = 0; i < 3; ++i) {
        if (had[i])
            setenv(names[i], saved[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

// ---------------------------------------------------------------------------
// The built-in tables

TEST(TranslationTables, SameKeysSamePlaceholders)
{
    // The raw tables are compared, not loaded ones: loading lets a later entry replace an earlier
    // one, which would hide a repeated key.
    const auto en = Entries(englishTable, englishTableSize);
    const auto nl = Entries(dutchTable, dutchTableSize);
    // The count is fixed, so adding or removing a key means changing it here. Both size checks are
    // ASSERTs because the loop below uses one index for both tables.
    ASSERT_EQ(en.size(), 1208u);
    ASSERT_EQ(nl.size(), en.size());
    EXPECT_EQ(en.front().first, "AKQJT98765432");
    EXPECT_EQ(en.back().first, "€");

    std::set<std::string> seen;
    const std::regex keyForm("[A-Z][A-Z0-9_]*(-[0-9]+)?|Mon|Tue|Wed|Thu|Fri|Sat|Sun|AKQJT98765432|€");
    for (std::size_t i = 0; i < en.size(); ++i) {
        const auto& [key, english] = en[i];
        EXPECT_TRUE(seen.insert(key).second) << "repeated key " << key;
        EXPECT_TRUE(std::regex_match(key, keyForm)) << key;
        EXPECT_EQ(nl[i].first, key) << "entry " << i;
        // An empty text would make Get show the key to the user.
        EXPECT_FALSE(english.empty()) << key;
        EXPECT_FALSE(nl[i].second.empty()) << key;
        // The order may differ, as a translation may move its words around, but the numbers, the
        // modifiers and how often each occurs must agree.
        EXPECT_EQ(Placeholders(english), Placeholders(nl[i].second)) << key;
    }
}

TEST(TranslationTables, EveryKeyAnswersInBothLanguages)
{
    Language en(Language::ENGLISH, Language::ENGLISH);
    Language nl(Language::DUTCH, Language::DUTCH);
    for (const auto& [key, text] : Entries(englishTable, englishTableSize)) {
        // Has is asked because Get answers a missing key with the key itself, which for an entry
        // such as "AKQJT98765432" is also its English text.
        EXPECT_TRUE(en.Has(key)) << key;
        EXPECT_TRUE(nl.Has(key)) << key;
    }
}

// A Dutch table that were a copy of the English one would pass every other
// test; most texts must differ (names and words such as "Butler" may not).
TEST(TranslationTables, DutchIsNotACopyOfEnglish)
{
    const auto en = Entries(englishTable, englishTableSize);
    const auto nl = Entries(dutchTable, dutchTableSize);
    std::size_t same = 0;
    for (std::size_t i = 0; i < en.size(); ++i)
        if (en[i].second == nl[i].second) ++same;
    // The division is whole: of 1208 entries, at most 119 may read the same in both languages.
    EXPECT_LT(same, en.size() / 10);
}

TEST(TranslationTables, TextsWithFixedRoles)
{
    Language en(Language::ENGLISH, Language::ENGLISH);
    Language nl(Language::DUTCH, Language::DUTCH);
    // Each key maps to its English text, then its Dutch one. A key listed twice would keep only
    // its first pair, without any warning from the map.
    const std::map<std::string, std::pair<std::string, std::string>> fixed = {
        {"AKQJT98765432", {"AKQJT98765432", "AHVBT98765432"}},
        {"LANG_CODE", {"en", "nl"}},
        {"STR_SUIT_CLUBS", {"C", "K"}},
        {"STR_SUIT_DIAMONDS", {"D", "R"}},
        {"STR_SUIT_NOTRUMPS", {"NT", "SA"}},
        {"STR_BID_PASS", {"pass", "pas"}},
        {"STR_CONTRACT_SHORT", {"=", "C"}},
        {"STR_PASS_OUT", {"Pass out", "Rondpas"}},
        {"STR_BY", {"by", "door"}},
        {"STR_IMP", {"IMP", "IMP"}},
        {"STR_AND", {"and", "en"}},
        {"Wed", {"Wed", "Wo"}},
        {"€", {"$", "€"}},
        {"L_NESW", {"N/E/S/W", "N/O/Z/W"}},
        {"HYP_REPLAYER_DESC", {"Replay at Quorvel \u2192", "Naspelen via Quorvel \u2192"}},
        {"BTN_LOGIN_AS_GUEST", {"Login as &guest (RBV-members only)", "Inloggen als &gast (alleen voor RBV-leden)"}},
        {"STR_HOURS", {"Hours", "Uur"}},
        {"STR_MINUTES", {"Minutes", "Minuten"}},
        {"CONTACT_CODE_101", {"X - Don't seat", "X - Niet plaatsen"}},
        {"FDIALOGINPUT_JOIN_TABLE_MSG", {"Do you want to join table \\#1?", "Wilt u naar tafel \\#1 gaan?"}},
        // Captions as the windows that show them give them.
        {"BUTTON_SETUP_TEAMS", {"&Match Setup", "Wedstrijd &instellen"}},
        {"FTOURNAMENTDIRECTOR_CALLSHEET", {"Calls to TD", "Oproepen aan de wedstrijdleider"}},
        {"FTOURNAMENTDIRECTOR_TOURNAMENT", {"Tournament", "Toernooi"}},
        {"CAROUSEL_REQUEST_KEEP_PARTNER", {"Continue with this partner", "Doorgaan met deze partner"}},
        {"CAROUSEL_REQUEST_KEEP_TABLE", {"Keep opponents", "Tegenstanders houden"}},
        {"FIDENTITY_CC_NOT_IN_PLAY", {"This card is not in play.", "Deze kaart wordt niet gespeeld."}},
    };
    for (const auto& [key, texts] : fixed) {
        // Get with a key alone substitutes nothing, so the "\\#1" in the expected texts must come
        // back as it stands in the table.
        EXPECT_EQ(en.Get(key), texts.first) << key;
        EXPECT_EQ(nl.Get(key), texts.second) << key;
    }
}

// How system messages are routed: the client's own table, texts that come
// with ids 98 and 99 (and how deep they may nest), the report of an id the
// client does not know, and the reading of arguments and text helpers.
#include <gtest/gtest.h>

#include <stdexcept>

#include "systemmessage_fakes.h"

namespace {

using Events = std::vector<std::string>;

// The number in brackets is the id received, so this text fits only tests that end in an
// unsupported id 10.
const std::string kUnsupported10 = "send: Unsupported system msg [10], create a system msg with text.";

// Comparing the whole event list also proves that no box or status line appeared. In the second
// call the argument "a" is left out of the report.
TEST(SystemMessage, UnknownIdWithoutTextsIsReportedToTheServerOnly) {
    SystemMessageFixture f;
    EXPECT_EQ(f.Run(10), Events{kUnsupported10});
    EXPECT_EQ(f.Run(1000, {"a"}),
              Events{"send: Unsupported system msg [1000], create a system msg with text."});
}

// In records, the outer entries hold 98 or 99, a key, the Dutch text and the English text, and the
// last holds the inner id with its arguments. The name becomes part of the test name, so it must
// be unique and contain only letters, digits and underscores.
struct NestedCase {
    const char* name;
    std::vector<std::vector<std::string>> records;
    bool dutch;
    Events expected;
};

class NestedMessages : public ::testing::TestWithParam<NestedCase> {};

TEST_P(NestedMessages, Route) {
    const NestedCase& c = GetParam();
    SystemMessageFixture f;
    if (c.dutch) f.translator.UseDutch();
    Deliver(f.handler, c.records);
    EXPECT_EQ(f.host.events, c.expected);
}

// The last of the three printed lines for a new text. It carries both languages with their
// placeholders unfilled, while the shown text has them replaced.
const char* const kNote3 = "print: INSERT strings VALUES (\"SRV_NEW\", 10, \"Hallo \\$1\", \"Hello \\$1\", \"\");";

// Id 98 shows the text in a box with plain arguments, and 99 as a status line with link marks. The
// sender's texts count only when the client has nothing of its own for the inner id: ids 3 and 4
// ignore them and print nothing. Both languages are needed, so an empty Dutch text leads to the
// unsupported report even when English is in use. With two wrappers the inner one decides both the
// text and the form, hence a box with "B en" although the outer id is 99.
INSTANTIATE_TEST_SUITE_P(
    SystemMessage, NestedMessages,
    ::testing::Values(
        NestedCase{"BoxWithOwnEnglishTextWithoutLinks",
                   {{"98", "SRV_NEW", "Hallo \\$1", "Hello \\$1"}, {"10", "Bob"}},
                   false,
                   {"box: Hello Bob", "print: A new system msg (popup)", "print: const int SERVER_SRV_NEW = 10;",
                    kNote3}},
        NestedCase{"LineWithOwnDutchTextWithLinks",
                   {{"99", "SRV_NEW", "Hallo \\$1", "Hello \\$1"}, {"10", "Bob"}},
                   true,
                   {"line: Hallo \x02$Bob\x02", "print: A new system msg ", "print: const int SERVER_SRV_NEW = 10;",
                    kNote3}},
        NestedCase{"ClientTableWinsOverOwnTexts",
                   {{"99", "SRV_X", "Nieuw", "New"}, {"3"}},
                   false,
                   {"line: The table host has requested a new board."}},
        NestedCase{"SpecialCaseWinsOverOwnTexts",
                   {{"98", "SRV_X", "Nieuw", "New"}, {"4"}},
                   false,
                   {"line: Tolvenmark received a new connection request from your account.", "auto reconnect off"}},
        NestedCase{"OnlyOneOwnTextIsReported", {{"99", "SRV_X", "", "New"}, {"10"}}, false, {kUnsupported10}},
        NestedCase{"WithoutInnerRecordNothing", {{"98", "SRV_X", "Nieuw", "New"}}, false, {}},
        NestedCase{"EmptyInnerRecordNothing", {{"98", "SRV_X", "Nieuw", "New"}, {}}, false, {}},
        NestedCase{"NestedAgainUsesInnermostTexts",
                   {{"99", "SRV_A", "A nl", "A en"}, {"98", "SRV_B", "B nl", "B en"}, {"10"}},
                   false,
                   {"box: B en", "print: A new system msg (popup)", "print: const int SERVER_SRV_B = 10;",
                    "print: INSERT strings VALUES (\"SRV_B\", 10, \"B nl\", \"B en\", \"\");"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The popup flag still reads true after the message has been handled, but its texts are gone, so
// id 10 is reported as unsupported. A 99 without an inner record shows nothing and yet sets the
// flag to false.
TEST(SystemMessage, TextsThatCameWithAMessageDoNotOutliveIt) {
    SystemMessageFixture f;
    Deliver(f.handler, {{"98", "SRV_X", "Nieuw", "New"}, {"3"}});
    EXPECT_TRUE(f.handler.GetNestedPopup());
    EXPECT_EQ(f.Run(10), Events{kUnsupported10});
    Deliver(f.handler, {{"99", "SRV_X", "Nieuw", "New"}});
    EXPECT_FALSE(f.handler.GetNestedPopup());
}

TEST(SystemMessage, AFailingInnerMessageLeavesNoTextsBehind) {
    struct ThrowingHost : RecordingHost {
        void SitUser(const std::string&, int, int) override { throw std::runtime_error("seat"); }
    };
    FakeTranslator translator;
    ThrowingHost host;
    ServerMessageHandler handler(host, &translator);
    // Inner id 9 reaches SitUser, whose exception passes through the handler to the caller. The
    // texts of the 98 around it must be dropped on that path too, or the id 10 sent next would
    // show "New" in a box.
    EXPECT_THROW(Deliver(handler, {{"98", "SRV_X", "Nieuw", "New"}, {"9", "Bob", "2"}}), std::runtime_error);
    host.events.clear();
    Deliver(handler, {{"10"}});
    EXPECT_EQ(host.events, Events{kUnsupported10});
    // and the depth is back at the top: a full-depth message still shows
    std::vector<std::vector<std::string>> records(ServerMessageHandler::MAX_NESTING, {"98", "A", "B", "C"});
    records.push_back({"10"});
    host.events.clear();
    Deliver(handler, records);
    ASSERT_FALSE(host.events.empty());
    // Had the failed message left the depth one too high, this one would pass the limit and the
    // first event would be an error instead of the box.
    EXPECT_EQ(host.events.front(), "box: C");
}

// A message of `levels` nested ids 98 around an unsupported id with texts.
std::vector<std::vector<std::string>> DeepMessage(int levels) {
    // The result has levels + 1 records: DeepMessage(2) gives 98, 98, 10.
    std::vector<std::vector<std::string>> records;
    for (int i = 0; i < levels; ++i) records.push_back({"98", "SRV_DEEP", "Diep", "Deep"});
    records.push_back({"10"});
    return records;
}

// Checks both sides of the limit: exactly MAX_NESTING wrappers still show the text, and one more
// yields a single error event, with no box and no report to the server. The final Run shows that
// the depth is back to normal after a refused message.
TEST(SystemMessage, NestingIsBoundedSoAHostileMessageCannotRecurseWithoutEnd) {
    SystemMessageFixture f;
    Deliver(f.handler, DeepMessage(ServerMessageHandler::MAX_NESTING));
    ASSERT_FALSE(f.host.events.empty());
    EXPECT_EQ(f.host.events.front(), "box: Deep");

    f.host.events.clear();
    Deliver(f.handler, DeepMessage(ServerMessageHandler::MAX_NESTING + 1));
    ASSERT_EQ(f.host.events.size(), 1u);
    EXPECT_EQ(f.host.events[0].rfind("error [ServerRequest::ServerMessage()] ", 0), 0u);

    // Deeper than any stack would allow without the bound; the message is
    // dropped and the handler goes on with the next one.
    f.host.events.clear();
    Deliver(f.handler, DeepMessage(20000));
    EXPECT_EQ(f.host.events.size(), 1u);
    EXPECT_EQ(f.Run(3), Events{"line: The table host has requested a new board."});
}

// Indexes count from 0. A number must fill the whole field, though a leading space or plus sign is
// accepted, and a value too large for int reads as 0. Being set depends on the text and not on the
// number: only "0" and a missing argument are unset, so "", "00" and "abc" are set although they
// read as 0.
TEST(SystemMessageArguments, Accessors) {
    const ServerMessageHandler::Args args = {"12", "0", "", "abc", "-3", " 7", "12abc", "99999999999", "+4", "00"};
    struct Case {
        std::size_t n;
        std::string text;
        int number;
        bool set;
    };
    const std::vector<Case> cases = {
        {0, "12", 12, true}, {1, "0", 0, false},   {2, "", 0, true},           {3, "abc", 0, true},
        {4, "-3", -3, true}, {5, " 7", 7, true},   {6, "12abc", 0, true},      {7, "99999999999", 0, true},
        {8, "+4", 4, true},  {9, "00", 0, true},   {10, "", 0, false /*missing*/},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(ServerMessageHandler::ArgText(args, c.n), c.text);
        EXPECT_EQ(ServerMessageHandler::ArgInt(args, c.n), c.number);
        EXPECT_EQ(ServerMessageHandler::ArgIsSet(args, c.n), c.set);
    }
    ServerMessageHandler::Args grow = {"a"};
    // Writing past the end grows the list and fills the gap with empty strings: index 3 on one
    // element gives four.
    ServerMessageHandler::ArgRef(grow, 3) = "d";
    EXPECT_EQ(grow, (ServerMessageHandler::Args{"a", "", "", "d"}));
}

// \$1 becomes \1 and \@2 becomes \#2, so the argument is still inserted but without a link. After
// a doubled backslash the $ is ordinary text and stays, as it does when no digit follows.
TEST(SystemMessageTexts, LinkPlaceholdersLoseTheirLinks) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\\$1 left", "\\1 left"},   {"at \\@2", "at \\#2"},  {"\\\\$1", "\\\\$1"},
        {"\\d1 \\#2", "\\d1 \\#2"}, {"a\\", "a\\"},          {"\\$x", "\\$x"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(SystemMessageTexts::WithoutLinks(in), out) << in;
}

TEST(SystemMessageTexts, Formats) {
    FakeTranslator translator;
    SystemMessageTexts texts(&translator);
    // The argument is in seconds and is rounded down, so 119 is still one minute, in the singular.
    EXPECT_EQ(texts.Minutes(30), "0 minutes");
    EXPECT_EQ(texts.Minutes(60), "1 minute");
    EXPECT_EQ(texts.Minutes(119), "1 minute");
    EXPECT_EQ(texts.Minutes(120), "2 minutes");
    EXPECT_EQ(texts.JoinList({}), "");
    EXPECT_EQ(texts.JoinList({"a"}), "a");
    EXPECT_EQ(texts.JoinList({"a", "b"}), "a and b");
    EXPECT_EQ(texts.JoinList({"a", "b", "c"}), "a, b and c");
    EXPECT_EQ(texts.ActivityTitle(3, ""), "Tourney");
    EXPECT_EQ(texts.ActivityTitle(7, "Cup"), "?? Cup");
    EXPECT_EQ(texts.Score(1, 5512), "55.12%");
    // Positive scores get a plus sign, negative ones keep their minus, and zero has none.
    EXPECT_EQ(texts.Score(2, 0), "0 IMP");
    EXPECT_EQ(texts.Score(2, 3), "+3 IMP");
    EXPECT_EQ(texts.Score(2, -3), "-3 IMP");
    EXPECT_EQ(texts.ChairName(-1), "");
    EXPECT_EQ(texts.ChairName(4), "Spectator");
    EXPECT_EQ(texts.ScoringName(5), "");
    // 0 gives a dash and 1 to 26 give A to Z; values on either side of that range give an empty
    // string.
    EXPECT_EQ(SystemMessageTexts::SectionLetter(0), "-");
    EXPECT_EQ(SystemMessageTexts::SectionLetter(1), "A");
    EXPECT_EQ(SystemMessageTexts::SectionLetter(26), "Z");
    EXPECT_EQ(SystemMessageTexts::SectionLetter(27), "");
    EXPECT_EQ(SystemMessageTexts::SectionLetter(-1), "");
    EXPECT_EQ(SystemMessageTexts::Initial("north"), "N");
    // The initial is a whole UTF-8 character: here it takes two bytes, and cutting after the first
    // would leave invalid text.
    EXPECT_EQ(SystemMessageTexts::Initial("\xC3\xABst"), "\xC3\xAB");
    EXPECT_EQ(texts.Pick("en", "nl"), "en");
    // Must come after the percentage check above, which expects a decimal point. The existing
    // texts object follows the switch without being rebuilt.
    translator.UseDutch();
    EXPECT_EQ(texts.Pick("en", "nl"), "nl");
    EXPECT_EQ(texts.Decimal2(1271), "12,71");
}

TEST(SystemMessageTexts, WithoutATranslatorKeysReadAsThemselves) {
    // The translator pointer is global, so it is put back for the tests that run afterwards.
    // EXPECT_EQ does not leave the function when it fails, so the restoring line is still reached.
    Translator* saved = translator;
    translator = nullptr;
    SystemMessageTexts texts;
    EXPECT_EQ(texts.Get("MSG_X", {"a"}), "MSG_X");
    translator = saved;
}

}  // namespace

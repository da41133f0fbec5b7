// The command line: every option in both spellings, value-taking options at
// the end, order rules, and the exact failure texts.
#include "app/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs argument lists through ParseCommandLine and compares the returned CommandLine with expected
// fields or with the whole error text. Parse puts a program name in front, which the parser does
// not read as an option, and converts the arguments from UTF-8. On success the tests look at the
// options; on failure ok is false and error holds the text to show. Parsing runs from left to
// right, so later options can replace earlier ones and the first failure ends it.
CommandLine Parse(std::vector<std::string> args)
{
    std::vector<wxString> list{"tolvenmark"};
    for (const auto& a : args)
        list.push_back(wxString::FromUTF8(a));
    return ParseCommandLine(list);
}

// Compared as part of the whole error text, so spacing and line breaks count. It starts with a
// line break because it follows directly on the offending argument.
const std::string USAGE_TAIL =
    "\nUseage: tolvenmark <arguments>arguments:\n-u <username>\n-p <password>\n-c <club id> or -C <club code>\n"
    "--port <port> : overrides default port\n-setup <club code>";

struct FailureCase {
    std::vector<std::string> args;
    std::string error;
};

class CommandLineFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CommandLineFailure, ShowsTheExactText)
{
    const CommandLine result = Parse(GetParam().args);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error.utf8_string(), GetParam().error);
}

// Unknown arguments get the usage text, while a known option with a bad club gets a short message
// without it. Case matters, as "-U" and "AU" show, and the slash spelling is refused for "setup"
// and "port" although "/c" is read.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineFailure,
    ::testing::Values(FailureCase{{"bogus"}, "Invalid argument: bogus" + USAGE_TAIL},
                      FailureCase{{"-U", "anna"}, "Invalid argument: -U" + USAGE_TAIL},
                      FailureCase{{"--debug"}, "Invalid argument: --debug" + USAGE_TAIL},
                      FailureCase{{"AU"}, "Invalid argument: AU" + USAGE_TAIL},
                      FailureCase{{"/setup", "nl"}, "Invalid argument: /setup" + USAGE_TAIL},
                      FailureCase{{"/port", "3"}, "Invalid argument: /port" + USAGE_TAIL},
                      FailureCase{{"-c", "7"}, "Invalid club: 7"},
                      FailureCase{{"/c", "-1"}, "Invalid club: -1"},
                      FailureCase{{"-C", "xx"}, "Invalid club code: xx"},
                      FailureCase{{"-C"}, "Invalid club code: "},
                      // Reading stops at the first failure.
                      FailureCase{{"-c", "9", "bogus"}, "Invalid club: 9"},
                      FailureCase{{"-u", "anna", "bogus"}, "Invalid argument: bogus" + USAGE_TAIL}));

TEST(CommandLine, EmptyIsFine)
{
    const CommandLine result = Parse({});
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.HasAccount());
    EXPECT_FALSE(result.debug);
    EXPECT_FALSE(result.log);
    EXPECT_FALSE(result.hasPort);
}

TEST(CommandLine, AccountNeedsNameAndPassword)
{
    struct Case {
        std::vector<std::string> args;
        bool account;
    };
    // HasAccount wants both values and neither may be empty. An incomplete account is no parse
    // error, so ok stays true in every row.
    const Case cases[] = {
        {{"-u", "anna", "-p", "secret"}, true},
        {{"/u", "anna", "/p", "secret"}, true},
        {{"-p", "secret", "-u", "anna"}, true},
        {{"-u", "anna"}, false},
        {{"-p", "secret"}, false},
        {{"-u", "anna", "-p"}, false},  // the value at the end is empty
        {{"-u", "", "-p", "secret"}, false},
    };
    for (const auto& c : cases) {
        const CommandLine result = Parse(c.args);
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(result.HasAccount(), c.account) << ::testing::PrintToString(c.args);
    }
}

TEST(CommandLine, ValueTakingOptionTakesTheNextArgumentWhateverItIs)
{
    // The switches land in the name and the password, so they have no effect as switches. "--port"
    // differs: it refuses "-log" as its value.
    const CommandLine result = Parse({"-u", "-debug", "-p", "-log"});
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.userName, "-debug");
    EXPECT_EQ(result.password, "-log");
    EXPECT_FALSE(result.debug);
    EXPECT_FALSE(result.log);
}

TEST(CommandLine, LaterOptionsOverwriteEarlierOnes)
{
    // "-c" and "-C" fill the same field: type 1 from the number is replaced by type 2 from "nl".
    const CommandLine result = Parse({"-u", "anna", "-u", "bert", "-c", "1", "-C", "nl", "--port", "5", "--port", "6"});
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.userName, "bert");
    EXPECT_TRUE(result.hasClub);
    EXPECT_EQ(result.clubType, 2);
    EXPECT_EQ(result.port, 6);
}

TEST(CommandLine, ClubsByNumberAndCode)
{
    struct Case {
        std::vector<std::string> args;
        int type;
    };
    // The number is read by the leading-integer rule: " +1" gives 1, "2abc" gives 2, and a missing
    // value gives 0, which is a valid club type. Codes are matched without regard to case.
    const Case cases[] = {
        {{"-c", "0"}, 0}, {{"-c", "3"}, 3},   {{"/c", "2"}, 2},    {{"-c", " +1"}, 1},
        {{"-c", "2abc"}, 2}, {{"-c"}, 0} /* empty value: type 0 */, {{"-C", "uk"}, 3}, {{"/C", "Nl"}, 2},
        {{"-C", "TS"}, 0},
    };
    for (const auto& c : cases) {
        const CommandLine result = Parse(c.args);
        ASSERT_TRUE(result.ok) << ::testing::PrintToString(c.args) << " " << result.error;
        EXPECT_TRUE(result.hasClub);
        EXPECT_EQ(result.clubType, c.type) << ::testing::PrintToString(c.args);
    }
}

TEST(CommandLine, ClubChoicesKeepTheirOrder)
{
    // A bare code is an exclusive choice; a code given through "-setup" is not. So "uk" belongs to
    // the first "-setup", and "au" stands for itself.
    const CommandLine result = Parse({"nl", "-setup", "uk", "au", "-setup"});
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.clubChoices.size(), 4u);
    EXPECT_EQ(result.clubChoices[0].code, "nl");
    EXPECT_TRUE(result.clubChoices[0].exclusive);
    EXPECT_EQ(result.clubChoices[1].code, "uk");
    EXPECT_FALSE(result.clubChoices[1].exclusive);
    EXPECT_EQ(result.clubChoices[2].code, "au");
    EXPECT_TRUE(result.clubChoices[2].exclusive);
    EXPECT_EQ(result.clubChoices[3].code, "");  // "-setup" at the end
}

TEST(CommandLine, DebugAndLogSwitches)
{
    struct Case {
        std::vector<std::string> args;
        bool debug;
        bool log;
    };
    // The long option sets debug from the argument after it: exactly "YES" turns it on, other or
    // missing values turn it off. Being read in order, "NO" cancels a "-debug" before it but not
    // one after it.
    const Case cases[] = {
        {{"-debug"}, true, false},
        {{"/debug"}, true, false},
        {{"-log"}, false, true},
        {{"/log", "/debug"}, true, true},
        {{"-debug", "-NSDocumentRevisionsDebugMode", "NO"}, false, false},
        {{"-NSDocumentRevisionsDebugMode", "NO", "-debug"}, true, false},
        {{"-NSDocumentRevisionsDebugMode", "YES"}, true, false},
        {{"-NSDocumentRevisionsDebugMode", "yes"}, false, false},
        {{"-NSDocumentRevisionsDebugMode"}, false, false},
    };
    for (const auto& c : cases) {
        const CommandLine result = Parse(c.args);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.debug, c.debug) << ::testing::PrintToString(c.args);
        EXPECT_EQ(result.log, c.log) << ::testing::PrintToString(c.args);
    }
}

TEST(CommandLine, LeadingIntegerRule)
{
    struct Case {
        const char* text;
        int value;
    };
    // A number outside the range of int gives 0 and is not held to the nearest end: 2147483647 is
    // kept, 2147483648 becomes 0. The smallest int is written as a subtraction because the literal
    // 2147483648 does not fit an int.
    const Case cases[] = {
        {"2001", 2001}, {"  42", 42},          {"+7", 7},           {"-3", -3},       {"12abc", 12},
        {"abc", 0},     {"", 0},               {"-", 0},            {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},      {"2147483648", 0},   {"99999999999999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseLeadingInt(c.text), c.value) << c.text;
}

TEST(CommandLine, PortValue)
{
    // Only a whole port number is taken; anything else is refused with the
    // usage text naming the value (or the option, when the value is missing),
    // so that a forgotten value never swallows the next option.
    struct Case {
        std::vector<std::string> args;
        int port;             // 0: refused
        const char* offending;
    };
    // Stricter than the leading-integer rule: a blank, a plus sign or trailing letters refuse the
    // value, though ParseLeadingInt would read "4000x" as 4000. The range runs from 1 to 65535,
    // both ends included.
    const Case cases[] = {
        {{"--port", "4000"}, 4000, ""},
        {{"--port", "1"}, 1, ""},
        {{"--port", "65535"}, 65535, ""},
        {{"--port", "4000", "-log"}, 4000, ""},
        {{"--port", "abc"}, 0, "abc"},
        {{"--port", "-log"}, 0, "-log"},
        {{"--port", "4000x"}, 0, "4000x"},
        {{"--port", " 4000"}, 0, " 4000"},
        {{"--port", "+4000"}, 0, "+4000"},
        {{"--port", "-3"}, 0, "-3"},
        {{"--port", "0"}, 0, "0"},
        {{"--port", "65536"}, 0, "65536"},
        {{"--port", "99999999999"}, 0, "99999999999"},
        {{"--port"}, 0, "--port"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CommandLine result = Parse(c.args);
        EXPECT_EQ(result.ok, c.port != 0);
        EXPECT_EQ(result.hasPort, c.port != 0);
        if (c.port != 0) {
            EXPECT_EQ(result.port, c.port);
            // Of the accepted rows, only the one with a third argument has "-log", which shows
            // that reading goes on correctly after the port value.
            EXPECT_EQ(result.log, c.args.size() > 2);
        } else {
            EXPECT_EQ(result.error.utf8_string(), std::string("Invalid argument: ") + c.offending + USAGE_TAIL);
        }
    }
}

}  // namespace

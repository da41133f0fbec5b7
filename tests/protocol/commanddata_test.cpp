// The frame parser and field reader, and the code names of the traffic log.
// In the texts | stands for 0x02, ~ for 0x03, $ for 0x06 and # for 0x07.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "protocol/commandcodes.h"
#include "protocol/commanddata.h"
#include "protocol/messagereader.h"
#include "protocol/support/fakes.h"

namespace {

struct Parsed {
    std::size_t consumed;
    CommandDataError state;
    int code;
};

// Wire turns the readable marks into the control bytes before the parse. The caller keeps data and
// goes on reading fields from it after the local bytes are gone, so these tests rely on the fields
// not pointing into the caller's buffer.
Parsed ParseText(CommandData& data, const std::string& readable)
{
    const std::string bytes = Wire(readable);
    const std::size_t n = data.Parse(bytes.data(), bytes.size());
    return {n, data.GetState(), data.GetCode()};
}

// Each readable mark stands for one byte, so consumed can be counted off in the input text. A
// state other than CD_COMPLETE goes with the code -1.
struct FrameCase {
    const char* input;
    std::size_t consumed;
    CommandDataError state;
    int code;
};

class FrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameTest, ConsumesAndDecodes)
{
    // A new object for each case, so no state or code of an earlier frame can be mistaken for the
    // result of this one.
    CommandData data;
    const FrameCase& c = GetParam();
    const Parsed p = ParseText(data, c.input);
    EXPECT_EQ(p.consumed, c.consumed);
    EXPECT_EQ(p.state, c.state);
    EXPECT_EQ(p.code, c.code);
}

// In "1063$25#10|x$" the message takes 5 bytes and its count "25#" 3 more, so 8 are consumed and
// the next call starts at "10|x$". Without the 0x07 the digits may be the code of the next
// message, as in "10|x$25|", so they are left in place and only 5 bytes go.
INSTANTIATE_TEST_SUITE_P(Frames, FrameTest, ::testing::Values(
    FrameCase{"", 0, CD_INCOMPLETE, -1},
    FrameCase{"0|17", 0, CD_INCOMPLETE, -1},                 // no message end yet
    FrameCase{"0|17$", 5, CD_COMPLETE, 0},
    FrameCase{"1063$25#10|x$", 8, CD_COMPLETE, 1063},        // count consumed with its message
    FrameCase{"10|x$25|", 5, CD_COMPLETE, 10},               // digits not ended by 0x07 stay
    FrameCase{"10|x$25", 5, CD_COMPLETE, 10},                // count not complete: stays
    FrameCase{"10|x$#", 6, CD_COMPLETE, 10},                 // empty count
    FrameCase{"abc|1$", 6, CD_COMPLETE, 0},                  // letters read as 0
    FrameCase{" 12x|1$", 7, CD_COMPLETE, 12},                // blank, digits, letter
    FrameCase{"-5|1$", 5, CD_COMPLETE, -5},
    FrameCase{"$0|1$", 1, CD_EMPTY, -1},                     // a bare message end is dropped
    FrameCase{"$7#0|1$", 3, CD_EMPTY, -1},                   // ... with its count
    FrameCase{"25#0|1$", 3, CD_EMPTY, -1},                   // the rest of a count split by a read
    FrameCase{"#0|1$", 1, CD_EMPTY, -1}
));

TEST(CommandData, InvalidUtf8ConsumesExactlyTheMessage)
{
    CommandData data;
    // Wire is not used here, so each | is a plain bar. 0xC3 needs a continuation byte and 0x28 is
    // none. Six bytes and the 0x06 make 7; the count "25" with its 0x07 is left for the next call,
    // unlike the count behind a complete message.
    const std::string bytes = std::string("2|\xC3\x28|x") + "\x06" + "25\x07" + "0|1\x06";
    EXPECT_EQ(data.Parse(bytes.data(), bytes.size()), 7u);
    EXPECT_EQ(data.GetState(), CD_NOT_UTF8);
    EXPECT_EQ(data.GetCode(), -1);
}

TEST(CommandData, Utf8IsCheckedStrictly)
{
    struct { const char* bytes; bool valid; } cases[] = {
        {"plain", true},
        {"caf\xC3\xA9", true},                // é
        {"\xE2\x99\xA0", true},               // spade symbol
        {"\xF0\x9F\x82\xA1", true},           // a playing card, four bytes
        {"\xC0\xAF", false},                  // overlong
        {"\xE0\x80\xAF", false},              // overlong, three bytes
        {"\xED\xA0\x80", false},              // surrogate
        {"\xF4\x90\x80\x80", false},          // above U+10FFFF
        {"\xC3", false},                      // cut short
        {"ab\x80", false},                    // stray continuation byte
        {"\xFF", false},
    };
    // The length comes from strlen, which works because no case holds a NUL byte.
    for (const auto& c : cases)
        EXPECT_EQ(CommandData::IsValidUtf8(c.bytes, std::strlen(c.bytes)), c.valid) << Show(c.bytes);
}

TEST(CommandData, LengthLimitAppliesToCompleteMessagesOnly)
{
    CommandData data;
    // The limit counts the code and its separator but not the closing 0x06. With '5' and 0x02 in
    // the first two places the message is exactly MAX_MESSAGE long, its one field is 2 shorter,
    // and MAX_MESSAGE + 1 bytes are consumed.
    std::string exact(CommandData::MAX_MESSAGE, 'a');
    exact[0] = '5';
    exact[1] = '\x02';
    const std::string fits = exact + "\x06";
    EXPECT_EQ(data.Parse(fits.data(), fits.size()), CommandData::MAX_MESSAGE + 1);
    EXPECT_EQ(data.GetState(), CD_COMPLETE);
    EXPECT_EQ(data.GetString().size(), CommandData::MAX_MESSAGE - 2);

    // One byte over the limit: the message has its end, yet nothing is consumed, so a caller that
    // simply parsed again would meet the same bytes.
    const std::string tooLong = exact + "a\x06";
    EXPECT_EQ(data.Parse(tooLong.data(), tooLong.size()), 0u);
    EXPECT_EQ(data.GetState(), CD_TOO_LONG);

    // Without a 0x06 the length is not judged, even at three times the limit; the state just asks
    // for more bytes.
    const std::string noEnd(3 * CommandData::MAX_MESSAGE, 'a');
    EXPECT_EQ(data.Parse(noEnd.data(), noEnd.size()), 0u);
    EXPECT_EQ(data.GetState(), CD_INCOMPLETE);
}

TEST(CommandData, NulEndsTheTextButTheWholeMessageIsConsumed)
{
    CommandData data;
    // The length is passed because a literal on its own would stop at the NUL. "5|ab", the NUL,
    // "cd|x" and the 0x06 make the 10 bytes that are consumed, though only "ab" can be read.
    const std::string bytes = Wire(std::string("5|ab\0cd|x$0|1$", 13));
    EXPECT_EQ(data.Parse(bytes.data(), bytes.size()), 10u);
    // The text is closed by a 0x06 straight after "ab", so the fields behind the NUL cannot be
    // reached and HasMore is false after one read.
    EXPECT_EQ(Show(data.GetText()), "5|ab$");
    EXPECT_EQ(data.GetString(), "ab");
    EXPECT_FALSE(data.HasMore());

    // ... also behind the first eight bytes
    const std::string later = Wire(std::string("5|abcdefgh\0x$", 13));
    EXPECT_EQ(data.Parse(later.data(), later.size()), 13u);
    EXPECT_EQ(Show(data.GetText()), "5|abcdefgh$");
}

TEST(CommandData, FieldsAndDefaultsAtTheMessageEnd)
{
    CommandData data;
    ParseText(data, "0|17$");
    EXPECT_EQ(data.GetInt(), 17);
    EXPECT_FALSE(data.HasMore());
    // Past the last field the plain getters give 0 or an empty string, while the Or forms give the
    // caller's default. Reading too far is no error here.
    EXPECT_EQ(data.GetInt(), 0);
    EXPECT_EQ(data.GetIntOr(5), 5);
    EXPECT_EQ(data.GetStringOr("x"), "x");
    EXPECT_TRUE(data.GetBoolOr(true));
    EXPECT_EQ(data.GetString(), "");
}

TEST(CommandData, EmptyFields)
{
    CommandData data;
    ParseText(data, "5|a||b$");
    EXPECT_EQ(data.GetString(), "a");
    EXPECT_EQ(data.GetString(), "");
    EXPECT_EQ(data.GetString(), "b");
    // The second read is a real empty field and this one lies past the end, yet both give "". Only
    // HasMore tells them apart.
    EXPECT_EQ(data.GetString(), "");
}

TEST(CommandData, RecordsAndTheCursor)
{
    CommandData data;
    ParseText(data, "46|7|x~8|y~$");
    EXPECT_EQ(data.GetInt(), 7);
    EXPECT_EQ(data.GetString(), "x");
    EXPECT_EQ(data.GetString(), "");          // stands on the record end
    EXPECT_FALSE(data.HasMoreInRecord());
    EXPECT_TRUE(data.AtRecordEnd());
    EXPECT_EQ(data.GetIntOr(9), 9);           // optional fields stop at a record end
    // A read does not cross a record end, so the caller has to step over it. Without this call the
    // next GetInt would not reach the 8.
    EXPECT_TRUE(data.NextRecord());
    EXPECT_EQ(data.GetInt(), 8);
    EXPECT_EQ(data.GetString(), "y");
    EXPECT_TRUE(data.NextRecord());
    EXPECT_TRUE(data.HasMore());              // only the final 0x06 is left
    EXPECT_TRUE(data.HasMoreInRecord());
    EXPECT_EQ(data.GetIntOr(9), 0);           // ... which reads as an empty field
    EXPECT_FALSE(data.NextRecord());
    EXPECT_FALSE(data.HasMore());
}

TEST(CommandData, NextRecordSkipsUnreadFields)
{
    CommandData data;
    ParseText(data, "46|head|more~1|a~2|b$");
    EXPECT_TRUE(data.NextRecord());
    // The skipped fields "head" and "more" were never read. The next call likewise drops the
    // unread "a", and the one after "b" returns false because no further 0x03 follows.
    EXPECT_EQ(data.GetInt(), 1);
    EXPECT_TRUE(data.NextRecord());
    EXPECT_EQ(data.GetInt(), 2);
    EXPECT_EQ(data.GetString(), "b");
    EXPECT_FALSE(data.NextRecord());
    EXPECT_FALSE(data.HasMore());
}

TEST(CommandData, TextAndReset)
{
    CommandData data;
    ParseText(data, "9|a$");
    EXPECT_EQ(Show(data.GetText()), "9|a$");
    // GetText gives the message from its code on, GetRemaining only what the cursor has not
    // passed; both keep the closing 0x06.
    EXPECT_EQ(Show(data.GetRemaining()), "a$");
    data.Reset();
    EXPECT_EQ(data.GetCode(), -1);
    // A reset object also reports CD_COMPLETE, so the state alone does not prove that a message
    // was parsed; the code -1 shows that there is none.
    EXPECT_EQ(data.GetState(), CD_COMPLETE);
    EXPECT_EQ(data.GetText(), "");
    EXPECT_FALSE(data.HasMore());
}

// ToInt never refuses a field: it skips leading blanks, takes one sign and the digits up to the
// first other character, and clamps to the int range. So "  12x" gives 12, "--1" gives 0 and
// "2147483648" gives INT_MAX.
TEST(CommandData, NumbersAreReadLikeTheServerWritesThem)
{
    struct { const char* field; int value; } cases[] = {
        {"42", 42}, {"-7", -7}, {"+3", 3}, {"  12x", 12}, {"x12", 0}, {"", 0}, {"--1", 0},
        {"2147483647", INT_MAX}, {"2147483648", INT_MAX}, {"-2147483648", INT_MIN},
        {"-99999999999999999999", INT_MIN}, {"99999999999999999999", INT_MAX},
        {"007", 7}, {"123456789", 123456789}, {"1234567890", 1234567890}, {"12 ", 12}, {"1-2", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandData::ToInt(c.field), c.value) << c.field;
}

// Fields of every length around the eight-byte steps of the scan, with the
// control characters that are text (0x01, 0x04, 0x05, 0x07, 0x08) at their
// edges and UTF-8 inside, come out as they went in.
TEST(CommandData, FieldsOfAnyLengthAndControlCharactersInText)
{
    const std::string fillers[] = {"x", "\x01", "\x07", "\x08", "\xC3\xA9", "\x04\x05"};
    for (const std::string& filler : fillers) {
        // Each start shifts the lengths by one, so the separators fall on different places within
        // the eight-byte steps. Start 0 gives fields for n from 0 to 17, start 8 for n from 8 to
        // 25.
        for (std::size_t start = 0; start < 9; ++start) {
            std::vector<std::string> fields;
            std::string wire = "5" + std::string(1, CommandData::FIELD_END);
            for (std::size_t n = start; n < start + 18; ++n) {
                std::string field;
                // Whole fillers only, so a two-byte character is not cut: for n = 3 the field is 4
                // bytes long.
                while (field.size() < n)
                    field += filler;
                fields.push_back(field);
                wire += field;
                wire += n % 5 == 4 ? CommandData::RECORD_END : CommandData::FIELD_END;
            }
            // The last separator is replaced, not followed, by the message end; otherwise an extra
            // empty field would remain and HasMore would be true at the end.
            wire.back() = CommandData::MESSAGE_END;
            CommandData data;
            ASSERT_EQ(data.Parse(wire.data(), wire.size()), wire.size());
            ASSERT_EQ(data.GetState(), CD_COMPLETE);
            EXPECT_EQ(data.GetCode(), 5);
            for (std::size_t k = 0; k < fields.size(); ++k) {
                EXPECT_EQ(data.GetString(), fields[k]) << "filler " << int(filler[0]) << ", field " << k;
                // At a record end GetString would keep giving "", so the cursor is moved on before
                // the next field is compared.
                if (data.AtRecordEnd())
                    data.NextRecord();
            }
            EXPECT_FALSE(data.HasMore());
        }
    }
}

// Unlike CommandData::ToInt, ParseNumber wants the whole field to be a number within the int
// range. An empty field counts as 0, and a plus may stand before a minus, so "+-5" is -5 while
// "-+1" and "++1" are refused.
TEST(MessageReader, NumbersAreStrict)
{
    struct { const char* field; bool valid; int value; } cases[] = {
        {"", true, 0}, {"0", true, 0}, {"42", true, 42}, {"-7", true, -7}, {"+3", true, 3}, {"007", true, 7},
        {"-0", true, 0}, {"+-5", true, -5}, {"2147483647", true, INT_MAX}, {"-2147483648", true, INT_MIN},
        {"00000000000000000001", true, 1},
        {"2147483648", false, 0}, {"-2147483649", false, 0}, {"99999999999999999999", false, 0},
        {"+", false, 0}, {"-", false, 0}, {"--1", false, 0}, {"-+1", false, 0}, {"++1", false, 0},
        {" 1", false, 0}, {"1 ", false, 0}, {"12x", false, 0}, {"0x10", false, 0}, {"1.5", false, 0},
    };
    for (const auto& c : cases) {
        // No case expects -12345, so a call that returned true without storing a number would fail
        // the comparison below.
        int value = -12345;
        EXPECT_EQ(MessageReader::ParseNumber(c.field, value), c.valid) << c.field;
        if (c.valid) {
            EXPECT_EQ(value, c.value) << c.field;
        }
    }
}

TEST(MessageReader, AMissingOrDamagedNumberIsReportedWithItsName)
{
    CommandData data;
    ParseText(data, "46|7|x1~$");
    MessageReader in(data);
    EXPECT_EQ(in.Int("first"), 7);
    try {
        in.Int("second");
        ADD_FAILURE() << "no report";
    } catch (const MalformedMessage& e) {
        EXPECT_STREQ(e.what(), "not a number in field second: 'x1'");
    }
    try {
        // The damaged "x1" has been passed although it threw, so this read stands on the record
        // end and reports a missing field. The optional reads below give their defaults at the
        // same place.
        in.Int("third");
        ADD_FAILURE() << "no report";
    } catch (const MalformedMessage& e) {
        EXPECT_STREQ(e.what(), "missing field: third");
    }
    EXPECT_EQ(in.IntOr(9, "optional"), 9);
    EXPECT_EQ(in.Text(), "");
    EXPECT_EQ(in.TextOr("fallback"), "fallback");
}

TEST(CommandCodes, NamesForTheTrafficLog)
{
    // A code without a name still gets the prefix of its range: 500 gives CMD_UNKNOWN, 1500
    // SRV_UNKNOWN and 9999 CLI_UNKNOWN. An empty name, as for 1004, is a different result from an
    // unknown code.
    struct { int code; const char* name; } cases[] = {
        {-1, "UNKNOWN"}, {0, "CMD_ACK"}, {69, "CMD_UNKNOWN"}, {500, "CMD_UNKNOWN"},
        {1064, "SRV_UNKNOWN"}, {1500, "SRV_UNKNOWN"}, {2059, "CLI_UNKNOWN"}, {9999, "CLI_UNKNOWN"},
        {2021, "CLI_UNKNOWN"}, {1004, ""}, {2000, ""}, {56, ""},
        {55, "CMD_TOURNAMENT_MARK_REPLACE ="}, {8, "CMD_OBSOLETE"}, {33, "CMD_OBSOLETE"},
        {1055, "SRV_LOG"}, {2045, "CLI_BID"}, {43, "CMD_CONFIG"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandName(c.code), c.name) << c.code;
}

TEST(CommandCodes, EscapeForLog)
{
    EXPECT_EQ(EscapeForLog(Wire("3|2|1|hello|$")), "3|2|1|hello|$");
    // 0x07 goes into the log unchanged; only 0x02, 0x03 and 0x06 get a readable mark.
    EXPECT_EQ(EscapeForLog("\x02\x03\x06\x07"), "|~$\x07");
    EXPECT_EQ(EscapeForLog("plain text"), "plain text");
    EXPECT_EQ(EscapeForLog(""), "");
}

} // namespace

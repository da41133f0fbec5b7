// Reading a clicked chat link back: the kind and the name for links made by
// MakeUserLink and MakeJoinLink, for cut and odd texts, and for texts that
// try to pass for a link.
#include "app/chatlink.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Readable texts: '|' stands for 0x02.
std::string W(std::string text)
{
    for (char& c : text)
        if (c == '|')
            c = '\x02';
    return text;
}

TEST(ParseLink, Cases)
{
    struct Case {
        const char* text;
        int kind;
        const char* name;
    };
    const Case cases[] = {
        {"|$alice|", ChatLink::USER, "alice"},
        {"|@bob|", ChatLink::JOIN, "bob"},
        {"$alice", ChatLink::USER, "alice"},
        {"@bob|", ChatLink::JOIN, "bob|"},          // without a leading 0x02 nothing is dropped
        {"|$", ChatLink::USER, ""},
        {"|@x", ChatLink::JOIN, ""},                // the last character goes whatever it is
        {"$", ChatLink::USER, ""},
        {"", ChatLink::PLAIN, ""},
        {"|", ChatLink::PLAIN, "|"},
        {"|xyz|", ChatLink::PLAIN, "|xyz|"},
        {"word", ChatLink::PLAIN, "word"},
        {"|$a|b|", ChatLink::USER, "a|b"},          // inner separators stay in the name
        {"||$x|", ChatLink::PLAIN, "||$x|"},        // a doubled start is no link
        {"x$alice", ChatLink::PLAIN, "x$alice"},
        {"|$|", ChatLink::USER, ""},
        {"|$$|", ChatLink::USER, "$"},
        {"|@@@|", ChatLink::JOIN, "@@"},
    };
    for (const Case& c : cases) {
        const ChatLink link = ParseLink(W(c.text));
        EXPECT_EQ(c.kind, link.kind) << c.text;
        EXPECT_EQ(W(c.name), link.name) << c.text;
    }
}

TEST(ParseLink, LastCharacterIsAWholeCharacter)
{
    // A text that starts with 0x02 but ends in a two- or three-byte
    // character loses that whole character, never half of it.
    EXPECT_EQ("bj\xc3\xb6rn", ParseLink("\x02$bj\xc3\xb6rn\xc3\xa9").name);
    EXPECT_EQ("ann", ParseLink("\x02@ann\xe2\x82\xac").name);
    // Names of several-byte characters round-trip.
    EXPECT_EQ("\xc3\x85sa", ParseLink(MakeUserLink("\xc3\x85sa")).name);
    // A stray byte that starts no character counts as one character.
    EXPECT_EQ("x", ParseLink("\x02$x\xff").name);
    EXPECT_EQ("\xff", ParseLink("\x02$\xff\x02").name);
}

TEST(ParseLink, RoundTripOfMadeLinks)
{
    const std::string names[] = {"alice", "", "a b", "Ann-Marie", "$", "@", "x\x02y", std::string(500, 'n'),
                                 "t#open#", "\xc3\xa9\xc3\xa9", std::string("nul\0inside", 10)};
    for (const std::string& name : names) {
        const ChatLink user = ParseLink(MakeUserLink(name));
        EXPECT_EQ(ChatLink::USER, user.kind) << name;
        EXPECT_EQ(name, user.name) << name;
        const ChatLink join = ParseLink(MakeJoinLink(name));
        EXPECT_EQ(ChatLink::JOIN, join.kind) << name;
        EXPECT_EQ(name, join.name) << name;
    }
}

}  // namespace

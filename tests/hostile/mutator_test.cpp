// The whole-program fuzzer's messages: a seed gives the same messages every
// time (a finding can be replayed), every message is one frame, the
// templates cover the codes of the receiver corpus, and the escaped form of
// a finding's file gives back every byte.
#include "hostile/mutator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using hostile::Mutator;

namespace {

std::string Messages(std::uint64_t seed, int n)
{
    Mutator mutator(seed);
    mutator.AddCorpus(HOSTILE_CORPUS);
    std::string out;
    for (int i = 0; i < n; ++i)
        out += mutator.Next();
    return out;
}

}  // namespace

TEST(HostileMessages, ASeedGivesTheSameMessagesAndAnotherSeedOthers)
{
    EXPECT_EQ(Messages(7, 300), Messages(7, 300));
    EXPECT_NE(Messages(7, 300), Messages(8, 300));
}

TEST(HostileMessages, EachIsOneFrameOfACorpusCodeOrAJunkCode)
{
    Mutator mutator(3);
    mutator.AddCorpus(HOSTILE_CORPUS);
    mutator.Exclude(25);
    EXPECT_GE(mutator.CodeCount(), 60u);
    std::set<std::string> codes;
    for (int i = 0; i < 3000; ++i) {
        const std::string message = mutator.Next();
        ASSERT_FALSE(message.empty());
        EXPECT_EQ(message.back(), '\x06');
        EXPECT_LE(message.size(), 450000u);  // a few huge fields at most
        codes.insert(message.substr(0, message.find_first_of("\x02\x03\x06")));
    }
    EXPECT_GE(codes.size(), 60u);
    EXPECT_EQ(codes.count("25"), 0u);
}

TEST(HostileMessages, AnExcludedCodeComesInNeitherWholeNorBehindAJunkMessageEnd)
{
    // Junk bytes hold 0x06: the bytes behind it are a message of their own,
    // which must not be one that ends the session (a refused log-on).
    Mutator mutator(2);
    mutator.AddCorpus(HOSTILE_CORPUS);
    for (int code : {9, 25, 1056})
        mutator.Exclude(code);
    int split = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string message = mutator.Next();
        for (std::size_t end = message.find('\x06'); end != std::string::npos && end + 1 < message.size();
             end = message.find('\x06', end + 1)) {
            ++split;
            std::string next = message.substr(end + 1);
            const std::size_t count = next.find('\x07');
            if (count != std::string::npos && next.find_first_not_of("0123456789") == count)
                next = next.substr(count + 1);
            const std::string code = next.substr(0, next.find_first_of(std::string("\x02\x03\x06\0", 4)));
            for (const char* excluded : {"9", "25", "1056"})
                EXPECT_NE(code, excluded) << hostile::Escape(message.substr(0, 200));
        }
        const std::string code = message.substr(0, message.find_first_of("\x02\x03\x06"));
        for (const char* excluded : {"9", "25", "1056"})
            EXPECT_NE(code, excluded);
    }
    EXPECT_GT(split, 0) << "some messages carry a junk message end";
}

TEST(HostileMessages, ValidMessagesAreTemplatesUnchanged)
{
    Mutator mutator(3);
    mutator.AddCorpus(HOSTILE_CORPUS);
    const std::string valid = mutator.Valid({1002, 2});
    EXPECT_TRUE(valid.rfind("1002\x02", 0) == 0 || valid.rfind("2\x02", 0) == 0) << valid;
    EXPECT_EQ(hostile::Message::Parse(valid.substr(0, valid.size() - 1)).Bytes(), valid);
    EXPECT_EQ(mutator.Valid({123456}), "\x06");
}

TEST(HostileMessages, TheEscapedFormKeepsEveryByte)
{
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    const std::string cases[] = {all, "1002|1|1", "\\x41", "|~$#", ""};
    for (const std::string& bytes : cases) {
        const std::string line = hostile::Escape(bytes);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_EQ(hostile::Unescape(line), bytes);
    }
}

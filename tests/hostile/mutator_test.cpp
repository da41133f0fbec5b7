// The whole-program fuzzer's messages: a seed gives the same messages every
// time (a finding can be replayed), every message is one frame, the
// templates cover the codes of the receiver corpus, numeric fields get the
// ends of their range, text fields long runs of one kind of character, and the escaped form of a finding's file gives back
// every byte. Its answers to the client's waiting requests: every reply kind
// under the request's number, some twice, some late.
#include "hostile/answers.h"
#include "hostile/mutator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

using hostile::Answers;
using hostile::Message;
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

TEST(HostileMessages, EveryNumericFieldMeetsTheEndsOfItsRange)
{
    // A table score (board count, the two scores, the average, the last
    // board): each field gets the smallest and the largest int, -1, 0 and
    // the largest counts.
    Mutator mutator(11);
    mutator.AddTemplates(hostile::Unescape("30|4|23|18|5432|6100$"));
    std::map<std::size_t, std::set<std::string>> seen;
    for (int i = 0; i < 20000; ++i) {
        const std::string message = mutator.Next();
        const Message parsed = Message::Parse(message.substr(0, message.size() - 1));
        if (parsed.fields.size() != 6 || parsed.Code() != 30)
            continue;
        for (std::size_t at = 1; at < parsed.fields.size(); ++at)
            seen[at].insert(parsed.fields[at].text);
    }
    const std::vector<std::string>& ends = Mutator::Boundaries();
    for (const char* value : {"-2147483648", "2147483647", "-1", "0", "52", "13", "2147483646"})
        EXPECT_NE(std::find(ends.begin(), ends.end(), value), ends.end()) << value;
    for (std::size_t at = 1; at <= 5; ++at)
        for (const std::string& value : ends)
            EXPECT_EQ(1u, seen[at].count(value)) << "field " << at << " never " << value;
}

TEST(HostileMessages, TextFieldsGetLongRunsOfOneKindOfCharacter)
{
    // A chat line: the sender, the place, the receiver and the text are
    // texts. Each kind of run reaches them, thousands of characters long:
    // digits (behind a table's name too), spaces, one letter, separators.
    Mutator mutator(13);
    mutator.AddTemplates(hostile::Unescape("2|anna|table 4|me|hello|0|2$"));
    std::map<std::string, std::size_t> longest;  // by kind
    bool nameThenDigits = false;
    for (int i = 0; i < 5000; ++i) {
        const std::string message = mutator.Next();
        const Message parsed = Message::Parse(message.substr(0, message.size() - 1));
        if (parsed.Code() != 2)
            continue;
        for (std::size_t at = 1; at < parsed.fields.size() && at <= 4; ++at) {
            const std::string& text = parsed.fields[at].text;
            if (text.size() < 1000)
                continue;
            for (std::size_t start = 0; start < text.size();) {
                std::size_t end = start;
                while (end < text.size() && text[end] == text[start])
                    ++end;
                const unsigned char c = static_cast<unsigned char>(text[start]);
                const std::string kind = std::isdigit(c)   ? "digits"
                                         : c == ' '        ? "spaces"
                                         : std::isalpha(c) ? "one letter"
                                                           : "a separator";
                longest[kind] = std::max(longest[kind], end - start);
                start = end;
            }
            if (text.rfind("table 4", 0) == 0 && text.size() > 1007 &&
                text.find_first_not_of("0123456789", 7) == std::string::npos)
                nameThenDigits = true;
        }
    }
    for (const char* kind : {"digits", "spaces", "one letter", "a separator"})
        EXPECT_GE(longest[kind], 30000u) << kind;
    EXPECT_TRUE(nameThenDigits) << "a table's name followed by a long number";
}

namespace {

// Every reply sent for the requests, call by call of Due().
std::vector<std::vector<std::string>> Batches(Answers& answers, int calls)
{
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < calls; ++i)
        out.push_back(answers.Due());
    return out;
}

// The code and the first fields of a reply.
Message Parsed(const std::string& reply)
{
    return Message::Parse(reply.substr(0, reply.find('\x06')));
}

}  // namespace

TEST(HostileAnswers, AWaitingRequestGetsEveryReplyKindUnderItsNumber)
{
    Mutator mutator(5);
    Answers answers(5, mutator, true);
    // A user search, sent again under the same number (a reconnection
    // starts the numbers anew): a fifth of the replies are mutated.
    for (int i = 0; i < 4; ++i)
        answers.Request(4711, 34);
    // Where each kind carries the sequence number.
    const std::map<int, std::size_t> numbered = {{0, 1}, {27, 1}, {1013, 1}, {34, 7}, {1058, 1}, {1055, 1}};
    std::set<int> codes;
    std::set<int> underItsNumber;
    for (const auto& batch : Batches(answers, 5))
        for (const std::string& reply : batch) {
            const Message message = Parsed(reply);
            codes.insert(message.Code());
            const auto at = numbered.find(message.Code());
            if (at != numbered.end() && message.fields.size() > at->second &&
                message.fields[at->second].text == "4711")
                underItsNumber.insert(message.Code());
        }
    for (int code : {0, 27, 1013, 34, 1058, 1055, 24, 1035, 1036, 1001, 41, 1061})
        EXPECT_EQ(1u, codes.count(code)) << code;
    for (const auto& [code, field] : numbered)
        EXPECT_EQ(1u, underItsNumber.count(code)) << code;
    EXPECT_EQ(0u, answers.HeldBack());
    EXPECT_EQ(4, answers.Counts().requests);
    EXPECT_EQ(4, answers.Counts().byRequest.at("user search"));
}

TEST(HostileAnswers, SomeRepliesComeTwiceSomeLateAndOtherCommandsGetNone)
{
    Mutator mutator(6);
    Answers answers(6, mutator, true);
    answers.Request(12, 11);  // a card played: no callback waits
    answers.Request(13, 4);   // the keep-alive
    EXPECT_TRUE(answers.Due().empty());
    for (int i = 0; i < 40; ++i)
        answers.Request(100 + i, i % 2 ? 2015 : 2049);
    const std::size_t first = answers.Due().size();
    EXPECT_GT(answers.HeldBack(), 0u) << "some replies wait for a later batch";
    std::size_t later = 0;
    for (const auto& batch : Batches(answers, 4))
        later += batch.size();
    EXPECT_GT(later, 0u);
    EXPECT_EQ(0u, answers.HeldBack()) << "late replies come within three batches";
    EXPECT_EQ(static_cast<long>(first + later), answers.Counts().replies);
    EXPECT_GT(answers.Counts().twice, 0);
    EXPECT_GT(answers.Counts().mutated, 0);
    EXPECT_EQ(40, answers.Counts().requests);
}

// A flood that makes the client ask once a message (5,000 activity lists,
// 5,000 requests for the tables) must not leave the driver answering for the
// rest of the run: a batch takes at most its share of the replies, in order,
// and a request seen behind a full backlog goes unanswered.
TEST(HostileAnswers, ABacklogIsSentInSharesAndBoundedByItsLimit)
{
    Mutator mutator(8);
    Answers unlimited(8, mutator, true);
    Mutator mutator2(8);
    Answers limited(8, mutator2, true, 60);
    for (int i = 0; i < 5000; ++i) {
        unlimited.Request(300 + i, 2025);
        limited.Request(300 + i, 2025);
    }
    EXPECT_EQ(5000, unlimited.Counts().requests);
    EXPECT_EQ(0, unlimited.Counts().unanswered);
    EXPECT_LT(limited.Counts().requests, 10);
    EXPECT_EQ(5000, limited.Counts().requests + limited.Counts().unanswered);

    // In shares: the same replies in the same order as all at once.
    Mutator mutator3(9), mutator4(9);
    Answers whole(9, mutator3, true), shares(9, mutator4, true);
    for (int i = 0; i < 10; ++i) {
        whole.Request(10 + i, 34);
        shares.Request(10 + i, 34);
    }
    std::vector<std::string> all, inShares;
    for (int batch = 0; batch < 4; ++batch) {
        const std::vector<std::string> due = whole.Due();
        all.insert(all.end(), due.begin(), due.end());
    }
    for (int batch = 0; batch < 40 && (inShares.size() < all.size()); ++batch) {
        const std::vector<std::string> due = shares.Due(7);
        EXPECT_LE(due.size(), 7u);
        inShares.insert(inShares.end(), due.begin(), due.end());
    }
    ASSERT_EQ(all.size(), inShares.size());
    const auto differ = std::mismatch(all.begin(), all.end(), inShares.begin());
    EXPECT_TRUE(differ.first == all.end()) << "reply " << differ.first - all.begin() << " of " << all.size()
                                           << " comes out of order";
    EXPECT_TRUE(shares.Due(7).empty());
    EXPECT_EQ(0u, shares.HeldBack());
    EXPECT_EQ(whole.Counts().replies, shares.Counts().replies);
}

TEST(HostileAnswers, WithoutCrossingOnlyTheOwnKindAnAbortAndTheAcknowledgement)
{
    Mutator mutator(7);
    Answers answers(7, mutator, false);
    for (int i = 0; i < 20; ++i)
        answers.Request(200 + i, 2015);  // user-name checks
    std::set<int> codes;
    for (const auto& batch : Batches(answers, 5))
        for (const std::string& reply : batch)
            codes.insert(Parsed(reply).Code());
    for (int other : {34, 1058, 1055, 24, 1035, 1036, 1001, 41, 1061})
        EXPECT_EQ(0u, codes.count(other)) << other;
    for (int own : {0, 27, 1013})
        EXPECT_EQ(1u, codes.count(own)) << own;
}

TEST(HostileAnswers, ASeedGivesTheSameAnswers)
{
    auto run = [](std::uint64_t seed) {
        Mutator mutator(seed);
        Answers answers(seed, mutator, true);
        std::string all;
        for (int i = 0; i < 10; ++i) {
            answers.Request(i, 2033);
            for (const std::string& reply : answers.Due())
                all += reply;
        }
        return all;
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

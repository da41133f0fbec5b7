// The sort text derived from a tournament table's host: the rule on many
// hosts against the rule written the obvious way, and the work a huge host
// costs.
#include <gtest/gtest.h>

#include <charconv>
#include <random>

#include "protocol/tournamentsorttext.h"

namespace {

// The rule as it reads: the first position from which the rest of the host
// is a whole decimal number that fits a long.
std::string TheObviousWay(const std::string& host)
{
    for (std::size_t p = 0; p < host.size(); ++p) {
        if (host.find_first_not_of("0123456789", p) != std::string::npos)
            continue;
        long n = 0;
        const auto result = std::from_chars(host.data() + p, host.data() + host.size(), n);
        if (result.ec != std::errc())
            continue;
        char text[32];
        std::snprintf(text, sizeof text, "T%06ld", n);
        return host.substr(0, p) + text;
    }
    return std::string();
}

// A host that counts the characters read from it.
struct CountingText {
    std::string text;
    mutable long long reads = 0;
    std::size_t size() const { return text.size(); }
    char operator[](std::size_t i) const
    {
        ++reads;
        return text[i];
    }
    std::string substr(std::size_t at, std::size_t count) const
    {
        reads += static_cast<long long>(std::min(count, text.size() - at));
        return text.substr(at, count);
    }
};

}  // namespace

TEST(TournamentSortText, HostsAsTheRuleSays)
{
    struct Case {
        const char* host;
        const char* sort;
    };
    const Case cases[] = {
        {"Table 12", "Table T000012"},
        {"table9", "tableT000009"},
        {"Table 1234567", "Table T1234567"},
        {"Table 007", "Table T000007"},
        {"Table 0", "Table T000000"},
        {"12", "T000012"},  // all digits: from the first position
        {"", ""},
        {"Table", ""},
        {"Table 12a", ""},
        {"12 tables", ""},
        {"t-5", "t-T000005"},  // a sign is not part of the number
        // The largest long fits whole; one more reads from the next digit.
        {"t9223372036854775807", "tT9223372036854775807"},
        {"t9223372036854775808", "t9T223372036854775808"},
        {"t00009223372036854775808", "t00009T223372036854775808"},
        {"t12345678901234567890123", "t1234T5678901234567890123"},
        {"t00000000000000000000000000042", "tT000042"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TournamentSortText(c.host), c.sort) << c.host;
        EXPECT_EQ(TheObviousWay(c.host), c.sort) << c.host;  // the reference agrees
    }
}

TEST(TournamentSortText, ManyGeneratedHostsAsTheObviousWay)
{
    // Hosts of words, spaces, zeros and digit runs of every length around
    // the digits of a long, where the number's start moves.
    const std::string pieces[] = {"t", " ", "Table ", "-", "0", "00000", "9", "5", "123", "99999", "1234567890",
                                  "922337203685477580", "9223372036854775807", "9223372036854775808", "x9"};
    std::mt19937 random(67);
    for (int round = 0; round < 20000; ++round) {
        std::string host;
        const int count = static_cast<int>(random() % 9);
        for (int i = 0; i < count; ++i)
            host += pieces[random() % (sizeof pieces / sizeof pieces[0])];
        ASSERT_EQ(TournamentSortText(host), TheObviousWay(host)) << host;
    }
}

TEST(TournamentSortText, AHugeHostCostsReadsOfAboutItsOwnLength)
{
    // Hosts a hostile server sends: a letter and a long run of digits, of
    // zeros, of a number too large, of digits after a letter at the end.
    const auto hosts = [](std::size_t n) {
        return std::vector<std::string>{
            "t" + std::string(n, '7'),
            "t" + std::string(n, '0') + "9223372036854775808",
            "t" + std::string(n, '0'),
            std::string(n, '5'),
            std::string(n, '5') + "x",
            std::string(n / 2, ' ') + std::string(n / 2, '1'),
        };
    };
    EXPECT_EQ(TournamentSortText(hosts(100000)[0]), "t" + std::string(100000 - 19, '7') + "T" + std::string(19, '7'));
    // Each character is read a few times at most, and four times the host
    // costs about four times the reads (not sixteen).
    std::vector<long long> reads[2];
    for (int size = 0; size < 2; ++size) {
        for (const std::string& host : hosts(size == 0 ? 25000 : 100000)) {
            CountingText counting{host};
            TournamentSortTextOf(counting);
            EXPECT_LT(counting.reads, 4LL * static_cast<long long>(host.size()) + 100)
                << host.substr(0, 24) << "... of " << host.size() << " characters";
            reads[size].push_back(counting.reads);
        }
    }
    for (std::size_t i = 0; i < reads[0].size(); ++i)
        EXPECT_LT(reads[1][i], 5 * reads[0][i]) << "host " << i;
}

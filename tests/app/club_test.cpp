// Host rotation of a server club and the built-in club list.
#include "app/club.h"

#include <gtest/gtest.h>

namespace {

// Steps clubs through their host lists and compares the index, the attempt count and the host
// handed out with expected values, then looks up entries of the built-in list. Clubs are built
// inside the test that uses them, so moves made by NextHost in one test do not reach another.
// NextHost moves the index and the count together, while ResetAttempts clears the count and leaves
// the index where it is.
Club TwoHostClub()
{
    return Club(2, "NL", "www.example.net", 2001, {"a.example", "b.example"});
}

TEST(Club, RotationThroughTwoHosts)
{
    // Each step: NextHost result, then index and attempts afterwards.
    struct Step {
        bool result;
        int index;
        int attempts;
    };
    // The second call uses up as many attempts as there are hosts, so it returns false and puts
    // index and count back to 0.
    const Step steps[] = {{true, 1, 1}, {false, 0, 0}, {true, 1, 1}, {false, 0, 0}};
    Club club = TwoHostClub();
    for (const auto& step : steps) {
        EXPECT_EQ(club.NextHost(), step.result);
        EXPECT_EQ(club.currentHost, step.index);
        EXPECT_EQ(club.attempts, step.attempts);
    }
}

TEST(Club, CurrentHostCarriesTheClubPort)
{
    Club club = TwoHostClub();
    club.NextHost();
    const ClubHost host = club.GetCurrentHost();
    EXPECT_EQ(host.name, "b.example");
    EXPECT_EQ(host.port, 2001);
}

TEST(Club, SuccessStartsTheCountAgain)
{
    Club club(0, "TS", "", 1999, {"a", "b", "c"});
    EXPECT_TRUE(club.NextHost());
    club.ResetAttempts();
    EXPECT_TRUE(club.NextHost());
    // Counts go 1, reset to 0, then 1 and 2; the last call makes the third attempt of three.
    EXPECT_TRUE(club.NextHost());  // index 0 again, two attempts of three
    EXPECT_EQ(club.currentHost, 0);
    EXPECT_FALSE(club.NextHost());
}

TEST(Club, WithoutHostsTheLocalMachine)
{
    Club club(1, "AU", "", 2000, {});
    const ClubHost host = club.GetCurrentHost();
    EXPECT_EQ(host.name, "127.0.0.1");
    EXPECT_EQ(host.port, 1999);
    EXPECT_FALSE(club.NextHost());
}

TEST(Club, OverriddenHostsKeepThePort)
{
    Club club = TwoHostClub();
    // Index 1 would lie outside the one-host list set next, hence the return to 0.
    club.NextHost();
    club.SetHostNames({"127.0.0.1"});
    EXPECT_EQ(club.currentHost, 0);
    EXPECT_EQ(club.GetCurrentHost().name, "127.0.0.1");
    EXPECT_EQ(club.GetCurrentHost().port, 2001);
    club.SetHostNames({});  // an empty list changes nothing
    EXPECT_EQ(club.hosts.size(), 1u);
}

TEST(Club, BuiltInList)
{
    const auto& clubs = BuiltInClubs();
    ASSERT_EQ(clubs.size(), 4u);
    const char* codes[] = {"TS", "AU", "UK", "NL"};
    const int types[] = {0, 1, 3, 2};
    const int ports[] = {1999, 2000, 2004, 2001};
    for (size_t i = 0; i < clubs.size(); ++i) {
        EXPECT_STREQ(clubs[i].code, codes[i]);
        EXPECT_EQ(clubs[i].type, types[i]);
        EXPECT_EQ(clubs[i].port, ports[i]);
        EXPECT_EQ(clubs[i].hosts.size(), 2u);
    }
    EXPECT_STREQ(FindBuiltInClubByCode("nl")->code, "NL");
    EXPECT_EQ(FindBuiltInClubByType(3)->port, 2004);
    EXPECT_EQ(FindBuiltInClubByType(9), nullptr);
    EXPECT_EQ(FindBuiltInClubByCode("BETA"), nullptr);
}

}  // namespace

/*
 * Checks the state of a new Session, what ClearActivity resets and what it keeps, how SetMaxLevel
 * handles its kinds and out-of-range values, and that TheSession hands out one shared object.
 */
#include "app/session.h"

#include <gtest/gtest.h>

#include <climits>

// A run starts in the lobby with the server's default limits.
TEST(Session, StartsInTheLobbyWithDefaultLimits)
{
    const Session fresh;
    EXPECT_EQ(fresh.activityId, 0);
    EXPECT_EQ(fresh.activityType, ACTIVITY_NONE);
    EXPECT_TRUE(fresh.activityName.empty());
    EXPECT_EQ(fresh.contactLimit, 5);
    EXPECT_EQ(fresh.biddingDelay, 0);
    EXPECT_FALSE(fresh.videoFlag);
    EXPECT_TRUE(fresh.followPlayer.empty());
    EXPECT_EQ(fresh.GetMaxLevel(1), 12);
    EXPECT_EQ(fresh.GetMaxLevel(2), 12);
}

TEST(Session, ClearActivityReturnsToTheLobby)
{
    // The fields start with values other than their defaults, so the checks after ClearActivity
    // can't pass by accident.
    Session session;
    session.activityId = 9;
    session.activityType = ACTIVITY_TOURNAMENT;
    session.activityName = "Friday pairs";
    session.followPlayer = "anna";
    session.ClearActivity();
    EXPECT_EQ(session.activityId, 0);
    EXPECT_EQ(session.activityType, ACTIVITY_NONE);
    EXPECT_TRUE(session.activityName.empty());
    // Only the activity is forgotten.
    EXPECT_EQ(session.followPlayer, "anna");
}

TEST(Session, MaxLevelsPerKind)
{
    // Both levels are read after one set, so a write to the wrong kind shows: setting kind 1 to 7
    // must leave kind 2 at 12.
    struct Case {
        int kind, value, expect1, expect2;
    } cases[] = {
        {1, 7, 7, 12},        // match points
        {2, 9, 12, 9},        // the others
        {1, -3, 0, 12},       // below 0 is 0
        {2, INT_MIN, 12, 0},  // the extreme likewise
        {3, 5, 12, 12},       // an unknown kind changes nothing
    };
    for (const Case& c : cases) {
        // A new Session per case puts both levels back to 12.
        Session session;
        session.SetMaxLevel(c.kind, c.value);
        EXPECT_EQ(session.GetMaxLevel(1), c.expect1) << c.kind << " " << c.value;
        EXPECT_EQ(session.GetMaxLevel(2), c.expect2) << c.kind << " " << c.value;
    }
}

TEST(Session, OnePerProgram)
{
    EXPECT_EQ(&TheSession(), &TheSession());
}

// Accounts, users and the logged-in user.
#include <gtest/gtest.h>

#include "model/clientuser.h"
#include "model/identity.h"
#include "model/support/recordinghost.h"

// The tests create Club objects on the stack and pass on their addresses, so the type has to be
// complete here; a mere declaration would not allow that. No member of it is needed.
class Club {};  // the settings' club record is opaque to the model

namespace {

// Goes through SetClub because a type given with a null club is not kept: Make("anna", nullptr, 2)
// reports -1 as its club type. The clubs passed in are locals of the calling test, declared before
// the accounts that refer to them, so they outlive those accounts.
Account Make(const char* name, Club* club, int type, const char* password = "")
{
    Account account;
    account.userName = name;
    account.password = password;
    account.SetClub(club, type);
    return account;
}

TEST(Account, Keys)
{
    Club club;
    EXPECT_EQ("anna", Make("anna", nullptr, 2).GetKey());
    EXPECT_EQ("anna-2", Make("anna", &club, 2).GetKey());
    // Type 0 still yields a suffix. Whether the key gets one depends on the club pointer, not on
    // the type being nonzero.
    EXPECT_EQ("anna-0", Make("anna", &club, 0).GetKey());
    EXPECT_EQ(-1, Make("anna", nullptr, 2).GetClubType());
}

TEST(Account, Comparison)
{
    // Two objects with distinct addresses: the row with equal types shows that the club's type
    // takes part in the comparison and the record's address does not.
    Club first, second;
    struct Case {
        const char* name;
        Account a;
        Account b;
        bool differ;
    } cases[] = {
        {"same name, no clubs", Make("anna", nullptr, 0), Make("anna", nullptr, 0), false},
        {"club and no club", Make("anna", &first, 1), Make("anna", nullptr, 0), true},
        {"clubs of different type", Make("anna", &first, 1), Make("anna", &second, 2), true},
        {"different records of the same type", Make("anna", &first, 1), Make("anna", &second, 1), false},
        {"passwords alone", Make("anna", &first, 1, "x"), Make("anna", &first, 1, "y"), false},
        {"names differ by case", Make("anna", nullptr, 0), Make("Anna", nullptr, 0), true},
    };
    for (const auto& c : cases) {
        // Both directions are checked, since an operator that looked at the club of its left side
        // alone would pass one of them in the row "club and no club".
        EXPECT_EQ(c.differ, c.a != c.b) << c.name;
        EXPECT_EQ(c.differ, c.b != c.a) << c.name;
    }
}

TEST(Account, ResetThroughTheBase)
{
    Club club;
    ClientUser user;
    user.userName = "anna";
    user.SetClub(&club, 3);
    user.chair = Chair::EAST;
    // Calling through an Account reference makes the outcome depend on Reset being virtual; a call
    // on user itself would not show that.
    Account& account = user;
    account.Reset();  // the most derived reset runs
    EXPECT_EQ("", user.userName);
    EXPECT_FALSE(user.HasClub());
    EXPECT_EQ(Chair(), user.chair);
}

TEST(Identity, ResetEmptiesTheTextsAndKeepsTheFlags)
{
    RecordingHost host;
    Identity identity;
    identity.userName = "anna";
    identity.SetLevel(1, 5);
    identity.fullName = "Anna Smit";
    identity.secondText = "second";
    identity.information = "Plays on Sundays";
    identity.nameHidden = true;
    identity.secondFlag = true;
    Account& account = identity;
    account.Reset();
    EXPECT_EQ("", identity.userName);
    EXPECT_EQ(0, identity.GetLevel(1));
    EXPECT_EQ("", identity.fullName);
    EXPECT_EQ("", identity.secondText);
    EXPECT_EQ("", identity.information);
    // Both flags were set to true above, so a Reset that cleared them along with the texts would
    // fail here.
    EXPECT_TRUE(identity.nameHidden);
    EXPECT_TRUE(identity.secondFlag);
}

// A level is kept as a pair: the part up to the maximum of its kind and the excess over it.
// GetLevel returns their sum. With maximum 5, level 7 becomes (5, 2) and reads back as 7, while 5
// itself becomes (5, 0).
TEST(User, LevelsSplitAtTheConfiguredMaximum)
{
    // The host is not handed to the User; being alive is enough for the model to find its maxima.
    // It must therefore exist, with the maxima filled in, before SetLevel is called.
    RecordingHost host;
    host.maxLevel[1] = 5;
    host.maxLevel[2] = 8;
    struct Case {
        int kind;
        int value;
        int readKind;
        int part;
        int excess;
    } cases[] = {
        {1, 7, 1, 5, 2},
        {1, 3, 1, 3, 0},
        {1, 5, 1, 5, 0},
        {2, 10, 2, 8, 2},
        {9, 10, 2, 8, 2},  // any other kind is kind 2
        {2, 4, 7, 4, 0},
    };
    // Writing and reading use separate kinds, so the fallback to kind 2 is tested on both sides:
    // kind 9 on writing, kind 7 on reading.
    for (const auto& c : cases) {
        User user;
        user.SetLevel(c.kind, c.value);
        EXPECT_EQ(std::make_pair(c.part, c.excess), user.GetLevelPair(c.readKind)) << c.kind << " " << c.value;
        EXPECT_EQ(c.value, user.GetLevel(c.readKind));
    }
}

// A maximum from the server below 0 splits at 0; the extremes of an int
// neither overflow nor lose the level.
TEST(User, LevelsAtTheExtremesOfTheMaximumAndTheValue)
{
    constexpr int MAX = 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so its negation cannot be
    // spelled directly as an int literal.
    constexpr int MIN = -MAX - 1;
    struct Case {
        int maximum;
        int value;
        int part;
        int excess;
    } cases[] = {
        {-5, MAX, 0, MAX},
        {MIN, MAX, 0, MAX},
        {MIN, MIN, MIN, 0},
        {-5, -3, -3, 0},
        {12, MAX, 12, MAX - 12},
        {MAX, MAX, MAX, 0},
    };
    // Maximum -5 counts as 0, so the largest int splits into (0, MAX); subtracting -5 itself would
    // overflow. A value already below the split stays whole: -3 gives (-3, 0).
    for (const auto& c : cases) {
        RecordingHost host;
        host.maxLevel[1] = c.maximum;
        User user;
        user.SetLevel(1, c.value);
        EXPECT_EQ(std::make_pair(c.part, c.excess), user.GetLevelPair(1)) << c.maximum << " " << c.value;
        EXPECT_EQ(c.value, user.GetLevel(1)) << c.maximum << " " << c.value;
    }
}

TEST(ClientUser, UserParameters)
{
    ClientUser user;
    // The return value tells whether the parameter number is known. Numbers 9 and 1 are refused,
    // and the check after them shows that they set no right on the way.
    EXPECT_FALSE(user.SetUserParameter(9, 1));
    EXPECT_FALSE(user.SetUserParameter(1, 1));
    EXPECT_FALSE(user.actForOthersRight || user.directorRight || user.responseTimeRight || user.tournamentWindowRight);
    // Parameters 3 and 2 drive the same right: 3 grants it with value 1 and 2 takes it away again
    // with value 0.
    EXPECT_TRUE(user.SetUserParameter(3, 1));
    EXPECT_TRUE(user.actForOthersRight);
    EXPECT_TRUE(user.SetUserParameter(2, 0));
    EXPECT_FALSE(user.actForOthersRight);
    EXPECT_TRUE(user.SetUserParameter(4, 1));
    EXPECT_TRUE(user.directorRight);
    EXPECT_TRUE(user.SetUserParameter(7, 1));
    EXPECT_TRUE(user.responseTimeRight);
    EXPECT_TRUE(user.SetUserParameter(8, 1));
    EXPECT_TRUE(user.tournamentWindowRight);
    // Parameters 5 and 6 carry levels of kind 1 and kind 2, which pass through the same split: 15
    // over a maximum of 12 gives (12, 3).
    EXPECT_TRUE(user.SetUserParameter(5, 15));  // no host: maximum 12
    EXPECT_EQ(std::make_pair(12, 3), user.GetLevelPair(1));
    EXPECT_TRUE(user.SetUserParameter(6, 4));
    EXPECT_EQ(4, user.GetLevel(2));
}

TEST(ClientUser, GuestPermissionsAndReset)
{
    ClientUser user;
    user.userText = "welcome";
    // Becoming a guest withdraws permissions 0, 1, 4 and 5 and records CAUSE_GUEST for each; the
    // other four stay granted with CAUSE_NONE.
    user.SetRoleLevel(ROLE_GUEST);
    for (int id = 0; id < 8; ++id) {
        bool guestBlocked = id == 0 || id == 1 || id == 4 || id == 5;
        EXPECT_EQ(!guestBlocked, user.IsAllowed(id)) << id;
        EXPECT_EQ(guestBlocked ? CAUSE_GUEST : CAUSE_NONE, user.GetPermission(id).cause) << id;
        EXPECT_EQ(id, user.GetPermission(id).id);
    }
    user.SetPermission(2, false, CAUSE_WITHDRAWN);
    user.SetPermission(8, false, CAUSE_WITHDRAWN);  // ignored
    // Valid ids run from 0 to 7. A write outside that range is dropped, and reading id 8 answers
    // true.
    user.SetPermission(-1, false, CAUSE_WITHDRAWN);
    EXPECT_FALSE(user.IsAllowed(2));
    EXPECT_TRUE(user.IsAllowed(8));
    user.SetRoleLevel(40);  // other levels change no permission
    // Permission 4 was withdrawn by the guest role and is not given back by moving to level 40;
    // Reset is what restores it below.
    EXPECT_FALSE(user.IsAllowed(4));

    user.state = STATE_LOBBY;
    // Set against its default, so that the value true after Reset proves it was restored.
    user.leaveWarning = false;
    user.Reset();
    for (int id = 0; id < 8; ++id)
        EXPECT_TRUE(user.IsAllowed(id)) << id;
    EXPECT_EQ(STATE_OFFLINE, user.state);
    EXPECT_TRUE(user.leaveWarning);
    EXPECT_EQ(0, user.roleLevel);
    // The text survives Reset, unlike the state, role level and permissions.
    EXPECT_EQ("welcome", user.userText);
}

}  // namespace

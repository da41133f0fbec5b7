// The contact record and the rules of the contact list that need no window:
// the order of two contacts under each sort key, the key that a heading
// click gives, and the code column's text.
#include "app/language.h"
#include "model/contact.h"
#include "user/contactlistctrl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Contact Make(const std::string& name, bool present, int code)
{
    Contact contact(name);
    contact.present = present;
    contact.code = code;
    return contact;
}

int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

TEST(ContactRecord, NewRecordsAndReset)
{
    const Contact fresh;
    EXPECT_EQ(fresh.name, "");
    EXPECT_EQ(fresh.code, 1);
    EXPECT_FALSE(fresh.present);
    EXPECT_FALSE(fresh.stateFlag);
    EXPECT_EQ(fresh.location.number, 0);
    EXPECT_EQ(fresh.activityId, 0);
    EXPECT_EQ(fresh.GetNotificationFlags(), 0);
    EXPECT_EQ(Contact("anna").name, "anna");
    EXPECT_EQ(Contact("anna").code, 1);

    Contact used("anna");
    used.code = 101;
    used.note = "n";
    used.present = used.stateFlag = true;
    used.location.number = 7;
    used.location.label = "Table 7";
    used.activityId = 12;
    used.activityType = ACTIVITY_TOURNAMENT;
    used.activityName = "Friday";
    used.SetNotificationFlags(15);
    used.Reset();
    EXPECT_EQ(used.name, "");
    EXPECT_EQ(used.note, "");
    EXPECT_EQ(used.code, 1);
    EXPECT_FALSE(used.present);
    EXPECT_FALSE(used.stateFlag);
    EXPECT_EQ(used.location.number, 0);
    EXPECT_EQ(used.activityId, 0);
    EXPECT_EQ(used.GetNotificationFlags(), 0);
    // The rest of where he was stays.
    EXPECT_EQ(used.location.label, "Table 7");
    EXPECT_EQ(used.activityType, ACTIVITY_TOURNAMENT);
    EXPECT_EQ(used.activityName, "Friday");
}

TEST(ContactRecord, NotificationFlagsWord)
{
    struct Case {
        int bits;
        bool soundIn, soundOut, messageIn, messageOut;
    };
    const Case cases[] = {
        {0, false, false, false, false}, {1, true, false, false, false}, {2, false, true, false, false},
        {4, false, false, true, false},  {8, false, false, false, true}, {15, true, true, true, true},
        {10, false, true, false, true},
    };
    for (const Case& c : cases) {
        Contact contact;
        contact.SetNotificationFlags(c.bits);
        EXPECT_EQ(contact.soundOnEntering, c.soundIn) << c.bits;
        EXPECT_EQ(contact.soundOnLeaving, c.soundOut) << c.bits;
        EXPECT_EQ(contact.messageOnEntering, c.messageIn) << c.bits;
        EXPECT_EQ(contact.messageOnLeaving, c.messageOut) << c.bits;
        EXPECT_EQ(contact.GetNotificationFlags(), c.bits);
    }
    Contact unknownBits;
    unknownBits.SetNotificationFlags(0x30 | 4);
    EXPECT_EQ(unknownBits.GetNotificationFlags(), 4);  // only the four notices travel back
}

TEST(ContactOrder, EachKeyAndItsTies)
{
    struct Case {
        const char* what;
        Contact a, b;
        int key;
        int expected;  // -1: a first, 1: b first, 0: equal
    };
    const Case cases[] = {
        // 1: name (any case), then presence, then code.
        {"name", Make("anna", false, 9), Make("Bert", true, 0), 1, -1},
        {"name case, then presence", Make("ANNA", false, 1), Make("anna", true, 1), 1, 1},
        {"name then code", Make("anna", true, 5), Make("Anna", true, 2), 1, 1},
        {"name reversed", Make("anna", false, 9), Make("Bert", true, 0), -1, 1},
        // 3: code, then presence, then name.
        {"code", Make("zeta", false, 0), Make("anna", true, 2), 3, -1},
        {"code then presence", Make("anna", false, 2), Make("zeta", true, 2), 3, 1},
        {"code then name", Make("bert", true, 2), Make("Anna", true, 2), 3, 1},
        {"code 101 last", Make("anna", true, 101), Make("bert", true, 9), 3, 1},
        {"code reversed", Make("zeta", false, 0), Make("anna", true, 2), -3, 1},
        // 2, 4 and any other: presence, then code, then name.
        {"presence", Make("zeta", true, 9), Make("anna", false, 0), 2, -1},
        {"presence then code", Make("anna", true, 3), Make("zeta", true, 1), 4, 1},
        {"presence then name", Make("Bert", false, 1), Make("anna", false, 1), 4, 1},
        {"other key", Make("zeta", true, 9), Make("anna", false, 0), 7, -1},
        {"presence reversed", Make("zeta", true, 9), Make("anna", false, 0), -2, 1},
        {"all equal", Make("anna", true, 1), Make("ANNA", true, 1), 4, 0},
        {"all equal reversed", Make("anna", true, 1), Make("ANNA", true, 1), -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(ContactListCtrl::CompareContacts(c.a, c.b, c.key)), c.expected) << c.what;
        EXPECT_EQ(Sign(ContactListCtrl::CompareContacts(c.b, c.a, c.key)), -c.expected) << c.what << " swapped";
    }
}

TEST(ContactOrder, HeadingClicksAndKeptOrder)
{
    struct Case {
        int column;
        bool toggle;
        int stored;
        int expected;
    };
    const Case cases[] = {
        {0, true, 4, 4},    // a changed row keeps the order in force
        {0, true, -3, -3},
        {0, true, 0, 1},    // no order yet: by name
        {1, true, 4, 1},    // first click: ascending
        {1, true, 1, -1},   // second click on the same heading: reversed
        {1, true, -1, 1},   // third: ascending again
        {3, true, -1, 3},   // another heading: ascending
        {2, false, 2, 2},   // without toggling the direction stays ascending
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContactListCtrl::NextSortKey(c.column, c.toggle, c.stored), c.expected)
            << c.column << " after " << c.stored;
}

TEST(ContactCodeCell, FirstCharacterOfTheCodeText)
{
    Language english(Language::ENGLISH, Language::ENGLISH);
    english.Install();
    struct Case {
        int code;
        const char* cell;
    };
    const Case cases[] = {{0, "0"}, {1, "1"}, {9, "9"}, {101, "X"}, {10, ""}, {-1, ""}, {100, ""}, {102, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(ContactListCtrl::CodeCell(c.code).utf8_string(), c.cell) << c.code;
}

}  // namespace

// The settings store: defaults, what survives a restart, the erase flags,
// the one-time migrations, clubs and hosts, the log-on summary, the
// instance counter and the settings file itself.
#include "app/config.h"
#include "app/configfile.h"
#include "settingstesthome.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <wx/log.h>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Writes settings files by hand, opens stores on them and checks what arrives in memory, in the
// log and back in the file. SettingsTestHome supplies the folder and its Open the store; a store
// saves itself when it goes out of scope, so a nested block stands for one run of the program and
// the next Open for a later start. RegistryVersion 2 and ModernUI2 in a prepared file keep the
// one-time migrations from running. LogCapture has to exist before Open, because the lines of
// interest are logged while the store opens.
std::vector<wxString> Entries(CConfig& store, const wxString& group)
{
    std::vector<wxString> names;
    wxConfigBase* c = store.GetConfig();
    c->SetPath(group);
    wxString name;
    long index = 0;
    for (bool more = c->GetFirstEntry(name, index); more; more = c->GetNextEntry(name, index))
        names.push_back(name);
    return names;
}

TEST(Settings, FirstStart)
{
    SettingsTestHome home;
    // Set up before Open, since the lines checked below are written during the opening.
    LogCapture log;
    auto store = home.Open();
    for (const char* line : {"Create config object.", "Setting larger size, initially.", "First run of a new version.",
                             "Clean install.", "Config read."})
        EXPECT_TRUE(log.Has(line)) << line;
    EXPECT_FALSE(log.Has("Deleting all config settings."));

    // Only the colour marker is written at once.
    EXPECT_EQ(home.ReadFile(), "[Preferences]\nModernUI2=dword:00000001\n");

    EXPECT_EQ(store->languageInEffect, 1);
    EXPECT_EQ(store->sizeIndex, 1);
    EXPECT_EQ(store->chatSizeIndex, 1);
    EXPECT_EQ(store->fontFace, "Tolvenmark");
    EXPECT_TRUE(store->autoShowTables);
    EXPECT_FALSE(store->autoLogin);
    EXPECT_EQ(store->cardSpacing, 15);
    EXPECT_EQ(store->moveTrumps, 2);
    EXPECT_DOUBLE_EQ(store->maxPanelOffsetToHand, 0.5);
    EXPECT_EQ(store->ccBackgroundColour, wxColour(0, 128, 0));
    EXPECT_EQ(store->dgBackgroundColour, wxColour(185, 215, 236));
    EXPECT_EQ(store->GetCurrentActivityId(), 0);
    EXPECT_EQ(store->GetMaxLevel(1), 12);
    // Without any club choice the public clubs are enabled, the test server not.
    ASSERT_EQ(store->enabledClubs.size(), 3u);
    // Enabled clubs keep the order of the built-in list, TS, AU, UK, NL. With TS left out, AU
    // comes first and becomes the current club.
    EXPECT_EQ(store->enabledClubs[0]->code, "AU");
    EXPECT_EQ(store->currentClub->code, "AU");
    EXPECT_FALSE(store->FindClubByCode("TS")->enabled);

    struct stat info {};
    ASSERT_EQ(stat(home.SettingsPath().c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: reading and writing for the
    // owner, nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(Settings, DefaultsFollowTheMachine)
{
    struct Case {
        wxSize display;
        int language;
        int sizeIndex;
    };
    // The larger size needs both 1280 pixels of width and 900 of height. One pixel less in either
    // direction gives index 0. The card language starts out equal to the language of the machine.
    const Case cases[] = {
        {{1280, 900}, 1, 1}, {{1279, 900}, 1, 0}, {{1280, 899}, 2, 0}, {{2560, 1440}, 2, 1}};
    for (const auto& c : cases) {
        SettingsTestHome home;
        auto store = home.Open(c.display, c.language);
        EXPECT_EQ(store->sizeIndex, c.sizeIndex) << c.display.x << "x" << c.display.y;
        EXPECT_EQ(store->languageInEffect, c.language);
        EXPECT_EQ(store->cardLanguage, c.language);
    }
}

// A stored SizeIndex of 2 means index 1. The stored 0 lies below the smallest valid number, 1, and
// lands on index 0, while 7 lies above the largest, 2, and lands on index 1. The text ffffffff is
// -1 and goes to the low end as well. ChatSizeIndex is stored without the shift, and its 0 becomes
// 1.
TEST(Settings, StoredValuesAreKeptInRange)
{
    struct Case {
        const char* stored;
        int sizeIndex;
        int chatSizeIndex;
    };
    // SizeIndex is stored as index + 1.
    const Case cases[] = {
        {"SizeIndex=dword:00000000\nChatSizeIndex=dword:00000000\n", 0, 1},
        {"SizeIndex=dword:00000001\nChatSizeIndex=dword:00000002\n", 0, 2},
        {"SizeIndex=dword:00000002\n", 1, 1},
        {"SizeIndex=dword:00000007\n", 1, 1},
        {"SizeIndex=dword:ffffffff\n", 0, 1},
        {"SizeIndex=2\n", 1, 1},            // a plain number written by hand
        {"SizeIndex=big\n", 1, 1},          // not a number: the default
    };
    for (const auto& c : cases) {
        SettingsTestHome home;
        // Both migration markers are present, so nothing but the stored value under test decides
        // the result.
        home.WriteFile(std::string("[Preferences]\nRegistryVersion=dword:00000002\nModernUI2=dword:00000001\n") +
                       c.stored);
        auto store = home.Open();
        EXPECT_EQ(store->sizeIndex, c.sizeIndex) << c.stored;
        EXPECT_EQ(store->chatSizeIndex, c.chatSizeIndex) << c.stored;
    }
}

// Numbers at the ends of an int in the settings file: what sizes, indices
// and card sets are computed from is bounded as it is read.
TEST(Settings, ExtremeNumbersAreBoundedWhenRead)
{
    struct Case {
        const char* stored;
        // A pointer to member, so that one loop can check a different field of the store for each
        // row.
        int CConfig::*field;
        int expected;
    };
    // The bound has to come before any arithmetic: taking the shift of 1 from a SizeIndex of
    // -2147483648 would overflow an int. The inner values, such as a card spacing of 20, pass
    // unchanged.
    const Case cases[] = {
        {"CardLanguage=-2147483648\n", &CConfig::cardLanguage, 1},
        {"CardLanguage=2147483647\n", &CConfig::cardLanguage, 2},
        {"CardLanguage=2\n", &CConfig::cardLanguage, 2},
        {"SizeIndex=-2147483648\n", &CConfig::sizeIndex, 0},
        {"SizeIndex=2147483647\n", &CConfig::sizeIndex, 1},
        {"ChatSizeIndex=2147483647\n", &CConfig::chatSizeIndex, CConfig::MAX_CHAT_SIZE_INDEX},
        {"ChatSizeIndex=-2147483648\n", &CConfig::chatSizeIndex, 1},
        {"CardSpacing=2147483647\n", &CConfig::cardSpacing, CConfig::MAX_CARD_SPACING},
        {"CardSpacing=-2147483648\n", &CConfig::cardSpacing, 0},
        {"CardSpacing=20\n", &CConfig::cardSpacing, 20},
    };
    for (const auto& c : cases) {
        SettingsTestHome home;
        home.WriteFile(std::string("[Preferences]\nRegistryVersion=dword:00000002\nModernUI2=dword:00000001\n") +
                       c.stored);
        auto store = home.Open();
        EXPECT_EQ((*store).*c.field, c.expected) << c.stored;
    }
    // The running-copies count and the server's level maximum likewise.
    SettingsTestHome home;
    home.WriteFile("[Debug]\nMultipleInstances=1\nInstance=2147483647\n");
    auto store = home.Open();
    // The stored count is first held to MAX_INSTANCE_COUNT and then this run adds itself, hence
    // the 1 on top. Adding 1 to the raw 2147483647 would overflow.
    EXPECT_EQ(store->instanceCounter, CConfig::MAX_INSTANCE_COUNT + 1);
    // A negative maximum is held to 0, for the smallest int as well as for a small number such as
    // -3.
    store->SetMaxLevel(1, -2147483647 - 1);
    store->SetMaxLevel(2, -3);
    EXPECT_EQ(store->GetMaxLevel(1), 0);
    EXPECT_EQ(store->GetMaxLevel(2), 0);
    // Puts a fresh session in place, so that no session state from this test reaches later tests
    // in the same process.
    TheSession() = Session();
}

// Every number of the settings file is held to its own range as it is read,
// with a log line, whatever the file holds: the ends of an int, -1, numbers
// beyond a long, texts of any length and words.
TEST(Settings, EveryNumberIsHeldToItsRange)
{
    // Made of digits throughout but beyond every integer and floating type, so it has to be
    // treated as no number. Its length also tests that log lines do not repeat a value in full.
    const std::string huge(100000, '9');
    // Where each number of the table lands, by its row; then the numbers
    // kept elsewhere.
    const std::map<std::string, std::function<double(CConfig&)>> field = {
        {KeyOf(SettingNumber::Language), [](CConfig& c) { return c.languageInEffect; }},
        {KeyOf(SettingNumber::CardLanguage), [](CConfig& c) { return c.cardLanguage; }},
        {KeyOf(SettingNumber::ViewMode), [](CConfig& c) { return c.viewMode; }},
        {KeyOf(SettingNumber::SizeIndex), [](CConfig& c) { return c.sizeIndex; }},
        {KeyOf(SettingNumber::ChatSizeIndex), [](CConfig& c) { return c.chatSizeIndex; }},
        {KeyOf(SettingNumber::CardOrder), [](CConfig& c) { return c.cardOrder; }},
        {KeyOf(SettingNumber::CardSpacing), [](CConfig& c) { return c.cardSpacing; }},
        {KeyOf(SettingNumber::CardFace), [](CConfig& c) { return c.cardFace; }},
        {KeyOf(SettingNumber::MoveTrumps), [](CConfig& c) { return c.moveTrumps; }},
        {KeyOf(SettingNumber::TarveloScoringMethod), [](CConfig& c) { return c.tarveloScoringMethod; }},
        {KeyOf(SettingNumber::MaxPanelOffsetToHand), [](CConfig& c) { return c.maxPanelOffsetToHand; }},
        {KeyOf(SettingNumber::RegistryVersion), [](CConfig& c) { return c.GetRegistryVersion(); }},
        {KeyOf(SettingNumber::Instance), [](CConfig& c) { return c.instanceCounter - 1; }},  // this run counts itself
        {"HostIndexNL", [](CConfig& c) { return c.FindClubByCode("NL")->currentHost; }},
        {"splitTable", [](CConfig& c) { return c.ReadFormSetting("splitTable"); }},
    };
    struct Case {
        const char* group;
        const char* key;
        std::string stored;
        // A double because MaxPanelOffsetToHand is a fraction; the int settings fit into it
        // exactly, so the plain comparison below holds for them too.
        double held;
        bool logged;
    };
    // A number that can be read but is too large goes to the end of a scale, while one beyond a
    // long counts as unreadable and gives the default. So CardLanguage 2147483647 becomes 2, but
    // the long row of nines becomes 1; CardSpacing likewise goes to its maximum in one case and to
    // 15 in the other. Choices have no nearest end: MoveTrumps 3 returns to 2 because that is the
    // default.
    const Case cases[] = {
        // Choices among a few values: anything else keeps the default.
        {"Preferences", "Language", "-2147483648", 1, true},
        {"Preferences", "Language", "2147483647", 1, true},
        {"Preferences", "Language", "-1", 1, true},
        {"Preferences", "Language", "dword:00000002", 2, false},
        {"Preferences", "Language", huge, 1, true},
        {"Preferences", "Language", "Dutch", 1, true},
        {"Preferences", "ViewMode", "-2147483648", 0, true},
        {"Preferences", "ViewMode", "2147483647", 0, true},
        {"Preferences", "ViewMode", "1", 1, false},
        {"Preferences", "CardOrder", "-1", 1, true},
        {"Preferences", "CardOrder", "dword:80000000", 1, true},
        {"Preferences", "CardOrder", "2", 2, false},
        {"Preferences", "CardFace", "2147483647", 1, true},
        {"Preferences", "CardFace", "-1", 1, true},
        {"Preferences", "CardFace", "0", 0, false},
        {"Preferences", "MoveTrumps", "-2147483648", 2, true},
        {"Preferences", "MoveTrumps", "3", 2, true},
        {"Preferences", "MoveTrumps", "0", 0, false},
        {"Preferences", "TarveloScoringMethod", "-2147483648", 1, true},
        {"Preferences", "TarveloScoringMethod", "2147483647", 1, true},
        {"Preferences", "TarveloScoringMethod", "-1", -1, false},
        {"Preferences", "TarveloScoringMethod", "2", 2, false},
        {"Preferences", "RegistryVersion", "-2147483648", 2, true},
        {"Preferences", "RegistryVersion", "2147483647", 2, true},
        {"Preferences", "RegistryVersion", "-1", 2, true},
        // Scales: held to the nearest end.
        {"Preferences", "CardLanguage", "-2147483648", 1, true},
        {"Preferences", "CardLanguage", "2147483647", 2, true},
        {"Preferences", "CardLanguage", huge, 1, true},
        {"Preferences", "SizeIndex", "-1", 0, true},
        {"Preferences", "SizeIndex", "dword:7fffffff", 1, true},
        {"Preferences", "SizeIndex", "1", 0, false},
        {"Preferences", "ChatSizeIndex", "-2147483648", 1, true},  // 0, and 1 at the start
        {"Preferences", "ChatSizeIndex", "2147483647", 2, true},
        {"Preferences", "CardSpacing", "-1", 0, true},
        {"Preferences", "CardSpacing", "2147483647", CConfig::MAX_CARD_SPACING, true},
        {"Preferences", "CardSpacing", "99999999999999999999", 15, true},  // beyond a long: no number
        {"Preferences", "CardSpacing", "wide", 15, true},
        {"Preferences", "CardSpacing", "20", 20, false},
        {"Preferences", "MaxPanelOffsetToHand", "-2147483648", 0, true},
        {"Preferences", "MaxPanelOffsetToHand", "2147483647", 2, true},
        {"Preferences", "MaxPanelOffsetToHand", "-1", 0, true},
        {"Preferences", "MaxPanelOffsetToHand", "nan", 0.5, true},
        {"Preferences", "MaxPanelOffsetToHand", "inf", 0.5, true},
        {"Preferences", "MaxPanelOffsetToHand", "1e400", 0.5, true},
        {"Preferences", "MaxPanelOffsetToHand", huge, 0.5, true},
        {"Preferences", "MaxPanelOffsetToHand", "0.75", 0.75, false},
        {"Debug", "Instance", "-2147483648", 0, true},
        {"Debug", "Instance", "2147483647", CConfig::MAX_INSTANCE_COUNT, true},
        {"Debug", "Instance", "5", 5, false},
        // An index into the club's hosts; a position inside the main window.
        {"Hosts", "HostIndexNL", "-2147483648", 0, true},
        {"Hosts", "HostIndexNL", "2147483647", 0, true},
        {"Hosts", "HostIndexNL", "-1", 0, true},
        {"FormSettings", "splitTable", "-2147483648", -1, true},
        {"FormSettings", "splitTable", "2147483647", -1, true},
        {"FormSettings", "splitTable", "40000", -1, true},
        {"FormSettings", "splitTable", "300", 300, false},
    };
    // Every row of the table has its field and its cases.
    for (const SettingNumberRow& row : SETTING_NUMBERS) {
        // Ties this test to the shared table: a row added to SETTING_NUMBERS without an accessor
        // above and a case in the list makes the test fail.
        EXPECT_EQ(1u, field.count(row.range.key)) << row.range.key;
        bool tried = false;
        for (const auto& c : cases)
            tried = tried || (std::string("/") + c.group + "/" == row.range.group && c.key == row.range.key);
        EXPECT_TRUE(tried) << row.range.key;
    }
    for (const auto& c : cases) {
        // Cuts the value to 30 characters, or the row of 100000 digits would fill the failure
        // output.
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored.substr(0, 30));
        SettingsTestHome home;
        std::string file = "[Preferences]\nModernUI2=dword:00000001\n";
        // Left out when RegistryVersion is itself the value under test, since the key would
        // otherwise stand in the file twice.
        if (std::string(c.key) != "RegistryVersion")
            file += "RegistryVersion=dword:00000002\n";
        // The text so far ends inside the Preferences group, so a key of that group can simply
        // follow. Keys of other groups need their own header first.
        if (std::string(c.group) == "Preferences")
            file += std::string(c.key) + "=" + c.stored + "\n";
        else
            file += std::string("[") + c.group + "]\n" + c.key + "=" + c.stored + "\n";
        // Switches on the counting of running copies. The line follows the Instance line and so
        // still falls under the Debug header written for it.
        if (std::string(c.key) == "Instance")
            file += "MultipleInstances=1\n";
        home.WriteFile(file);
        // Created anew for each case, so a line logged for one stored value cannot satisfy the
        // check for the next.
        LogCapture log;
        auto store = home.Open();
        const double held = field.at(c.key)(*store);
        EXPECT_EQ(c.held, held);
        bool named = false;
        // A line counts when it names the key and stays below 300 characters. The match is by
        // substring, so "SizeIndex" is also found in "ChatSizeIndex"; that does no harm here
        // because each file holds one value under test.
        for (const std::string& line : log.lines)
            named = named || (line.find(c.key) != std::string::npos && line.size() < 300);
        // Works in both directions: a value out of range must be logged, and a valid one must
        // leave no line with its key.
        EXPECT_EQ(c.logged, named);
    }
}

TEST(Settings, SurviveTwoStarts)
{
    SettingsTestHome home;
    {
        auto store = home.Open();
        store->cardSpacing = 20;
        // The space, the equals sign and the semicolon also occur as part of the file's own syntax
        // or of list values, so the text shows that a value comes back uncut.
        store->tarveloPartner = "anna b=c;d";
        store->maxPanelOffsetToHand = 0.75;
        store->dgBackgroundColour = wxColour(1, 2, 3);
        store->autoLogin = true;
        store->sizeIndex = 0;
        // Changes to view mode and language go into separate fields for saving; the next start
        // reads them back as viewMode and languageInEffect.
        store->viewModeToSave = 1;
        store->languageToSave = 2;
        store->beep[3] = false;
        store->dockTricks = false;
        store->fontFace = "Another";
    }
    std::string second;
    {
        // Reads what the first store wrote when its block ended; there is no explicit Save in
        // between.
        auto store = home.Open();
        EXPECT_EQ(store->cardSpacing, 20);
        EXPECT_EQ(store->tarveloPartner, "anna b=c;d");
        EXPECT_DOUBLE_EQ(store->maxPanelOffsetToHand, 0.75);
        EXPECT_EQ(store->dgBackgroundColour, wxColour(1, 2, 3));
        EXPECT_TRUE(store->autoLogin);
        EXPECT_EQ(store->sizeIndex, 0);
        EXPECT_EQ(store->viewMode, 1);
        EXPECT_EQ(store->languageInEffect, 2);
        EXPECT_FALSE(store->beep[3]);
        EXPECT_FALSE(store->dockTricks);
        EXPECT_EQ(store->fontFace, "Tolvenmark");  // the face name is never read back
    }
    // Read after the block, because the second store writes the file once more as it closes.
    second = home.ReadFile();
    // A third start without changes writes the same file.
    { auto store = home.Open(); }
    // Comparing the whole text catches values that creep from start to start. SizeIndex, for
    // example, is written as index plus 1, so 0 is stored as 1 and must be read as 0 again.
    EXPECT_EQ(home.ReadFile(), second);
}

TEST(Settings, LanguageAndViewModeChangeAtTheNextStart)
{
    SettingsTestHome home;
    auto store = home.Open();
    store->languageToSave = 2;
    store->viewModeToSave = 1;
    store->Save();
    // Save writes the new choices but leaves the values in effect for the running program. The
    // table therefore keeps the colour of view mode 0.
    EXPECT_EQ(store->languageInEffect, 1);
    EXPECT_EQ(store->viewMode, 0);
    EXPECT_EQ(store->GetTableBackgroundColour(), store->ccBackgroundColour);
}

TEST(Settings, EraseAllKeepsTheHostIndices)
{
    SettingsTestHome home;
    // The Erase line stands before the first group header and so belongs to the top level; this is
    // the flag for all settings, as opposed to the one inside FormSettings.
    home.WriteFile("Erase=dword:00000001\n[Preferences]\nRegistryVersion=dword:00000002\nCardSpacing=dword:00000014\n"
                   "ClubNL=dword:00000001\n[FormSettings]\nClientFrame=1;2;3;4;0\n[Debug]\nMultipleInstances=dword:00000000\n"
                   "[Hosts]\nHostIndexNL=dword:00000001\n");
    LogCapture log;
    auto store = home.Open();
    EXPECT_TRUE(log.Has("Deleting all config settings."));
    // The file held hexadecimal 14, which is 20, so 15 shows that the stored value was dropped and
    // the default used.
    EXPECT_EQ(store->cardSpacing, 15);
    EXPECT_EQ(store->FindClubByCode("NL")->currentHost, 1);
    // The file is checked while the store is open, so the erasing has already been written. The
    // Erase flag is gone too, or the next start would erase again. The colour marker is back, as
    // after a first start.
    EXPECT_EQ(home.ReadFile(), "[Hosts]\nHostIndexNL=dword:00000001\n[Preferences]\nModernUI2=dword:00000001\n");
}

TEST(Settings, EraseWindowSettings)
{
    SettingsTestHome home;
    home.WriteFile("[Preferences]\nRegistryVersion=dword:00000002\nCardSpacing=dword:00000014\n"
                   "[FormSettings]\nErase=dword:00000001\nClientFrame=1;2;3;4;0\nsplitTable=dword:00000064\n");
    LogCapture log;
    auto store = home.Open();
    EXPECT_TRUE(log.Has("Deleting screen settings."));
    // Hexadecimal 14 is 20: the preferences outlive an erase that concerns the window settings.
    // The split position, stored as 64 hexadecimal or 100, is gone, and -1 is the answer for a
    // value that is not there.
    EXPECT_EQ(store->cardSpacing, 20);
    EXPECT_EQ(store->ReadFormSetting("splitTable"), -1);
    const std::string file = home.ReadFile();
    EXPECT_EQ(file.find("ClientFrame"), std::string::npos);
    // The flag disappears together with the settings it erased, so it acts once.
    EXPECT_EQ(file.find("Erase"), std::string::npos);
}

TEST(Settings, EraseFlagsSetNowActAtTheNextStart)
{
    SettingsTestHome home;
    {
        auto store = home.Open();
        store->WriteFormSetting("splitTable", 100);
        store->cardSpacing = 20;
        // This sets a flag and erases nothing yet. The store still saves itself at the end of the
        // block, card spacing 20 included, and the flag has to survive that save to be found at
        // the next start.
        store->ClearScreenSettings();
    }
    {
        auto store = home.Open();
        EXPECT_EQ(store->ReadFormSetting("splitTable"), -1);
        EXPECT_EQ(store->cardSpacing, 20);
        // The second flag is set in a run that has just carried out the first one; the last Open
        // then finds the card spacing back at its default.
        store->ClearAllSettings();
    }
    auto store = home.Open();
    EXPECT_EQ(store->cardSpacing, 15);
}

TEST(Settings, FalseEraseDoesNothing)
{
    SettingsTestHome home;
    // The value of the flag counts and not its presence: an Erase of 0 leaves the stored 20 in
    // place.
    home.WriteFile("Erase=dword:00000000\n[Preferences]\nRegistryVersion=dword:00000002\nCardSpacing=dword:00000014\n");
    auto store = home.Open();
    EXPECT_EQ(store->cardSpacing, 20);
}

TEST(Settings, TrumpPositionOfOlderVersions)
{
    struct Case {
        const char* stored;
        int moveTrumps;
    };
    // The old TrumpsRight number is taken over as it is, 0 or 1, as long as there is no
    // MoveTrumps. With both present the newer key wins, and with neither the default is 2.
    const Case cases[] = {
        {"TrumpsRight=dword:00000001\n", 1},
        {"TrumpsRight=dword:00000000\n", 0},
        {"TrumpsRight=dword:00000001\nMoveTrumps=dword:00000002\n", 2},
        {"", 2},
    };
    for (const auto& c : cases) {
        SettingsTestHome home;
        home.WriteFile(std::string("[Preferences]\nRegistryVersion=dword:00000002\n") + c.stored);
        {
            auto store = home.Open();
            EXPECT_EQ(store->moveTrumps, c.moveTrumps) << c.stored;
        }
        // Read after the store has closed, since the replacement of the old key by the new one is
        // checked in the saved file.
        const std::string saved = home.ReadFile();
        EXPECT_EQ(saved.find("TrumpsRight"), std::string::npos);
        // Seven zeros and one digit make up the eight digits of the stored form, which works
        // because the values here run from 0 to 2.
        EXPECT_NE(saved.find("MoveTrumps=dword:0000000" + std::to_string(c.moveTrumps)), std::string::npos);
    }
}

TEST(Settings, CardsViewColourIsResetOnce)
{
    SettingsTestHome home;
    // ModernUI2 is missing on purpose: without that marker the stored cards view colour is
    // replaced by the standard green.
    home.WriteFile("[Preferences]\nRegistryVersion=dword:00000002\nCCBackgroundColour=rgb(1, 2, 3)\n");
    {
        auto store = home.Open();
        EXPECT_EQ(store->ccBackgroundColour, wxColour(0, 128, 0));
        // The same colour as in the old file, now chosen in a run that has set the marker. It must
        // survive, which shows that the reset depends on the marker and not on the colour.
        store->ccBackgroundColour = wxColour(1, 2, 3);
    }
    auto store = home.Open();
    EXPECT_EQ(store->ccBackgroundColour, wxColour(1, 2, 3));
}

TEST(Settings, UnreadableColourKeepsTheDefault)
{
    SettingsTestHome home;
    // One unreadable and one good colour in the same file: the bad line falls back to its own
    // default and does not disturb the line after it.
    home.WriteFile("[Preferences]\nRegistryVersion=dword:00000002\nModernUI2=dword:00000001\n"
                   "DGBackgroundColour=no colour at all\nCCBackgroundColour=rgb(10, 20, 30)\n");
    auto store = home.Open();
    EXPECT_EQ(store->dgBackgroundColour, wxColour(185, 215, 236));
    EXPECT_EQ(store->ccBackgroundColour, wxColour(10, 20, 30));
}

// The numbers of a colour written in the CSS form are held to a channel's
// range; a form that is no colour keeps the default.
TEST(Settings, ColourNumbersAreHeldToAChannel)
{
    const wxColour fallback(185, 215, 236);
    // Whole channel numbers are held to 0 to 255, even those beyond a long: 300 becomes 255 and -1
    // becomes 0. Alpha is a fraction of 1, so 0.5 gives 127.5, rounded to 128, and 1e300 is held
    // to 255. By contrast 1e400 exceeds a double and nan is no number, so both refuse the colour,
    // as do a missing channel, a fractional channel and a missing bracket.
    const struct {
        const char* stored;
        wxColour held;
    } cases[] = {
        {"rgb(99999999999999999999, -2147483648, 2147483647)", wxColour(255, 0, 255)},
        {"RGB( 300 , -1 , 7 )", wxColour(255, 0, 7)},
        {"rgba(1, 2, 3, 1e300)", wxColour(1, 2, 3, 255)},
        {"rgba(1, 2, 3, -2147483648)", wxColour(1, 2, 3, 0)},
        {"rgba(1, 2, 3, 0.5)", wxColour(1, 2, 3, 128)},
        {"rgba(1, 2, 3, nan)", fallback},
        {"rgba(1, 2, 3, 1e400)", fallback},
        {"rgb(1, 2)", fallback},
        {"rgb(1.5, 2, 3)", fallback},
        {"rgb(1, 2, 3", fallback},
        {"#102030", wxColour(16, 32, 48)},
        {"red", wxColour(255, 0, 0)},
    };
    for (const auto& c : cases) {
        SettingsTestHome home;
        home.WriteFile(std::string("[Preferences]\nRegistryVersion=dword:00000002\nModernUI2=dword:00000001\n") +
                       "DGBackgroundColour=" + c.stored + "\n");
        auto store = home.Open();
        EXPECT_EQ(c.held, store->dgBackgroundColour) << c.stored;
    }
}

TEST(Settings, LayoutMigrationMovesSubgroupsBelowTheClub)
{
    struct Case {
        const char* clubs;
        std::vector<const char*> groupsAfter;  // groups of "Preferences" afterwards
    };
    // An enabled NL or AU club takes the subgroup X below itself, and with both enabled each
    // receives it. With UK alone the subgroup stays directly under Preferences.
    const Case cases[] = {
        {"ClubNL=dword:00000001\n", {"NL"}},
        {"ClubAU=dword:00000001\n", {"AU"}},
        {"ClubNL=dword:00000001\nClubAU=dword:00000001\n", {"AU", "NL"}},
        {"ClubUK=dword:00000001\n", {"X"}},  // no move needed
    };
    for (const auto& c : cases) {
        SettingsTestHome home;
        // No RegistryVersion is written, which makes this a file in the old layout. The value B
        // holds doubled backslashes in the file, read back as single ones, and looks like a path
        // through Preferences, so it shows that the move does not alter text inside values.
        home.WriteFile(std::string("[Preferences]\n") + c.clubs +
                       "CardSpacing=dword:00000014\n[Preferences/X]\nA=dword:00000005\nB=a\\\\Preferences\\\\b\n");
        auto store = home.Open();
        wxConfigBase* cfg = store->GetConfig();
        // The group functions list what lies under the current path, so the path has to be set
        // before the loop.
        cfg->SetPath("/Preferences");
        std::vector<std::string> groups;
        wxString name;
        long index = 0;
        for (bool more = cfg->GetFirstGroup(name, index); more; more = cfg->GetNextGroup(name, index))
            groups.push_back(name.utf8_string());
        std::vector<std::string> expected(c.groupsAfter.begin(), c.groupsAfter.end());
        // The order counts as well: AU is expected before NL although the file names ClubNL first.
        EXPECT_EQ(groups, expected) << c.clubs;
        for (const auto& group : expected) {
            // The group X that was not moved is looked up in its old place, the others below the
            // club.
            const wxString base = group == "X" ? wxString("/Preferences/X/") : "/Preferences/" + group + "/X/";
            EXPECT_EQ(cfg->ReadLong(base + "A", 0), 5) << c.clubs;
            EXPECT_EQ(cfg->Read(base + "B", wxString()), "a\\Preferences\\b") << c.clubs;
        }
        // Entries directly in Preferences are not part of the move: hexadecimal 14 is still read
        // as 20.
        EXPECT_EQ(store->cardSpacing, 20);
        store->Save();
        // Once saved, the file carries version 2 and is no longer taken for the old layout at the
        // next start.
        EXPECT_EQ(store->GetRegistryVersion(), 2);
    }
}

TEST(Settings, PreferencesSummaryForTheLogOn)
{
    SettingsTestHome home;
    home.WriteFile("[Preferences]\nRegistryVersion=dword:00000002\nModernUI2=dword:00000001\n");
    auto store = home.Open();
    wxConfigBase* cfg = store->GetConfig();
    // Empties the group so that the two entries written next are all there is. The summary is then
    // seen to come from the stored entries and not from the fields of the store, which still hold
    // every setting.
    cfg->DeleteGroup("/Preferences");
    cfg->Write("/Preferences/SizeIndex", 2);
    cfg->Write("/Preferences/AutoLogin", 1);
    // Both sides are parsed first, so the order of the keys and the spacing of the text do not
    // matter.
    EXPECT_EQ(nlohmann::json::parse(store->GetPreferencesJson()), nlohmann::json::parse(R"({"SizeIndex":2,"AutoLogin":1})"));

    store->Save();
    const auto full = nlohmann::json::parse(store->GetPreferencesJson());
    EXPECT_EQ(full.size(), 4u);  // HiDPI is never saved; the dock flags live in "FormSettings"
    // The summary gives the stored form, index plus 1: the default index 1 appears as 2.
    EXPECT_EQ(full["SizeIndex"], 2);
    EXPECT_EQ(full["ViewMode"], 0);
    EXPECT_FALSE(full.contains("DockTricks"));
}

TEST(Settings, OverlappingRunsCountInstances)
{
    SettingsTestHome home;
    // The first run raises the stored 3 to 4 and the second to 5, so the first must write its
    // count while opening. On closing each run takes one off again, which leaves 3.
    home.WriteFile("[Debug]\nMultipleInstances=dword:00000001\nInstance=dword:00000003\n");
    EXPECT_TRUE(CConfig::ReadMultipleInstances(wxString::FromUTF8(home.SettingsPath())));
    auto first = home.Open();
    auto second = home.Open();
    EXPECT_EQ(second->instanceCounter, 5);
    second.reset();
    first.reset();
    // A separate reader on the same path sees what is on the disk, not what a store still holds in
    // memory.
    ConfigFile onDisk(wxString::FromUTF8(home.SettingsPath()));
    EXPECT_EQ(onDisk.ReadLong("/Debug/Instance", 0), 3);

    SettingsTestHome other;
    EXPECT_FALSE(CConfig::ReadMultipleInstances(wxString::FromUTF8(other.SettingsPath())));
}

TEST(Settings, FileIsReplacedWhole)
{
    SettingsTestHome home;
    auto store = home.Open();
    // Saves five times in a row with different values, so leftovers of any of these saves would
    // show in the folder. The last value is 14, hexadecimal 0e, as looked for at the end.
    for (int i = 0; i < 5; ++i) {
        store->cardSpacing = 10 + i;
        store->Save();
    }
    // No half-written or temporary files are left next to it.
    std::vector<std::string> files;
    if (DIR* d = opendir(home.dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                files.push_back(e->d_name);
        closedir(d);
    }
    EXPECT_EQ(files, std::vector<std::string>{"tolvenmark.conf"});
    EXPECT_NE(home.ReadFile().find("CardSpacing=dword:0000000e"), std::string::npos);
}

TEST(Settings, UnreadableFileIsNotReplaced)
{
    SettingsTestHome home;
    // A folder where the file should be: it exists but cannot be read as a file.
    ASSERT_EQ(::mkdir(home.SettingsPath().c_str(), 0700), 0);
    {
        auto store = home.Open();
        EXPECT_EQ(store->cardSpacing, 15);
        // Gives the closing store something to save, so the attempt to write is really made while
        // the path is a folder.
        store->cardSpacing = 20;
    }
    struct stat info {};
    ASSERT_EQ(stat(home.SettingsPath().c_str(), &info), 0);
    // A replacement by rename or deletion would have turned the folder into a file; it must still
    // be a folder after the store has closed.
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

TEST(Settings, StoreWithoutFileReportsNoReadError)
{
    // The store window code falls back on has no file at all: nothing to
    // read, so nothing to complain about, whatever the last failed call left
    // in errno.
    LogCapture log;
    // Set by hand as if an earlier call had failed. A store that judged by errno without having
    // tried to read would report an error here.
    errno = EACCES;
    CConfig store(ConfigEnvironment::Detached());
    for (const auto& line : log.lines)
        EXPECT_EQ(line.find("Cannot read the settings file"), std::string::npos) << line;
    // Even without a file the store must hold the usual defaults.
    EXPECT_EQ(store.cardSpacing, 15);
}

TEST(Settings, ValuesAreNotExpanded)
{
    SettingsTestHome home;
    {
        auto store = home.Open();
        // wxWidgets configuration classes expand names such as $HOME when reading unless told
        // otherwise, so the text checks that this is off. Its line break must also be escaped in
        // the file, where one entry takes one line.
        store->tarveloPartner = "$HOME and ${USER}\nsecond line";
    }
    auto store = home.Open();
    EXPECT_EQ(store->tarveloPartner, "$HOME and ${USER}\nsecond line");
}

TEST(Settings, DwordText)
{
    struct Case {
        const char* text;
        bool ok;
        long value;
    };
    // The digits are hexadecimal and stand for a signed 32-bit number: ffffffff is -1 and 80000000
    // the smallest int, even where long is wider. No digits, nine digits, a stray letter or a
    // missing prefix are all refused.
    const Case cases[] = {
        {"dword:00000002", true, 2},   {"dword:ffffffff", true, -1}, {"dword:7fffffff", true, 2147483647},
        {"dword:80000000", true, -2147483647L - 1},                  {"dword:", false, 0},
        {"dword:123456789", false, 0}, {"dword:12x", false, 0},      {"2", false, 0},
    };
    for (const auto& c : cases) {
        long value = 0;
        EXPECT_EQ(ConfigFile::ParseDword(c.text, &value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
            // Formatting has to give back the same text, with small letters and zeros up to eight
            // digits.
            EXPECT_EQ(ConfigFile::FormatDword(value), c.text);
        }
    }
}

// ---- clubs and hosts ----------------------------------------------------------

TEST(Settings, ClubChoiceOfTheCommandLine)
{
    struct Case {
        const char* code;
        bool exclusive;
        std::vector<const char*> enabled;
    };
    // Starting with NL and TS enabled.
    const Case cases[] = {
        {"nl", true, {"NL"}},
        {"uk", true, {"UK"}},
        {"uk", false, {"TS", "UK", "NL"}},
        {"Nl", false, {"TS", "NL"}},
        {"xx", true, {"TS", "NL"}},  // no such club: nothing changes
    };
    // Adding "uk" to NL and TS without exclusivity gives TS, UK, NL: the order follows the
    // built-in list and not the order of choosing. Choosing "Nl", already enabled, adds no second
    // entry, and an unknown code leaves the set alone even when exclusive.
    for (const auto& c : cases) {
        SettingsTestHome home;
        home.WriteFile("[Preferences]\nRegistryVersion=dword:00000002\nClubNL=dword:00000001\nClubTS=dword:00000001\n");
        auto store = home.Open();
        store->InitialzeToClub(c.code, c.exclusive);
        std::vector<std::string> enabled, expected(c.enabled.begin(), c.enabled.end());
        for (Club* club : store->enabledClubs)
            enabled.push_back(club->code.utf8_string());
        EXPECT_EQ(enabled, expected) << c.code;
        // The choice is stored at once for later starts.
        auto again = home.Open();
        std::vector<std::string> stored;
        // The first store is still open at this point, so the second sees what InitialzeToClub
        // itself wrote and not a save made on closing.
        for (Club* club : again->enabledClubs)
            stored.push_back(club->code.utf8_string());
        EXPECT_EQ(stored, expected) << c.code;
    }
}

TEST(Settings, ExclusiveClubDeletesTheOtherEntries)
{
    SettingsTestHome home;
    auto store = home.Open();
    store->InitialzeToClub("nl", true);
    const std::string file = home.ReadFile();
    EXPECT_NE(file.find("ClubNL=dword:00000001"), std::string::npos);
    // The other clubs' entries are missing altogether and not stored as 0. The file is read while
    // the store is open, so this too is the work of InitialzeToClub.
    EXPECT_EQ(file.find("ClubAU"), std::string::npos);
    EXPECT_EQ(file.find("ClubUK"), std::string::npos);
    EXPECT_EQ(store->currentClub->code, "NL");
}

TEST(Settings, HostIndices)
{
    struct Case {
        const char* stored;
        int index;
    };
    // NL has two hosts, so 0 and 1 are valid. The number 2 is the first beyond the list and
    // ffffffff is -1; both go back to the first host, as does a missing entry.
    const Case cases[] = {{"HostIndexNL=dword:00000001\n", 1}, {"HostIndexNL=dword:00000005\n", 0},
                          {"HostIndexNL=dword:ffffffff\n", 0}, {"HostIndexNL=dword:00000002\n", 0}, {"", 0}};
    for (const auto& c : cases) {
        SettingsTestHome home;
        home.WriteFile(std::string("[Hosts]\n") + c.stored);
        auto store = home.Open();
        EXPECT_EQ(store->FindClubByCode("NL")->currentHost, c.index) << c.stored;
    }
}

TEST(Settings, SaveHostIndexOfTheCurrentAccountsClub)
{
    SettingsTestHome home;
    {
        auto store = home.Open();
        // A pointer to the store's own club. The account gets the same pointer, so the move by
        // NextHost below is what SaveHostIndex finds and stores.
        Club* uk = store->FindClubByCode("UK");
        Account account;
        account.userName = "anna";
        account.SetClub(uk, uk->type);
        store->SetAccount(account);
        uk->NextHost();
        store->SaveHostIndex();
        // Saving the index also ends the round of attempts, so the next search for a host has its
        // full number of tries.
        EXPECT_EQ(uk->attempts, 0);
    }
    auto store = home.Open();
    EXPECT_EQ(store->FindClubByCode("UK")->currentHost, 1);
    // Another club keeps its first host: the index saved belongs to the club of the account that
    // was set.
    EXPECT_EQ(store->FindClubByCode("NL")->currentHost, 0);
}

TEST(Settings, HostListOverride)
{
    struct Case {
        const char* list;
        std::vector<const char*> hosts;
    };
    // Commas, semicolons and blanks all separate names, and a run of them such as ", " counts as
    // one separator. A list of separators alone holds no name, so the built-in hosts stay.
    const Case cases[] = {
        {"127.0.0.1", {"127.0.0.1"}},
        {"a.example, b.example;c.example d.example", {"a.example", "b.example", "c.example", "d.example"}},
        {" , ", {"nl1.tolvenmark.net", "nl2.tolvenmark.net"}},  // empty: the built-in hosts stay
    };
    for (const auto& c : cases) {
        SettingsTestHome home;
        home.WriteFile(std::string("[Hosts]\nHostsNL=") + c.list + "\n");
        auto store = home.Open();
        Club* nl = store->FindClubByCode("NL");
        std::vector<std::string> hosts, expected(c.hosts.begin(), c.hosts.end());
        for (const auto& host : nl->hosts) {
            hosts.push_back(host.name.utf8_string());
            // The list gives names without ports; replaced hosts take over the port of their club,
            // 2001 for NL.
            EXPECT_EQ(host.port, 2001);
        }
        EXPECT_EQ(hosts, expected) << c.list;
        // The key names one club, so the two hosts of another must be unaffected.
        EXPECT_EQ(store->FindClubByCode("UK")->hosts.size(), 2u);
    }
}

}  // namespace

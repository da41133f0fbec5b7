// Backup and restore of the preferences: the exact backup text, values that
// must survive the round trip, and files that must not change anything.
#include "app/config.h"
#include "settingstesthome.h"

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/ffile.h>

#include <string>

namespace {

// Sizes the string from the file length and reads in binary mode, so the line ends come back
// exactly as stored.
std::string ReadBytes(const std::string& path)
{
    wxFFile f(path, "rb");
    std::string bytes(static_cast<size_t>(f.Length()), '\0');
    f.Read(bytes.data(), bytes.size());
    return bytes;
}

// Binary mode keeps \n and \r\n as given. The file is closed when f goes out of scope, so the
// content is complete before a restore reads it.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    wxFFile f(path, "wb");
    f.Write(bytes.data(), bytes.size());
}

TEST(SettingsBackup, TextOfTwoValues)
{
    SettingsTestHome home;
    auto store = home.Open();
    wxConfigBase* cfg = store->GetConfig();
    // Empties the group first, because the comparison below is with the whole text and any other
    // preference would add a line.
    cfg->DeleteGroup("/Preferences");
    cfg->Write("/Preferences/Font", wxString("Tolvenmark"));
    // Numbers are backed up as eight hexadecimal digits, so 2 becomes dword:00000002.
    cfg->Write("/Preferences/SizeIndex", 2);
    wxString text;
    store->BackupToString("/Preferences/", true, text);
    EXPECT_EQ(text.utf8_string(),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Tolvenmark\\Preferences]\n"
              "\"Font\"=\"Tolvenmark\"\n"
              "\"SizeIndex\"=dword:00000002\n");
}

TEST(SettingsBackup, SubgroupsAfterAnEmptyLine)
{
    SettingsTestHome home;
    auto store = home.Open();
    wxConfigBase* cfg = store->GetConfig();
    cfg->DeleteGroup("/Preferences");
    cfg->Write("/Preferences/A", 1);
    // NL holds no value of its own here, only the subgroup X, yet it still gets a heading.
    // Subgroups follow the values of their parent, with an empty line before each heading.
    cfg->Write("/Preferences/NL/X/Path", wxString("a/b"));
    wxString text;
    // The path is given without slashes here and with them in the test above; both lead to the
    // same kind of heading.
    store->BackupToString("Preferences", true, text);
    EXPECT_EQ(text.utf8_string(),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Software\\Tolvenmark\\Preferences]\n"
              "\"A\"=dword:00000001\n"
              "\n[HKEY_CURRENT_USER\\Software\\Tolvenmark\\Preferences\\NL]\n"
              "\n[HKEY_CURRENT_USER\\Software\\Tolvenmark\\Preferences\\NL\\X]\n"
              "\"Path\"=\"a/b\"\n");
}

TEST(SettingsBackup, RoundTripThroughAFile)
{
    SettingsTestHome home;
    const std::string backup = home.dir + "/TolvenmarkSettings.reg";
    {
        // The inner block destroys this store before the file is read, so the second store further
        // down starts from what is on disk.
        auto store = home.Open();
        store->cardSpacing = 22;
        // Holds quotes, a backslash followed by the letter n, real line breaks, and a piece that
        // looks like a value line of its own. If the line breaks were not escaped, a restore could
        // take that last piece for a separate Accounts value.
        store->tarveloPartner = "say \"hi\" C:\\dir\\n\nsecond\r\n\"Accounts\"=\"x\"";
        Club* nl = store->FindClubByCode("NL");
        Account anna;
        anna.userName = "anna";
        anna.password = "pw1";
        anna.SetClub(nl, nl->type);
        store->AddAccount(anna);
        store->SetAccount(anna);
        // The account is added, selected and saved before the backup is made, so that the backup
        // can bring back both the list and the current account.
        store->SaveAccounts();
        ASSERT_TRUE(store->BackupToFile(wxString::FromUTF8(backup)));
    }
    const std::string text = ReadBytes(backup);
    // The password must not be readable in the backup, although the restore below has to yield it
    // again.
    EXPECT_EQ(text.find("pw1"), std::string::npos);
    // Every value is one line: the partner name's line breaks are escaped.
    EXPECT_NE(text.find("\"TarveloPartner\"=\"say \"hi\" C:\\\\dir\\\\n\\nsecond\\r\\n\"Accounts\"=\"x\"\"\n"),
              std::string::npos);

    auto store = home.Open();
    // Changes and saves the values first, so the old ones can only return through the backup file.
    store->cardSpacing = 15;
    store->tarveloPartner = "changed";
    store->accounts.clear();
    store->account.Reset();
    store->Save();
    ASSERT_TRUE(store->RestoreFromFile(wxString::FromUTF8(backup)));
    EXPECT_EQ(store->cardSpacing, 22);
    EXPECT_EQ(store->tarveloPartner, "say \"hi\" C:\\dir\\n\nsecond\r\n\"Accounts\"=\"x\"");
    ASSERT_EQ(store->accounts.count("anna-2"), 1u);
    // The second store uses the same folder as the first, and there the protected password opens
    // to pw1 again.
    EXPECT_EQ(store->accounts["anna-2"]->password, "pw1");
    EXPECT_EQ(store->account.userName, "anna");
}

TEST(SettingsBackup, BadFilesChangeNothing)
{
    // A valid start for most cases, so that a refusal is due to the lines added after it.
    const std::string header = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Tolvenmark\\Preferences]\n";
    struct Case {
        const char* name;
        std::string text;
    };
    // Two cases put a valid CardSpacing of 5 ahead of the bad line. They fail if values are
    // applied while reading, before the whole text has been checked. In the last case, nine
    // hexadecimal digits (100000000) are one more than 32 bits can hold.
    const Case cases[] = {
        {"unquoted name, late in the file", header + "\"CardSpacing\"=dword:00000005\nCardFace=dword:00000000\n"},
        {"name with a path", header + "\"../Debug/MultipleInstances\"=dword:00000001\n"},
        {"empty name", header + "\"\"=\"x\"\n"},
        {"section climbing out", header + "\"CardSpacing\"=dword:00000005\n"
                                          "[HKEY_CURRENT_USER\\Software\\Tolvenmark\\Preferences\\..\\Debug]\n"
                                          "\"MultipleInstances\"=dword:00000001\n"},
        {"empty section part", "[HKEY_CURRENT_USER\\Software\\Tolvenmark\\Preferences\\\\X]\n\"A\"=\"b\"\n"},
        {"bad number", header + "\"CardSpacing\"=dword:5x\n"},
        {"number too long", header + "\"CardSpacing\"=dword:100000000\n"},
    };
    for (const auto& c : cases) {
        SettingsTestHome home;
        auto store = home.Open();
        store->cardSpacing = 22;
        store->Save();
        // The file is captured after Save, so the checks cover the return value, the settings on
        // disk and the value in memory.
        const std::string before = home.ReadFile();
        const std::string path = home.dir + "/bad.reg";
        WriteBytes(path, c.text);
        EXPECT_FALSE(store->RestoreFromFile(wxString::FromUTF8(path))) << c.name;
        EXPECT_EQ(home.ReadFile(), before) << c.name;
        EXPECT_EQ(store->cardSpacing, 22) << c.name;
    }
}

TEST(SettingsBackup, MissingOrHugeFileChangesNothing)
{
    SettingsTestHome home;
    auto store = home.Open();
    store->Save();
    const std::string before = home.ReadFile();
    EXPECT_FALSE(store->RestoreFromFile(wxString::FromUTF8(home.dir + "/none.reg")));
    const std::string huge = home.dir + "/huge.reg";
    // 5 MiB of one character, with no heading or value line in it.
    WriteBytes(huge, std::string(5 * 1024 * 1024, 'x'));
    EXPECT_FALSE(store->RestoreFromFile(wxString::FromUTF8(huge)));
    EXPECT_EQ(home.ReadFile(), before);
}

TEST(SettingsBackup, OnlyThePreferencesAreTaken)
{
    SettingsTestHome home;
    auto store = home.Open();
    const std::string path = home.dir + "/other.reg";
    // Sections outside the Preferences group and the value of type hex are passed over without
    // failing the restore, unlike the malformed sections in BadFilesChangeNothing. The lines end
    // in \r\n here, which must be accepted as well as \n.
    WriteBytes(path,
               "Windows Registry Editor Version 5.00\r\n\r\n"
               "[HKEY_CURRENT_USER\\Software\\Tolvenmark\\Preferences]\r\n"
               "\"RegistryVersion\"=dword:00000002\r\n\"CardSpacing\"=dword:00000011\r\n\"Colour\"=hex:00,01\r\n"
               "[HKEY_CURRENT_USER\\Software\\Tolvenmark\\Debug]\r\n\"MultipleInstances\"=dword:00000001\r\n"
               "[HKEY_CURRENT_USER\\Software\\Tolvenmark]\r\n\"Erase\"=dword:00000001\r\n"
               "[HKEY_LOCAL_MACHINE\\Software\\Other\\Preferences]\r\n\"CardFace\"=dword:00000000\r\n"
               "[HKEY_CURRENT_USER\\Software\\Tolvenmark\\Hosts]\r\n\"HostsNL\"=\"evil.example\"\r\n");
    ASSERT_TRUE(store->RestoreFromFile(wxString::FromUTF8(path)));
    // The digits are hexadecimal: 00000011 is 17.
    EXPECT_EQ(store->cardSpacing, 17);
    // The file sets CardFace to 0 only under another root key, so the value stays 1.
    EXPECT_EQ(store->cardFace, 1);
    const std::string file = home.ReadFile();
    EXPECT_EQ(file.find("MultipleInstances"), std::string::npos);
    EXPECT_EQ(file.find("Erase"), std::string::npos);
    EXPECT_EQ(file.find("evil"), std::string::npos);
    EXPECT_EQ(file.find("Colour"), std::string::npos);
}

TEST(SettingsBackup, EmptyTextRestoresNothingButSucceeds)
{
    SettingsTestHome home;
    auto store = home.Open();
    store->cardSpacing = 22;
    store->Save();
    const std::string path = home.dir + "/empty.reg";
    // Only white space, without even the version line, counts as a valid backup with no values.
    WriteBytes(path, "  \n\n");
    EXPECT_TRUE(store->RestoreFromFile(wxString::FromUTF8(path)));
    EXPECT_EQ(store->cardSpacing, 22);  // values in memory stay until the next save
    // The default of -1 comes back because the entry is gone: the restore clears the saved
    // preferences even when it has nothing to put in their place.
    EXPECT_EQ(store->GetConfig()->ReadLong("/Preferences/CardSpacing", -1), -1);
}

TEST(SettingsBackup, AllBitsOfANumber)
{
    SettingsTestHome home;
    auto store = home.Open();
    // The text starts at the section heading, so the version line is not required. In Text the
    // value runs to the last quote on the line, which keeps the inner quote: a"b.
    EXPECT_TRUE(store->ImportSettingsText(
        "[HKEY_CURRENT_USER\\Software\\Tolvenmark\\Preferences]\n\"Big\"=dword:ffffffff\n\"Text\"=\"a\"b\"\n\"Other\"=\"c:\\d\"\n"));
    // All 32 bits set must read as the signed value -1, not as 4294967295. The fallback is 0, so
    // -1 can only come from the entry itself.
    EXPECT_EQ(store->GetConfig()->ReadLong("/Preferences/Big", 0), -1);
    EXPECT_EQ(store->GetConfig()->Read("/Preferences/Text", wxString()), "a\"b");
    EXPECT_EQ(store->GetConfig()->Read("/Preferences/Other", wxString()), "c:\\d");  // an unknown escape stays
}

TEST(SettingsBackup, OlderLayoutIsMovedAfterARestore)
{
    SettingsTestHome home;
    auto store = home.Open();
    const std::string path = home.dir + "/old.reg";
    // This file has no RegistryVersion. Its group X sits directly under Preferences and has to end
    // up under NL, while ClubNL=1 has to turn into an entry in the list of enabled clubs.
    WriteBytes(path,
               "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Tolvenmark\\Preferences]\n"
               "\"ClubNL\"=dword:00000001\n\n[HKEY_CURRENT_USER\\Software\\Tolvenmark\\Preferences\\X]\n\"A\"=\"b\"\n");
    ASSERT_TRUE(store->RestoreFromFile(wxString::FromUTF8(path)));
    EXPECT_EQ(store->GetConfig()->Read("/Preferences/NL/X/A", wxString()), "b");
    // The value must be moved and not copied, so the old place has to be empty.
    EXPECT_FALSE(store->GetConfig()->HasEntry("/Preferences/X/A"));
    ASSERT_EQ(store->enabledClubs.size(), 1u);
    EXPECT_EQ(store->enabledClubs[0]->code, "NL");
}

}  // namespace

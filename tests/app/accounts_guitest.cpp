// Saved log-on accounts: the forms of the "Accounts" value, protected
// passwords, dropped entries, names that contain the separators, and the
// account of a single run.
#include "app/config.h"
#include "app/secretstore.h"
#include "settingstesthome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The account list goes into the text as given, so a case controls the exact characters the parser
// sees. The login argument is an account key, made of the user name, a dash and the club type:
// "anna-2" is anna at NL, whose type is 2, and TS has type 0.
std::string Seed(const std::string& accounts, const std::string& login = "")
{
    // TS and NL enabled, AU and UK not.
    return "[Preferences]\nRegistryVersion=dword:00000002\nModernUI2=dword:00000001\nClubTS=dword:00000001\n"
           "ClubNL=dword:00000001\nAccounts=" + accounts + "\nLoginAccount=" + login + "\n";
}

// A flat copy of one stored account, so that a case can state its expectation as literals.
struct Saved {
    std::string key;
    std::string name;
    std::string password;
    int club;
};

// The list comes out in the order of the store's map, by key and not by place in the file. The
// expected lists depend on this: in "anna:pw:10;;" the empty second entry has the key "-0" and is
// listed before "anna-0".
std::vector<Saved> SavedAccounts(const CConfig& store)
{
    std::vector<Saved> list;
    for (const auto& [key, account] : store.accounts)
        list.push_back({key, account->userName, account->password, account->GetClubType()});
    return list;
}

struct ParseCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    const char* name;
    std::string accounts;
    std::vector<Saved> expected;
};

class AccountForms : public ::testing::TestWithParam<ParseCase> {};

TEST_P(AccountForms, Read)
{
    SettingsTestHome home;
    home.WriteFile(Seed(GetParam().accounts));
    auto store = home.Open();
    const auto saved = SavedAccounts(*store);
    // Stops the test on a different count, because the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(saved.size(), GetParam().expected.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i].key, GetParam().expected[i].key);
        EXPECT_EQ(saved[i].name, GetParam().expected[i].name);
        EXPECT_EQ(saved[i].password, GetParam().expected[i].password);
        EXPECT_EQ(saved[i].club, GetParam().expected[i].club);
    }
}

// The third field carries the club and the form of the password. 2 and 12 both give club 2 with a
// clear password; 22 gives club 2 with a protected one, and if that cannot be decrypted the
// account stays with an empty password. A field that is no number counts as 0. The semicolon
// ending the last entry adds no account, but a second one does.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccountForms,
    ::testing::Values(
        ParseCase{"PlainClubPlusTen", "anna:pw1:12;", {{"anna-2", "anna", "pw1", 2}}},
        ParseCase{"OldestForm", "bert:pw2:0;", {{"bert-0", "bert", "pw2", 0}}},
        ParseCase{"DisabledClubDropped", "carl:x:13;dora:y:1;", {}},
        ParseCase{"UnknownClubDropped", "eve:x:17;fay:y:99;", {}},
        ParseCase{"LaterEntryWins", "anna:old:12;anna:new:2;", {{"anna-2", "anna", "new", 2}}},
        ParseCase{"EmptyEntryBetweenSemicolons", "anna:pw:10;;", {{"-0", "", "", 0}, {"anna-0", "anna", "pw", 0}}},
        ParseCase{"ClubFieldNotANumber", "gus:pw:NL;", {{"gus-0", "gus", "pw", 0}}},
        ParseCase{"MissingFields", "hal", {{"hal-0", "hal", "", 0}}},
        ParseCase{"EmptyValue", "", {}},
        ParseCase{"UndecryptablePasswordBecomesEmpty", "ida:c2VjcmV0:22;", {{"ida-2", "ida", "", 2}}},
        ParseCase{"EscapedSeparatorsInName", "a%3Ab%3Bc%25:pw:12;", {{"a:b;c%-2", "a:b;c%", "pw", 2}}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(Accounts, SavedInTheProtectedForm)
{
    SettingsTestHome home;
    home.WriteFile(Seed("anna:pw1:12;", "anna-2"));
    {
        // Opening reads the clear password. The block ends this store's life before the file is
        // examined, and no save is called here: the rewriting is expected from opening and closing
        // alone.
        auto store = home.Open();
        EXPECT_EQ(store->account.userName, "anna");
        EXPECT_EQ(store->account.password, "pw1");
    }
    const std::string file = home.ReadFile();
    EXPECT_EQ(file.find("pw1"), std::string::npos) << "the clear password is never stored";
    const size_t at = file.find("Accounts=anna:");
    ASSERT_NE(at, std::string::npos);
    // 22 is the club type 2 plus the 20 of the protected form. The search starts at the account
    // list, so an earlier match in the file cannot satisfy it.
    EXPECT_NE(file.find(":22;", at), std::string::npos);

    // A second store has just the rewritten file to read, which proves that the protected form can
    // be turned back.
    auto store = home.Open();
    ASSERT_EQ(store->accounts.count("anna-2"), 1u);
    EXPECT_EQ(store->accounts["anna-2"]->password, "pw1");
    EXPECT_EQ(store->account.password, "pw1");
}

TEST(Accounts, AnotherUsersKeyCannotReadThePasswords)
{
    SettingsTestHome home;
    home.WriteFile(Seed("anna:pw1:12;", "anna-2"));
    { auto store = home.Open(); }
    // The first opening has already protected the password with this key, so the entry can no
    // longer be decrypted. The account and the choice of the current one must survive that.
    std::remove(home.KeyPath().c_str());  // as after a restore on another machine
    auto store = home.Open();
    ASSERT_EQ(store->accounts.count("anna-2"), 1u);
    EXPECT_EQ(store->accounts["anna-2"]->password, "");
    EXPECT_EQ(store->account.userName, "anna");
}

TEST(Accounts, SeparatorsInNamesCannotBreakTheList)
{
    SettingsTestHome home;
    home.WriteFile(Seed(""));
    {
        auto store = home.Open();
        Club* nl = store->FindClubByCode("NL");
        // The third name holds an escape sequence as plain text: if the percent sign were not
        // escaped in turn, "e%3Af" would come back as "e:f".
        for (const char* name : {"a:b", "c;d", "e%3Af", "plain"}) {
            Account account;
            account.userName = name;
            // The password contains the same separators, so it has to survive the list as well.
            account.password = std::string("pw-") + name;
            account.SetClub(nl, nl->type);
            store->AddAccount(account);
        }
        store->SaveAccounts();
    }
    auto store = home.Open();
    const auto saved = SavedAccounts(*store);
    ASSERT_EQ(saved.size(), 4u);
    std::vector<std::string> names;
    for (const auto& s : saved) {
        names.push_back(s.name);
        EXPECT_EQ(s.password, "pw-" + s.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a:b", "c;d", "e%3Af", "plain"}));
}

TEST(Accounts, CommandLineAccountIsForThisRunOnly)
{
    SettingsTestHome home;
    home.WriteFile(Seed("anna:pw1:12;", "anna-2"));
    {
        auto store = home.Open();
        Account run;
        run.userName = "visitor";
        run.password = "temporary";
        Club* ts = store->FindClubByCode("TS");
        run.SetClub(ts, ts->type);
        store->SetCommandLineAccount(run);
        EXPECT_TRUE(store->commandLineAccount);
        EXPECT_EQ(store->GetAccount().userName, "visitor");
        // TS has type 0, so "visitor-0" is the key the account would have had in the saved list.
        EXPECT_EQ(store->accounts.count("visitor-0"), 0u);
        // An explicit save while the visitor is current is the case in which the name or password
        // could reach the file.
        store->Save();
    }
    const std::string file = home.ReadFile();
    EXPECT_EQ(file.find("visitor"), std::string::npos);
    EXPECT_EQ(file.find("temporary"), std::string::npos);
    auto store = home.Open();
    EXPECT_EQ(store->account.userName, "anna");
    EXPECT_EQ(store->account.password, "pw1");
}

TEST(Accounts, RemoveUpdateAndCurrent)
{
    SettingsTestHome home;
    home.WriteFile(Seed("anna:a:12;bert:b:12;", "anna-2"));
    auto store = home.Open();
    Club* ts = store->FindClubByCode("TS");
    Club* nl = store->FindClubByCode("NL");

    // Removing another account leaves the current one.
    Account bert;
    bert.userName = "bert";
    bert.SetClub(nl, nl->type);
    // No password was set on this record: name and club are enough to find the saved account.
    store->RemoveAccount(bert);
    EXPECT_EQ(store->accounts.count("bert-2"), 0u);
    EXPECT_EQ(store->account.userName, "anna");

    // Editing the club moves the account to its new key.
    Account anna;
    anna.userName = "anna";
    anna.SetClub(nl, nl->type);
    Account moved = anna;
    moved.password = "new";
    moved.SetClub(ts, ts->type);
    // The first argument finds the old entry by its key, the second replaces it. With the club
    // changed from NL to TS the key goes from "anna-2" to "anna-0".
    Account* stored = store->UpdateAccount(anna, moved);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(store->accounts.count("anna-2"), 0u);
    ASSERT_EQ(store->accounts.count("anna-0"), 1u);
    EXPECT_EQ(store->accounts["anna-0"]->password, "new");
    EXPECT_EQ(store->UpdateAccount(anna, moved), nullptr);  // the old key is gone

    // Removing the current account resets it.
    store->SetAccount(moved);
    store->RemoveAccount(moved);
    EXPECT_TRUE(store->accounts.empty());
    EXPECT_EQ(store->account.userName, "");
    EXPECT_FALSE(store->account.HasClub());
}

TEST(Accounts, LoginAccountNamingNoSavedAccount)
{
    SettingsTestHome home;
    home.WriteFile(Seed("anna:a:12;", "zed-2"));
    auto store = home.Open();
    // An unknown key leaves the current account empty; there is no fallback to the one saved
    // account.
    EXPECT_EQ(store->account.userName, "");
    EXPECT_FALSE(store->account.HasClub());
}

TEST(Accounts, DisabledClubAccountsVanishAtTheNextSave)
{
    SettingsTestHome home;
    // uma's club field 13 means club 3, which the seed does not enable. Opening and closing the
    // store once is enough to drop her entry from the file.
    home.WriteFile(Seed("anna:a:12;uma:u:13;", "anna-2"));
    { auto store = home.Open(); }
    const std::string file = home.ReadFile();
    EXPECT_EQ(file.find("uma"), std::string::npos);
    EXPECT_NE(file.find("Accounts=anna:"), std::string::npos);
}

}  // namespace

// The log-on, account and password dialogs, run for real under Xvfb against
// a private settings store.
#include "controls/labelctrl.h"
#include "controls/messagedialog.h"
#include "controls/support/modaltesting.h"
#include "mainwindow/accountdialog.h"
#include "mainwindow/logindialog.h"
#include "mainwindow/passworddialog.h"
#include "mainwindow/support/logontesthome.h"

#include "support/eventpump.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {

// Returns the labels in display order. Tests compare this with SavedKeys(), because the list order
// and the key order can differ.
std::vector<std::string> Items(wxComboBox* choice)
{
    std::vector<std::string> items;
    for (unsigned int i = 0; i < choice->GetCount(); ++i)
        items.push_back(choice->GetString(i).utf8_string());
    return items;
}

std::string Selected(wxComboBox* choice)
{
    const int selection = choice->GetSelection();
    return selection == wxNOT_FOUND ? std::string("<none>") : choice->GetString(selection).utf8_string();
}

// Returns the keys in the order the container iterates them, which need not be the order of
// saving. A key is the user name with a suffix: "anna" saved under NL gives "anna-2".
std::vector<std::string> SavedKeys()
{
    std::vector<std::string> keys;
    for (const auto& [key, account] : config->accounts)
        keys.push_back(key);
    return keys;
}

// For a press that has to work. The ASSERT leaves just this helper, so after a failure the calling
// test still runs on. Tests that press a button which may do nothing call ClickButton directly.
void Click(wxWindow* window, int id)
{
    ASSERT_TRUE(ClickButton(window, id)) << "button " << id;
}

// Fills the account dialog and presses OK.
ModalScript::Action FillAccount(const wxString& name, const wxString& password)
{
    // The strings are captured by value because the action runs later, inside the modal loop of
    // the dialog, when the arguments of FillAccount are gone. The texts are set exactly as given,
    // so any trimming seen afterwards was done by the dialog.
    return [name, password](wxDialog* dialog) {
        wxDynamicCast(dialog->FindWindow(AccountDialog::ID_NAME), wxTextCtrl)->SetValue(name);
        wxDynamicCast(dialog->FindWindow(AccountDialog::ID_PASSWORD), wxTextCtrl)->SetValue(password);
        ClickButton(dialog, AccountDialog::ID_OK);
    };
}

// Answers a message box with a button flag, or closes it without a button.
ModalScript::Action Answer(int flag, std::string* text = nullptr)
{
    // The pointer is kept until the box appears, so the string it points to must outlive the
    // script's run. A flag of 0 stands for closing the box, since no button is looked up for it.
    return [flag, text](wxDialog* dialog) {
        auto* box = dynamic_cast<MessageDialog*>(dialog);
        ASSERT_NE(nullptr, box) << "expected a message box";
        // The text is read before the box is answered, while it is certain to be still open.
        if (text)
            *text = box->GetLabelCtrl()->GetLabel().utf8_string();
        if (flag == 0)
            box->Close();
        else
            ClickButton(box, box->GetButton(flag)->GetId());
    };
}

// GoogleTest builds a new fixture for each test, so settings do not carry over between tests.
// Within one test the rounds of a loop share the same home and config, which is why the loops
// clear the accounts themselves.
class LogonDialogs : public ::testing::Test {
protected:
    void SetUp() override { home.EnableClubs({"NL"}); }
    // Runs before the member home is destroyed, so events still pending from closed windows are
    // handled while the settings exist.
    void TearDown() override { PumpEvents(3); }

    LogonTestHome home;
};

TEST_F(LogonDialogs, LabelsNameTheClubOnlyWhenSeveralAreEnabled)
{
    struct Case {
        bool severalClubs;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {false, {"alice", "bob"}},
        {true, {"alice - NL server", "bob - NL server"}},
    };
    // The clubs are set before the dialogs are built, since the labels and the visibility of the
    // club row are checked straight after construction. With NL alone "alice" stays bare; with UK
    // and NL it becomes "alice - NL server".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.severalClubs);
        if (c.severalClubs)
            home.EnableClubs({"UK", "NL"});
        else
            home.EnableClubs({"NL"});
        // Accounts from the previous round would otherwise appear in the list as well.
        config->ClearAccounts();
        home.Save("alice", "pw", "NL");
        home.Save("bob", "", "NL");
        LoginDialog dialog(nullptr);
        EXPECT_EQ(c.labels, Items(dialog.accountChoice));
        AccountDialog account(nullptr);
        // IsShown() reports the control's own flag, so it can be checked although the dialog
        // itself is never shown.
        EXPECT_EQ(c.severalClubs, account.clubChoice->IsShown());
        EXPECT_EQ(c.severalClubs, account.clubLabel->IsShown());
    }
}

// The expected button and check box labels include the ampersand, because GetLabel() returns the
// mnemonic marker too. Changing an access key therefore fails this test.
TEST_F(LogonDialogs, ShowsTranslatedCaptions)
{
    LoginDialog login(nullptr);
    EXPECT_EQ("Login", login.GetTitle());
    EXPECT_EQ("Account:", login.accountLabel->GetLabel());
    EXPECT_EQ("&Delete...", login.deleteButton->GetLabel());
    EXPECT_EQ("Auto login at program start", login.autoLoginBox->GetLabel());
    // No account yet: Login is not offered and Add is the default button.
    EXPECT_EQ(login.addButton, login.GetDefaultItem());
    AccountDialog account(nullptr);
    EXPECT_EQ("Account", account.GetTitle());
    EXPECT_EQ("&Remember password", account.rememberBox->GetLabel());
    EXPECT_EQ("Forgot password?", account.forgotLink->GetLabel());
    PasswordDialog password(nullptr);
    EXPECT_EQ("Enter password", password.GetTitle());
    EXPECT_EQ("Password:", password.prompt->GetLabel());
    // Both password fields must mask what is typed; the style flag is the sign of it.
    EXPECT_TRUE(password.passwordField->HasFlag(wxTE_PASSWORD));
    EXPECT_TRUE(account.passwordField->HasFlag(wxTE_PASSWORD));
}

// The dialog preselects the current account by name without regard to case: current "BOB" selects
// the saved "bob". With no match, or no current account, the first item is chosen.
TEST_F(LogonDialogs, SelectsTheCurrentAccountIgnoringCase)
{
    struct Case {
        const char* current;  // null: no current account
        const char* selected;
    };
    const Case cases[] = {
        {"BOB", "bob"},
        {"carol", "alice"},  // not saved: the first item
        {nullptr, "alice"},
    };
    home.Save("alice", "pw", "NL");
    home.Save("bob", "pw", "NL");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current ? c.current : "none");
        Account current;
        if (c.current) {
            current.userName = c.current;
            // The current account gets the same club as the saved ones, so in the "BOB" round the
            // letter case is the one difference between them.
            current.SetClub(home.ClubOf("NL"), home.ClubOf("NL")->type);
        }
        config->SetAccount(current);
        // True in the first two rounds and false in the third, so the check box is compared with
        // both values of the option.
        config->autoLogin = c.current != nullptr;
        LoginDialog dialog(nullptr);
        EXPECT_EQ(c.selected, Selected(dialog.accountChoice));
        EXPECT_EQ(config->autoLogin, dialog.autoLoginBox->GetValue());
    }
}

// The name loses its outer blanks, "  anna  " becoming "anna", while the blanks of " secret "
// belong to the password and stay. Opening the store again shows that both were written and not
// just held in memory.
TEST_F(LogonDialogs, AddTrimsTheNameKeepsThePasswordAndSurvivesARestart)
{
    {
        LoginDialog dialog(nullptr);
        ModalScript script;
        // The script has to be filled before the click: the click opens a modal dialog and does
        // not return until something closes it.
        script.Expect(FillAccount("  anna  ", " secret "));
        Click(&dialog, LoginDialog::ID_ADD);
        EXPECT_EQ(std::vector<std::string>{"anna"}, Items(dialog.accountChoice));
        EXPECT_EQ("anna", Selected(dialog.accountChoice));
    }
    home.Open();
    // An ASSERT, because the next line dereferences begin(), which is undefined for an empty
    // container.
    ASSERT_EQ(std::vector<std::string>{"anna-2"}, SavedKeys());
    EXPECT_EQ(" secret ", config->accounts.begin()->second->password);
}

// Name and club together identify an account, so a second "anna" under NL overwrites the first.
// Its item moves to the end of the list, giving bert, anna, while the keys still come out as
// anna-2, bert-2.
TEST_F(LogonDialogs, AddingTheSameNameAndClubReplacesTheSavedAccount)
{
    home.Save("anna", "old", "NL");
    home.Save("bert", "x", "NL");
    LoginDialog dialog(nullptr);
    ModalScript script;
    script.Expect(FillAccount("anna", "new"));
    Click(&dialog, LoginDialog::ID_ADD);
    EXPECT_EQ((std::vector<std::string>{"bert", "anna"}), Items(dialog.accountChoice));
    EXPECT_EQ("anna", Selected(dialog.accountChoice));
    EXPECT_EQ("new", dialog.GetSelectedAccount()->password);
    EXPECT_EQ((std::vector<std::string>{"anna-2", "bert-2"}), SavedKeys());
}

// The length is judged after trimming: "ab" has two characters, " a " shrinks to one, and the
// blank name to none. Each is refused with a message, and the account dialog stays open for
// another try.
TEST_F(LogonDialogs, ShortOrBlankNamesAreRefusedAndNothingIsStored)
{
    for (const char* name : {"ab", " a ", "     ", ""}) {
        SCOPED_TRACE(std::string("name '") + name + "'");
        LoginDialog dialog(nullptr);
        ModalScript script;
        std::string boxText;
        bool stayedOpen = false;
        // This action is still running when the message box opens: pressing OK shows the box, the
        // second expectation answers it, and only then does ClickButton return. The expectations
        // are therefore queued outer dialog first.
        script.Expect([&](wxDialog* account) {
            wxDynamicCast(account->FindWindow(AccountDialog::ID_NAME), wxTextCtrl)->SetValue(name);
            ClickButton(account, AccountDialog::ID_OK);
            // Must be read before Cancel is pressed, since that ends the modal state.
            stayedOpen = account->IsModal();
            ClickButton(account, AccountDialog::ID_CANCEL);
        });
        script.Expect(Answer(wxOK, &boxText));
        Click(&dialog, LoginDialog::ID_ADD);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ("Illegal input.", boxText);
        EXPECT_TRUE(config->accounts.empty());
        EXPECT_EQ(0u, dialog.accountChoice->GetCount());
    }
}

// A valid name is typed first, so an empty store can be explained by Cancel alone and not by a
// refused name.
TEST_F(LogonDialogs, CancelledAddStoresNothing)
{
    LoginDialog dialog(nullptr);
    ModalScript script;
    script.Expect([](wxDialog* account) {
        wxDynamicCast(account->FindWindow(AccountDialog::ID_NAME), wxTextCtrl)->SetValue("anna");
        ClickButton(account, AccountDialog::ID_CANCEL);
    });
    Click(&dialog, LoginDialog::ID_ADD);
    EXPECT_TRUE(config->accounts.empty());
}

// The remember box has no stored value in these cases; its state follows from the password. "pw"
// gives a ticked box and an enabled field, an empty password an unticked box and a disabled field.
TEST_F(LogonDialogs, EditOpensWithThePasswordStateOfTheAccount)
{
    struct Case {
        const char* password;
        bool remembered;
    };
    for (const Case& c : {Case{"pw", true}, Case{"", false}}) {
        SCOPED_TRACE(c.password);
        config->ClearAccounts();
        home.Save("anna", c.password, "NL");
        LoginDialog dialog(nullptr);
        ModalScript script;
        // The checks run inside the action because the account dialog exists only during the click
        // below. Cancel then ends it, or the click would never return.
        script.Expect([&](wxDialog* account) {
            auto* box = wxDynamicCast(account->FindWindow(AccountDialog::ID_REMEMBER_PASSWORD), wxCheckBox);
            auto* field = wxDynamicCast(account->FindWindow(AccountDialog::ID_PASSWORD), wxTextCtrl);
            EXPECT_EQ(c.remembered, box->GetValue());
            EXPECT_EQ(c.remembered, field->IsEnabled());
            EXPECT_EQ(c.password, field->GetValue());
            EXPECT_EQ("anna", wxDynamicCast(account->FindWindow(AccountDialog::ID_NAME), wxTextCtrl)->GetValue());
            ClickButton(account, AccountDialog::ID_CANCEL);
        });
        Click(&dialog, LoginDialog::ID_EDIT);
    }
}

// Renaming replaces the key: anna-2 disappears and annie-2 takes its place, with no copy left
// under the old name. The item keeps its position at the top of the list, and the new name is
// trimmed as in Add.
TEST_F(LogonDialogs, EditRenamesTheItemAndItsKey)
{
    home.Save("anna", "pw", "NL");
    home.Save("bert", "x", "NL");
    LoginDialog dialog(nullptr);
    dialog.accountChoice->SetSelection(0);
    ModalScript script;
    script.Expect(FillAccount(" annie ", "pw2"));
    Click(&dialog, LoginDialog::ID_EDIT);
    EXPECT_EQ((std::vector<std::string>{"annie", "bert"}), Items(dialog.accountChoice));
    EXPECT_EQ("annie", Selected(dialog.accountChoice));
    EXPECT_EQ((std::vector<std::string>{"annie-2", "bert-2"}), SavedKeys());
    // Reading the store again proves that the new password was saved under the new key; at()
    // throws if that key is absent.
    home.Open();
    EXPECT_EQ("pw2", config->accounts.at("annie-2")->password);
}

// Renaming anna to bert makes two accounts share the key bert-2. They must collapse into one saved
// account and one list item; a second item would refer to an account that is gone.
TEST_F(LogonDialogs, EditOntoAnotherAccountsNameLeavesNoDeadItem)
{
    home.Save("anna", "pw", "NL");
    home.Save("bert", "x", "NL");
    LoginDialog dialog(nullptr);
    dialog.accountChoice->SetSelection(0);
    ModalScript script;
    script.Expect(FillAccount("bert", "pw"));
    Click(&dialog, LoginDialog::ID_EDIT);
    EXPECT_EQ(std::vector<std::string>{"bert"}, Items(dialog.accountChoice));
    EXPECT_EQ(std::vector<std::string>{"bert-2"}, SavedKeys());
    // Every item still points at a saved account.
    EXPECT_EQ(config->accounts.at("bert-2").get(), dialog.GetSelectedAccount());
}

TEST_F(LogonDialogs, DeleteOnlyOnYes)
{
    struct Case {
        int answer;  // 0: the question is closed
        bool deleted;
    };
    // Closing the question counts as No. Only wxYES removes the account, both from the list and
    // from the store.
    for (const Case& c : {Case{wxNO, false}, Case{0, false}, Case{wxYES, true}}) {
        SCOPED_TRACE(c.answer);
        config->ClearAccounts();
        home.Save("anna", "pw", "NL");
        // Puts anna into the store before the question, so that the reopened store can show
        // whether she was kept or removed.
        config->SaveAccounts();
        LoginDialog dialog(nullptr);
        ModalScript script;
        script.Expect([&](wxDialog* box) {
            EXPECT_EQ("anna", box->GetTitle());
            // Answer() only builds an action, so it is called at once with the box. Wrapping it
            // lets the title, which names the account, be checked first.
            Answer(c.answer)(box);
        });
        Click(&dialog, LoginDialog::ID_DELETE);
        EXPECT_EQ(c.deleted ? 0u : 1u, dialog.accountChoice->GetCount());
        home.Open();
        EXPECT_EQ(c.deleted, config->accounts.empty());
        // The settings were just reopened, so NL is enabled again for the next round, as SetUp()
        // does for the first.
        home.EnableClubs({"NL"});
    }
}

// The selection keeps its index, or moves to the new last item if that index is gone. Deleting 1
// of a, b, c leaves a, c, and index 1 is now "c"; deleting 2 leaves a, b, and the selection drops
// to index 1, "b".
TEST_F(LogonDialogs, DeleteSelectsTheNeighbour)
{
    struct Case {
        int count;
        int deleted;
        std::string selected;
    };
    const Case cases[] = {
        {3, 0, "b"},
        {3, 1, "c"},
        {3, 2, "b"},  // the last one: the new last one
        {1, 0, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " delete " << c.deleted);
        config->ClearAccounts();
        const char* names[] = {"a", "b", "c"};
        // Saved directly, not through the account dialog, which would refuse names this short.
        for (int i = 0; i < c.count; ++i)
            home.Save(names[i], "pw", "NL");
        LoginDialog dialog(nullptr);
        dialog.accountChoice->SetSelection(c.deleted);
        ModalScript script;
        script.Expect(Answer(wxYES));
        Click(&dialog, LoginDialog::ID_DELETE);
        EXPECT_EQ(c.selected, Selected(dialog.accountChoice));
        EXPECT_EQ(static_cast<size_t>(c.count - 1), config->accounts.size());
    }
}

// The current account is kept apart from the saved ones, so deleting the saved entry has to reset
// it too. Otherwise config would still name an account that no longer exists.
TEST_F(LogonDialogs, DeletingTheCurrentAccountClearsIt)
{
    Account* anna = home.Save("anna", "pw", "NL");
    config->SetAccount(*anna);
    LoginDialog dialog(nullptr);
    // Delete acts on the selected item, so the test is pointless unless anna is the one
    // preselected.
    ASSERT_EQ("anna", Selected(dialog.accountChoice));
    ModalScript script;
    script.Expect(Answer(wxYES));
    Click(&dialog, LoginDialog::ID_DELETE);
    EXPECT_TRUE(config->GetAccount().userName.empty());
    EXPECT_FALSE(config->GetAccount().HasClub());
}

TEST_F(LogonDialogs, LoginMakesTheChoiceCurrentAndWritesTheOption)
{
    home.Save("anna", "pw", "NL");
    home.Save("bert", "x", "NL");
    // The option is stored as false first, so the true found after reopening can only come from
    // this log-on.
    config->autoLogin = false;
    config->Save();
    {
        LoginDialog dialog(nullptr);
        ModalScript script;
        // Here the scripted dialog is the log-on dialog itself, shown by ShowModal() below. Item 1
        // is bert, so the result differs from the item chosen by default.
        script.Expect([](wxDialog* login) {
            auto* choice = wxDynamicCast(login->FindWindow(LoginDialog::ID_ACCOUNTS), wxComboBox);
            choice->SetSelection(1);
            wxDynamicCast(login->FindWindow(LoginDialog::ID_AUTO_LOGIN), wxCheckBox)->SetValue(true);
            ClickButton(login, LoginDialog::ID_LOGIN);
        });
        // The dialog ends with the flag wxOK, not the identifier wxID_OK; callers must compare
        // with the former.
        EXPECT_EQ(wxOK, dialog.ShowModal());
        EXPECT_EQ("bert", config->GetAccount().userName);
        EXPECT_EQ("x", config->GetAccount().password);
    }
    home.Open();
    EXPECT_TRUE(config->autoLogin);
    EXPECT_EQ("bert", config->GetAccount().userName);
}

// Ticking the box changes nothing until Login is pressed. Closing the window must discard the tick
// and leave no current account.
TEST_F(LogonDialogs, ClosingWithoutLoginChangesNeitherAccountNorOption)
{
    home.Save("anna", "pw", "NL");
    config->autoLogin = false;
    config->Save();
    LoginDialog dialog(nullptr);
    ModalScript script;
    script.Expect([](wxDialog* login) {
        wxDynamicCast(login->FindWindow(LoginDialog::ID_AUTO_LOGIN), wxCheckBox)->SetValue(true);
        login->Close();
    });
    const int result = dialog.ShowModal();
    // Closing gives neither the result of Login nor the wxCANCEL that Escape gives. The test
    // leaves the exact value open.
    EXPECT_NE(wxOK, result);
    EXPECT_NE(wxCANCEL, result);
    EXPECT_TRUE(config->GetAccount().userName.empty());
    home.Open();
    EXPECT_FALSE(config->autoLogin);
}

TEST_F(LogonDialogs, LoginWithoutAccountsDoesNothing)
{
    LoginDialog dialog(nullptr);
    ModalScript script;
    // No further dialog is queued, so none may open for Edit or Delete. The results of ClickButton
    // are not checked, because these presses are meant to have no effect.
    script.Expect([](wxDialog* login) {
        ClickButton(login, LoginDialog::ID_LOGIN);
        EXPECT_TRUE(login->IsModal());
        ClickButton(login, LoginDialog::ID_EDIT);  // no account dialog either
        ClickButton(login, LoginDialog::ID_DELETE);  // no question
        // None of the buttons is expected to end the dialog with wxID_ABORT, so getting it back
        // from ShowModal() shows that the loop lasted until this call.
        login->EndModal(wxID_ABORT);
    });
    EXPECT_EQ(wxID_ABORT, dialog.ShowModal());
}

// Follows one dialog from empty to one account and back to empty. The enabled states and the
// default button must be updated after both Add and Delete, not just set when the dialog is built.
TEST_F(LogonDialogs, OnlyAddIsOfferedUntilThereIsAnAccountThenLoginIsTheDefault)
{
    // Login, Edit and Delete need a chosen account: without one they are
    // not offered (Login used to do nothing and say nothing). After Add the
    // new account is chosen and Login is the default button again.
    LoginDialog dialog(nullptr);
    EXPECT_TRUE(dialog.addButton->IsEnabled());
    EXPECT_FALSE(dialog.loginButton->IsEnabled());
    EXPECT_FALSE(dialog.editButton->IsEnabled());
    EXPECT_FALSE(dialog.deleteButton->IsEnabled());
    // Return presses Add even while the keyboard is not yet on a button.
    EXPECT_EQ(dialog.addButton, dialog.GetDefaultItem());
    {
        // Each script has its own block, so the first is gone before the second is made.
        ModalScript script;
        script.Expect(FillAccount("anna", "pw"));
        Click(&dialog, LoginDialog::ID_ADD);
    }
    EXPECT_EQ("anna", Selected(dialog.accountChoice));
    EXPECT_TRUE(dialog.loginButton->IsEnabled());
    EXPECT_TRUE(dialog.editButton->IsEnabled());
    EXPECT_TRUE(dialog.deleteButton->IsEnabled());
    EXPECT_EQ(dialog.loginButton, dialog.GetDefaultItem());
    {
        ModalScript script;
        script.Expect(Answer(wxYES));
        Click(&dialog, LoginDialog::ID_DELETE);
    }
    EXPECT_FALSE(dialog.loginButton->IsEnabled());
    EXPECT_FALSE(dialog.deleteButton->IsEnabled());
    EXPECT_EQ(dialog.addButton, dialog.GetDefaultItem());
}

// The two dialogs are nested. Edit opens the account dialog inside the first action, the second
// action ends it with Escape, and only then does the first go on to press Escape in the log-on
// dialog.
TEST_F(LogonDialogs, EscapeEndsTheAccountAndTheLogOnDialog)
{
    home.Save("anna", "pw", "NL");
    LoginDialog login(nullptr);
    ModalScript script;
    int accountResult = 0;
    script.Expect([&](wxDialog* dialog) {
        // The log-on dialog: Edit opens the account dialog, then Escape.
        ClickButton(dialog, LoginDialog::ID_EDIT);
        PressEscape(dialog);
    });
    script.Expect([&](wxDialog* dialog) {
        auto* account = dynamic_cast<AccountDialog*>(dialog);
        ASSERT_NE(nullptr, account);
        PressEscape(dialog);
        // Read here, after Escape has set it, because the account dialog is not reachable once the
        // click on Edit returns.
        accountResult = account->GetReturnCode();
    });
    const int result = login.ShowModal();
    EXPECT_EQ(wxCANCEL, accountResult);
    EXPECT_EQ(wxCANCEL, result);
    EXPECT_TRUE(config->GetAccount().userName.empty());  // no log-on
}

TEST_F(LogonDialogs, AccountFieldsAreAsWideAsTheAccountList)
{
    // They were 100 pixels, beside a list of 230.
    AccountDialog dialog(nullptr);
    // Compared with GE because FIELD_WIDTH is a minimum; the field may be laid out wider.
    EXPECT_GE(dialog.nameField->GetSize().GetWidth(), AccountDialog::FIELD_WIDTH);
    EXPECT_GE(dialog.passwordField->GetSize().GetWidth(), AccountDialog::FIELD_WIDTH);
    EXPECT_EQ(dialog.okButton, dialog.GetDefaultItem());
}

TEST_F(LogonDialogs, RememberPasswordEmptiesAndDisablesTheField)
{
    AccountDialog dialog(nullptr);
    Account anna;
    anna.userName = "anna";
    anna.password = "pw";
    anna.SetClub(home.ClubOf("NL"), home.ClubOf("NL")->type);
    dialog.SetAccount(anna);
    // SetValue() on a check box sends no event, so the helper sends the one a user's click would
    // cause. SetInt() carries the new state for handlers that ask the event instead of the box.
    auto toggle = [&](bool on) {
        dialog.rememberBox->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, AccountDialog::ID_REMEMBER_PASSWORD);
        event.SetInt(on);
        event.SetEventObject(dialog.rememberBox);
        dialog.rememberBox->GetEventHandler()->ProcessEvent(event);
    };
    toggle(false);
    EXPECT_FALSE(dialog.passwordField->IsEnabled());
    EXPECT_EQ("", dialog.passwordField->GetValue());
    // Ticking the box again enables the field but does not bring "pw" back: the password has to be
    // typed anew.
    toggle(true);
    EXPECT_TRUE(dialog.passwordField->IsEnabled());
    EXPECT_EQ("", dialog.passwordField->GetValue());
}

// The list holds AU, UK and NL at 0, 1 and 2. It starts at AU, SetAccount() moves it to UK at 1,
// and TS, not being in the list, leaves it there.
TEST_F(LogonDialogs, AccountDialogChoosesTheClub)
{
    home.EnableClubs({"AU", "UK", "NL"});
    AccountDialog dialog(nullptr);
    EXPECT_EQ(3u, dialog.clubChoice->GetCount());
    EXPECT_EQ("AU server", dialog.clubChoice->GetStringSelection());  // the default club
    Account bert;
    bert.userName = "bert";
    bert.SetClub(home.ClubOf("UK"), home.ClubOf("UK")->type);
    dialog.SetAccount(bert);
    EXPECT_EQ(1, dialog.clubChoice->GetSelection());
    dialog.SelectClub(home.ClubOf("TS"));  // not enabled: no change
    EXPECT_EQ(1, dialog.clubChoice->GetSelection());
    // Selecting from code sends no event, so OK has to take the club from the list itself. The
    // name set earlier must survive the change of club.
    dialog.clubChoice->SetSelection(2);
    Click(&dialog, AccountDialog::ID_OK);
    EXPECT_EQ(home.ClubOf("NL"), dialog.GetAccount().GetClub());
    EXPECT_EQ("bert", dialog.GetAccount().userName);
}

// The address comes from the settings, so its scheme is checked before it is opened: https goes
// through, while a file address or an empty one opens nothing.
TEST_F(LogonDialogs, ForgottenPasswordOpensOnlyAWebPage)
{
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"https://portal.example.org/passwordretrieval", true},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // home collects the opened addresses across rounds, so each round starts with an empty
        // list.
        home.opened.clear();
        config->urls->passwordRetrievalUrl = c.address;
        AccountDialog account(nullptr);
        PasswordDialog password(nullptr);
        wxWindow* links[] = {account.forgotLink, password.forgotLink};
        for (wxWindow* link : links) {
            // The event carries an empty address, so the handlers must use the one in
            // config->urls.
            wxHyperlinkEvent event(link, link->GetId(), wxEmptyString);
            link->GetEventHandler()->ProcessEvent(event);
        }
        // Two links are pressed, one in each dialog, so an accepted address is expected twice.
        const std::vector<std::string> expected =
            c.opened ? std::vector<std::string>{c.address, c.address} : std::vector<std::string>{};
        EXPECT_EQ(expected, home.opened);
    }
}

// Blanks at either end are part of a password and are not trimmed. GetPassword() returns the typed
// text after Cancel as well, so callers must look at the result of ShowModal() before using it.
TEST_F(LogonDialogs, PasswordDialogKeepsThePasswordAsTyped)
{
    struct Case {
        int button;
        int result;
    };
    for (const Case& c : {Case{PasswordDialog::ID_OK, wxOK}, Case{PasswordDialog::ID_CANCEL, wxCANCEL}}) {
        PasswordDialog dialog(nullptr);
        EXPECT_EQ(PasswordDialog::ID_DIALOG, dialog.GetId());
        ModalScript script;
        script.Expect([&](wxDialog* d) {
            wxDynamicCast(d->FindWindow(PasswordDialog::ID_PASSWORD), wxTextCtrl)->SetValue("  two words ");
            ClickButton(d, c.button);
        });
        EXPECT_EQ(c.result, dialog.ShowModal());
        EXPECT_EQ("  two words ", dialog.GetPassword());
    }
}

// wxCreateDynamicObject() finds a class by its registered name and returns null for an unknown
// one. This fails if a dialog is renamed or loses its dynamic class registration.
TEST_F(LogonDialogs, DialogsAreCreatableByName)
{
    for (const char* name : {"LoginDialog", "PasswordDialog"}) {
        wxObject* object = wxCreateDynamicObject(name);
        ASSERT_NE(nullptr, object) << name;
        EXPECT_TRUE(object->IsKindOf(wxCLASSINFO(wxDialog))) << name;
        // The caller owns the object that was created, so it is deleted here.
        delete object;
    }
}

}  // namespace

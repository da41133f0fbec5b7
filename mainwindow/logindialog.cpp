/*
 * Lets the user manage the saved accounts and choose one to log on with. Create builds the
 * controls, fills the account choice from the settings store and brings buttons and texts into
 * line with it. The items carry plain pointers to accounts the store owns, so each handler that
 * changes the store then calls DropStaleItems before it relies on the items again. Add, Edit and
 * Delete save the accounts straight away and finish with FocusNextStep, while Login writes the
 * current account and the automatic log-on option together.
 */
#include "mainwindow/logindialog.h"
#include "controls/fittocontents.h"

#include "app/config.h"
#include "app/dip.h"
#include "app/err.h"
#include "app/language.h"
#include "controls/controlservices.h"
#include "controls/messagedialog.h"
#include "controls/placement.h"
#include "mainwindow/accountdialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <exception>
#include <set>

wxIMPLEMENT_DYNAMIC_CLASS(LoginDialog, wxDialog);

wxBEGIN_EVENT_TABLE(LoginDialog, wxDialog)
    EVT_BUTTON(LoginDialog::ID_ADD, LoginDialog::OnAdd)
    EVT_BUTTON(LoginDialog::ID_EDIT, LoginDialog::OnEdit)
    EVT_BUTTON(LoginDialog::ID_DELETE, LoginDialog::OnDelete)
    EVT_BUTTON(LoginDialog::ID_LOGIN, LoginDialog::OnLogin)
    EVT_COMBOBOX(LoginDialog::ID_ACCOUNTS, LoginDialog::OnAccountChosen)
wxEND_EVENT_TABLE()

LoginDialog::LoginDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool LoginDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
{
    SetFont(controlsvc::DefaultFont(400));
    if (!wxDialog::Create(parent, id, title, pos, size, style, "LoginDialog"))
        return false;
    // The order matters: filling needs the controls, the button states need the selection, and the
    // final size needs the translated labels, which may be wider than the ones the controls are
    // created with.
    CreateControls();
    FillAccounts();
    UpdateButtons();
    UpdateTexts();
    FitToContents(this);
    CentreOnOwnerBelowMenus(this);
    // The keyboard starts on the button that Return should press; Escape
    // closes the dialog as its close box does (no log-on).
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
        // Skipped so that the dialog's default initialisation runs as well.
        event.Skip();
        FocusNextStep();
    });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // The hook sees the key before the focused control does. EndModal may be called only while
        // the dialog runs modally, so otherwise Escape is passed on like any other key.
        if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers() && IsModal()) {
            EndModal(wxCANCEL);
            return;
        }
        event.Skip();
    });
    return true;
}

void LoginDialog::UpdateButtons()
{
    // Without a chosen account there is nothing to log on with, edit or
    // delete: only Add is offered.
    const bool chosen = GetSelectedAccount() != nullptr;
    editButton->Enable(chosen);
    deleteButton->Enable(chosen);
    loginButton->Enable(chosen);
    // Return presses the next step even before the keyboard has reached a
    // button (the desktop may give the dialog its focus late).
    (chosen ? loginButton : addButton)->SetDefault();
}

void LoginDialog::FocusNextStep()
{
    // GTK's Return presses the focused button: after Add, Edit or Delete
    // the focus must not stay on the button just used.
    UpdateButtons();
    (loginButton->IsEnabled() ? loginButton : addButton)->SetFocus();
}

void LoginDialog::OnAccountChosen(wxCommandEvent&)
{
    // The focus stays where it is, so the user can go on moving through the accounts with the
    // keyboard.
    UpdateButtons();
}

void LoginDialog::CreateControls()
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    // Proportion 1 gives spare height to this row; the check box row below, added with 0, keeps
    // its own height.
    main->Add(top, 1, wxEXPAND | wxALL, 5);

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, wxEmptyString);
    top->Add(group, 1, wxEXPAND | wxALL, 5);
    auto* grid = new wxFlexGridSizer(2, 2, 4, 4);
    group->Add(grid, 1, wxEXPAND | wxALL, 5);

    // The controls inside the group are children of its static box, not of the dialog; the Login
    // button and the check box are children of the dialog itself.
    accountLabel = new wxStaticText(group->GetStaticBox(), ID_ACCOUNT_LABEL, "Account:");
    grid->Add(accountLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    // Read-only, so the user can pick a listed account but not type a name that has no account
    // behind it.
    accountChoice = new wxComboBox(group->GetStaticBox(), ID_ACCOUNTS, wxEmptyString, wxDefaultPosition,
                                   DipSize(230, -1), 0, nullptr, wxCB_READONLY);
    grid->Add(accountChoice, 1, wxEXPAND | wxALL, 2);

    // An empty cell below the label, so that the button row lands in the second column under the
    // account choice.
    grid->AddSpacer(0);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    addButton = new wxButton(group->GetStaticBox(), ID_ADD, "&Add");
    editButton = new wxButton(group->GetStaticBox(), ID_EDIT, "&Edit");
    deleteButton = new wxButton(group->GetStaticBox(), ID_DELETE, "&Delete...");
    buttons->Add(addButton, 0, wxALL, 2);
    buttons->Add(editButton, 0, wxALL, 2);
    buttons->Add(deleteButton, 0, wxALL, 2);
    grid->Add(buttons, 0, wxALL, 0);

    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxEXPAND | wxALL, 5);
    loginButton = new wxButton(this, ID_LOGIN, "&Login");
    loginButton->SetDefault();
    column->Add(loginButton, 0, wxTOP, 12);

    autoLoginBox = new wxCheckBox(this, ID_AUTO_LOGIN, "Auto login at program start");
    main->Add(autoLoginBox, 0, wxALL, 10);

    SetSizer(main);
}

void LoginDialog::UpdateTexts()
{
    SetTitle(controlsvc::Text("FDIALOGLOGIN"));
    accountLabel->SetLabel(controlsvc::Text("FDIALOGLOGIN_ACCOUNT"));
    addButton->SetLabel(controlsvc::Text("BUTTON_ADD"));
    editButton->SetLabel(controlsvc::Text("BUTTON_EDIT"));
    deleteButton->SetLabel(controlsvc::Text("BUTTON_DELETE"));
    loginButton->SetLabel(controlsvc::Text("BUTTON_LOGIN"));
    autoLoginBox->SetLabel(controlsvc::Text("FDIALOGOPTIONS_AUTO_LOGIN"));
    // The new labels can differ in width from the old ones, so the sizers must place the controls
    // again.
    Layout();
}

Club* LoginDialog::GetDefaultClub()
{
    if (TheConfig().enabledClubs.empty())
        return nullptr;
    return TheConfig().enabledClubs.front();
}

wxString LoginDialog::GetAccountLabel(const Account& account)
{
    wxString label = wxString::FromUTF8(account.userName);
    if (TheConfig().enabledClubs.size() > 1) {
        const std::string club = TheLanguage().GetClubName(account.GetClubType());
        label += " - " + wxString::FromUTF8(club);
    }
    return label;
}

void LoginDialog::FillAccounts()
{
    accountChoice->Clear();
    // The store keeps ownership; an item's pointer is good only as long as the store holds that
    // account.
    for (const auto& [key, saved] : TheConfig().accounts)
        accountChoice->Append(GetAccountLabel(*saved), static_cast<void*>(saved.get()));

    // The current account is matched by its label, not by its address. Both labels come from
    // GetAccountLabel, so the club part is present in both or in neither.
    const wxString current = GetAccountLabel(TheConfig().GetAccount());
    int selection = wxNOT_FOUND;
    for (unsigned int i = 0; i < accountChoice->GetCount(); ++i) {
        if (accountChoice->GetString(i).CmpNoCase(current) == 0) {
            selection = static_cast<int>(i);
            break;
        }
    }
    // With no match the first account is chosen; an empty list leaves no selection, and
    // UpdateButtons then offers only Add.
    if (selection == wxNOT_FOUND && accountChoice->GetCount() > 0)
        selection = 0;
    if (selection != wxNOT_FOUND)
        accountChoice->SetSelection(selection);
    autoLoginBox->SetValue(TheConfig().autoLogin);
}

Account* LoginDialog::GetSelectedAccount() const
{
    const int selection = accountChoice->GetSelection();
    // wxNOT_FOUND is -1 and would turn into a huge index in the cast below.
    if (selection == wxNOT_FOUND)
        return nullptr;
    return static_cast<Account*>(accountChoice->GetClientData(static_cast<unsigned int>(selection)));
}

int LoginDialog::FindItem(const Account* account) const
{
    // Only addresses are compared; the accounts behind the items are not read.
    for (unsigned int i = 0; i < accountChoice->GetCount(); ++i)
        if (accountChoice->GetClientData(i) == account)
            return static_cast<int>(i);
    return wxNOT_FOUND;
}

void LoginDialog::DropStaleItems()
{
    std::set<const void*> saved;
    for (const auto& [key, account] : TheConfig().accounts)
        saved.insert(account.get());
    // Runs from the end so that a deletion moves only items already checked: of items 0, 1 and 2,
    // deleting 1 moves the old 2, which has had its turn. The test comes before the decrement, so
    // the unsigned index ends at 0 and an empty list is skipped.
    for (unsigned int i = accountChoice->GetCount(); i-- > 0;)
        if (!saved.count(accountChoice->GetClientData(i)))
            accountChoice->Delete(i);
}

void LoginDialog::OnAdd(wxCommandEvent&)
{
    Err::Guard("LoginDialog::OnAdd(wxCommandEvent&)", [&] {
        AccountDialog dialog(this, AccountDialog::ID_DIALOG, "Dialog", wxDefaultPosition, DipSize(400, 300));
        dialog.SelectClub(GetDefaultClub());
        if (dialog.ShowModal() != wxOK)
            return;
        Account edited = dialog.GetAccount();
        // An account without a user name is dropped, and nothing is saved.
        if (edited.userName.empty())
            return;
        // An account that comes back without a club gets the first enabled one; when no club is
        // enabled it is stored as it is.
        if (!edited.HasClub())
            if (Club* club = GetDefaultClub())
                edited.SetClub(club, club->type);
        Account* stored = TheConfig().AddAccount(edited);
        TheConfig().SaveAccounts();
        // A saved account of the same key has just been replaced.
        DropStaleItems();
        // The item must point to the stored account, since the local one ends with this block. It
        // goes to the end of the list; FillAccounts puts it in key order the next time the dialog
        // is created.
        const int item = accountChoice->Append(GetAccountLabel(*stored), static_cast<void*>(stored));
        accountChoice->SetSelection(item);
        FocusNextStep();
    });
}

void LoginDialog::OnEdit(wxCommandEvent&)
{
    AccountDialog dialog(this, AccountDialog::ID_DIALOG, "Dialog", wxDefaultPosition, DipSize(400, 300));
    // What was stored or saved before a failure stays.
    Err::Guard("LoginDialog::OnEdit(wxCommandEvent&)", [&] {
        Account* selected = GetSelectedAccount();
        if (!selected)
            return;
        dialog.SetAccount(*selected);
        if (dialog.ShowModal() != wxOK)
            return;
        Account* stored = TheConfig().UpdateAccount(*selected, dialog.GetAccount());
        TheConfig().SaveAccounts();
        // The edit may have taken the key of another saved account.
        DropStaleItems();
        if (!stored)
            return;
        // Looked up only now, because dropping items can shift the index. If the edit of item 2
        // replaced the account of item 0, the edited account is now item 1.
        const int item = FindItem(stored);
        if (item == wxNOT_FOUND)
            return;
        accountChoice->SetString(static_cast<unsigned int>(item), GetAccountLabel(*stored));
        accountChoice->SetSelection(item);
        FocusNextStep();
    });
}

void LoginDialog::OnDelete(wxCommandEvent&)
{
    Err::Guard("LoginDialog::OnDelete(wxCommandEvent&)", [&] {
        // The index is kept because the item is deleted by position once its account has left the
        // store; the selected pointer is not used after RemoveAccount.
        const int selection = accountChoice->GetSelection();
        Account* selected = GetSelectedAccount();
        if (!selected)
            return;
        const int answer = MessageDialog::Show(controlsvc::Text("MSG_CONFIRM_ACCOUNT_DELETE"),
                                               wxString::FromUTF8(selected->userName), this, wxYES | wxNO,
                                               wxOK | wxYES);
        // Only Yes deletes; No and closing the question keep the account.
        if (answer != wxYES)
            return;
        TheConfig().RemoveAccount(*selected);
        TheConfig().SaveAccounts();
        accountChoice->Delete(static_cast<unsigned int>(selection));
        DropStaleItems();
        const int count = static_cast<int>(accountChoice->GetCount());
        if (count == 0) {
            accountChoice->SetSelection(wxNOT_FOUND);
            // Clears the shown text too, so the deleted name does not stay visible in an empty
            // list.
            accountChoice->SetValue(wxEmptyString);
        } else {
            // The item that moved up into the gap is chosen, or the new last one. Of three items,
            // deleting index 0 selects 0 again, while deleting index 2 leaves a count of 2 and
            // selects 1.
            accountChoice->SetSelection(selection < count ? selection : count - 1);
        }
        FocusNextStep();
    });
}

void LoginDialog::OnLogin(wxCommandEvent&)
{
    Err::Guard("LoginDialog::OnLogin(wxCommandEvent&)", [&] {
        Account* selected = GetSelectedAccount();
        if (!selected)
            return;
        // The account and the option are both set before the one Save, so they are written
        // together.
        TheConfig().SetAccount(*selected);
        TheConfig().autoLogin = autoLoginBox->GetValue();
        TheConfig().Save();
        // Shown without a modal loop, the dialog stays open after the settings are saved.
        if (IsModal())
            EndModal(wxOK);
    });
}

#pragma once
// LoginDialog: the log-on dialog. It lists the saved accounts of the
// settings store, lets the user add, edit and delete them (each change is
// saved at once, whatever the dialog's end) and choose the one to log on
// with, and carries the automatic log-on option, which is written only when
// the user presses Login. Login makes the chosen account the current account
// and ends the dialog with 4 (wxOK); the caller then logs on. Closing the
// dialog otherwise (its close box, Escape) changes neither the current
// account nor the option.
//
// Each item of the account choice carries a pointer to the saved Account it
// shows; the list is kept free of items whose account the store no longer
// holds (an add or edit may replace another saved account of the same key).
#include "app/dip.h"

#include <wx/dialog.h>

class Account;
class Club;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxStaticText;

class LoginDialog : public wxDialog {
public:
    enum {
        ID_DIALOG = 10000,
        ID_ACCOUNT_LABEL = 5105,
        ID_ACCOUNTS = 10003,
        ID_ADD = 10004,
        ID_EDIT = 10005,
        ID_DELETE = 10006,
        ID_LOGIN = 10055,
        ID_AUTO_LOGIN = 10002,
    };

    LoginDialog() = default;
    LoginDialog(wxWindow* parent, wxWindowID id = ID_DIALOG, const wxString& title = "Login",
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(400, 300),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    bool Create(wxWindow* parent, wxWindowID id = ID_DIALOG, const wxString& title = "Login",
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(400, 300),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);

    void CreateControls();
    void UpdateTexts();
    // Fills the choice with the saved accounts in key order, selects the
    // current account's item (case ignored) or the first one, and sets the
    // automatic log-on box from the settings.
    void FillAccounts();

    // The user name, followed by " - " and the club's display name when
    // more than one club is enabled.
    static wxString GetAccountLabel(const Account& account);
    // The first enabled club, or null.
    static Club* GetDefaultClub();

    // The saved account of the selected item, or null.
    Account* GetSelectedAccount() const;

    void OnAdd(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnLogin(wxCommandEvent& event);
    void OnAccountChosen(wxCommandEvent& event);
    // Edit, Delete and Login are enabled only while an account is chosen.
    void UpdateButtons();
    // Enables the buttons as above and puts the keyboard on Login (the
    // default button) when it is enabled, else on Add.
    void FocusNextStep();

    wxStaticText* accountLabel = nullptr;
    wxComboBox* accountChoice = nullptr;
    wxButton* addButton = nullptr;
    wxButton* editButton = nullptr;
    wxButton* deleteButton = nullptr;
    wxButton* loginButton = nullptr;
    wxCheckBox* autoLoginBox = nullptr;

private:
    // Removes the items whose account is no longer saved.
    void DropStaleItems();
    int FindItem(const Account* account) const;

    wxDECLARE_DYNAMIC_CLASS(LoginDialog);
    wxDECLARE_EVENT_TABLE();
};

#pragma once
// AccountDialog: edits one log-on account (user name, password, whether the
// password is remembered, server club). The log-on dialog opens it for Add
// and Edit and reads the edited account after OK (4).
//
// OK accepts a name of at least three characters after blanks are removed at
// both ends, and stores it trimmed; the password is kept exactly as typed.
// The club row is shown only when more than one club is enabled; otherwise
// the account keeps the default club. The forgotten-password link opens the
// club's password-retrieval page in the default browser. The keyboard starts
// in the name field; Return is OK and Escape is Cancel.
#include "app/dip.h"
#include "model/account.h"

#include <wx/dialog.h>

class Club;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxHyperlinkCtrl;
class wxHyperlinkEvent;
class wxStaticText;
class wxTextCtrl;

class AccountDialog : public wxDialog {
public:
    enum {
        ID_DIALOG = 10080,
        ID_NAME = 10082,
        ID_PASSWORD = 10083,
        ID_REMEMBER_PASSWORD = 10205,
        ID_CLUB = 10084,
        ID_FORGOT_PASSWORD = 10263,
        ID_OK = 10085,
        ID_CANCEL = 10086,
    };
    // The most characters of a user name or password.
    static constexpr int MAX_TEXT_LENGTH = 50;
    // The fewest characters of a user name (after trimming).
    static constexpr int MIN_NAME_LENGTH = 3;
    // The width of the name and password fields.
    static constexpr int FIELD_WIDTH = 230;

    AccountDialog(wxWindow* parent, wxWindowID id = ID_DIALOG, const wxString& title = "Dialog",
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(400, 300),
                  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);

    void CreateControls();
    // Translated captions; fills the club choice and selects the default club.
    void UpdateTexts();

    // Loads an account: name, password, remember box (checked when a
    // password is stored), club.
    void SetAccount(const Account& account);
    // Selects the first club of the same type number; no match changes nothing.
    void SelectClub(const Club* club);

    // The edited account (valid after OK).
    const Account& GetAccount() const { return account; }

    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnRememberPassword(wxCommandEvent& event);
    void OnForgotPassword(wxHyperlinkEvent& event);

    wxStaticText* nameLabel = nullptr;
    wxTextCtrl* nameField = nullptr;
    wxStaticText* passwordLabel = nullptr;
    wxTextCtrl* passwordField = nullptr;
    wxCheckBox* rememberBox = nullptr;
    wxStaticText* clubLabel = nullptr;
    wxComboBox* clubChoice = nullptr;
    wxHyperlinkCtrl* forgotLink = nullptr;
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;

private:
    Account account;

    wxDECLARE_EVENT_TABLE();
};

// Opens the current club's password-retrieval page in the default browser
// (the link of the account and password dialogs).
void OpenPasswordRetrievalPage();

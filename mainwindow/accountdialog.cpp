/*
 * Edits one log-on account in a small form. The constructor makes the window, then its controls,
 * then their translated texts, and only afterwards fits and places the dialog. SetAccount copies
 * an account into a private member and shows it in the fields. Typing changes only the controls;
 * OnOK writes them back to the member once the name has passed its check, so after Cancel the
 * member still holds what SetAccount gave it.
 */
#include "mainwindow/accountdialog.h"
#include "controls/fittocontents.h"

#include "app/club.h"
#include "app/config.h"
#include "app/err.h"
#include "app/language.h"
#include "app/urls.h"
#include "controls/controlservices.h"
#include "controls/dialogescape.h"
#include "controls/limitedtext.h"
#include "controls/messagedialog.h"
#include "controls/placement.h"
#include "mainwindow/browserlink.h"
#include "mainwindow/logindialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxBEGIN_EVENT_TABLE(AccountDialog, wxDialog)
    EVT_BUTTON(AccountDialog::ID_OK, AccountDialog::OnOK)
    EVT_BUTTON(AccountDialog::ID_CANCEL, AccountDialog::OnCancel)
    EVT_CHECKBOX(AccountDialog::ID_REMEMBER_PASSWORD, AccountDialog::OnRememberPassword)
    EVT_HYPERLINK(AccountDialog::ID_FORGOT_PASSWORD, AccountDialog::OnForgotPassword)
wxEND_EVENT_TABLE()

void OpenPasswordRetrievalPage()
{
    // Without configured addresses the link does nothing.
    if (!TheConfig().urls)
        return;
    OpenInDefaultBrowser(wxString::FromUTF8(TheConfig().urls->passwordRetrievalUrl));
}

AccountDialog::AccountDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
{
    // Set before any control is made, because a window takes over its parent's font when it is
    // created.
    SetFont(controlsvc::DefaultFont(400));
    // The base class was default-constructed, so the window exists only from here on;
    // CreateControls needs it as a parent.
    wxDialog::Create(parent, id, title, pos, size, style, "AccountDialog");
    CreateControls();
    // The keyboard starts in the name (not on OK, where typing went nowhere
    // and a blank pressed OK); Escape is Cancel.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
        // Skip lets the toolkit's own handling of the event run as well.
        event.Skip();
        nameField->SetFocus();
    });
    // The button has the dialog's own ID_CANCEL, not wxID_CANCEL, which is the number the toolkit
    // looks for by itself.
    EscapePresses(*this, ID_CANCEL);
    UpdateTexts();
    // Comes after UpdateTexts, since the translated captions and club names change the room the
    // controls ask for.
    FitToContents(this);
    CentreOnOwnerBelowMenus(this);
}

void AccountDialog::CreateControls()
{
    auto* main = new wxBoxSizer(wxHORIZONTAL);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, wxEmptyString);
    main->Add(group, 1, wxEXPAND | wxALL, 5);
    wxWindow* box = group->GetStaticBox();
    // Captions go in column 0 and fields in column 1, which takes the spare width. Cells fill in
    // the order of the Add calls, so every row must add exactly two items; four rows take eight.
    auto* grid = new wxFlexGridSizer(4, 2, 4, 4);
    grid->AddGrowableCol(1);
    group->Add(grid, 1, wxEXPAND | wxALL, 5);

    nameLabel = new wxStaticText(box, wxID_STATIC, "Name:");
    grid->Add(nameLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    // The fields are as wide as the log-on dialog's account list, room for
    // a name of some length.
    nameField = new wxTextCtrl(box, ID_NAME, wxEmptyString, wxDefaultPosition, wxSize(FIELD_WIDTH, -1));
    LimitedText::Limit(nameField, MAX_TEXT_LENGTH, utf8::SHOWN_NAME_LIMIT);
    grid->Add(nameField, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 2);

    passwordLabel = new wxStaticText(box, wxID_STATIC, "Password:");
    grid->Add(passwordLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    auto* passwordRow = new wxBoxSizer(wxHORIZONTAL);
    passwordField = new wxTextCtrl(box, ID_PASSWORD, wxEmptyString, wxDefaultPosition, wxSize(FIELD_WIDTH, -1),
                                   wxTE_PASSWORD);
    LimitedText::Limit(passwordField, MAX_TEXT_LENGTH);
    passwordRow->Add(passwordField, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    rememberBox = new wxCheckBox(box, ID_REMEMBER_PASSWORD, "&Remember password");
    // Matches the password field, which starts enabled; OnRememberPassword and SetAccount keep the
    // two in step later.
    rememberBox->SetValue(true);
    passwordRow->Add(rememberBox, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(passwordRow, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 2);

    clubLabel = new wxStaticText(box, wxID_STATIC, "Server:");
    grid->Add(clubLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    clubChoice = new wxComboBox(box, ID_CLUB, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                wxCB_READONLY);
    grid->Add(clubChoice, 0, wxEXPAND | wxALL, 2);
    // A hidden club row is still filled and selected by UpdateTexts, so OnOK reads the club in the
    // same way with one club or several.
    const bool severalClubs = TheConfig().enabledClubs.size() > 1;
    clubLabel->Show(severalClubs);
    clubChoice->Show(severalClubs);

    // Fills the caption cell of the last row, so that the link lands under the fields.
    grid->AddSpacer(0);
    forgotLink = new wxHyperlinkCtrl(box, ID_FORGOT_PASSWORD, "Forgot password?", wxEmptyString);
    grid->Add(forgotLink, 0, wxALL, 2);

    auto* column = new wxBoxSizer(wxVERTICAL);
    main->Add(column, 0, wxEXPAND | wxALL, 5);
    okButton = new wxButton(this, ID_OK, "&OK");
    okButton->SetDefault();
    cancelButton = new wxButton(this, ID_CANCEL, "&Cancel");
    column->Add(okButton, 0, wxTOP | wxBOTTOM, 4);
    column->Add(cancelButton, 0, wxTOP | wxBOTTOM, 4);

    SetSizer(main);
}

void AccountDialog::UpdateTexts()
{
    SetTitle(controlsvc::Text("FDIALOGACCOUNT"));
    nameLabel->SetLabel(controlsvc::Text("FDIALOGACCOUNT_NAME"));
    passwordLabel->SetLabel(controlsvc::Text("FDIALOGACCOUNT_PASSWORD"));
    rememberBox->SetLabel(controlsvc::Text("FDIALOGACCOUNT_REMEMBERPW"));
    clubLabel->SetLabel(controlsvc::Text("FDIALOGACCOUNT_CLUB"));
    forgotLink->SetLabel(controlsvc::Text("FDIALOGLOGIN_FORGOTPW"));
    okButton->SetLabel(controlsvc::Text("BUTTON_OK"));
    cancelButton->SetLabel(controlsvc::Text("BUTTON_CANCEL"));

    // Clearing also drops the selection, and the default club is chosen again below. Calling this
    // after SetAccount would therefore replace the account's club in the choice.
    clubChoice->Clear();
    for (Club* club : TheConfig().enabledClubs) {
        const std::string name = TheLanguage().GetClubName(club->type);
        // The entry carries a plain pointer that the combo box does not own: the Club must live as
        // long as the entry, since SelectClub and OnOK cast it back.
        clubChoice->Append(wxString::FromUTF8(name), static_cast<void*>(club));
    }
    SelectClub(LoginDialog::GetDefaultClub());
    Layout();
}

void AccountDialog::SetAccount(const Account& source)
{
    account.userName = source.userName;
    account.password = source.password;
    account.SetClub(source.GetClub(), source.GetClubType());
    // No control shows this option; it passes through to GetAccount unchanged.
    account.loginOption = source.loginOption;

    // The settings file may hold longer texts than one typed here: they are
    // kept whole until the user edits them.
    LimitedText::Of(nameField)->Fill(wxString::FromUTF8(account.userName));
    LimitedText::Of(passwordField)->Fill(wxString::FromUTF8(account.password));
    // There is no separate flag: an empty password means "not remembered". The field is then
    // disabled until the user checks the box.
    const bool remembered = !account.password.empty();
    rememberBox->SetValue(remembered);
    passwordField->Enable(remembered);
    // If the account has no club, the current selection stays, and OnOK will store that one.
    SelectClub(account.GetClub());
}

void AccountDialog::SelectClub(const Club* club)
{
    if (!club)
        return;
    for (unsigned int i = 0; i < clubChoice->GetCount(); ++i) {
        const auto* item = static_cast<const Club*>(clubChoice->GetClientData(i));
        if (item && item->type == club->type) {
            clubChoice->SetSelection(static_cast<int>(i));
            return;
        }
    }
}

void AccountDialog::OnRememberPassword(wxCommandEvent&)
{
    Err::Guard("AccountDialog::OnRememberPassword(wxCommandEvent&)", [&] {
        if (rememberBox->GetValue()) {
            passwordField->Enable();
        } else {
            passwordField->Disable();
            // Emptying the field is what forgets the password, as OnOK stores the field's text.
            // Checking the box again does not bring the old text back.
            LimitedText::Of(passwordField)->Fill(wxString());
        }
    });
}

void AccountDialog::OnOK(wxCommandEvent&)
{
    Err::Guard("AccountDialog::OnOK(wxCommandEvent&)", [&] {
        // The length counts only what will be stored: a name of blanks is refused
        // rather than saved empty.
        wxString name = LimitedText::ValueOf(nameField);
        name.Trim(true).Trim(false);
        // With a minimum of 3, " ab " is trimmed to "ab" and refused, while " abc" is stored as
        // "abc". A refusal leaves the dialog open and the account untouched.
        if (name.length() < static_cast<size_t>(MIN_NAME_LENGTH)) {
            MessageDialog::Show(controlsvc::Text("MSG_ILLEGAL_INPUT"), wxEmptyString, this, wxOK, wxOK | wxYES);
            return;
        }
        account.userName = name.utf8_string();
        // Blanks can belong to a password: it is kept as typed.
        account.password = LimitedText::ValueOf(passwordField).utf8_string();
        const int selection = clubChoice->GetSelection();
        // With nothing selected the account keeps the club it had.
        if (selection != wxNOT_FOUND) {
            if (auto* club = static_cast<Club*>(clubChoice->GetClientData(static_cast<unsigned int>(selection))))
                account.SetClub(club, club->type);
        }
        // The result is wxOK, not wxID_OK, and the caller must compare with that. EndModal is
        // allowed only while the dialog runs modally.
        if (IsModal())
            EndModal(wxOK);
    });
}

void AccountDialog::OnCancel(wxCommandEvent&)
{
    if (IsModal())
        EndModal(wxCANCEL);
}

void AccountDialog::OnForgotPassword(wxHyperlinkEvent&)
{
    Err::Guard("AccountDialog::OnForgotPassword(wxHyperlinkEvent&)", [&] {
        OpenPasswordRetrievalPage();
    });
}

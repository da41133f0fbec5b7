/*
 * Builds a small modal prompt that takes a password and hands back its text. Create makes the
 * window, then the controls, puts in the translated texts, and only then sizes and places the
 * result. The caller runs it modally, compares the outcome with wxOK or wxCANCEL, and reads
 * GetPassword while the dialog still exists.
 */
#include "mainwindow/passworddialog.h"
#include "controls/fittocontents.h"

#include "app/dip.h"
#include "app/err.h"
#include "controls/controlservices.h"
#include "controls/dialogescape.h"
#include "controls/placement.h"
#include "mainwindow/accountdialog.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(PasswordDialog, wxDialog);

wxBEGIN_EVENT_TABLE(PasswordDialog, wxDialog)
    EVT_BUTTON(PasswordDialog::ID_OK, PasswordDialog::OnOK)
    EVT_BUTTON(PasswordDialog::ID_CANCEL, PasswordDialog::OnCancel)
    EVT_HYPERLINK(PasswordDialog::ID_FORGOT_PASSWORD, PasswordDialog::OnForgotPassword)
wxEND_EVENT_TABLE()

PasswordDialog::PasswordDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool PasswordDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                            const wxSize& size, long style)
{
    // Set ahead of CreateControls, because child controls take over their parent's font when they
    // are made.
    SetFont(controlsvc::DefaultFont(400));
    if (!wxDialog::Create(parent, id, title, pos, size, style, "PasswordDialog"))
        return false;
    CreateControls();
    // Escape is Cancel (the close box stays the toolkit's: neither result).
    EscapePresses(*this, ID_CANCEL);
    // The texts go in before the fitting, since a translated label can be longer than the English
    // one it replaces.
    UpdateTexts();
    FitToContents(this);
    CentreOnOwnerBelowMenus(this);
    passwordField->SetFocus();
    return true;
}

void PasswordDialog::CreateControls()
{
    auto* main = new wxBoxSizer(wxVERTICAL);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    prompt = new wxStaticText(this, wxID_STATIC, "Password:");
    row->Add(prompt, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    passwordField = new wxTextCtrl(this, ID_PASSWORD, wxEmptyString, wxDefaultPosition, DipSize(200, -1),
                                   wxTE_PASSWORD);
    // The limit is shared with AccountDialog, so a change there applies here too.
    passwordField->SetMaxLength(AccountDialog::MAX_TEXT_LENGTH);
    row->Add(passwordField, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    main->Add(row, 0, wxEXPAND | wxALL, 5);

    forgotLink = new wxHyperlinkCtrl(this, ID_FORGOT_PASSWORD, "Forgot password?", wxEmptyString);
    main->Add(forgotLink, 0, wxLEFT | wxRIGHT, 10);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer(1);
    okButton = new wxButton(this, ID_OK, "&OK");
    okButton->SetDefault();
    cancelButton = new wxButton(this, ID_CANCEL, "&Cancel");
    buttons->Add(okButton, 0, wxALL, 4);
    buttons->Add(cancelButton, 0, wxALL, 4);
    main->Add(buttons, 0, wxEXPAND | wxALL, 5);

    SetSizer(main);
}

void PasswordDialog::UpdateTexts()
{
    SetTitle(controlsvc::Text("FDIALOGINPUT_PASSWORD_TITLE"));
    prompt->SetLabel(controlsvc::Text("FDIALOGINPUT_PASSWORD_PROMPT"));
    forgotLink->SetLabel(controlsvc::Text("FDIALOGLOGIN_FORGOTPW"));
    okButton->SetLabel(controlsvc::Text("BUTTON_OK"));
    cancelButton->SetLabel(controlsvc::Text("BUTTON_CANCEL"));
    // New labels can change the controls' best sizes, so the sizer has to place them again.
    Layout();
}

wxString PasswordDialog::GetPassword() const
{
    return passwordField->GetValue();
}

void PasswordDialog::OnOK(wxCommandEvent&)
{
    // EndModal is valid only inside ShowModal, so without a modal loop the button does nothing.
    // The result is wxOK, not wxID_OK, and callers must compare with that.
    if (IsModal())
        EndModal(wxOK);
}

void PasswordDialog::OnCancel(wxCommandEvent&)
{
    if (IsModal())
        EndModal(wxCANCEL);
}

// The event is not skipped, so wxWidgets counts the click as handled and does not try to open the
// link's own address, which is empty.
void PasswordDialog::OnForgotPassword(wxHyperlinkEvent&)
{
    Err::Guard("PasswordDialog::OnForgotPassword(wxHyperlinkEvent&)", [&] {
        OpenPasswordRetrievalPage();
    });
}

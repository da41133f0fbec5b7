#pragma once
// PasswordDialog: asks for the password of an account that has none saved,
// just before the log-on. OK ends it with 4 (wxOK), Cancel with 16
// (wxCANCEL). The password is returned exactly as typed; the caller puts it
// into the current account of this run only, never into the saved accounts.
#include "app/dip.h"

#include <wx/dialog.h>

class wxButton;
class wxHyperlinkCtrl;
class wxHyperlinkEvent;
class wxStaticText;
class wxTextCtrl;

class PasswordDialog : public wxDialog {
public:
    enum {
        ID_DIALOG = 10213,
        ID_PROMPT = 5105,
        ID_PASSWORD = 10137,
        ID_FORGOT_PASSWORD = 10264,
        ID_OK = 10214,
        ID_CANCEL = 10215,
    };

    PasswordDialog() = default;
    PasswordDialog(wxWindow* parent, wxWindowID id = ID_DIALOG, const wxString& title = "Password",
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(500, 400),
                   long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    bool Create(wxWindow* parent, wxWindowID id = ID_DIALOG, const wxString& title = "Password",
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(500, 400),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);

    void CreateControls();
    void UpdateTexts();

    // The password field's text exactly as typed.
    wxString GetPassword() const;

    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnForgotPassword(wxHyperlinkEvent& event);

    wxStaticText* prompt = nullptr;
    wxTextCtrl* passwordField = nullptr;
    wxHyperlinkCtrl* forgotLink = nullptr;
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS(PasswordDialog);
    wxDECLARE_EVENT_TABLE();
};

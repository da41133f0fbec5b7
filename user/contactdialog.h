#pragma once
// ContactDialog: sets one contact's code and its four notices, both when a
// contact is added and when one is changed. The caller fills it with
// SetContact, runs it modally (4 OK, 16 Cancel; the close box and Escape
// cancel) and on OK reads GetContact; the dialog itself sends nothing.
//
// Two rules hold while it is open: no more contacts with the "don't seat"
// code (101) than the server allows (the choice goes back to the contact's
// code with a message), and each sound notice is tied to the message notice
// of the same event (a sound without its message is impossible).
#include "app/dip.h"
#include "model/contact.h"

#include <wx/dialog.h>

class ContactListCtrl;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticText;

class ContactDialog : public wxDialog {
public:
    enum {
        ID_DIALOG = 10169,
        ID_LABEL = 5105,
        ID_CODE = 10003,
        ID_MESSAGE_HEADING = 10244,
        ID_SOUND_HEADING = 10243,
        ID_MESSAGE_ON_ENTERING = 10000,
        ID_SOUND_ON_ENTERING = 10171,
        // Both boxes of the leaving row carry this id.
        ID_LEAVING = 10002,
        ID_OK = 5100,
        ID_CANCEL = 5101,
    };

    ContactDialog();
    ContactDialog(wxWindow* parent, wxWindowID id = ID_DIALOG, const wxString& caption = "ContactDialog",
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(400, 300),
                  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    bool Create(wxWindow* parent, wxWindowID id = ID_DIALOG, const wxString& caption = "ContactDialog",
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(400, 300),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);

    void UpdateTexts();
    // A copy of the contact into the controls; `list` is only counted.
    void SetContact(const Contact& contact, ContactListCtrl* list);
    // Selects the first item of that code; the selection stays without one.
    void SelectCode(int code);
    // The contact as SetContact gave it, with the code and notices of OK.
    const Contact& GetContact() const { return contact; }

    wxChoice* GetCodeChoice() const { return codeChoice; }
    wxCheckBox* GetMessageOnEnteringBox() const { return messageOnEnteringBox; }
    wxCheckBox* GetSoundOnEnteringBox() const { return soundOnEnteringBox; }
    wxCheckBox* GetMessageOnLeavingBox() const { return messageOnLeavingBox; }
    wxCheckBox* GetSoundOnLeavingBox() const { return soundOnLeavingBox; }

    // The most contacts that may carry the "don't seat" code.
    static int CodeLimit();

private:
    void Init();
    void CreateControls();
    void FillCodes();
    int SelectedCode(int fallback) const;

    void OnCodeSelected(wxCommandEvent& event);
    void OnCheckBox(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxStaticText* codeLabel = nullptr;
    wxChoice* codeChoice = nullptr;
    wxStaticText* noteLabel = nullptr;
    wxStaticText* messageHeading = nullptr;
    wxStaticText* soundHeading = nullptr;
    wxStaticText* enteringLabel = nullptr;
    wxCheckBox* messageOnEnteringBox = nullptr;
    wxCheckBox* soundOnEnteringBox = nullptr;
    wxStaticText* leavingLabel = nullptr;
    wxCheckBox* messageOnLeavingBox = nullptr;
    wxCheckBox* soundOnLeavingBox = nullptr;
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;

    Contact contact;
    ContactListCtrl* contactList = nullptr;

    wxDECLARE_DYNAMIC_CLASS(ContactDialog);
};

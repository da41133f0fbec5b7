#pragma once
// ConventionCardEditDialog: the modal editor of one of the user's
// convention cards: the editor panel above a hint on typing suit symbols and
// OK and Cancel. OK is enabled only for a modified card with a usable name;
// pressing it checks the name once more and the size of the content, and
// ends with 4. The caller takes the edited card, stores it and sends it;
// the dialog itself sends nothing. A renamed own card leaves the store
// under its old name when the dialog ends with OK, so that the caller's
// store of the edited card does not leave a second entry behind.
#include "app/dip.h"
#include "conventioncards/conventioncardeditpanel.h"
#include "model/conventioncard.h"

#include <wx/dialog.h>

class ConventionCardDefaults;
class LabelCtrl;
class wxButton;

// The hint on typing suit symbols: "♠/♥/♦/♣ = ALT + S/H/D/C" with the
// initials of the translated suit names.
wxString SuitHintText();

class ConventionCardEditDialog : public wxDialog, public ConventionCardEditPanel::Interface {
public:
    enum { ID_PANEL = 10002, ID_HINT = 10113 };

    // store: the library the name is checked against, and from which a
    // renamed card's old entry goes.
    ConventionCardEditDialog(ConventionCardDefaults* store, wxWindow* parent, wxWindowID id = 10000,
                             const wxString& caption = "ConventionCardEditDialog",
                             const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(450, 300),
                             long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                                          wxTAB_TRAVERSAL);

    // working: the card loaded into the editor; stored: the card as the store
    // holds it (a standard card when the working card is its new copy).
    void SetConventionCard(const ConventionCard& working, const ConventionCard& stored);
    ConventionCard GetConventionCard() const;

    void OnModified() override;
    void OnUnmodified() override;
    void OnNameChanged(wxString name) override;

    ConventionCardEditPanel* GetPanel() const { return panel; }
    wxButton* GetOkButton() const { return okButton; }
    wxButton* GetCancelButton() const { return cancelButton; }
    LabelCtrl* GetHint() const { return hint; }
    bool IsModified() const { return modified; }

private:
    void CreateControls();
    void UpdateTexts();
    void OnOkClick(wxCommandEvent& event);
    void FinishOk();

    ConventionCardDefaults* store = nullptr;
    ConventionCardEditPanel* panel = nullptr;
    LabelCtrl* hint = nullptr;
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;
    bool modified = false;
    ConventionCard stored;

    wxDECLARE_CLASS(ConventionCardEditDialog);
};

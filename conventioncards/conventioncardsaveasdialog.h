#pragma once
// ConventionCardSaveAsDialog: asks for the name of a new card copied from
// another. It is handed the copy (already named uniquely by the store),
// checks with every change of the name that no card of the user's library
// has it (letter case aside) and that it is not blank, and allows Save only
// then. It ends with 4 on Save and the toolkit's cancel id on Cancel or
// Escape; the caller then reads the copy with the typed name. It sends
// nothing and stores nothing.
#include "app/dip.h"
#include "model/conventioncard.h"

#include <wx/dialog.h>

#include <string>

class ConventionCardDefaults;
class LabelCtrl;
class wxButton;
class wxStaticText;
class wxTextCtrl;

// The name the copy takes from the typed text: trimmed at both ends, then
// cut to its first 45 characters.
std::string SaveAsName(const wxString& typed);

class ConventionCardSaveAsDialog : public wxDialog {
public:
    enum { ID_NAME = 10001, ID_SAVE = 10002, ID_STATIC = 5105, NAME_LIMIT = 45 };

    // store: the library the name is checked against.
    ConventionCardSaveAsDialog(const ConventionCardDefaults& store, wxWindow* parent, wxWindowID id = 10000,
                               const wxString& caption = "Save As", const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = DipSize(400, 300), long style = wxCAPTION | wxTAB_TRAVERSAL);

    void SetConventionCard(const ConventionCard& card);
    const ConventionCard& GetConventionCard() const { return card; }

    wxTextCtrl* GetNameText() const { return nameText; }
    wxStaticText* GetStatusLabel() const { return statusLabel; }
    wxButton* GetSaveButton() const { return saveButton; }

private:
    void CreateControls();
    void UpdateTexts();
    void OnNameText(wxCommandEvent& event);

    const ConventionCardDefaults& store;
    LabelCtrl* explanation = nullptr;
    wxStaticText* nameCaption = nullptr;
    wxTextCtrl* nameText = nullptr;
    wxStaticText* statusLabel = nullptr;
    wxButton* saveButton = nullptr;
    wxButton* cancelButton = nullptr;
    ConventionCard card;

    wxDECLARE_CLASS(ConventionCardSaveAsDialog);
};

#pragma once
// ConventionCardTemplateDialog: where the user picks the convention card he
// plays by default. It lists his library (own cards, then the standard
// cards), previews the card chosen in the list (asking the server for its
// content when needed), copies a card under a new name, deletes one of his
// own cards, and returns the chosen card to the caller. It changes the
// server's cards only by sending copy and delete commands; it follows the
// card store while it is open.
//
// A card whose content cannot be read is neither chosen nor copied.
#include "app/dip.h"
#include "model/conventioncard.h"
#include "model/conventioncarddefaults.h"

#include <wx/dialog.h>

class ConventionCardListCtrl;
class ConventionCardServices;
class ConventionCardViewPanel;
class LabelCtrl;
class wxButton;
class wxListEvent;
class wxStaticText;

// Which buttons the preview of a card allows.
struct TemplateButtons {
    bool copy = false;
    bool del = false;
    bool choose = false;
};
// current: the card the dialog was opened with; readable: the preview could
// read the card's content.
TemplateButtons TemplateButtonRules(const ConventionCard& shown, const ConventionCard& current, bool readable);

class ConventionCardTemplateDialog : public wxDialog, public ConventionCardDefaults::Observer {
public:
    enum { ID_LIST = 10011, ID_COPY = 10002, ID_DELETE = 10001 };

    ConventionCardTemplateDialog(ConventionCardServices& services, wxWindow* parent, wxWindowID id = 10000,
                                 const wxString& caption = "ConventionCardTemplateDialog",
                                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(640, 480),
                                 long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX |
                                              wxTAB_TRAVERSAL);

    void SetSelectedCard(const ConventionCard& card);
    // A copy of the card the preview shows.
    ConventionCard GetSelectedCard() const;

    void OnConventionCardUpdated(const ConventionCard& card) override;
    void OnConventionCardsChanged(ConventionCardDefaults* store) override;

    ConventionCardListCtrl* GetList() const { return list; }
    ConventionCardViewPanel* GetPreview() const { return preview; }
    wxButton* GetCopyButton() const { return copyButton; }
    wxButton* GetDeleteButton() const { return deleteButton; }
    wxButton* GetChooseButton() const { return chooseButton; }

private:
    void CreateControls();
    void UpdateTexts();
    void ShowCard(const ConventionCard& card);
    void FillList();
    void OnListSelected(wxListEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnChoose(wxCommandEvent& event);

    ConventionCardServices& services;
    ConventionCardDefaults* store = nullptr;
    Subscription storeSubscription;
    LabelCtrl* explanation = nullptr;
    ConventionCardListCtrl* list = nullptr;
    wxButton* copyButton = nullptr;
    wxButton* deleteButton = nullptr;
    wxStaticText* previewCaption = nullptr;
    ConventionCardViewPanel* preview = nullptr;
    wxButton* chooseButton = nullptr;
    wxButton* cancelButton = nullptr;
    ConventionCard current;

    wxDECLARE_CLASS(ConventionCardTemplateDialog);
};

#pragma once
// ConventionCardListCtrl: the one-column list of the user's library of
// convention cards (his own cards and the standard cards). Each row carries
// its card's shared record; own cards come first, standard cards after them
// in their own colour, each group by name without regard to case. Update
// keeps rows in place where it can, so the selection survives a refill.
#include "model/conventioncard.h"

#include <wx/listctrl.h>

#include <map>
#include <memory>
#include <string>

// Order of two rows: an own card before a standard card, else by name
// without regard to case; negated for a negative sort order.
int CompareCards(const ConventionCard& first, const ConventionCard& second, long sortOrder);

class ConventionCardListCtrl : public wxListCtrl {
public:
    using CardMap = std::map<std::string, std::shared_ptr<ConventionCard>>;

    ConventionCardListCtrl() = default;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_REPORT,
                const wxValidator& validator = wxDefaultValidator, const wxString& name = wxListCtrlNameStr);

    // Shows exactly the cards of the map (by name).
    void Update(CardMap cards);
    using wxListCtrl::Update;

    std::string GetSelectedName() const;
    ConventionCard* GetSelectedCard() const;
    bool SelectByName(const std::string& name);

    virtual bool DeleteAllItems();
    virtual bool DeleteItem(long item);

    ConventionCard* GetCard(long item) const;
    long GetSortOrder() const { return sortOrder; }

private:
    long FirstSelectedOrFocused() const;
    void SetItemColour(long item, const ConventionCard& card);
    void FitColumn();
    void OnEraseBackground(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);

    long sortOrder = 1;
    CardMap cards;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ConventionCardListCtrl);
    wxDECLARE_EVENT_TABLE();
};

#pragma once
// IdentityCardView: the read-only view of a player's convention card on the
// card page of the identity window. It keeps its own copy of the card it
// shows and shows its name, its owner and whether it is a standard card, or
// a short help text when there is no card to show.
#include "model/conventioncard.h"

#include <wx/panel.h>

class LabelCtrl;
class wxStaticText;

class IdentityCardView : public wxPanel {
public:
    IdentityCardView(wxWindow* parent, wxWindowID id);

    // Keeps a copy of the card and shows it.
    void SetConventionCard(const ConventionCard& card);
    ConventionCard GetConventionCard() const { return card; }
    // Clears the view and shows only the help text.
    void ShowHelp();

    LabelCtrl* GetTitleLabel() const { return title; }
    wxStaticText* GetHelpText() const { return help; }

private:
    ConventionCard card;
    LabelCtrl* title = nullptr;
    LabelCtrl* details = nullptr;
    wxStaticText* help = nullptr;
};

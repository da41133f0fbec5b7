// The two styles of the table view: they make the hands and the play area
// of their style and size them; the base places them.
#include "app/config.h"
#include "table/cchandpanel.h"
#include "table/ccplaypanel.h"
#include "table/cctablepanel.h"
#include "table/dghandpanel.h"
#include "table/dgplaypanel.h"
#include "table/dgtablepanel.h"

namespace {

void NameChildren(HandPanel* (&hands)[4], PlayPanel* playArea)
{
    for (int c = 0; c < 4; ++c) {
        hands[c]->SetName(wxString::Format("hand[%d]", c));
        hands[c]->SetChair(Chair(c));
        hands[c]->SetMinSize(hands[c]->FromDIP(TheConfig().GetHandPanelSize()));
    }
    playArea->SetName("playArea");
    playArea->SetMinSize(playArea->FromDIP(TheConfig().GetPlayPanelSize()));
}

}  // namespace

// Sizes the hands and the play area from the settings and applies their
// appearance; both styles share it.
void TablePanel::UpdateStyleAppearance()
{
    if (!hands[0] || !playArea)
        return;
    const wxSize hand = FromDIP(TheConfig().GetHandPanelSize());
    for (HandPanel* h : hands) {
        h->SetMinSize(hand);
        h->SetSize(hand);
        h->UpdateAppearance();
    }
    const wxSize play = FromDIP(TheConfig().GetPlayPanelSize());
    playArea->SetMinSize(play);
    playArea->SetSize(play);
    playArea->UpdateAppearance();
    ArrangeHands();
}

void CCTablePanel::CreateControls()
{
    diagram = false;
    for (int c = 0; c < 4; ++c)
        hands[c] = new CCHandPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_SIBLINGS);
    playArea = new CCPlayPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    NameChildren(hands, playArea);
    TablePanel::CreateControls();
    UpdateStyleAppearance();
}

void CCTablePanel::UpdateAppearance()
{
    TablePanel::UpdateAppearance();
    UpdateStyleAppearance();
}

void CCTablePanel::ArrangeHands()
{
    DoLayout(2);
}

void DGTablePanel::CreateControls()
{
    diagram = true;
    for (int c = 0; c < 4; ++c)
        hands[c] = new DGHandPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    playArea = new DGPlayPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    NameChildren(hands, playArea);
    TablePanel::CreateControls();
    UpdateStyleAppearance();
}

void DGTablePanel::UpdateAppearance()
{
    TablePanel::UpdateAppearance();
    UpdateStyleAppearance();
}

void DGTablePanel::ArrangeHands()
{
    DoLayout(10);
}

// The two styles of the table view: they make the hands and the play area
// and size them; the base places them.
#include "app/config.h"
#include "table/cctablepanel.h"
#include "table/dgtablepanel.h"
#include "table/handpanel.h"
#include "table/playpanel.h"

namespace {

void MakeHandsAndPlayArea(wxWindow* parent, HandPanel* (&hands)[4], PlayPanel*& playArea, bool diagram)
{
    for (int c = 0; c < 4; ++c)
        hands[c] = new HandPanel(parent, Chair(c), diagram);
    playArea = new PlayPanel(parent, diagram);
}

void SizeHandsAndPlayArea(wxWindow* panel, HandPanel* const (&hands)[4], PlayPanel* playArea)
{
    if (!config)
        return;
    const wxSize hand = panel->FromDIP(config->GetHandPanelSize());
    for (HandPanel* h : hands)
        if (h && h->GetSize() != hand)
            h->SetSize(hand);
    const wxSize play = panel->FromDIP(config->GetPlayPanelSize());
    if (playArea && playArea->GetSize() != play)
        playArea->SetSize(play);
}

}  // namespace

void CCTablePanel::CreateControls()
{
    diagram = false;
    MakeHandsAndPlayArea(this, hands, playArea, false);
    TablePanel::CreateControls();
}

void CCTablePanel::UpdateAppearance()
{
    TablePanel::UpdateAppearance();
    for (HandPanel* hand : hands)
        hand->RefreshCards();
}

void CCTablePanel::ArrangeHands()
{
    DoLayout(2);
}

void CCTablePanel::DoLayout(int gap)
{
    SizeHandsAndPlayArea(this, hands, playArea);
    TablePanel::DoLayout(gap);
}

void DGTablePanel::CreateControls()
{
    diagram = true;
    MakeHandsAndPlayArea(this, hands, playArea, true);
    TablePanel::CreateControls();
}

void DGTablePanel::UpdateAppearance()
{
    TablePanel::UpdateAppearance();
    for (HandPanel* hand : hands)
        hand->RefreshCards();
}

void DGTablePanel::ArrangeHands()
{
    DoLayout(10);
}

void DGTablePanel::DoLayout(int gap)
{
    SizeHandsAndPlayArea(this, hands, playArea);
    TablePanel::DoLayout(gap);
}

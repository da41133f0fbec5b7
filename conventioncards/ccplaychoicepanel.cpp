/*
 * Shows the offer to play the partner's card and passes a press of its button on to the
 * controller. The constructor builds the controls, then fills in texts, fonts and colours. Show
 * brings the partner's name, the stacking order and the layout up to date each time the panel is
 * to appear. The controller is handed over after construction, so the texts carry an empty partner
 * name until UpdateTexts runs with one set.
 */
#include "conventioncards/ccplaychoicepanel.h"

#include "app/colours.h"
#include "app/config.h"
#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "controls/buttonpanel.h"
#include "controls/labelctrl.h"
#include "conventioncards/ccplaycontroller.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CCPlayChoicePanel, wxPanel);

wxBEGIN_EVENT_TABLE(CCPlayChoicePanel, wxPanel)
    EVT_PAINT(CCPlayChoicePanel::OnPaint)
    EVT_SIZE(CCPlayChoicePanel::OnSize)
wxEND_EVENT_TABLE()

wxSize AcceptButtonSize(int sizeIndex, int chatSizeIndex)
{
    // The limit keeps the index inside the three sizes: 0 + 0 counts as 1 and gives 110 by 30, 2 +
    // 2 counts as 3 and gives 140 by 40.
    const int sum = std::clamp(sizeIndex + chatSizeIndex, 1, 3);
    static const wxSize sizes[] = {DipSize(110, 30), DipSize(130, 36), DipSize(140, 40)};
    return sizes[sum - 1];
}

CCPlayChoicePanel::CCPlayChoicePanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style)
    : wxPanel(parent, id, pos, size, style, "panel")
{
    // The toolkit then leaves the background alone, and OnPaint covers the whole client area
    // itself, which avoids flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    CreateControls();
    if (GetSizer())
        GetSizer()->Fit(this);
    Centre(wxBOTH);
    UpdateTexts();
    UpdateLayout();
}

void CCPlayChoicePanel::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    // This spacer and the one after the texts stretch equally, so spare height is shared above and
    // below the texts.
    top->Add(5, 5, 1, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    innerSizer = new wxBoxSizer(wxVERTICAL);
    top->Add(innerSizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    title = new LabelCtrl(this, wxID_STATIC, "Caption", wxDefaultPosition, wxDefaultSize,
                          wxST_NO_AUTORESIZE | LabelCtrl::WRAP, "label");
    innerSizer->Add(title, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    description = new LabelCtrl(this, wxID_STATIC, "Accepteer kaart partner?", wxDefaultPosition, wxDefaultSize,
                                wxST_NO_AUTORESIZE | LabelCtrl::WRAP, "label");
    innerSizer->Add(description, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    top->Add(5, 5, 1, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    buttonSizer = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttonSizer, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxTOP, 10);
    acceptButton = new ButtonPanel(this, ID_ACCEPT, wxDefaultPosition, DipSize(40, 40), wxBORDER_NONE | wxTAB_TRAVERSAL);
    buttonSizer->Add(acceptButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
    top->Add(5, 5, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    acceptButton->Bind(wxEVT_BUTTON, &CCPlayChoicePanel::OnAccept, this);
}

void CCPlayChoicePanel::UpdateTexts()
{
    const std::string partner = controller ? controller->GetPartnerName() : std::string();
    acceptButton->SetLabel(TheLanguage().Tr("BUTTON_ACCEPT"));
    title->SetLabel(TheLanguage().Tr("CC_PLAY_CHOICE", partner));
    description->SetLabel(TheLanguage().Tr("CC_PLAY_DESC", partner));
}

void CCPlayChoicePanel::UpdateLayout()
{
    const wxColour text = GetTableTextColour();
    const wxColour background = GetTableHighlightColour();
    const wxFont font = TheFonts().GetSizedFont(1, 400);
    title->SetFont(font.Bold());
    title->SetForegroundColour(text);
    title->SetBackgroundColour(background);
    description->SetFont(font);
    description->SetForegroundColour(text);
    description->SetBackgroundColour(background);
    acceptButton->SetFont(font);
    SetBackgroundColour(background);
    acceptButton->SetBackgroundColour(background);
    const wxSize size = AcceptButtonSize(TheConfig().sizeIndex, TheConfig().chatSizeIndex);
    acceptButton->SetSize(size);
    // The sizer goes by the minimum size; with SetSize alone the next layout would undo the new
    // size.
    acceptButton->SetMinSize(size);
    Relayout();
}

// The first pass gives the labels their new width. Their cached best sizes still belong to the old
// width, so they are dropped before the second pass works out the heights. The refresh skips
// erasing because OnPaint fills the whole area.
void CCPlayChoicePanel::Relayout()
{
    Layout();
    title->InvalidateBestSize();
    description->InvalidateBestSize();
    Layout();
    Refresh(false);
}

void CCPlayChoicePanel::ComeToFront()
{
    wxWindow* parent = GetParent();
    wxWindow* grandParent = parent ? parent->GetParent() : nullptr;
    // Without a grandparent there is no window to move to in between, and a panel that is already
    // last in the list needs no move.
    if (!grandParent || parent->GetChildren().back() == this)
        return;
    const wxRect rect = GetRect();
    // Reparent does nothing when the parent stays the same, so the panel goes to the grandparent
    // for a moment. Coming back appends it to the end of the parent's list. The rectangle is saved
    // before and set again after, as the moves may disturb it.
    Reparent(grandParent);
    Reparent(parent);
    SetSize(rect);
}

void CCPlayChoicePanel::OnSize(wxSizeEvent&)
{
    Relayout();
}

// The texts and the stacking order are settled before the base class shows the window. These steps
// also run when the panel is already visible, so a repeated Show(true) picks up a new partner
// name. The result still tells whether the visibility changed.
bool CCPlayChoicePanel::Show(bool show)
{
    if (show)
        UpdateTexts();
    if (show)
        ComeToFront();
    const bool changed = wxPanel::Show(show);
    if (show)
        Relayout();
    return changed;
}

void CCPlayChoicePanel::OnAccept(wxCommandEvent&)
{
    // The controller withdraws the offer through the table, so the panel does not hide itself
    // here.
    if (controller)
        controller->AcceptPartnerCard();
}

void CCPlayChoicePanel::OnPaint(wxPaintEvent&)
{
    // A paint handler must create its wxPaintDC even when it draws nothing, so this comes before
    // the size check.
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (size.x < 1 || size.y < 1)
        return;
    wxBitmap bitmap;
    // Drawing stays in client coordinates while the bitmap holds the real pixels: at a scale of 2,
    // an area of 400 by 300 gets 800 by 600.
    bitmap.CreateWithDIPSize(size, BitmapScale(dc));
    {
        // The inner block ends the memory context, which releases the bitmap before it is drawn
        // below.
        wxMemoryDC mem(bitmap);
        const wxWindow* parent = GetParent();
        // The parent's colour shows in the corners outside the rounded rectangle.
        mem.SetBackground(wxBrush(parent ? parent->GetBackgroundColour() : GetBackgroundColour()));
        mem.Clear();
        mem.SetPen(wxPen(GetTableBackgroundColour(), 1));
        mem.SetBrush(wxBrush(GetTableHighlightColour()));
        mem.DrawRoundedRectangle(0, 0, size.x, size.y, 4.0);
    }
    dc.DrawBitmap(bitmap, 0, 0);
}

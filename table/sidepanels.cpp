/*
 * Shows the tricks of both sides as one line of text in a static label. The counter builds that
 * line from the history it was handed each time Repaint is called, so a changed record shows only
 * after a repaint.
 */
#include "table/sidepanels.h"

#include "app/colours.h"
#include "app/language.h"
#include "model/board.h"
#include "model/game.h"
#include "model/history.h"
#include "table/tablecontroller.h"

#include <wx/sizer.h>
#include <wx/stattext.h>


TextLinesPanel::TextLinesPanel(wxWindow* parent, wxWindowID id, const wxSize& size, const wxString& name, int lines)
    : wxPanel(parent, id, wxDefaultPosition, size, 0, name)
{
    text = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "text");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The border of 4 above and below is the 8 added to the minimum height: two lines at a
    // character height of 15 ask for 38.
    sizer->Add(text, 1, wxEXPAND | wxALL, 4);
    SetSizer(sizer);
    // The size given at creation is no minimum: the layout asks for the
    // height of the text.
    SetMinSize(wxSize(-1, lines * GetCharHeight() + 8));
    ApplyAppearance();
}

wxString TextLinesPanel::GetText() const
{
    return text->GetLabel();
}

void TextLinesPanel::SetText(const wxString& value)
{
    // An equal text returns before the layout, so repeating a repaint costs no layout work.
    if (text->GetLabel() == value)
        return;
    text->SetLabel(value);
    Layout();
}

void TextLinesPanel::ApplyAppearance()
{
    SetBackgroundColour(GetLightTableColour());
    text->SetForegroundColour(GetTextColour(7));
    Refresh(false);
}

// ---- trick counter --------------------------------------------------------------

TrickCounterPanel::TrickCounterPanel(wxWindow* parent, wxWindowID id, const wxSize& size)
    : TextLinesPanel(parent, id, size, "TrickCounterPanel", 1)
{
}

void TrickCounterPanel::Repaint()
{
    // Without a history the label is emptied, so old counts do not linger.
    if (!history) {
        SetText(wxString());
        return;
    }
    SetText(wxString::Format("NS %d  EW %d", history->tricksNS, history->tricksEW));
}

int TrickCounterPanel::GetBestHeight() const
{
    return GetCharHeight() + 12;
}

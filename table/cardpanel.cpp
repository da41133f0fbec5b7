#include "table/cardpanel.h"

#include <wx/dcclient.h>

bool CardPanel::Create(wxWindow* parent, const Card& value, const wxPoint& pos, const wxSize& size, long style,
                       const wxString& name)
{
    card = value;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxPanel::Create(parent, wxID_ANY, pos, size, style, name);
    Bind(wxEVT_PAINT, &CardPanel::OnPaint, this);
    UpdateLabel();
    return true;
}

void CardPanel::Reset()
{
    highlighted = false;
    backShown = false;
    overlapped = false;
    leftNeighbour = nullptr;
    if (GetHandle())
        UpdateLabel();
}

void CardPanel::SetCard(const Card& value)
{
    card = value;
    UpdateLabel();
    Refresh(false);
}

void CardPanel::SetPlayed(bool played)
{
    card.played = played;
    Refresh(false);
}

void CardPanel::ShowFace()
{
    backShown = false;
    UpdateLabel();
}

void CardPanel::ShowBack()
{
    backShown = true;
    UpdateLabel();
}

void CardPanel::Highlight()
{
    highlighted = true;
}

void CardPanel::Unhighlight()
{
    highlighted = false;
}

bool CardPanel::SetFanPlace(bool isOverlapped, CardPanel* neighbour)
{
    if (overlapped == isOverlapped && leftNeighbour == neighbour)
        return false;
    overlapped = isOverlapped;
    leftNeighbour = neighbour;
    InvalidateBestSize();
    return true;
}

void CardPanel::UpdateLabel()
{
    if (backShown)
        SetLabel("back");
    else
        SetLabel(card.IsCard() ? wxString(card.ToString()) : wxString());
}

void CardPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Paint(dc);
}

#include "table/cardpanel.h"

#include "app/bitmaps.h"
#include "app/colours.h"
#include "app/config.h"
#include "app/language.h"

#include <wx/dcbuffer.h>

CardPanel::CardPanel(wxWindow* parent, Look lookIn)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE, "card"), look(lookIn)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CardPanel::OnPaint, this);
    Bind(wxEVT_LEFT_UP, &CardPanel::OnLeftUp, this);
    UpdateLabel();
}

wxSize CardPanel::PictureSize()
{
    if (bitmaps && config)
        return bitmaps->GetCardSize(config->sizeIndex);
    return Bitmaps::CardPixelSize(config ? config->cardFace : 1, config ? config->sizeIndex : 0);
}

void CardPanel::SetCard(const Card& value)
{
    if (card == value && card.played == value.played)
        return;
    card = value;
    UpdateLabel();
    Refresh(false);
}

void CardPanel::SetPlayed(bool played)
{
    card.played = played;
}

void CardPanel::ShowFace()
{
    if (faceShown)
        return;
    faceShown = true;
    UpdateLabel();
    Refresh(false);
}

void CardPanel::ShowBack()
{
    if (!faceShown)
        return;
    faceShown = false;
    UpdateLabel();
    Refresh(false);
}

void CardPanel::Highlight()
{
    if (!highlighted) {
        highlighted = true;
        Refresh(false);
    }
}

void CardPanel::Unhighlight()
{
    if (highlighted) {
        highlighted = false;
        Refresh(false);
    }
}

void CardPanel::UpdateLabel()
{
    SetLabel(faceShown && card.IsCard() ? wxString(card.ToString()) : wxString("back"));
}

void CardPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    const wxColour table = GetTableColour();
    dc.SetBackground(wxBrush(table));
    dc.Clear();
    const bool face = faceShown && card.IsCard();
    if (look == PICTURE) {
        if (bitmaps && config) {
            const wxBitmap& picture = bitmaps->GetCard(face ? card : Card(), config->sizeIndex, 1.0);
            if (picture.IsOk()) {
                dc.DrawBitmap(picture, 0, 0, true);
                if (highlighted) {
                    dc.SetBrush(*wxTRANSPARENT_BRUSH);
                    dc.SetPen(wxPen(GetTableHighlightColour(), 3));
                    dc.DrawRectangle(wxRect(size));
                }
                return;
            }
        }
        // No picture store: a plain card with its two letters.
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(face ? *wxWHITE_BRUSH : wxBrush(wxColour(40, 60, 140)));
        dc.DrawRoundedRectangle(wxRect(size), 4);
        if (face) {
            dc.SetTextForeground(GetSuitColourOn(card.suit, *wxWHITE));
            dc.DrawText(language ? wxString::FromUTF8(language->GetCardText(card, false)) : wxString(card.ToString()),
                        4, 2);
        }
        return;
    }
    // Diagram view: the rank letter in the suit's colour, or a dash for a
    // card whose face is not shown.
    wxString text = "-";
    if (face && look == TEXT)
        text = language ? wxString::FromUTF8(language->GetCardText(card, false)) : wxString(card.ToString());
    else if (face)
        text = language ? wxString::FromUTF8(language->GetRankLetter(card)) : wxString(card.ToString().substr(1));
    dc.SetFont(GetFont());
    dc.SetTextForeground(face ? GetSuitColourOn(card.suit, table) : GetTableTextColour());
    if (highlighted) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(GetTableHighlightColour()));
        dc.DrawRectangle(wxRect(size));
    }
    const wxSize extent = dc.GetTextExtent(text);
    dc.DrawText(text, (size.x - extent.x) / 2, (size.y - extent.y) / 2);
}

void CardPanel::OnLeftUp(wxMouseEvent& event)
{
    if (onClick)
        onClick(*this);
    event.Skip();
}

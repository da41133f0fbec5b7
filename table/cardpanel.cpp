/*
 * Keeps one card's state and mirrors its size and visibility into a spacer item of the hand's
 * sizer. Create stores the parent and card, and AddTo then makes the item; until that call the
 * rectangle is empty and Refresh does nothing. Size changes go through Place, which alters the
 * item but runs no layout, so the caller has to lay out the hand.
 */
#include "table/cardpanel.h"

#include <wx/sizer.h>
#include <wx/window.h>

#include <algorithm>

bool CardPanel::Create(wxWindow* parentWindow, const Card& value, const wxPoint&, const wxSize&, long,
                       const wxString&)
{
    parent = parentWindow;
    card = value;
    UpdateLabel();
    return true;
}

void CardPanel::AddTo(wxSizer* sizer, int flag)
{
    const wxSize size = EffectiveMinSize();
    item = sizer->Add(std::max(0, size.x), std::max(0, size.y), 0, flag, 0);
    // A new sizer item counts as shown, so the card's own flag is copied over. The sizer owns the
    // item; the card only keeps a pointer to it.
    item->Show(shown);
}

void CardPanel::Reset()
{
    highlighted = false;
    backShown = false;
    overlapped = false;
    leftNeighbour = nullptr;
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
    // Reporting no change lets the caller skip further work when the fan is as before.
    if (overlapped == isOverlapped && leftNeighbour == neighbour)
        return false;
    overlapped = isOverlapped;
    leftNeighbour = neighbour;
    InvalidateBestSize();
    return true;
}

bool CardPanel::Show(bool show)
{
    if (shown == show)
        return false;
    // Refresh ignores a hidden card, so the old place must be repainted before the flag is
    // cleared, and a newly shown card only after it is set.
    if (shown)
        Refresh(false);  // the place it leaves
    shown = show;
    if (item)
        item->Show(show);
    if (shown)
        Refresh(false);
    return true;
}

bool CardPanel::IsShown() const
{
    return shown;
}

wxRect CardPanel::GetRect() const
{
    return item ? item->GetRect() : wxRect();
}

wxRect CardPanel::GetScreenRect() const
{
    const wxRect rect = GetRect();
    return parent ? wxRect(parent->ClientToScreen(rect.GetPosition()), rect.GetSize()) : rect;
}

wxSize CardPanel::EffectiveMinSize() const
{
    // As a window's: the fixed size where one is set, the best size else.
    if (minSize.x >= 0 && minSize.y >= 0)
        return minSize;
    const wxSize best = GetBestSize();
    // Each direction falls back by itself: a fixed size of (-1, 30) and a best size of (20, 40)
    // give (20, 30).
    return wxSize(minSize.x >= 0 ? minSize.x : best.x, minSize.y >= 0 ? minSize.y : best.y);
}

void CardPanel::InvalidateBestSize()
{
    Place(EffectiveMinSize());
}

void CardPanel::SetMinSize(const wxSize& size)
{
    minSize = size;
    Place(EffectiveMinSize());
}

void CardPanel::Place(const wxSize& size)
{
    if (!item)
        return;
    const wxSize wanted(std::max(0, size.x), std::max(0, size.y));
    if (item->GetMinSize() == wanted)
        return;
    // A new spacer is shown: the card's own flag stays.
    item->AssignSpacer(wanted);
    item->Show(shown);
}

void CardPanel::Refresh(bool eraseBackground)
{
    if (parent && shown && item) {
        const wxRect rect = GetRect();
        if (!rect.IsEmpty())
            parent->RefreshRect(rect, eraseBackground);
    }
}

void CardPanel::Update()
{
    if (parent)
        parent->Update();
}

void CardPanel::UpdateLabel()
{
    // The back wins over the card, so a face-down card's label does not reveal its value.
    if (backShown)
        label = "back";
    else
        label = card.IsCard() ? wxString(card.ToString()) : wxString();
}

#pragma once
// CardPanel: one card of a hand, a small child window that paints itself.
// A hand makes 52 of them, one per card of the pack, and never re-creates
// them: it changes their card, their flags and whether they are shown. The
// panel knows whether its card is played, shown face down and highlighted;
// the view styles draw it (CCCardPanel: the card's picture, DGCardPanel: the
// rank letter in a small box).
//
// The window's label names what it shows ("SA", "back", "" for nothing), so
// that what the table shows can be read from the window tree.
#include "model/card.h"

#include <wx/panel.h>

class wxDC;

class CardPanel : public wxPanel {
public:
    CardPanel() = default;
    // Stores the card and creates the window (paint background style).
    bool Create(wxWindow* parent, const Card& card, const wxPoint& pos, const wxSize& size, long style,
                const wxString& name);

    // Not highlighted, face up, not overlapped, no left neighbour.
    virtual void Reset();
    virtual void SetCard(const Card& card);
    virtual void SetPlayed(bool played);
    virtual bool IsPlayed() const { return card.played; }
    virtual void Paint(wxDC& dc) = 0;
    virtual void ShowFace();
    virtual void ShowBack();
    // The caller repaints.
    virtual void Highlight();
    virtual void Unhighlight();

    const Card& GetCard() const { return card; }
    bool IsHighlighted() const { return highlighted; }
    bool IsBackShown() const { return backShown; }
    bool IsFaceShown() const { return !backShown && card.IsCard(); }

    // Cards view: the hand's fan.
    bool IsOverlapped() const { return overlapped; }
    CardPanel* GetLeftNeighbour() const { return leftNeighbour; }
    // Returns whether anything changed.
    bool SetFanPlace(bool overlapped, CardPanel* leftNeighbour);

protected:
    Card card;
    bool highlighted = false;
    bool backShown = false;
    bool overlapped = false;
    CardPanel* leftNeighbour = nullptr;

private:
    void UpdateLabel();
    void OnPaint(wxPaintEvent& event);
};

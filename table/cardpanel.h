#pragma once
// CardPanel: one card of a hand. A hand makes 52 of them, one per card of
// the pack, and never re-creates them: it changes their card, their flags
// and whether they are shown. The panel knows whether its card is played,
// shown face down and highlighted; the view styles draw it (CCCardPanel: the
// card's picture, DGCardPanel: the rank letter in a small box).
//
// A card is not a window of its own: it is a place in its hand's sizer (a
// spacer item that the hand's layout moves), the hand paints the shown cards
// in its own paint and passes the mouse events over a card to that card's
// handlers. Creating, compositing and painting a toolkit window per card
// cost most of a table repaint. The card keeps the small part of a window's
// interface that the hand and its users need: shown or hidden, its
// rectangle in the hand, a label, a repaint of its rectangle.
//
// The label names what it shows ("SA", "back", "" for nothing), so that
// what the table shows can be read from the hand.
#include "model/card.h"

#include <wx/colour.h>
#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;
class wxSizer;
class wxSizerItem;
class wxWindow;

class CardPanel : public wxEvtHandler {
public:
    CardPanel() = default;
    CardPanel(const CardPanel&) = delete;
    CardPanel& operator=(const CardPanel&) = delete;
    // Stores the card and the hand window that shows it (hidden until
    // shown). The position, size, style and name are those of the place the
    // card takes in the hand (kept for the signature of the styles).
    bool Create(wxWindow* parent, const Card& card, const wxPoint& pos, const wxSize& size, long style,
                const wxString& name);
    // Takes its place in a row of the hand (a spacer item of the sizer).
    void AddTo(wxSizer* sizer, int flag);

    // Not highlighted, face up, not overlapped, no left neighbour.
    virtual void Reset();
    virtual void SetCard(const Card& card);
    virtual void SetPlayed(bool played);
    virtual bool IsPlayed() const { return card.played; }
    // Paints the card with the origin at its top left corner.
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

    // ---- the card's place in its hand ----
    bool Show(bool show = true);
    bool Hide() { return Show(false); }
    bool IsShown() const;
    wxWindow* GetParent() const { return parent; }
    // The rectangle in the hand's coordinates that the last layout gave.
    wxRect GetRect() const;
    wxPoint GetPosition() const { return GetRect().GetPosition(); }
    wxSize GetSize() const { return GetRect().GetSize(); }
    wxSize GetClientSize() const { return GetSize(); }
    wxRect GetScreenRect() const;
    // The size the card asks of the layout.
    wxSize GetBestSize() const { return DoGetBestClientSize(); }
    // Asks the layout for the best size again.
    void InvalidateBestSize();
    // A fixed size for the layout (the diagram's cells).
    void SetMinSize(const wxSize& size);
    // Repaints the card's rectangle of the hand (now with Update).
    void Refresh(bool eraseBackground = true);
    void Update();
    wxString GetLabel() const { return label; }
    wxEvtHandler* GetEventHandler() { return this; }
    wxColour GetForegroundColour() const { return foreground; }
    wxColour GetBackgroundColour() const { return background; }
    void SetForegroundColour(const wxColour& colour) { foreground = colour; }
    void SetBackgroundColour(const wxColour& colour) { background = colour; }

protected:
    virtual wxSize DoGetBestClientSize() const { return wxSize(0, 0); }

    Card card;
    bool highlighted = false;
    bool backShown = false;
    bool overlapped = false;
    CardPanel* leftNeighbour = nullptr;

private:
    void UpdateLabel();
    wxSize EffectiveMinSize() const;
    void Place(const wxSize& size);

    wxWindow* parent = nullptr;
    wxSizerItem* item = nullptr;
    bool shown = false;
    wxSize minSize = wxDefaultSize;
    wxString label;
    wxColour foreground;
    wxColour background;
};

#pragma once
// TrickCounterPanel: the tricks completed on the board, laid out the way
// players keep their quitted tricks: each trick won by the panel's side (the
// chair drawn at the bottom of the table and its partner) as a small card
// standing upright, each trick of the opponents as a card lying on its side,
// in play order from left to right. It keeps an aspect ratio of 29 : 5 and
// draws at its bottom edge; with the ShowTrickCounter setting off, or before
// a board, it is an empty area of the table colour.
#include "model/chair.h"
#include "table/tabledrawing.h"

#include <wx/panel.h>

#include <functional>
#include <vector>

class CHistory;

class TrickCounterPanel : public wxPanel {
public:
    TrickCounterPanel() = default;
    TrickCounterPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    // Where the counter finds the board's play record: asked at each use, so
    // a record the game replaced or deleted is never read (none: no record).
    void SetHistorySource(std::function<const CHistory*()> source) { historySource = std::move(source); }
    // Whether a board is on view (the counter stays empty while none is).
    void SetBoardShown(bool shown) { boardShown = shown; }
    const CHistory* GetHistory() const { return boardShown && historySource ? historySource() : nullptr; }
    // The side whose tricks stand upright: this chair and its partner.
    void SetChair(const Chair& bottom) { chair = bottom; }
    const Chair& GetChair() const { return chair; }
    // Asks for a paint when what the counter shows (its tricks, side,
    // setting and colour) changed since it was last asked: every card calls
    // it, a trick ends on every fourth.
    void Repaint();
    virtual void Paint(wxDC& dc);

    // The height the counter wants for a width (width / 5.8).
    static int GetBestClientHeight(int width);

    // Where the shapes go: for each completed trick in play order, its
    // rectangle and whether it stands upright.
    struct Shape {
        wxRect outer;
        bool upright;
    };
    std::vector<Shape> Shapes(const wxSize& client) const;

private:
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    // Names everything the drawing at this client size depends on.
    wxString Look(const wxSize& client) const;

    Chair chair;
    std::function<const CHistory*()> historySource;
    bool boardShown = false;
    wxString askedLook;
    tabledraw::KeptPicture picture;

    wxDECLARE_DYNAMIC_CLASS(TrickCounterPanel);
};

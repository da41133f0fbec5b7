#pragma once
// LabelCtrl: the program's static text. It draws its label itself so that it
// can wrap words to its width (breaking only after " ,.-;:!?"), keep list
// items ("- " or "* ") with a hanging indent, align lines left, centred or
// right, show the four suit symbols inline in their suit colours, switch bold
// on and off inside the text (each backspace character toggles), expand tabs,
// and report a best size that follows its wrapped height, so that a parent's
// sizer gives it the room its text needs.
//
// Style bits: LabelCtrl::WRAP (0x0001) wraps and allows list items; 0x0100
// (wxALIGN_CENTRE_HORIZONTAL) or 0x0800 centre every line; 0x0200
// (wxALIGN_RIGHT) ends lines at the right edge; 0x0800 (wxALIGN_CENTRE_VERTICAL)
// also centres the text block vertically.
//
// The drawing routines are usable on their own: DrawTabbedText draws
// tab-separated columns with inline suit symbols on any device context (the
// label list box and result lists use it).
#include <wx/bitmap.h>
#include <wx/control.h>

#include <vector>

class wxDC;

// Where one tab-separated field goes. `position` is in widths of the letter
// "H"; `alignment`: 0x0100 or 0x0900 centred on the anchor, 0x0200 ending at
// the anchor, 0x0F00 or -1 starting at the given x without an anchor shift,
// anything else starting at the anchor.
struct LabelColumn {
    int position = 0;
    int alignment = 0;
};

// Draws one line with inline suit symbols, bold switches and tabs (tab stops
// every 8 "H" widths in device coordinates). Returns the distance from `x` to
// the end of the drawn text and the height of "H". A bold switch stays on the
// device context after the call.
wxSize DrawTextWithSymbols(wxDC& dc, const wxString& text, int x, int y,
                           const LabelColumn& column = LabelColumn());
// Draws one suit symbol (U+2660, U+2663, U+2665, U+2666) in its suit colour
// on the context's background; returns its size in the context's logical
// units (the same at every content scale).
wxSize DrawSuitSymbol(wxDC& dc, wxUniChar symbol, int x, int y);
// Draws lines (at line feeds) of tab-separated fields, field i placed by
// columns[i] (or {0, 0}) from an anchor that moves on by each field's
// position; returns the width and height of the block.
wxSize DrawTabbedText(wxDC& dc, const wxString& text, const std::vector<LabelColumn>* columns,
                      int x, int y);

// The scale of the off-screen bitmaps that the controls paint into: the
// settings' display scale factor while high-resolution scaling is on, else
// the target's own content scale factor.
double BitmapScale(const wxDC& dc);

class LabelCtrl : public wxControl {
public:
    enum {
        WRAP = 0x0001,
        CENTRE = 0x0100,
        RIGHT = 0x0200,
        CENTRE_BLOCK = 0x0800,
    };

    LabelCtrl();
    LabelCtrl(wxWindow* parent, wxWindowID id, const wxString& label,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = 0, const wxString& name = "label");
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0, const wxString& name = "label");

    // The label is kept as given; a text longer than a whole message (4096
    // characters) is measured and drawn cut, ended with an ellipsis.
    void SetLabel(const wxString& text) override;
    wxString GetLabel() const override { return label; }
    // What the control measures and draws of its label.
    const wxString& GetShownLabel() const { return shown; }
    bool SetFont(const wxFont& font) override;
    // Static text: never takes the keyboard focus.
    bool AcceptsFocus() const override { return false; }

    // The size of the text laid out for a width in pixels (a negative width
    // never wraps), as the control would draw it with its current font.
    wxSize GetTextExtentForWidth(int width) const;

    // Word wrapping and list items; set from the WRAP style, owners may change it.
    bool wrap = false;

protected:
    wxSize DoGetBestSize() const override;

    // Lays out and draws the whole label (paragraphs at every CR and LF);
    // returns (widest line, sum of heights + 1).
    wxSize DrawParagraphs(wxDC& dc, int width) const;
    // Lays out and draws one paragraph at (x, y); returns (width used, height).
    wxSize DrawParagraph(wxDC& dc, const wxString& paragraph, int x, int y, int width) const;

private:
    void Init();
    void Draw(wxDC& dc);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    // What a paint drew off-screen, and what it depends on.
    struct Rendering {
        wxString label;
        wxString font;  // its description
        wxSize size;
        double scale = 1.0;
        wxColour foreground;
        wxColour background;
        long style = 0;
        bool wrap = false;
        bool selfScaling = false;
        wxColour symbols[4];
        wxBitmap bitmap;
        int textHeight = 0;
        bool SameAs(const Rendering& other) const
        {
            return label == other.label && font == other.font && size == other.size && scale == other.scale &&
                   foreground == other.foreground && background == other.background && style == other.style &&
                   wrap == other.wrap && selfScaling == other.selfScaling && symbols[0] == other.symbols[0] &&
                   symbols[1] == other.symbols[1] && symbols[2] == other.symbols[2] && symbols[3] == other.symbols[3];
        }
    };

    wxString label;
    // The label as it is measured and drawn (ShownMessage).
    wxString shown;
    int lastWidth = -1;
    int lastHeight = -1;
    Rendering rendered;

    wxDECLARE_DYNAMIC_CLASS(LabelCtrl);
    wxDECLARE_EVENT_TABLE();
};

#pragma once
// SymbolPanel: one suit symbol (1 clubs .. 4 spades, 5 no trump) centred in
// its area, as a picture of the image store or, when the system scales the
// program's drawing, as text in the suit's colour. The diagram hands lead
// their suit rows with them.
#include <wx/control.h>

class SymbolPanel : public wxControl {
public:
    SymbolPanel() = default;
    SymbolPanel(wxWindow* parent, wxWindowID id, int symbol, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "SymbolPanel");
    bool Create(wxWindow* parent, wxWindowID id, int symbol, const wxPoint& pos, const wxSize& size, long style,
                const wxString& name);

    int GetSymbol() const { return symbol; }
    void Draw(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);

    int symbol = 0;

    wxDECLARE_DYNAMIC_CLASS(SymbolPanel);
};

#pragma once
// Small panels around the table: the trick counter. Each shows its state as
// plain labels.
#include "conventioncards/ccplaychoicepanel.h"
#include "model/chair.h"

#include <wx/panel.h>

class CHistory;
class TableController;
class wxStaticText;

// A panel of a few text lines.
class TextLinesPanel : public wxPanel {
public:
    // lines: the text lines the panel keeps room for.
    TextLinesPanel(wxWindow* parent, wxWindowID id, const wxSize& size, const wxString& name, int lines);
    void SetController(TableController* controller) { this->controller = controller; }
    wxString GetText() const;
    void ApplyAppearance();

protected:
    void SetText(const wxString& text);
    TableController* controller = nullptr;

private:
    wxStaticText* text = nullptr;
};

// Tricks of each side, drawn under the bottom hand.
class TrickCounterPanel : public TextLinesPanel {
public:
    TrickCounterPanel(wxWindow* parent, wxWindowID id, const wxSize& size);
    void SetHistory(CHistory* record) { history = record; }
    void SetTopChair(const Chair& chair) { topChair = chair; }
    void Repaint();
    int GetBestHeight() const;

private:
    CHistory* history = nullptr;
    Chair topChair = Chair(Chair::NORTH);
};


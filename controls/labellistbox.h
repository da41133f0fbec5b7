#pragma once
// LabelListBox: a list box whose rows need more than plain text. Each row is
// a string that may hold several lines (line feeds), tab-separated columns
// placed by `columns`, inline suit symbols and bold parts (drawn with
// DrawTabbedText), and carries one untyped client-data pointer (not owned).
// Rows are as high as their lines. The toolkit's virtual list box does the
// scrolling, selection, keyboard and mouse; this class keeps the strings and
// the client data (always the same number of each) and draws and measures
// the rows.
//
// A row index outside the rows fires a debug assertion; the call then
// changes nothing and answers an empty text or null.
#include "controls/labelctrl.h"

#include <wx/arrstr.h>
#include <wx/vlbox.h>

#include <vector>

class LabelListBox : public wxVListBox {
public:
    LabelListBox();
    LabelListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, const wxArrayString& items = wxArrayString(),
                 long style = 0, const wxValidator& validator = wxDefaultValidator,
                 const wxString& name = "listBox");
    ~LabelListBox() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, const wxArrayString& items = wxArrayString(),
                long style = 0, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "listBox");

    virtual unsigned GetCount() const;
    virtual wxString GetString(unsigned n) const;
    virtual void SetString(unsigned n, const wxString& text);
    virtual void Clear();
    // Insert and Delete keep a single selection on its row (none when its
    // row is deleted).
    virtual void Delete(unsigned n);
    // Adds a row at the end; returns its index.
    virtual int Append(const wxString& text, void* clientData = nullptr);
    // Adds rows with null client data; returns the index of the last row.
    virtual int Append(const wxArrayString& texts);
    // Adds rows with their client data (as many as texts) and gives the
    // toolkit the row count once: the way to fill a long list. Returns the
    // index of the last row.
    int Append(const wxArrayString& texts, const std::vector<void*>& clientData);
    // Inserts a row with null client data; returns its index.
    virtual int Insert(const wxString& text, unsigned pos);
    virtual void* GetItemData(unsigned n) const;
    virtual wxString GetItem(unsigned n) const;

    // Gives the row count to the toolkit and redraws (unless frozen).
    void UpdateCount();

    // What a row shows of its text: at most a message's length and
    // MAX_ROW_LINES lines, the rest cut and marked with an ellipsis. Rows
    // here have one or two lines; a text from the server with a run of line
    // breaks would otherwise make a row taller than a window can be, drawn
    // whole at every repaint.
    enum { MAX_ROW_LINES = 8 };
    static wxString ShownRow(const wxString& text);

    // Inner margin of every row in pixels, on all sides.
    int margin = 4;
    // How the tab-separated fields of a row are placed; set by the owner.
    std::vector<LabelColumn> columns;

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
    // Draws what a row shows (ShownRow of its text) on the row's off-screen
    // picture, inside the margin.
    virtual void DrawRowText(wxDC& dc, const wxString& shown) const;

private:
    bool IsValid(unsigned n) const { return n < m_items.GetCount(); }
    int LineHeight() const;
    wxColour SelectionColour() const;

    mutable int lineHeight = 0;
    mutable int cachedPointSize = 0;
    wxArrayString m_items;
    std::vector<void*> m_cdata;

    wxDECLARE_DYNAMIC_CLASS(LabelListBox);
};

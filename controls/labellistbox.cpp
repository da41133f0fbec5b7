/*
 * Shows rows of text, each with an optional client pointer, in a wxVListBox, which stores no rows
 * itself and asks for heights and drawing by index. The texts and pointers sit in two parallel
 * arrays, so whatever adds or removes a row changes both and then calls UpdateCount to tell the
 * base class. Measuring and drawing both pass the stored text through ShownRow, so a row's height
 * fits the shortened text that is drawn, while GetString and GetItem return the full text.
 */
#include "controls/labellistbox.h"

#include "controls/controlservices.h"
#include "controls/scrollbars.h"
#include "app/showntext.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>


wxIMPLEMENT_DYNAMIC_CLASS(LabelListBox, wxVListBox);

LabelListBox::LabelListBox() = default;

LabelListBox::LabelListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           const wxArrayString& items, long style, const wxValidator& validator,
                           const wxString& name)
{
    Create(parent, id, pos, size, items, style, validator, name);
}

LabelListBox::~LabelListBox()
{
    wxASSERT_MSG(m_items.GetCount() == m_cdata.size(), "m_items.GetCount() == m_cdata.GetCount()");
}

bool LabelListBox::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                          const wxArrayString& items, long style, const wxValidator& validator,
                          const wxString& name)
{
    if (!wxVListBox::Create(parent, id, pos, size, style, name)) return false;
    KeepRoomForScrollBars(*this);
    SetValidator(validator);
    if (!items.empty()) Append(items);
    return true;
}

// Call this only once both arrays have changed, or the assertion fires. While the list is frozen
// the count is still passed on and just the repaint is left out.
void LabelListBox::UpdateCount()
{
    wxASSERT_MSG(m_items.GetCount() == m_cdata.size(), "m_items.GetCount() == m_cdata.GetCount()");
    SetItemCount(m_items.GetCount());
    if (!IsFrozen()) RefreshAll();
}

unsigned LabelListBox::GetCount() const
{
    return static_cast<unsigned>(m_items.GetCount());
}

wxString LabelListBox::GetString(unsigned n) const
{
    wxCHECK_MSG(IsValid(n), wxString(), "invalid index in LabelListBox::GetString");
    return m_items[n];
}

void LabelListBox::SetString(unsigned n, const wxString& text)
{
    wxCHECK_RET(IsValid(n), "IsValid(n)");
    m_items[n] = text;
    RefreshRow(n);
}

void LabelListBox::Clear()
{
    m_items.Clear();
    m_cdata.clear();
    UpdateCount();
}

void LabelListBox::Delete(unsigned n)
{
    wxCHECK_RET(IsValid(n), "IsValid(n)");
    // The base class remembers an index, not a row, so it is read before the rows shift. With row
    // 5 selected, deleting row 2 selects 4, deleting row 5 clears the selection and deleting row 7
    // leaves it. GetSelection is not meant for multiple selection; wxNOT_FOUND then matches
    // neither branch below.
    const int selected = HasMultipleSelection() ? wxNOT_FOUND : GetSelection();
    m_items.RemoveAt(n);
    m_cdata.erase(m_cdata.begin() + n);
    UpdateCount();
    // The selection stays with its row, and goes with it.
    if (selected == static_cast<int>(n))
        SetSelection(wxNOT_FOUND);
    else if (selected > static_cast<int>(n))
        SetSelection(selected - 1);
}

int LabelListBox::Append(const wxString& text, void* clientData)
{
    m_items.Add(text);
    m_cdata.push_back(clientData);
    UpdateCount();
    return static_cast<int>(m_items.GetCount()) - 1;
}

int LabelListBox::Append(const wxArrayString& texts, const std::vector<void*>& clientData)
{
    // Checked before either array is touched, so a mismatch adds nothing and the arrays keep equal
    // lengths.
    wxCHECK_MSG(texts.GetCount() == clientData.size(), wxNOT_FOUND, "one client data per row");
    for (std::size_t i = 0; i < clientData.size(); ++i) {
        m_items.Add(texts[i]);
        m_cdata.push_back(clientData[i]);
    }
    UpdateCount();
    return static_cast<int>(m_items.GetCount()) - 1;
}

// The count is updated once for the whole batch. The result is the index of the last row in the
// list, which is -1 (wxNOT_FOUND) if the list is still empty afterwards.
int LabelListBox::Append(const wxArrayString& texts)
{
    for (const wxString& text : texts) {
        m_items.Add(text);
        m_cdata.push_back(nullptr);
    }
    UpdateCount();
    return static_cast<int>(m_items.GetCount()) - 1;
}

int LabelListBox::Insert(const wxString& text, unsigned pos)
{
    // A position equal to the count is allowed and adds the row at the end.
    wxCHECK_MSG(pos <= m_items.GetCount(), wxNOT_FOUND, "IsValid(n)");
    const int selected = HasMultipleSelection() ? wxNOT_FOUND : GetSelection();
    m_items.Insert(text, pos);
    m_cdata.insert(m_cdata.begin() + pos, nullptr);
    UpdateCount();
    // A selection at or after the new row moves with its row.
    if (selected >= static_cast<int>(pos))
        SetSelection(selected + 1);
    return static_cast<int>(pos);
}

void* LabelListBox::GetItemData(unsigned n) const
{
    wxCHECK_MSG(IsValid(n), nullptr, "IsValid(n)");
    return m_cdata[n];
}

wxString LabelListBox::GetItem(unsigned n) const
{
    wxCHECK_MSG(IsValid(n), wxString(), "IsValid(n)");
    return m_items[n];
}

// OnMeasureItem needs this for each row it measures, so the height is kept until the point size
// changes. A height of 0 counts as not measured yet.
int LabelListBox::LineHeight() const
{
    const wxFont font = GetFont();
    if (lineHeight > 0 && font.GetPointSize() == cachedPointSize) return lineHeight;
    cachedPointSize = font.GetPointSize();
    wxBitmap scratch(10, 10);
    wxMemoryDC dc(scratch);
    dc.SetFont(font);
    lineHeight = dc.GetTextExtent("H").y;
    return lineHeight;
}

// Cuts at the line feed numbered MAX_ROW_LINES and puts an ellipsis in its place. The result
// therefore holds at most MAX_ROW_LINES - 1 line feeds, which bounds the row height in
// OnMeasureItem. If the limit were 3, four lines a, b, c, d would show as a, b and c with the
// ellipsis.
wxString LabelListBox::ShownRow(const wxString& text)
{
    const wxString shown = ShownMessage(text);
    int breaks = 0;
    for (auto at = shown.begin(); at != shown.end(); ++at) {
        if (*at == '\n' && ++breaks == MAX_ROW_LINES)
            return wxString(shown.begin(), at) + wxString::FromUTF8(utf8::ELLIPSIS);
    }
    return shown;
}

// Two lines with a line height of 16 and a margin of 2 give 2 * 16 + 2 * 2 = 36. An index past the
// end measures as one empty line, and a trailing line feed still adds a line.
wxCoord LabelListBox::OnMeasureItem(size_t n) const
{
    const wxString text = n < m_items.GetCount() ? ShownRow(m_items[n]) : wxString();
    const int lines = 1 + static_cast<int>(text.Freq('\n'));
    return lines * LineHeight() + 2 * margin;
}

// Without columns each field gets position 0 and the anchor never moves, so tab-separated fields
// need columns to stand side by side.
void LabelListBox::DrawRowText(wxDC& dc, const wxString& shown) const
{
    DrawTabbedText(dc, shown, columns.empty() ? nullptr : &columns, margin, margin);
}

wxColour LabelListBox::SelectionColour() const
{
    const wxColour& colour = GetSelectionBackground();
    return colour.IsOk() ? colour : wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
}

// Unselected rows are left as they are. The transparent pen keeps the rectangle from getting an
// outline.
void LabelListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const
{
    if (!IsSelected(n)) return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(SelectionColour()));
    dc.DrawRectangle(rect);
}

void LabelListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    // A bitmap cannot be made with an empty size, and the index must be valid before the text is
    // read.
    if (n >= m_items.GetCount() || rect.width <= 0 || rect.height <= 0) return;
    const bool selected = IsSelected(n);

    // The row is composed off-screen in window coordinates at the display's
    // scale and copied in one piece.
    wxBitmap bitmap;
    bitmap.CreateWithDIPSize(rect.width, rect.height, BitmapScale(dc));
    wxMemoryDC mem(bitmap);
    // The copy below is opaque and replaces what OnDrawBackground painted, so a selected row has
    // to be filled with the same colour again.
    const wxColour background = selected ? SelectionColour()
                                         : (dc.GetBackground().IsOk() ? dc.GetBackground().GetColour()
                                                                      : GetBackgroundColour());
    mem.SetBackground(wxBrush(background));
    mem.Clear();
    // A new memory context does not take over the control's font or text colour, so both are set
    // here.
    mem.SetFont(GetFont());
    mem.SetTextForeground(GetForegroundColour());
    // Text is placed relative to the bitmap, whose origin is the row's top left corner; the copy
    // adds the row's position.
    DrawRowText(mem, ShownRow(m_items[n]));

    // The bitmap covers the whole row, so nothing needs clearing first (a
    // clear would wipe rows drawn before this one).
    dc.Blit(rect.x, rect.y, rect.width, rect.height, &mem, 0, 0);
}

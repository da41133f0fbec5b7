/*
 * Keeps a vector of borrowed result pointers in step with a virtual list box and paints each row
 * from its record. Whatever changes the number of rows ends in UpdateCount, which passes the new
 * count to wxVListBox; replacing a row repaints just that row. Drawing takes its text from
 * FormatRow and FormatScores and lays both over the same six columns, so that the scores can have
 * a colour of their own.
 */
#include "tournaments/competitionresultlistbox.h"

#include "app/colours.h"
#include "app/language.h"
#include "controls/scrollbars.h"
#include "model/competition.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

wxIMPLEMENT_DYNAMIC_CLASS(CompetitionResultListBox, wxVListBox);

const wxColour CompetitionResultListBox::NOT_COUNTED(160, 160, 160);

namespace {

constexpr int MARGIN = 2;

}  // namespace

CompetitionResultListBox::CompetitionResultListBox()
{
    // Initial, board number (ends at 6 letters), the review mark right after
    // it, the contract from 8 letters, then the two scores ending at 23 and
    // 32 letters.
    AddColumn(0, ALIGN_LEFT);
    // Each width counts from the previous column's stop, so the stops add up: 0, 6, 6, 6 + 2 = 8,
    // 8 + 15 = 23 and 23 + 9 = 32. Changing one width shifts the columns after it.
    AddColumn(6, ALIGN_RIGHT);
    AddColumn(0, ALIGN_LEFT);
    AddColumn(2, ALIGN_LEFT);
    AddColumn(15, ALIGN_RIGHT);
    AddColumn(9, ALIGN_RIGHT);
}

// Delegates to the default constructor, so the columns are in place before the window is created.
CompetitionResultListBox::CompetitionResultListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                   const wxSize& size, long style, const wxString& name)
    : CompetitionResultListBox()
{
    Create(parent, id, pos, size, wxArrayString(), style, wxDefaultValidator, name);
}

bool CompetitionResultListBox::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                      const wxArrayString&, long style, const wxValidator& validator,
                                      const wxString& name)
{
    if (!wxVListBox::Create(parent, id, pos, size, style, name))
        return false;
    KeepRoomForScrollBars(*this);
    SetValidator(validator);
    return true;
}

// Returns the number of columns after adding, not the new column's index: the first call gives 1.
int CompetitionResultListBox::AddColumn(int width, int alignment)
{
    columns.push_back(LabelColumn{width, alignment});
    return static_cast<int>(columns.size());
}

void CompetitionResultListBox::UpdateCount()
{
    SetItemCount(rows.size());
    // While the list is frozen the repaint is left out; the new count is set either way.
    if (!IsFrozen())
        RefreshAll();
}

// ---- rows ------------------------------------------------------------------------

int CompetitionResultListBox::Append(CompetitionResult* result)
{
    if (!result)
        return wxNOT_FOUND;
    rows.push_back(result);
    UpdateCount();
    return static_cast<int>(rows.size()) - 1;
}

int CompetitionResultListBox::Insert(CompetitionResult* result, unsigned index)
{
    if (!result)
        return wxNOT_FOUND;
    if (index >= rows.size())
        return Append(result);
    // With row 3 selected, an insert at 1 moves the selection to 4. No selection is -1, which is
    // below any index, so it stays as it is.
    const int selected = GetSelection();
    rows.insert(rows.begin() + index, result);
    UpdateCount();
    // The selection stays with its result.
    if (selected >= static_cast<int>(index))
        SetSelection(selected + 1);
    return static_cast<int>(index);
}

// Relies on the rows being sorted by group. With groups 0, 0, 3, 7 a new group 5 goes in at index
// 3, a new single board at index 2, and group 9 at the end. An entry is recognised by group id and
// board result id together.
int CompetitionResultListBox::InsertOrUpdate(CompetitionResult* result)
{
    if (!result)
        return wxNOT_FOUND;
    const int group = result->groupId;
    // Shortcut for results arriving in order: if the last row's group is smaller, no row can hold
    // this one yet.
    if (rows.empty() || rows.back()->groupId < group)
        return Append(result);
    for (unsigned i = 0; i < rows.size(); ++i) {
        const CompetitionResult* row = rows[i];
        if (row->groupId == group && row->boardResultId == result->boardResultId) {
            SetItem(i, result);
            return static_cast<int>(i);
        }
        // Single boards: before the first group. Groups: before the first larger group.
        if (group == 0 ? row->groupId != 0 : row->groupId > group)
            return Insert(result, i);
    }
    // Reached when no row has a larger group, for instance a new single board in a list of single
    // boards.
    return Append(result);
}

// Adds in one batch with a single count update and repaint. Nothing is sorted or matched against
// existing rows, so entries already listed would appear twice.
void CompetitionResultListBox::AddResults(
    const std::map<CompetitionResultKey, std::unique_ptr<CompetitionResult>>& results)
{
    for (const auto& entry : results)
        rows.push_back(entry.second.get());
    UpdateCount();
}

void CompetitionResultListBox::SetItem(unsigned index, CompetitionResult* result)
{
    if (index >= rows.size() || !result)
        return;
    // The number of rows is unchanged, so repainting this one row is enough.
    rows[index] = result;
    RefreshRow(index);
}

CompetitionResult* CompetitionResultListBox::GetItem(unsigned index) const
{
    return index < rows.size() ? rows[index] : nullptr;
}

unsigned CompetitionResultListBox::GetCount() const
{
    return static_cast<unsigned>(rows.size());
}

wxString CompetitionResultListBox::GetString(unsigned index) const
{
    return index < rows.size() ? GetItemText(index) : wxString();
}

wxString CompetitionResultListBox::GetItemText(unsigned) const
{
    return "N/A";
}

void CompetitionResultListBox::Clear()
{
    rows.clear();
    UpdateCount();
}

void CompetitionResultListBox::Delete(unsigned index)
{
    if (index >= rows.size())
        return;
    // Read before the count shrinks, because a selected last row would then lie past the end. With
    // row 3 selected, deleting row 1 moves the selection to 2.
    const int selected = GetSelection();
    rows.erase(rows.begin() + index);
    UpdateCount();
    // The selection stays with its result, and goes with it.
    if (selected == static_cast<int>(index))
        SetSelection(wxNOT_FOUND);
    else if (selected > static_cast<int>(index))
        SetSelection(selected - 1);
}

// ---- texts -----------------------------------------------------------------------

wxString CompetitionResultListBox::FormatRow(const CompetitionResult& result)
{
    const std::string initial = TheLanguage().GetScoringInitial(result.kind);
    const std::string contract = TheLanguage().TranslateContractCode(result.contract, result.tricks, result.declarer);
    return wxString::Format("%s\t%d\t%s\t%s", Language::Wx(initial), result.boardNumber,
                            result.reviewable ? "+" : "", Language::Wx(contract));
}

wxString CompetitionResultListBox::FormatScores(const CompetitionResult& result)
{
    // Pairs scores are kept in hundredths of a percent either way; Butler's
    // real score shows in whole IMPs.
    const int real = result.kind == 1 ? result.realScore : result.realScore / 100;
    // The four leading tabs skip columns 0 to 3. For Butler a real score of 1250 is passed on as
    // 12 and -1250 as -12, since integer division drops the fraction toward zero.
    return wxString::Format("\t\t\t\t%s\t%s", Language::Wx(TheLanguage().FormatImps(result.kind, real, false)),
                            Language::Wx(TheLanguage().FormatImps(result.kind, result.compensatedScore, true)));
}

// ---- drawing ---------------------------------------------------------------------

wxCoord CompetitionResultListBox::OnMeasureItem(size_t) const
{
    // Measured on first use and kept in a mutable member, as this method is const. The row number
    // is ignored because all rows are equally high.
    if (rowHeight <= 0) {
        wxClientDC dc(const_cast<CompetitionResultListBox*>(this));
        dc.SetFont(GetFont());
        rowHeight = dc.GetTextExtent("H").y;
    }
    return rowHeight;
}

void CompetitionResultListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const
{
    if (!IsSelected(n))
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetRowBackgroundColour(4)));
    dc.DrawRectangle(rect);
}

void CompetitionResultListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    // Besides a bad index this turns away empty rectangles, for which no usable bitmap could be
    // made.
    if (n >= rows.size() || !rows[n] || rect.width <= 0 || rect.height <= 0)
        return;
    const CompetitionResult& result = *rows[n];

    // Composed off-screen at the display's scale and copied in one piece.
    wxBitmap bitmap;
    // The size is in logical units: at scale 2 a row of 300 by 20 gets a bitmap of 600 by 40
    // pixels, while drawing still uses 300 by 20.
    bitmap.CreateWithDIPSize(rect.width, rect.height, BitmapScale(dc));
    wxMemoryDC mem(bitmap);
    const wxColour selection = GetSelectionBackground().IsOk() ? GetSelectionBackground() : GetRowBackgroundColour(4);
    mem.SetBackground(wxBrush(IsSelected(n) ? selection : GetBackgroundColour()));
    mem.Clear();
    mem.SetFont(GetFont());
    mem.SetTextForeground(GetForegroundColour());
    // The text is drawn in two passes over the same columns, because one call uses one colour.
    // FormatRow fills the first four columns, and only the scores after it can turn grey.
    DrawTabbedText(mem, FormatRow(result), &columns, MARGIN, 0);
    if (!result.counts)
        mem.SetTextForeground(NOT_COUNTED);
    DrawTabbedText(mem, FormatScores(result), &columns, MARGIN, 0);
    // The bitmap is as large as the row and already filled with the right background, so it covers
    // what OnDrawBackground painted there.
    dc.Blit(rect.x, rect.y, rect.width, rect.height, &mem, 0, 0);
}

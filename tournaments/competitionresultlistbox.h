#pragma once
// CompetitionResultListBox: the board results of one competition evaluation,
// one owner-drawn row per result in six tab-separated columns: the scoring
// initial, the board number, "+" when the board can be reviewed, the
// contract with its result and declarer, the real score and the compensated
// score. Results that do not count in the averages have their two scores in
// grey.
//
// The list only points to the records: the evaluation owns them, and the
// page empties the list before the evaluation can go. Row texts are built
// when a row is drawn, so an updated record shows its new values at the next
// redraw. Rows are as high as the letter "H" of the list's font, measured
// once.
//
// Single boards (group 0) stay at the top in arrival order; groups follow in
// ascending group id, one row each (InsertOrUpdate).
#include "controls/labelctrl.h"

#include <wx/arrstr.h>
#include <wx/vlbox.h>

#include <map>
#include <memory>
#include <vector>

struct CompetitionResult;
struct CompetitionResultKey;

class CompetitionResultListBox : public wxVListBox {
public:
    enum { ALIGN_LEFT = 0, ALIGN_RIGHT = 0x0200 };
    // Grey of the scores of a result that does not count.
    static const wxColour NOT_COUNTED;

    CompetitionResultListBox();
    CompetitionResultListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize, long style = 0,
                             const wxString& name = "LabelListBox");

    // The strings are not used: rows are results.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, const wxArrayString& items = wxArrayString(),
                long style = 0, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "LabelListBox");

    // Rows never hold null: a null result is refused (wxNOT_FOUND, or nothing).
    // Puts the result in its place or replaces the row that shows its entry;
    // returns the row used.
    int InsertOrUpdate(CompetitionResult* result);
    int Append(CompetitionResult* result);
    // An index at or past the end appends. Insert and Delete keep the
    // selection on its result (none when its row is deleted).
    int Insert(CompetitionResult* result, unsigned index);
    // Appends every result in the map's order (single boards, then groups).
    void AddResults(const std::map<CompetitionResultKey, std::unique_ptr<CompetitionResult>>& results);
    void SetItem(unsigned index, CompetitionResult* result);
    // Null for an index outside the list.
    CompetitionResult* GetItem(unsigned index) const;

    virtual unsigned GetCount() const;
    // Always "N/A" (the rows have no text of their own); empty outside the list.
    virtual wxString GetString(unsigned index) const;
    virtual void Clear();
    virtual void Delete(unsigned index);
    virtual wxString GetItemText(unsigned index) const;

    int AddColumn(int width, int alignment);
    const std::vector<LabelColumn>& GetColumns() const { return columns; }

    // Columns 0-3 of a row: "initial\tboard\t+\tcontract".
    static wxString FormatRow(const CompetitionResult& result);
    // Columns 4-5 of a row behind four tabs: the real and the compensated score.
    static wxString FormatScores(const CompetitionResult& result);

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;

private:
    void UpdateCount();

    std::vector<CompetitionResult*> rows;
    std::vector<LabelColumn> columns;
    mutable int rowHeight = 0;

    wxDECLARE_DYNAMIC_CLASS(CompetitionResultListBox);
};

#pragma once
// The auction list and the trick list of the table: a scrolled panel with a
// header row of the four players' names and one row of cells per round of
// calls or per trick. The first column is the chair set with SetFirstChair
// (the chair drawn at the top of the table); each cell is a label whose text
// is what it shows, so the lists can be read from the window tree.
#include "model/bid.h"
#include "model/card.h"
#include "model/chair.h"

#include <wx/scrolwin.h>

#include <string>
#include <vector>

class CHistory;
class TableController;
class wxFlexGridSizer;
class wxStaticText;

class BTBasePanel : public wxScrolledWindow {
public:
    BTBasePanel() = default;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                const wxString& name);

    void SetController(TableController* controller) { this->controller = controller; }
    virtual void CreateControls();
    // Removes every row.
    virtual void Clear();
    // Rebuilds the rows from the record.
    virtual void Rebuild() = 0;
    virtual void OnFrameClose() {}

    void SetFirstChair(const Chair& chair);
    Chair GetFirstChair() const { return firstChair; }
    void ClearHistory();
    // The record to show; null shows the live record.
    void SetHistory(CHistory* record);
    void SetPlayerName(const Chair& chair, const std::string& name);
    // Re-fits the grid, scrolls to the end and repaints.
    void UpdateLayout();
    void ApplyAppearance();

    // Column 0-3 of a chair.
    int ColumnOf(const Chair& chair) const;
    // Texts of the cells, row by row (label column left out), for reading.
    std::vector<std::string> GetCellTexts() const;

protected:
    CHistory* Record() const;
    // Puts a text into the cell of row r, column c, adding rows as needed.
    void SetCell(int row, int column, const wxString& text);
    void SetRowLabel(int row, const wxString& text);
    int RowCount() const { return static_cast<int>(rows.size()); }

    TableController* controller = nullptr;
    bool showing = false;
    CHistory* history = nullptr;

private:
    struct Row {
        wxStaticText* label = nullptr;
        wxStaticText* cells[4] = {};
    };
    void AddRow();
    void RefreshHeader();

    Chair firstChair = Chair(Chair::NORTH);
    std::string names[4];
    wxWindow* inner = nullptr;
    wxFlexGridSizer* grid = nullptr;
    wxStaticText* header[4] = {};
    std::vector<Row> rows;
};

class BiddingPanel : public BTBasePanel {
public:
    void Rebuild() override;
    // Appends a call of that chair; with redraw the list is laid out again.
    void AddBid(const Bid& call, const Chair& chair, bool redraw = true);

private:
    int calls = 0;
};

class TricksPanel : public BTBasePanel {
public:
    void Rebuild() override;
    // Adds the record's next played card.
    void Play(bool redraw = true);

private:
    int cardsShown = 0;
};

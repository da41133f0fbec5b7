#pragma once
// TableListCtrl: the tables window's list of the tables of one activity. It
// observes that activity's tables collection and brings its rows up to date
// in place on every change (rows of tables that went are deleted, rows of
// tables still there rewritten, new tables appended), then sorts, keeping
// the selected table selected. The user's own table shows in brackets and
// is selected when nothing else was; in a teams activity the two tables of
// each match are shaded alike.
//
// Big clubs list thousands of tables in one activity, so the list is
// virtual: the rows are a vector of row records (each its own copy of the
// table, owned by the list) and the cells are made from the record when
// the control draws them.
#include "lobby/lobbyrules.h"
#include "model/collection.h"
#include "model/table.h"

#include <wx/listctrl.h>

#include <memory>
#include <vector>

class ActivityProcess;

class TableListCtrl : public wxListCtrl, public CollectionObserver<Table> {
public:
    TableListCtrl() = default;
    TableListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxLC_REPORT | wxLC_SINGLE_SEL,
                  const wxValidator& validator = wxDefaultValidator, const wxString& name = "TablesList");
    ~TableListCtrl() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_REPORT | wxLC_SINGLE_SEL,
                const wxValidator& validator = wxDefaultValidator, const wxString& name = "TablesList");

    // Observes that activity's tables (empty: none).
    void SetActivity(std::shared_ptr<ActivityProcess> activity);
    const std::shared_ptr<ActivityProcess>& GetActivity() const { return activity; }
    // Brings the rows up to date with the observed collection.
    void Update() override;
    void OnCollectionChanged(Collection<Table>* collection) override;
    virtual void DeleteAllRows();
    // Rewrites the count columns of the row holding this record.
    void UpdateCounts(const Table* record);
    void SortByColumn(int k);
    void SetColumnTexts();

    // The record of the selected (or focused) row; null with none.
    Table* GetSelectedData() const;
    // Its table number; -1 with none.
    int GetSelectedId() const;
    // The record of a row (null outside the rows).
    const Table* GetRecord(long row) const;
    int GetSortNumber() const { return sortNumber; }
    // The text of a cell as the control shows it.
    wxString GetCellText(long row, long column) const { return OnGetItemText(row, column); }
    // The video icon of a row (-1 none) and its background kind (0 none, 2, 3).
    int GetRowIcon(long row) const { return OnGetItemColumnImage(row, lobby::COL_VIDEO); }
    int GetRowShade(long row) const;

    // Counts of the last update.
    struct Counts {
        int inserted = 0;
        int updated = 0;
        int deleted = 0;
    };
    const Counts& GetLastCounts() const { return lastCounts; }

protected:
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override { return -1; }
    int OnGetItemColumnImage(long item, long column) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

private:
    struct Row {
        Table record;
        bool own = false;
    };

    // The width that shows the column's header and every row's text whole
    // (the toolkit's own fit measures only the rows on screen); 0 for a
    // column none of whose rows has a text, when `hideEmpty`.
    int ContentWidth(int column, bool hideEmpty) const;

    void SetRow(Row& row, const Table& table, bool own);
    bool IsOwnTable(const Table& table) const;
    int ActivityType() const;
    void SortRows();
    void ShowSortIndicator();
    void OnColClick(wxListEvent& event);
    long FindRow(int number) const;
    void SelectNumber(int number);

    std::shared_ptr<ActivityProcess> activity;
    Subscription tablesSubscription;
    std::vector<std::unique_ptr<Row>> rows;
    int sortNumber = 0;
    lobby::TableWords words;
    Counts lastCounts;
    mutable wxItemAttr shades[2];

    wxDECLARE_DYNAMIC_CLASS(TableListCtrl);
};

#pragma once
// ContactListCtrl: the list of the contacts window in report view, one row
// per contact with three columns: the name, "+" while the contact is logged
// on, and the first character of the contact's code text. Each row owns a
// heap copy of its Contact (deleted with the row); rows are found by name
// without regard to case, as the server treats user names.
//
// Sorting keeps the selected row selected, without reporting a change.
//
// Sorting: a sort key names the column (1 name, 2 presence, 3 code; any
// other value presence) and its sign the direction. The rules that order two
// contacts, pick the next key and make a code cell are plain functions,
// usable without a window.
#include <wx/listctrl.h>

class Contact;

class ContactListCtrl : public wxListCtrl {
public:
    enum { COLUMN_NAME = 0, COLUMN_PRESENT = 1, COLUMN_CODE = 2, COLUMN_COUNT = 3 };
    // Presence, then code, then name; no column shows an arrow.
    static constexpr int INITIAL_SORT_KEY = 4;

    ContactListCtrl() = default;
    ContactListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxLC_REPORT, const wxString& name = "listCtrl");
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_REPORT, const wxString& name = "listCtrl");
    ~ContactListCtrl() override;

    // Rows and their contacts go together.
    virtual void DeleteAllItems();
    virtual void RemoveContact(const Contact& contact);
    virtual void DeleteItem(long row);

    // The three headings from their translations; the one-letter headings
    // of the presence and code columns explain themselves in a tooltip.
    void UpdateTexts();
    // The tooltip of a column's heading; empty for the name column.
    wxString GetHeadingTip(int column) const;
    // The column under a position of the heading row (scrolled as the
    // list); -1 beside the columns.
    int ColumnAtHeading(int x) const;
    // The width of all columns together.
    int GetColumnsWidth() const;
    // The window of the heading row (null outside the generic list).
    wxWindow* GetHeadingWindow() const;
    // A row for a copy of the contact at that index; the columns then fit
    // the wider of heading and widest cell.
    void InsertContact(long row, const Contact& contact);
    // The row of the contact's name takes every field of the contact (its
    // name cell stays); a new row at the top when there is none.
    void UpdateContact(const Contact& contact);
    // The contact of the first selected row; null without one.
    Contact* GetSelectedContact() const;
    // Selects and focuses the row of the contact's name; false without one.
    bool SelectContact(const Contact& contact);
    // The number of rows whose contact has that code.
    int CountCode(int code) const;
    // Sorts by a column (0 keeps the present order) and shows the arrow.
    void SortBy(int column, bool toggle);

    // The row of that name (any letter case); -1 without one.
    long FindContact(const wxString& name) const;
    // The contact attached to a row; null for a row without one.
    Contact* GetContact(long row) const;
    int GetSortKey() const { return sortKey; }

    // Negative, zero or positive as `a` sorts before, with or after `b`.
    static int CompareContacts(const Contact& a, const Contact& b, int key);
    // The key that sorting by `column` gives after the stored key.
    static int NextSortKey(int column, bool toggle, int storedKey);
    // The code column's text: the first character of the code's text
    // (a digit for 0-9, the "don't seat" text's first letter for 101),
    // blank for any other code.
    static wxString CodeCell(int code);

private:
    void WriteCells(long row, const Contact& contact);
    void FitColumns();
    void OnSelectionEvent(wxListEvent& event);
    void OnHeadingMotion(wxMouseEvent& event);

    int sortKey = INITIAL_SORT_KEY;
    wxString headingTips[COLUMN_COUNT];
    // While set, selection changes are not reported to the parent.
    bool quiet = false;

    wxDECLARE_DYNAMIC_CLASS(ContactListCtrl);
};

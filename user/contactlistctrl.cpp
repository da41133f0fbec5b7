/*
 * Lists contacts in three columns, name, presence and code, and owns a heap copy of each contact
 * it inserts. The copy's address is the row's item data, so it moves with its row when the list is
 * sorted, and the methods that remove rows free it first. Contacts are found by their whole name
 * without regard to case. Sorting runs from SortBy through SortRows to CompareContacts, and the
 * quiet flag holds back the selection events it causes.
 */
#include "user/contactlistctrl.h"

#include "app/language.h"
#include "controls/controlservices.h"
#include "controls/listselection.h"
#include "app/showntext.h"
#include "model/contact.h"

#include <algorithm>
#include <cstdlib>

wxIMPLEMENT_DYNAMIC_CLASS(ContactListCtrl, wxListCtrl);

namespace {

wxString Name(const Contact& contact)
{
    return wxString::FromUTF8(contact.name);
}

// Reduces a comparison to -1, 0 or 1, so that CompareContacts can multiply it by the direction
// without overflow.
int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// Present contacts first.
int ComparePresence(const Contact& a, const Contact& b)
{
    return a.present == b.present ? 0 : (a.present ? -1 : 1);
}

int CompareCode(const Contact& a, const Contact& b)
{
    return a.code == b.code ? 0 : (a.code < b.code ? -1 : 1);
}

int CompareName(const Contact& a, const Contact& b)
{
    return Sign(Name(a).CmpNoCase(Name(b)));
}

// The toolkit passes the item data of two rows, which are contact addresses and not row numbers.
// Rows without a contact are settled before the key is looked at, so they stay last in a
// descending sort too.
int wxCALLBACK SortRows(wxIntPtr first, wxIntPtr second, wxIntPtr key)
{
    const auto* a = reinterpret_cast<const Contact*>(first);
    const auto* b = reinterpret_cast<const Contact*>(second);
    if (!a || !b)
        return a ? -1 : (b ? 1 : 0);  // rows without a contact go last
    return ContactListCtrl::CompareContacts(*a, *b, static_cast<int>(key));
}

}  // namespace

ContactListCtrl::ContactListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                                 const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool ContactListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                             const wxString& name)
{
    // Single selection is forced whatever style the caller gives; GetSelectedContact relies on it,
    // as it looks only for the first selected row.
    if (!wxListCtrl::Create(parent, id, pos, size, style | wxLC_SINGLE_SEL, wxDefaultValidator, name))
        return false;
    InsertColumn(COLUMN_NAME, "Contact");
    InsertColumn(COLUMN_PRESENT, "O");
    InsertColumn(COLUMN_CODE, "C");
    // UpdateTexts changes existing columns, so the three must be inserted first, and the fitting
    // after it measures the translated headings.
    UpdateTexts();
    // Without rows yet, every column as wide as its heading: a window of
    // the list's width shows all three.
    FitColumns();
    Bind(wxEVT_LIST_ITEM_SELECTED, &ContactListCtrl::OnSelectionEvent, this);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &ContactListCtrl::OnSelectionEvent, this);
    if (wxWindow* heading = GetHeadingWindow())
        heading->Bind(wxEVT_MOTION, &ContactListCtrl::OnHeadingMotion, this);
    listselection::KeepKeys(*this);
    return true;
}

wxWindow* ContactListCtrl::GetHeadingWindow() const
{
    // The generic list's heading row is a child window of its own.
#ifndef __WXMSW__
    // The generic list's heading row is a child window of a class that the
    // toolkit's headers do not declare: found among the children by address.
    const void* heading = m_headerWin;
    for (wxWindow* child : GetChildren())
        if (heading && static_cast<const void*>(child) == heading)
            return child;
#endif
    return nullptr;
}

wxString ContactListCtrl::GetHeadingTip(int column) const
{
    return column >= 0 && column < COLUMN_COUNT ? headingTips[column] : wxString();
}

int ContactListCtrl::GetColumnsWidth() const
{
    int width = 0;
    for (int column = 0; column < GetColumnCount(); ++column)
        width += GetColumnWidth(column);
    return width;
}

// Turns a mouse position over the heading into a column, or -1 beyond the last one. With widths
// 80, 20 and 20, x = 80 gives column 1 and x = 120 gives -1. Off Windows the position is first
// corrected for horizontal scrolling.
int ContactListCtrl::ColumnAtHeading(int x) const
{
#ifndef __WXMSW__
    x = CalcUnscrolledPosition(wxPoint(x, 0)).x;
#endif
    int left = 0;
    for (int column = 0; column < GetColumnCount(); ++column) {
        const int right = left + GetColumnWidth(column);
        if (x >= left && x < right)
            return column;
        left = right;
    }
    return -1;
}

void ContactListCtrl::OnHeadingMotion(wxMouseEvent& event)
{
    if (wxWindow* heading = GetHeadingWindow()) {
        const wxString tip = GetHeadingTip(ColumnAtHeading(event.GetX()));
        // The tip is set only when it differs from the one in place, since motion events arrive in
        // quick succession. The event is skipped at the end so that the heading still handles the
        // mouse itself.
        if (tip.empty())
            heading->UnsetToolTip();
        else if (!heading->GetToolTip() || heading->GetToolTipText() != tip)
            heading->SetToolTip(tip);
    }
    event.Skip();
}

// Frees the copies here because a base class destructor can no longer reach this class's
// DeleteAllItems.
ContactListCtrl::~ContactListCtrl()
{
    for (long row = 0; row < GetItemCount(); ++row) {
        delete GetContact(row);
        SetItemPtrData(row, 0);
    }
}

void ContactListCtrl::DeleteAllItems()
{
    for (long row = 0; row < GetItemCount(); ++row) {
        delete GetContact(row);
        // Cleared so that anything reading the row while the toolkit removes it finds null and not
        // a freed address.
        SetItemPtrData(row, 0);
    }
    wxListCtrl::DeleteAllItems();
}

// If the argument is the list's own copy, as GetSelectedContact returns it, it is destroyed here
// and must not be used afterwards.
void ContactListCtrl::RemoveContact(const Contact& contact)
{
    const long row = FindContact(Name(contact));
    if (row >= 0)
        DeleteItem(row);
}

void ContactListCtrl::DeleteItem(long row)
{
    if (row < 0 || row >= GetItemCount())
        return;
    delete GetContact(row);
    SetItemPtrData(row, 0);
    wxListCtrl::DeleteItem(row);
}

// Sets only the heading texts and tips; the column widths stay until FitColumns runs.
void ContactListCtrl::UpdateTexts()
{
    static const char* const keys[COLUMN_COUNT] = {"FCONTACTS_COL1", "FCONTACTS_COL2", "FCONTACTS_COL3"};
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        wxListItem heading;
        heading.SetMask(wxLIST_MASK_TEXT);
        heading.SetText(controlsvc::Text(keys[column]));
        SetColumn(column, heading);
    }
    headingTips[COLUMN_NAME].clear();
    headingTips[COLUMN_PRESENT] = controlsvc::Text("FCONTACTS_COL2_TOOLTIP");
    headingTips[COLUMN_CODE] = controlsvc::Text("FCONTACTS_COL3_TOOLTIP");
}

// Takes any row number and clamps it: with 3 rows, -1 inserts at the top and 9 at the end. The
// list keeps its own copy, so the caller's contact may go away.
void ContactListCtrl::InsertContact(long row, const Contact& contact)
{
    row = std::clamp(row, 0L, static_cast<long>(GetItemCount()));
    auto* copy = new Contact(contact);
    // The row shows the name cut to a name's length (the list measures
    // every cell it paints); the contact itself keeps the whole name.
    const long inserted = InsertItem(row, ShownName(Name(contact)));
    if (inserted < 0) {
        // No row took the copy over, so it has to be freed here.
        delete copy;
        return;
    }
    // SetItemPtrData holds a whole pointer, where SetItemData takes a long, which is too narrow
    // for one on 64-bit Windows.
    SetItemPtrData(inserted, reinterpret_cast<wxUIntPtr>(copy));
    WriteCells(inserted, contact);
    if (GetItemCount() > 0)
        FitColumns();
}

// Overwrites the kept copy in place, so pointers from GetSelectedContact stay valid and the row
// keeps its position and selection. An unknown contact is inserted at the top. Neither case sorts
// the list again.
void ContactListCtrl::UpdateContact(const Contact& contact)
{
    const long row = FindContact(Name(contact));
    if (row < 0) {
        InsertContact(0, contact);
        return;
    }
    if (Contact* kept = GetContact(row)) {
        *kept = contact;
        WriteCells(row, contact);
    }
}

// The pointer still belongs to the list and is valid only until its row is removed.
Contact* ContactListCtrl::GetSelectedContact() const
{
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row < 0 ? nullptr : GetContact(row);
}

bool ContactListCtrl::SelectContact(const Contact& contact)
{
    const long row = FindContact(Name(contact));
    if (row < 0)
        return false;
    SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    return true;
}

int ContactListCtrl::CountCode(int code) const
{
    int count = 0;
    for (long row = 0; row < GetItemCount(); ++row) {
        const Contact* contact = GetContact(row);
        if (contact && contact->code == code)
            ++count;
    }
    return count;
}

// Columns count from 1 here and the sign gives the direction: 1 name, 2 presence, 3 code, and -3
// code descending.
void ContactListCtrl::SortBy(int column, bool toggle)
{
    sortKey = NextSortKey(column, toggle, sortKey);
    // The toolkit's sort forgets the selection; the same contact stays
    // selected and focused, and nobody hears of it.
    const Contact* selected = GetSelectedContact();
    // Held until the selection is restored, so that OnSelectionEvent swallows the events of the
    // sort and of SetItemState. Row numbers change in the sort, so the contact is found again by
    // its address.
    quiet = true;
    SortItems(SortRows, sortKey);
    for (long row = 0; selected && row < GetItemCount(); ++row) {
        if (GetContact(row) == selected) {
            SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            break;
        }
    }
    listselection::KeepCurrentRow(*this);
    quiet = false;
    // Back from the key to a column index: -3 gives column 2 with a descending arrow.
    const int shown = std::abs(sortKey) - 1;
    if (shown >= 0 && shown < COLUMN_COUNT)
        ShowSortIndicator(shown, sortKey > 0);
    else
        RemoveSortIndicator();
}

// Compares the whole names in the copies, not the cells, which may show a cut name. The false asks
// for a comparison without case.
long ContactListCtrl::FindContact(const wxString& name) const
{
    for (long row = 0; row < GetItemCount(); ++row) {
        const Contact* contact = GetContact(row);
        if (contact && Name(*contact).IsSameAs(name, false))
            return row;
    }
    return -1;
}

Contact* ContactListCtrl::GetContact(long row) const
{
    if (row < 0 || row >= GetItemCount())
        return nullptr;
    return reinterpret_cast<Contact*>(GetItemData(row));
}

// Applies three rules in turn until one tells the contacts apart. By code, two contacts of code 4
// are ordered by presence, then by name. A negative key reverses the tie-breaks as well: with -3
// the absent one of those two comes first.
int ContactListCtrl::CompareContacts(const Contact& a, const Contact& b, int key)
{
    using Rule = int (*)(const Contact&, const Contact&);
    static const Rule byName[] = {CompareName, ComparePresence, CompareCode};
    static const Rule byCode[] = {CompareCode, ComparePresence, CompareName};
    static const Rule byPresence[] = {ComparePresence, CompareCode, CompareName};
    const int magnitude = std::abs(key);
    const Rule* rules = magnitude == 1 ? byName : (magnitude == 3 ? byCode : byPresence);
    const int sign = key < 0 ? -1 : 1;
    for (int i = 0; i < 3; ++i) {
        if (const int result = rules[i](a, b))
            return result * sign;
    }
    return 0;
}

// Column 0 means sort again as before, or by name if nothing was sorted yet. With toggle, column 2
// on a stored 2 gives -2, and on a stored -2 gives 2 again; without toggle the result is
// ascending.
int ContactListCtrl::NextSortKey(int column, bool toggle, int storedKey)
{
    if (column == 0)
        return storedKey != 0 ? storedKey : 1;
    return toggle && column == storedKey ? -column : column;
}

// Cuts the code to one character for the narrow column: 7 shows as "7", the "don't seat" code as
// the first letter of its text, and 42 as an empty cell.
wxString ContactListCtrl::CodeCell(int code)
{
    wxString text;
    if (code >= 0 && code <= 9)
        text = wxString::Format("%d", code);
    else if (code == Contact::CODE_DONT_SEAT)
        text = Language::Wx(TheLanguage().GetContactCodeText(code));
    return text.empty() ? wxString() : wxString(text[0]);
}

// A bound handler that does not skip ends the processing, so while quiet is set the event goes no
// further, to the parent windows either.
void ContactListCtrl::OnSelectionEvent(wxListEvent& event)
{
    if (!quiet)
        event.Skip();
}

void ContactListCtrl::WriteCells(long row, const Contact& contact)
{
    SetItem(row, COLUMN_PRESENT, contact.present ? "+" : "");
    SetItem(row, COLUMN_CODE, CodeCell(contact.code));
}

// Measures each column twice, by cells and by heading, and keeps the larger: cells of 80 and a
// heading of 50 give 80. Each autosize call overwrites the width, so the first result is read
// before the second call.
void ContactListCtrl::FitColumns()
{
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        SetColumnWidth(column, wxLIST_AUTOSIZE);
        const int cells = GetColumnWidth(column);
        SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        const int heading = GetColumnWidth(column);
        SetColumnWidth(column, std::max(cells, heading));
    }
}

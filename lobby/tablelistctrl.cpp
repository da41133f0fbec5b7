/*
 * Keeps a sorted set of row records in step with an observed collection and answers the control's
 * drawing requests from them. A collection change leads to Update, which matches old rows to
 * tables by number, sorts, sets the item count and column widths, and then restores the selection.
 * Drawing goes the other way: the control asks for a row and column, and the text, icon or
 * background is made from the record at that index. The order of the row vector is thus the order
 * on screen, and the item count must follow its size.
 */
#include "lobby/tablelistctrl.h"

#include "app/bitmaps.h"
#include "app/colours.h"
#include "app/config.h"
#include "app/language.h"
#include "controls/listselection.h"
#include "lobby/lobbyservices.h"
#include "model/activityprocess.h"
#include "model/activitytype.h"

#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/log.h>

#include <algorithm>
#include <unordered_set>

wxIMPLEMENT_DYNAMIC_CLASS(TableListCtrl, wxListCtrl);

namespace {

// Lowercases through wxString because the text is UTF-8: working byte by byte would miss or damage
// letters outside ASCII.
std::string Lower(const std::string& text)
{
    return wxString::FromUTF8(text).Lower().utf8_string();
}

// Collects the translated words used in the cells. Update fetches them again each time, so a
// language change reaches the rows with the next update; the column captions need a separate call
// to SetColumnTexts.
lobby::TableWords CurrentWords()
{
    lobby::TableWords w;
    w.board = TheLanguage().Get("STR_BOARD");
    w.trick = Lower(TheLanguage().Get("STR_TRICK"));
    w.auction = Lower(TheLanguage().Get("STR_AUCTION"));
    w.carousel = TheLanguage().Get("STR_CAROUSEL_TABLE");
    w.open = TheLanguage().Get("STR_OPEN");
    w.closed = TheLanguage().Get("STR_CLOSED");
    w.table = TheLanguage().Get("STR_TABLE");
    w.vugraphShort = TheLanguage().Get("STR_VUGRAPH_SHORT");
    w.modeName = [](int mode) { return TheLanguage().GetPlayingModeInitial(mode); };
    w.scoringName = [](int scoring) { return TheLanguage().GetScoringName(scoring); };
    return w;
}

// Indexed by column number. A null or empty key gives a column without a caption, as for columns 0
// and 8.
const char* const kColumnKeys[lobby::TABLE_COLUMNS] = {
    nullptr,         "FTABLES_TABLE",   "FTABLES_TYPE",    "FTABLES_MODE", "FTABLES_LEVEL",
    "FTABLES_LEVELTO", "FTABLES_PLAYERS", "FTABLES_MEMBERS", "",            "FTABLES_LABEL",
};

}  // namespace

TableListCtrl::TableListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                             const wxValidator& validator, const wxString& name)
{
    Create(parent, id, pos, size, style, validator, name);
}

// Ends the subscription before the members go, so the collection cannot call back into a
// half-destroyed list. Passing null does not run Update.
TableListCtrl::~TableListCtrl()
{
    SetActivity(nullptr);
}

// Adds the virtual and report styles whatever the caller passes, since the row storage relies on
// the OnGetItem callbacks. The formats array is indexed by column, so its order must match
// kColumnKeys.
bool TableListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           const wxValidator& validator, const wxString& name)
{
    if (!wxListCtrl::Create(parent, id, pos, size, style | wxLC_VIRTUAL | wxLC_REPORT, validator, name))
        return false;
    const wxListColumnFormat formats[lobby::TABLE_COLUMNS] = {
        wxLIST_FORMAT_LEFT,  wxLIST_FORMAT_LEFT,  wxLIST_FORMAT_LEFT,   wxLIST_FORMAT_RIGHT, wxLIST_FORMAT_RIGHT,
        wxLIST_FORMAT_RIGHT, wxLIST_FORMAT_RIGHT, wxLIST_FORMAT_RIGHT, wxLIST_FORMAT_CENTRE, wxLIST_FORMAT_LEFT,
    };
    for (int column = 0; column < lobby::TABLE_COLUMNS; ++column)
        InsertColumn(column, wxEmptyString, formats[column]);
    if (bitmaps) {
        wxVector<wxBitmapBundle> icons(std::begin(bitmaps->videoIcons), std::end(bitmaps->videoIcons));
        SetSmallImages(icons);
    }
    SetColumnTexts();
    words = CurrentWords();
    Bind(wxEVT_LIST_COL_CLICK, &TableListCtrl::OnColClick, this);
    listselection::KeepKeys(*this);
    return true;
}

void TableListCtrl::SetColumnTexts()
{
    for (int column = 0; column < lobby::TABLE_COLUMNS; ++column) {
        wxListItem item;
        // Limiting the mask to the text leaves each column's alignment and width as they are.
        item.SetMask(wxLIST_MASK_TEXT);
        GetColumn(column, item);
        const char* key = kColumnKeys[column];
        item.SetText(key && *key ? TheLanguage().Tr(key) : wxString());
        SetColumn(column, item);
    }
}

// Drops the old subscription before the activity is replaced, because it refers to the old
// activity's tables. Rows are refreshed here just when the new collection already has tables; with
// null or an empty collection the old rows stay, so callers that switch activity call
// DeleteAllRows themselves. Passing the activity already observed does nothing.
void TableListCtrl::SetActivity(std::shared_ptr<ActivityProcess> newActivity)
{
    if (newActivity == activity)
        return;
    tablesSubscription.Reset();
    activity = std::move(newActivity);
    if (activity && activity->GetTables()) {
        tablesSubscription = activity->GetTables()->Subscribe(this);
        if (!activity->GetTables()->empty())
            Update();
    }
}

void TableListCtrl::OnCollectionChanged(Collection<Table>*)
{
    Update();
}

int TableListCtrl::ActivityType() const
{
    return activity ? activity->type : ACTIVITY_NONE;
}

// The table number alone is not enough: the same number can occur in another activity, so the
// observed activity must also be the one the session is in.
bool TableListCtrl::IsOwnTable(const Table& table) const
{
    if (!activity || activity->id != TheSession().activityId)
        return false;
    LobbyServices* services = GetLobbyServices();
    return services && table.number == services->GetOwnTableNumber();
}

// Prepares the list's own copy, not the collection's table. The words must be current before this
// runs, which is why Update fetches them first.
void TableListCtrl::SetRow(Row& row, const Table& table, bool own)
{
    row.record = table;
    lobby::PrepareTableRecord(row.record, words);
    row.own = own;
}

void TableListCtrl::DeleteAllRows()
{
    rows.clear();
    SetItemCount(0);
    Refresh();
}

// Reconciles the rows with the collection in two passes. With rows 3, 5, 8 and tables 5, 8, 9, the
// first pass drops 3 and rewrites 5 and 8, and the second appends 9, giving 1 deleted, 2 updated
// and 1 inserted.
void TableListCtrl::Update()
{
    if (!activity || !activity->GetTables()) {
        DeleteAllRows();
        return;
    }
    Freeze();
    Counts counts;
    // Taken before the rows change, because the control knows the selection as a row index and the
    // index loses its meaning after the sort. If it is -1, the user's own table takes its place
    // below.
    int wanted = GetSelectedId();
    const Collection<Table>& tables = *activity->GetTables();
    words = CurrentWords();

    std::unordered_set<int> shown;
    shown.reserve(rows.size() * 2 + 16);
    std::vector<std::unique_ptr<Row>> kept;
    kept.reserve(std::max(rows.size(), tables.size()));
    for (auto& row : rows) {
        auto table = tables.find(row->record.number);
        if (!table) {
            ++counts.deleted;
            continue;
        }
        const bool own = IsOwnTable(*table);
        if (own && wanted == -1)
            wanted = table->number;
        SetRow(*row, *table, own);
        ++counts.updated;
        shown.insert(table->number);
        // The row object moves without being copied, so the address of its record stays the same.
        // UpdateCounts relies on that.
        kept.push_back(std::move(row));
    }
    for (const auto& [number, table] : tables) {
        if (!table || shown.count(number))
            continue;
        auto row = std::make_unique<Row>();
        const bool own = IsOwnTable(*table);
        if (own && wanted == -1)
            wanted = table->number;
        SetRow(*row, *table, own);
        kept.push_back(std::move(row));
        ++counts.inserted;
    }
    rows = std::move(kept);
    lastCounts = counts;
    wxLogDebug("%s %d inserted %d updated %d deleted.", "TableListCtrl::Update", counts.inserted, counts.updated,
               counts.deleted);

    // Zero means that no sort has been chosen yet; 2 then sorts ascending by column 1.
    sortNumber = sortNumber == 0 ? 2 : sortNumber;
    SortRows();
    SetItemCount(static_cast<long>(rows.size()));
    ShowSortIndicator();

    SetColumnWidth(0, 0);
    // Fitted to header and contents; the type, mode and level columns,
    // which only some activities fill, are hidden when no row has a text.
    for (int column = lobby::COL_TABLE; column <= lobby::COL_TOTAL; ++column)
        SetColumnWidth(column, ContentWidth(column, column >= lobby::COL_TYPE && column <= lobby::COL_HIGHEST));
    SetColumnWidth(lobby::COL_VIDEO, 20);
    SetColumnWidth(lobby::COL_LABEL, ContentWidth(lobby::COL_LABEL, false));
    const int type = ActivityType();
    // A tournament hides the type column together with mode and levels, while a teams activity
    // keeps the type. This comes after the fitting, which would otherwise make the columns visible
    // again.
    if (type == ACTIVITY_TOURNAMENT)
        for (int column = lobby::COL_TYPE; column <= lobby::COL_HIGHEST; ++column)
            SetColumnWidth(column, 0);
    else if (type == ACTIVITY_TEAMS)
        for (int column = lobby::COL_MODE; column <= lobby::COL_HIGHEST; ++column)
            SetColumnWidth(column, 0);

    Refresh(false);
    Thaw();
    // Selection comes after sorting and SetItemCount, since the table number has to be looked up
    // in the final row order.
    SelectNumber(wanted);
    listselection::KeepCurrentRow(*this);
}

// CompareTables must order consistently, as std::sort requires. Rows that compare equal may end up
// in either order.
void TableListCtrl::SortRows()
{
    const int k = sortNumber;
    std::sort(rows.begin(), rows.end(), [k](const std::unique_ptr<Row>& a, const std::unique_ptr<Row>& b) {
        return lobby::CompareTables(a->record, b->record, k) < 0;
    });
}

// The sort number is the column plus one, negative for descending: 3 marks column 2 ascending, -3
// the same column descending.
void TableListCtrl::ShowSortIndicator()
{
    const int column = std::abs(sortNumber) - 1;
    if (column >= 0 && column < GetColumnCount())
        wxListCtrl::ShowSortIndicator(column, sortNumber > 0);
}

void TableListCtrl::SortByColumn(int k)
{
    const int selected = GetSelectedId();
    sortNumber = lobby::NextSortNumber(sortNumber, k);
    SortRows();
    ShowSortIndicator();
    Refresh(false);
    // The selection follows its table to the row it moved to.
    SelectNumber(selected);
}

void TableListCtrl::OnColClick(wxListEvent& event)
{
    // Adding one keeps 0 free to mean unsorted and lets column 0 carry a sign.
    SortByColumn(event.GetColumn() + 1);
}

long TableListCtrl::FindRow(int number) const
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->record.number == number)
            return static_cast<long>(i);
    return -1;
}

// Moves the selection to the row of the given table, or clears selection and focus when the number
// is negative or not found. Leaving an unchanged row alone avoids another selection event, which
// the tables window answers by emptying its users list and asking the server again.
void TableListCtrl::SelectNumber(int number)
{
    const long target = number < 0 ? -1 : FindRow(number);
    const long selected = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (target == selected && target >= 0) {
        // The same table stays on the same row: nothing changes.
        return;
    }
    if (selected >= 0)
        SetItemState(selected, 0, wxLIST_STATE_SELECTED);
    if (target >= 0) {
        listselection::SelectRow(*this, target);
    } else {
        // The table went: no row stands for it, not even by the focus.
        const long focused = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
        if (focused >= 0)
            SetItemState(focused, 0, wxLIST_STATE_FOCUSED);
    }
}

// Returns a pointer into the list's own row, so changes made through it do not reach the
// collection and the next Update overwrites them. It is valid until that row is deleted.
Table* TableListCtrl::GetSelectedData() const
{
    const long row = listselection::SelectedOrFocusedRow(*this);
    if (row < 0 || row >= static_cast<long>(rows.size()))
        return nullptr;
    return &rows[row]->record;
}

int TableListCtrl::GetSelectedId() const
{
    const Table* record = GetSelectedData();
    return record ? record->number : -1;
}

const Table* TableListCtrl::GetRecord(long row) const
{
    if (row < 0 || row >= static_cast<long>(rows.size()))
        return nullptr;
    return &rows[row]->record;
}

// Finds the row by the record's address, so the pointer must come from this list. Cell text is
// made at drawing time, so a redraw is enough; order and column widths wait for the next Update.
void TableListCtrl::UpdateCounts(const Table* record)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (&rows[i]->record == record) {
            RefreshItem(static_cast<long>(i));
            return;
        }
}

// Called by the control for each visible cell and by ContentWidth for every row, so it should stay
// cheap. The video column returns no text because it shows an icon instead.
wxString TableListCtrl::OnGetItemText(long item, long column) const
{
    const Table* record = GetRecord(item);
    if (!record || column < 0 || column >= lobby::TABLE_COLUMNS || column == lobby::COL_VIDEO)
        return wxString();
    const lobby::TableCells cells = lobby::MakeTableCells(*record, ActivityType(), rows[item]->own, words);
    return wxString::FromUTF8(cells.text[column]);
}

int TableListCtrl::OnGetItemColumnImage(long item, long column) const
{
    const Table* record = GetRecord(item);
    if (!record || column != lobby::COL_VIDEO)
        return -1;
    return lobby::VideoIcon(record->state);
}

// The shade depends on the position after sorting, not on the table's number.
int TableListCtrl::GetRowShade(long row) const
{
    return lobby::RowShade(static_cast<int>(row), ActivityType());
}

// Takes the wider of the caption plus a fifth and the longest text, then adds the margin. A 50
// pixel caption counts as 60; with a longest text of 90 the result is 90 + 16 = 106.
int TableListCtrl::ContentWidth(int column, bool hideEmpty) const
{
    // The room the list leaves around a cell's text.
    constexpr int MARGIN = 16;
    wxListItem header;
    header.SetMask(wxLIST_MASK_TEXT);
    wxString caption;
    if (GetColumn(column, header))
        caption = header.GetText();
    // One measuring context for the whole column.
    wxClientDC dc(const_cast<TableListCtrl*>(this));
    dc.SetFont(GetFont());
    // The header may be drawn in a bolder font: a fifth more room.
    const int headerWidth = dc.GetTextExtent(caption).x;
    int width = headerWidth + headerWidth / 5;
    bool anyText = false;
    for (long row = 0; row < static_cast<long>(rows.size()); ++row) {
        const wxString text = OnGetItemText(row, column);
        if (text.empty())
            continue;
        anyText = true;
        width = std::max(width, dc.GetTextExtent(text).x);
    }
    if (hideEmpty && !anyText)
        return 0;
    return width + MARGIN;
}

wxItemAttr* TableListCtrl::OnGetItemAttr(long item) const
{
    const int shade = GetRowShade(item);
    if (shade == 0)
        return nullptr;
    // Shades 2 and 3 map to elements 0 and 1. The control uses the returned pointer after this
    // call, so the attributes are members and not locals; they are mutable because this method is
    // const.
    wxItemAttr& attr = shades[shade - 2];
    attr.SetBackgroundColour(GetRowBackgroundColour(shade));
    return &attr;
}

/*
 * Shows activities as list rows whose item data are plain pointers to records owned by the
 * control. UpdateFrom empties the list, inserts a row per activity, sorts by the records and then
 * selects the wanted activity by its id. Rows and records have to be replaced together, and rows
 * go first, so that no row points to a freed record.
 */
#include "lobby/activitylistctrl.h"

#include "app/config.h"
#include "app/language.h"
#include "app/texts.h"
#include "controls/listselection.h"
#include "lobby/lobbyservices.h"
#include "model/activityprocess.h"
#include "model/collection.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(ActivityListCtrl, wxListCtrl);

namespace {

int CurrentActivityId()
{
    return TheSession().activityId;
}

// The list passes the item data of two rows, which InsertActivity set to record pointers; k is the
// sortNumber given to SortItems.
int wxCALLBACK CompareRows(wxIntPtr a, wxIntPtr b, wxIntPtr k)
{
    return lobby::CompareActivities(*reinterpret_cast<const lobby::ActivityRecord*>(a),
                                    *reinterpret_cast<const lobby::ActivityRecord*>(b), static_cast<int>(k));
}

}  // namespace

ActivityListCtrl::ActivityListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style, const wxValidator& validator, const wxString& name)
{
    Create(parent, id, pos, size, style, validator, name);
}

ActivityListCtrl::~ActivityListCtrl()
{
    // Removes the rows while the records still exist, as members are destroyed after this body.
    wxListCtrl::DeleteAllItems();
}

bool ActivityListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                              const wxValidator& validator, const wxString& name)
{
    if (!wxListCtrl::Create(parent, id, pos, size, style, validator, name))
        return false;
    InsertColumn(0, wxEmptyString, wxLIST_FORMAT_LEFT);
    SetColumnText();
    listselection::KeepKeys(*this);
    return true;
}

void ActivityListCtrl::SetColumnText()
{
    wxListItem column;
    column.SetMask(wxLIST_MASK_TEXT);
    // Reads the column first, so that the text is the part replaced.
    GetColumn(0, column);
    column.SetText(Tr("FTABLES_ACTIVITY"));
    SetColumn(0, column);
}

void ActivityListCtrl::DeleteAllRows()
{
    wxListCtrl::DeleteAllItems();
    records.clear();
}

void ActivityListCtrl::RememberSelection()
{
    // Becomes -1 when no row is selected or focused, and the next update then falls back to the
    // current activity.
    remembered = GetSelectedId();
}

const lobby::ActivityRecord* ActivityListCtrl::GetSelectedData() const
{
    const long row = listselection::SelectedOrFocusedRow(*this);
    if (row < 0)
        return nullptr;
    return reinterpret_cast<const lobby::ActivityRecord*>(GetItemData(row));
}

int ActivityListCtrl::GetSelectedId() const
{
    const lobby::ActivityRecord* record = GetSelectedData();
    return record ? record->id : -1;
}

void ActivityListCtrl::Update()
{
    LobbyServices* services = GetLobbyServices();
    UpdateFrom(services ? services->GetActivities() : nullptr);
}

void ActivityListCtrl::UpdateFrom(const Collection<ActivityProcess>* activities)
{
    Freeze();
    DeleteAllRows();
    const int current = CurrentActivityId();
    // Decided before the rows are inserted, as InsertActivity may change remembered.
    const int wanted = remembered >= 0 ? remembered : current;
    if (activities) {
        long index = 0;
        // A null entry is skipped without using up an index, so the rows stay without gaps.
        for (const auto& [id, activity] : *activities)
            if (activity)
                InsertActivity(index++, *activity, activity->id == current);
    }
    SortItems(CompareRows, sortNumber);
    SetColumnWidth(0, wxLIST_AUTOSIZE_USEHEADER);
    Refresh(false);
    Thaw();
    // Sorting has moved the rows, so the wanted one is found by id and not by its insertion index.
    for (long row = 0; row < GetItemCount(); ++row) {
        auto* record = reinterpret_cast<const lobby::ActivityRecord*>(GetItemData(row));
        if (record && record->id == wanted) {
            listselection::SelectRow(*this, row);
            break;
        }
    }
    listselection::KeepCurrentRow(*this);
}

void ActivityListCtrl::InsertActivity(long index, const ActivityProcess& activity, bool current)
{
    auto record = std::make_unique<lobby::ActivityRecord>();
    record->id = activity.id;
    record->value = activity.activityValue;
    record->type = activity.type;
    record->name = activity.name;
    record->order = activity.order;
    std::copy(std::begin(activity.statistics), std::end(activity.statistics), std::begin(record->statistics));

    wxString text = Language::Wx(TheLanguage().FormatActivityTitle(activity.type, activity.name, true));
    // Trimmed before the brackets go on, or a trailing space would end up inside them.
    text.Trim(true);
    if (current) {
        text = "[" + text + "]";
        // Once stored, this activity stays the wanted one in later updates, even if the user's own
        // activity changes, until RememberSelection or ForgetSelection sets another.
        if (remembered < 0)
            remembered = activity.id;
    }
    const long row = InsertItem(index, text);
    // The record is allocated on its own, so its address holds when the vector grows or takes over
    // ownership.
    SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(record.get()));
    records.push_back(std::move(record));
}

/*
 * Lists the participants of a tournament, one row each, and keeps the rows in step with the
 * tournament's map. `rows` holds a share of each listed participant and `shown` what its row
 * displays, both keyed by id, so Update can compare them with the map and touch only rows that
 * differ. The list items carry raw Participant pointers for sorting and finding, valid only as
 * long as `rows` keeps the share. The helpers in `participantlist` decide labels, colours, order
 * and widths. Directors see extra marks and another order, and may open a participant through the
 * controller.
 */
#include "tournaments/participantlistctrl.h"

#include "app/colours.h"
#include "app/config.h"
#include "app/language.h"
#include "controls/listbackground.h"
#include "controls/listselection.h"
#include "model/clientuser.h"
#include "model/tournament.h"
#include "model/tournamenttext.h"
#include "model/utf8.h"
#include "protocol/servercommand.h"
#include "tournaments/tournamentcontroller.h"

#include <wx/log.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdlib>

namespace participantlist {

namespace {

// Reduces a difference to -1, 0 or 1, so that Compare can reverse a result by multiplying it with
// the direction.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// Names compared without regard to case; plain ASCII without copying.
int CompareNoCase(const std::string& a, const std::string& b)
{
    // Runs byte by byte while both names are ASCII. The first byte of 0x80 or above hands the two
    // whole names to the lowercase comparison instead.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = static_cast<unsigned char>(a[i]);
        const unsigned char cb = static_cast<unsigned char>(b[i]);
        if (ca >= 0x80 || cb >= 0x80)
            return Sign(orgtext::Lower(a).compare(orgtext::Lower(b)));
        // In ASCII a capital lies 32 below its small letter: 'A' (65) becomes 'a' (97).
        const int la = ca >= 'A' && ca <= 'Z' ? ca + 32 : ca;
        const int lb = cb >= 'A' && cb <= 'Z' ? cb + 32 : cb;
        if (la != lb)
            return la < lb ? -1 : 1;
    }
    // With the common part equal, the shorter name comes first: "Bo" stands before "bob".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Returns a reference, so the empty name for a missing position has to be static to outlive the
// call.
const std::string& MemberName(const Participant& p, std::size_t position)
{
    static const std::string none;
    return position < p.members.size() ? p.members[position].name : none;
}

}  // namespace

// Gives the name alone to players and adds marks for directors. With `flag` cleared, state 2 gives
// "-Ann" and state 4 "(-Ann)". With it set, state 3 and number 0 give "~+Ann", since the "~" goes
// on last.
std::string MemberLabel(const Participant& p, std::size_t position, bool directorView)
{
    if (position >= p.members.size())
        return std::string();
    const ParticipantMember& member = p.members[position];
    std::string label = utf8::ShownName(member.name);
    if (!directorView || label.empty())
        return label;
    if (!member.flag)
        label = "-" + label;
    if (p.state == 2)
        return label;
    if (p.state == 4)
        return "(" + label + ")";
    if (member.flag)
        label = "+" + label;
    // A number of -1 earns the "~" only while the state is 0 or less; 0 and the numbers below -1
    // earn it in either case.
    if ((member.number <= 0 && member.number != -1) || (member.number == -1 && p.state <= 0))
        label = "~" + label;
    return label;
}

// The state is tested before the flags, so a participant in state 0 with a cleared member gets the
// flagged waiting colour and not ROLE_FLAGGED_OFF.
int RowColourRole(const Participant& p)
{
    const int flaggedOff = p.CountClearedMembers();
    if (p.state <= 0)
        return flaggedOff == 0 ? ROLE_WAITING : ROLE_WAITING_FLAGGED;
    if (flaggedOff > 0)
        return ROLE_FLAGGED_OFF;
    return p.state == 4 ? ROLE_ACTIVE : ROLE_NORMAL;
}

int Compare(const Participant& a, const Participant& b, int sortKey, bool directorView)
{
    // For directors the state order comes first and then the number of cleared members, most
    // first. These two ignore the sort direction, so clicking a column reorders rows only within
    // such a group.
    if (directorView) {
        const int ra = a.GetStateOrder();
        const int rb = b.GetStateOrder();
        if (ra != rb)
            return ra < rb ? -1 : 1;
        const int fa = a.CountClearedMembers();
        const int fb = b.CountClearedMembers();
        if (fa != fb)
            return fa > fb ? -1 : 1;
    }
    // The sign of the key is the direction and its size the criterion: 1 to 4 is a member's name,
    // 5 the section. With key -1, Ann against Bob gives -1 times -1, so Bob comes first.
    const int direction = sortKey < 1 ? -1 : 1;
    const int key = std::abs(sortKey);
    int result = 0;
    if (key >= 1 && key <= 4)
        result = CompareNoCase(MemberName(a, key - 1), MemberName(b, key - 1));
    else if (key == 5)
        result = Sign(a.section - b.section);
    if (result != 0)
        return result * direction;
    // Ties are settled by section and then by first name, in the same direction.
    result = Sign(a.section - b.section);
    if (result == 0)
        result = CompareNoCase(MemberName(a, 0), MemberName(b, 0));
    return result * direction;
}

// Puts what Compare reads for the current key into one string, so that Update can tell whether a
// row may have to move. A criterion added to Compare has to be added here too, or rows will keep
// their old place. Keys 1 and 5 need nothing extra, since section and first name are always in it.
std::string SortSignature(const Participant& p, int sortKey, bool directorView)
{
    std::string signature;
    if (directorView)
        signature += std::to_string(p.GetStateOrder()) + "," + std::to_string(p.CountClearedMembers()) + ",";
    // Names as they are: the comparison ignores case, but a name that is
    // unchanged byte for byte certainly compares alike.
    signature += std::to_string(p.section) + "," + MemberName(p, 0);
    const int key = std::abs(sortKey);
    if (key >= 2 && key <= 4)
        signature += "," + MemberName(p, static_cast<std::size_t>(key - 1));
    return signature;
}

// Directors get wider columns, as their labels carry marks: 96 instead of 82, or 118 instead of
// 100 with large text.
int MemberColumnWidth(bool large, bool directorView)
{
    return (large ? 100 : 82) + (directorView ? (large ? 18 : 14) : 0);
}

int SectionColumnWidth(bool large)
{
    return large ? 32 : 27;
}

// A list of pairs with sections, in small text and without the director view, comes to 17 + 2 * 82
// + 27 = 208.
int BestWidth(int tournamentType, bool sections, bool large, bool directorView)
{
    return 17 + std::max(tournamentType, 0) * MemberColumnWidth(large, directorView) +
           (sections ? SectionColumnWidth(large) : 0);
}

// A user listed as director of this tournament gets the view too, also without a role or right of
// their own.
bool IsDirectorView(const ClientUser* user, const Tournament* tournament)
{
    if (!user)
        return false;
    if (user->roleLevel >= ROLE_DIRECTOR || user->directorRight)
        return true;
    return tournament && !user->userName.empty() && tournament->IsDirector(user->userName);
}

}  // namespace participantlist

using namespace participantlist;

namespace {

// Travels by address through SortItems, which passes only one integer to the comparison.
struct SortContext {
    int key;
    bool directorView;
};

int wxCALLBACK CompareRows(wxIntPtr first, wxIntPtr second, wxIntPtr data)
{
    const auto* context = reinterpret_cast<const SortContext*>(data);
    const auto* a = reinterpret_cast<const Participant*>(first);
    const auto* b = reinterpret_cast<const Participant*>(second);
    // Rows without a participant go to the top, and two of them count as equal.
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    return Compare(*a, *b, context->key, context->directorView);
}

// Server version from which directors edit participants from the list.
constexpr int EDIT_VERSION = TournamentController::PARTICIPANT_COMMANDS_VERSION;

}  // namespace

wxBEGIN_EVENT_TABLE(ParticipantListCtrl, wxListCtrl)
    EVT_LIST_ITEM_ACTIVATED(wxID_ANY, ParticipantListCtrl::OnItemActivated)
    EVT_MENU(ParticipantListCtrl::ID_EDIT_PARTICIPANT, ParticipantListCtrl::OnMenu)
    EVT_ERASE_BACKGROUND(ParticipantListCtrl::OnEraseBackground)
    EVT_LIST_COL_CLICK(wxID_ANY, ParticipantListCtrl::OnColumnClick)
    EVT_LIST_ITEM_RIGHT_CLICK(wxID_ANY, ParticipantListCtrl::OnRightClick)
wxEND_EVENT_TABLE()

ParticipantListCtrl::ParticipantListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style)
{
    Create(parent, id, pos, size, style);
}

ParticipantListCtrl::~ParticipantListCtrl()
{
    // Stops the change notices before the rows are emptied.
    Detach();
    rows.clear();
    shown.clear();
}

bool ParticipantListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                                 const wxValidator& validator, const wxString& name)
{
    // Single selection is forced on whatever style is asked for, because the commands work on one
    // selected participant.
    if (!wxListCtrl::Create(parent, id, pos, size, style | wxLC_SINGLE_SEL, validator, name))
        return false;
    SetTextColour(::GetTextColour(ROLE_NORMAL));
    listselection::KeepKeys(*this);
    return true;
}

void ParticipantListCtrl::Detach()
{
    participantsSubscription.Reset();
}

bool ParticipantListCtrl::HasSections() const
{
    return tournament && tournament->numberOfSections != 0;
}

bool ParticipantListCtrl::LargeText() const
{
    return TheConfig().chatSizeIndex == 2;
}

bool ParticipantListCtrl::IsDirectorView() const
{
    const ClientUser* user = controller ? controller->GetHost().GetUser() : nullptr;
    return participantlist::IsDirectorView(user, tournament.get());
}

// Stricter than the director view: the tournament must be the current activity, and the user needs
// the role or the right. Being listed as its director shows the marks but does not allow editing.
bool ParticipantListCtrl::MayDirect() const
{
    if (!controller || !tournament || tournament->id != controller->GetHost().GetCurrentActivityId())
        return false;
    const ClientUser* user = controller->GetHost().GetUser();
    return user && (user->roleLevel >= ROLE_DIRECTOR || user->directorRight);
}

void ParticipantListCtrl::SetTournament(std::shared_ptr<Tournament> newTournament)
{
    // A null tournament is ignored, and the list keeps the one it has.
    if (!newTournament)
        return;
    // The subscription ends before the assignment below may release the last share of the old
    // tournament.
    Detach();
    tournament = std::move(newTournament);
    DeleteAllRows();
    DeleteAllColumns();
    if (HasSections())
        AppendColumn(wxEmptyString, wxLIST_FORMAT_LEFT);
    const wxString player = TheLanguage().Tr("FTABLES_PLAYER");
    if (tournament->participantType == 1) {
        AppendColumn(player, wxLIST_FORMAT_LEFT);
    } else {
        for (int i = 1; i <= tournament->participantType; ++i)
            AppendColumn(wxString::Format("%s %d", player, i), wxLIST_FORMAT_LEFT);
    }
    participantsSubscription = tournament->participants.Subscribe(this);
    Update();
    // From key 0, SortBy(5) sorts ascending by section; if the key were already 5, the same call
    // would reverse the order.
    sortKey = 0;
    SortBy(5);
    InvalidateBestSize();
}

void ParticipantListCtrl::ResetSort()
{
    sortKey = 0;
    SortBy(5);
}

void ParticipantListCtrl::OnMapChanged(MapObserver<Participant>::Container*)
{
    Update();
}

// The pointer in the item data is valid because `rows` holds a share for as long as the row
// exists. A row without one gives 0.
int ParticipantListCtrl::RowParticipantId(long row) const
{
    const auto* p = reinterpret_cast<const Participant*>(GetItemData(row));
    return p ? p->id : 0;
}

void ParticipantListCtrl::DeleteRow(long row)
{
    if (row < 0 || row >= GetItemCount())
        return;
    // The id is read first, because the item data goes with the row.
    const int id = RowParticipantId(row);
    DeleteItem(row);
    rows.erase(id);
    shown.erase(id);
}

void ParticipantListCtrl::DeleteAllRows()
{
    // The items go before the shares, so that no row points to a released participant.
    DeleteAllItems();
    rows.clear();
    shown.clear();
}

// Works out what the row should display without touching the control; Update compares the result
// with `shown`.
ParticipantListCtrl::Shown ParticipantListCtrl::Cells(const Participant& p, bool directorView) const
{
    const int type = tournament ? tournament->participantType : 0;
    Shown now;
    if (HasSections())
        now.cells.push_back(Language::GetSectionLetter(p.section));
    for (int i = 0; i < type; ++i)
        now.cells.push_back(MemberLabel(p, static_cast<std::size_t>(i), directorView));
    now.role = RowColourRole(p);
    now.order = SortSignature(p, sortKey, directorView);
    return now;
}

void ParticipantListCtrl::FillRow(long row, const std::shared_ptr<Participant>& p, Shown now)
{
    const auto held = rows.find(p->id);
    if (held == rows.end() || held->second != p) {
        // The item gets the new pointer before the old share is released by the assignment below.
        SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(p.get()));
        rows[p->id] = p;
    }
    // For a new row this makes an empty entry, so all its cells count as changed and are written.
    Shown& before = shown[p->id];
    for (std::size_t column = 0; column < now.cells.size(); ++column) {
        if (column < before.cells.size() && before.cells[column] == now.cells[column])
            continue;
        SetItem(row, static_cast<int>(column), wxString::FromUTF8(now.cells[column]));
    }
    // The list's own text colour is that of the normal rows: only the other
    // rows (and rows that were other before) carry a colour of their own.
    if (before.role != now.role && (now.role != ROLE_NORMAL || before.role != -1))
        SetItemTextColour(row, ::GetTextColour(now.role));
    before = std::move(now);
}

// Searches from the top for the item that carries this pointer and gives -1 when there is none.
long ParticipantListCtrl::FindRow(const Participant* record)
{
    return FindItem(-1, reinterpret_cast<wxUIntPtr>(record));
}

// Brings the rows in line with the map: removes, inserts and refills, then sorts if needed. It
// hides the repaint method of the same name in wxListCtrl, which has to be called with its class
// name below.
void ParticipantListCtrl::Update()
{
    if (!tournament) {
        DeleteAllRows();
        return;
    }
    const std::shared_ptr<Participant> selected = GetSelectedParticipant();
    // Works on a copy of the map, so the loops do not depend on the container staying still.
    const std::map<int, std::shared_ptr<Participant>> copy = tournament->participants.Items();
    const bool directorView = IsDirectorView();
    int inserted = 0;
    int updated = 0;
    int deleted = 0;
    bool changed = false;

    // Holds back drawing until Thaw, so the single changes do not flicker.
    Freeze();
    // Rows whose participant left the map go. The rows are keyed by id:
    // what the list shows is known from `rows` and `shown` without reading
    // the control, which is only touched where something changed.
    for (auto it = rows.begin(); it != rows.end();) {
        const auto now = copy.find(it->first);
        if (now != copy.end() && now->second) {
            ++it;
            continue;
        }
        // The row is looked up while the share still exists; only then are its entries in both
        // maps erased.
        const long row = FindRow(it->second.get());
        if (row >= 0)
            DeleteItem(row);
        shown.erase(it->first);
        it = rows.erase(it);
        ++deleted;
        changed = true;
    }
    for (const auto& entry : copy) {
        if (!entry.second)
            continue;
        Shown now = Cells(*entry.second, directorView);
        const auto held = rows.find(entry.first);
        if (held == rows.end()) {
            const long row = InsertItem(GetItemCount(), wxEmptyString);
            FillRow(row, entry.second, std::move(now));
            ++inserted;
            changed = true;
            continue;
        }
        // Counts the rows that were already there, also those left untouched.
        ++updated;
        const auto before = shown.find(entry.first);
        if (held->second == entry.second && before != shown.end() && before->second.cells == now.cells &&
            before->second.role == now.role)
            continue;
        // The row still carries the old pointer, so it is searched by the held record and not by
        // the new one.
        const long row = FindRow(held->second.get());
        if (row < 0)
            continue;
        // Only a change of what the sort reads can move the row.
        if (before == shown.end() || before->second.order != now.order)
            changed = true;
        FillRow(row, entry.second, std::move(now));
    }
    wxLogDebug("%s %d inserted %d updated %d deleted.", "ParticipantListCtrl::Update", inserted, updated, deleted);

    // Key 0 sorts again with the criterion and direction in force.
    if (changed)
        SortBy(0);

    const bool large = LargeText();
    for (int column = 0; column < GetColumnCount(); ++column) {
        const int width = column == 0 && HasSections() ? SectionColumnWidth(large)
                                                       : MemberColumnWidth(large, directorView);
        if (GetColumnWidth(column) != width)
            SetColumnWidth(column, width);
    }
    Thaw();
    Refresh();
    wxListCtrl::Update();

    if (selected && changed) {
        // Looked up again by id, since the participant may by now be held as another object and
        // its row may have moved.
        const auto held = rows.find(selected->id);
        const long row = held == rows.end() ? -1 : FindRow(held->second.get());
        // The toolkit's sort forgets both the selection and the current row.
        if (row >= 0 && GetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED) !=
                            (wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED))
            SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    listselection::KeepCurrentRow(*this);
}

void ParticipantListCtrl::SortBy(int key)
{
    // Key 0 keeps the current order, and the key already in force is reversed: clicking column key
    // 2 three times gives 2, -2 and 2.
    int direction = sortKey;
    if (key != 0)
        direction = key == sortKey ? -key : key;
    sortKey = direction;
    // A local is enough, because SortItems has finished with it when it returns.
    SortContext context{sortKey, IsDirectorView()};
    SortItems(CompareRows, reinterpret_cast<wxIntPtr>(&context));

    const int magnitude = std::abs(sortKey);
    int column = -1;
    // With a section column, key 5 belongs to column 0 and key 2 to column 2. Without one, key 2
    // belongs to column 1, and key 5 has no column and shows no indicator.
    if (HasSections())
        column = magnitude >= 1 && magnitude <= 4 ? magnitude : (magnitude == 5 ? 0 : -1);
    else if (magnitude >= 1 && magnitude <= 4)
        column = magnitude - 1;
    if (column >= 0 && column < GetColumnCount())
        ShowSortIndicator(column, sortKey > 0);
    else
        RemoveSortIndicator();
}

std::shared_ptr<Participant> ParticipantListCtrl::GetSelectedParticipant() const
{
    if (!tournament)
        return nullptr;
    const long row = listselection::SelectedOrFocusedRow(*this);
    if (row < 0 || !GetItemData(row))
        return nullptr;
    // Goes through the id to the tournament's map and so gives its current record, not the one
    // held by the row.
    return tournament->participants.Find(RowParticipantId(row));
}

wxSize ParticipantListCtrl::DoGetBestClientSize() const
{
    const int type = tournament ? tournament->participantType : 0;
    const int width = tournament ? BestWidth(type, HasSections(), LargeText(), IsDirectorView()) : 17;
    return wxSize(width, wxListCtrl::DoGetBestClientSize().GetHeight());
}

void ParticipantListCtrl::OnColumnClick(wxListEvent& event)
{
    const int column = event.GetColumn();
    // With sections, column 0 gives key 0 and ends as 5, while column 2 gives 2. Without them,
    // columns count from key 1, so column 0 sorts by the first name.
    const int key = HasSections() ? column : column + 1;
    SortBy(key >= 1 && key <= 4 ? key : 5);
}

void ParticipantListCtrl::OnRightClick(wxListEvent& event)
{
    if (!MayDirect())
        return;
    const long row = event.GetIndex();
    if (row < 0 || row >= GetItemCount())
        return;
    // The row is selected first, because the menu command opens whichever participant is selected.
    // MayDirect has already made sure that `controller` is set.
    SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    SetFocus();
    ServerCommand* command = controller->GetHost().GetServerCommand();
    if (!command || command->GetServerVersion() < EDIT_VERSION)
        return;
    wxMenu menu;
    menu.Append(ID_EDIT_PARTICIPANT,
                TheLanguage().Tr("MENU_POPUP_EDIT_PARTICIPANT"));
    PopupMenu(&menu, ScreenToClient(wxGetMousePosition()));
}

void ParticipantListCtrl::OnItemActivated(wxListEvent&)
{
    ServerCommand* command = controller ? controller->GetHost().GetServerCommand() : nullptr;
    if (!command || command->GetServerVersion() < EDIT_VERSION || !MayDirect())
        return;
    OpenSelected();
}

void ParticipantListCtrl::OnMenu(wxCommandEvent&)
{
    OpenSelected();
}

// The controller is given the first member's name to find the participant by, so one without
// members cannot be opened.
void ParticipantListCtrl::OpenSelected()
{
    const std::shared_ptr<Participant> p = GetSelectedParticipant();
    if (!p || p->members.empty() || !controller)
        return;
    controller->showParticipantInfoWithMember(p->members[0].name, this);
}

void ParticipantListCtrl::OnEraseBackground(wxEraseEvent& event)
{
    EraseBesideRows(*this, event);
}

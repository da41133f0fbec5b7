/*
 * Keeps a two-column list of users in step with what it is given, and turns a right click on a row
 * into a menu of actions on that user. Each row's item data is a raw pointer to a User copy owned
 * by the users vector; sorting, colouring, name lookup and the menu read that copy, not the
 * caller's object. Rows and copies must therefore be added and removed together, through AddUser,
 * DeleteRow and DeleteAllRows. Update merges a name-keyed map into the rows, then sorts and
 * restores the selection by name. OnRightDown selects the clicked row before its menu opens,
 * because OnMenu acts on the selected name.
 */
#include "lobby/userlistctrl.h"

#include "app/colours.h"
#include "app/config.h"
#include "app/err.h"
#include "app/language.h"
#include "app/texts.h"
#include "controls/listbackground.h"
#include "app/showntext.h"
#include "controls/listselection.h"
#include "lobby/lobbyrules.h"
#include "lobby/lobbyservices.h"
#include "model/clientuser.h"
#include "model/table.h"
#include "model/tournament.h"
#include "protocol/servercommand.h"

#include <wx/menu.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(UserListCtrl, wxListCtrl);

// The pop-up entries share one handler that switches on the id. A new entry needs a line here, a
// text key in EntryKey and a case in OnMenu.
wxBEGIN_EVENT_TABLE(UserListCtrl, wxListCtrl)
    EVT_MENU(UserListCtrl::ID_ADD_TO_CONTACTS, UserListCtrl::OnMenu)
    EVT_MENU(UserListCtrl::ID_OPEN_PRIVATE_CHAT, UserListCtrl::OnMenu)
    EVT_MENU(UserListCtrl::ID_FOLLOW, UserListCtrl::OnMenu)
    EVT_MENU(UserListCtrl::ID_UNFOLLOW, UserListCtrl::OnMenu)
    EVT_MENU(UserListCtrl::ID_SIT_NORTH, UserListCtrl::OnMenu)
    EVT_MENU(UserListCtrl::ID_SIT_EAST, UserListCtrl::OnMenu)
    EVT_MENU(UserListCtrl::ID_SIT_SOUTH, UserListCtrl::OnMenu)
    EVT_MENU(UserListCtrl::ID_SIT_WEST, UserListCtrl::OnMenu)
    EVT_MENU(UserListCtrl::ID_EDIT_PARTICIPANT, UserListCtrl::OnMenu)
    EVT_RIGHT_DOWN(UserListCtrl::OnRightDown)
    EVT_ERASE_BACKGROUND(UserListCtrl::OnEraseBackground)
wxEND_EVENT_TABLE()

namespace {

wxString ChairName(const Chair& chair)
{
    return Language::Wx(TheLanguage().GetChairName(chair));
}

// SortItems passes the item data of two rows, so each row must hold a valid User pointer before a
// sort starts.
int wxCALLBACK CompareRows(wxIntPtr a, wxIntPtr b, wxIntPtr key)
{
    return lobby::CompareUsers(*reinterpret_cast<const User*>(a), *reinterpret_cast<const User*>(b),
                               static_cast<int>(key));
}

const char* EntryKey(int id)
{
    switch (id) {
    case UserListCtrl::ID_OPEN_PRIVATE_CHAT: return "FMAIN_MENU_POPUP_OPEN_PRIVATE_CHAT";
    case UserListCtrl::ID_ADD_TO_CONTACTS: return "FMAIN_MENU_POPUP_ADD_TO_CONTACTS";
    case UserListCtrl::ID_UNFOLLOW: return "FMAIN_MENU_POPUP_UNFOLLOW_PLAYER";
    case UserListCtrl::ID_FOLLOW: return "FMAIN_MENU_POPUP_FOLLOW_PLAYER";
    case UserListCtrl::ID_SIT_NORTH: return "FMAIN_MENU_LOCATION_SIT_NORTH";
    case UserListCtrl::ID_SIT_EAST: return "FMAIN_MENU_LOCATION_SIT_EAST";
    case UserListCtrl::ID_SIT_SOUTH: return "FMAIN_MENU_LOCATION_SIT_SOUTH";
    case UserListCtrl::ID_SIT_WEST: return "FMAIN_MENU_LOCATION_SIT_WEST";
    case UserListCtrl::ID_EDIT_PARTICIPANT: return "MENU_POPUP_EDIT_PARTICIPANT";
    default: return "";
    }
}

}  // namespace

UserListCtrl::UserListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           const wxValidator& validator, const wxString& name)
{
    Create(parent, id, pos, size, style, validator, name);
}

// Empties the control while the users vector still exists, so that no row is left pointing at a
// freed copy.
UserListCtrl::~UserListCtrl()
{
    wxListCtrl::DeleteAllItems();
}

bool UserListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                          const wxValidator& validator, const wxString& name)
{
    // Report and single-selection styles are added to whatever the caller passes: the columns need
    // the first, and the menu acts on one selected name.
    if (!wxListCtrl::Create(parent, id, pos, size, style | wxLC_REPORT | wxLC_SINGLE_SEL, validator, name))
        return false;
    InsertColumn(0, Tr("FTABLES_CHAIR"));
    InsertColumn(1, Tr("FTABLES_PLAYER"));
    SetColumnWidth(0, 100);
    listselection::KeepKeys(*this);
    return true;
}

// The rows go first, then the copies they point to.
void UserListCtrl::DeleteAllRows()
{
    wxListCtrl::DeleteAllItems();
    users.clear();
}

void UserListCtrl::DeleteRow(long row)
{
    // The pointer has to be read before the row goes, as its item data goes with it. Afterwards it
    // serves to find the owning entry in users, whose removal frees the copy.
    const User* copy = GetUser(row);
    wxListCtrl::DeleteItem(row);
    users.erase(std::remove_if(users.begin(), users.end(), [copy](const auto& u) { return u.get() == copy; }),
                users.end());
}

const User* UserListCtrl::GetUser(long row) const
{
    // A row outside the list gives null, which lets callers pass a row number without checking it
    // first.
    if (row < 0 || row >= GetItemCount())
        return nullptr;
    return reinterpret_cast<const User*>(GetItemData(row));
}

void UserListCtrl::SetRowTexts(long row, const User& user)
{
    SetItem(row, 0, ChairName(user.chair));
    SetItem(row, 1, ShownName(wxString::FromUTF8(user.userName)));
}

void UserListCtrl::SetRowColour(long row, const User& user)
{
    SetItemTextColour(row, GetUserKindColour(lobby::UserRowKind(user)));
}

void UserListCtrl::AddUser(long row, const User& user)
{
    // The row points at the heap object, not at the vector element, so the pointer stays valid
    // when the unique_ptr is moved into users and when that vector grows.
    auto copy = std::make_unique<User>(user);
    // InsertItem returns the index the row really got, and the calls below use that rather than
    // the requested row.
    const long index = InsertItem(row, ChairName(copy->chair));
    SetItem(index, 1, ShownName(wxString::FromUTF8(copy->userName)));
    SetItemPtrData(index, reinterpret_cast<wxUIntPtr>(copy.get()));
    SetRowColour(index, *copy);
    users.push_back(std::move(copy));
}

wxString UserListCtrl::GetSelectedName() const
{
    const User* user = GetUser(listselection::SelectedOrFocusedRow(*this));
    return user ? wxString::FromUTF8(user->userName) : wxString();
}

void UserListCtrl::ShowSortIndicator()
{
    // The key holds a one-based column, with the sign as direction: 2 gives column 1 ascending, -1
    // gives column 0 descending. Key 0 gives -1, which the range test rejects.
    const int column = std::abs(sortKey) - 1;
    if (column >= 0 && column < GetColumnCount())
        wxListCtrl::ShowSortIndicator(column, sortKey > 0);
}

void UserListCtrl::Sort(int key)
{
    sortKey = lobby::NextUserSortKey(sortKey, key);
    SortItems(CompareRows, sortKey);
    ShowSortIndicator();
    Refresh();
}

// Works on a copy of the map and strikes out each name that has a row; what remains is new and
// gets appended. With rows A, B and map B, C, row A is deleted, B is kept and C is added.
void UserListCtrl::Update(const std::map<wxString, User*>& map)
{
    // Remembered by name, since deleting and sorting change the row numbers.
    const wxString selected = GetSelectedName();
    std::map<wxString, User*> work = map;
    for (long row = 0; row < GetItemCount();) {
        auto* copy = reinterpret_cast<User*>(GetItemData(row));
        // Map keys must equal the users' names. A second row with the same name finds its entry
        // already struck out and is deleted.
        auto found = copy ? work.find(wxString::FromUTF8(copy->userName)) : work.end();
        if (found == work.end()) {
            // The next row moves up into this index, so row is not advanced.
            DeleteRow(row);
            continue;
        }
        const User* source = found->second;
        if (source && source->chair != copy->chair) {
            *copy = *source;
            SetItem(row, 0, ChairName(copy->chair));
            SetRowColour(row, *copy);
        }
        work.erase(found);
        ++row;
    }
    for (const auto& [name, user] : work)
        if (user)
            AddUser(GetItemCount(), *user);
    // The current key is reused directly, without NextUserSortKey, so an update keeps the chosen
    // column and direction. Key 0 falls back to 2.
    sortKey = sortKey == 0 ? 2 : sortKey;
    SortItems(CompareRows, sortKey);
    ShowSortIndicator();
    SetColumnWidth(1, wxLIST_AUTOSIZE_USEHEADER);
    Refresh();
    SelectName(selected);
    listselection::KeepCurrentRow(*this);
}

bool UserListCtrl::SelectName(const wxString& name)
{
    if (name.empty())
        return false;
    for (long row = 0; row < GetItemCount(); ++row)
        if (const User* user = GetUser(row); user && wxString::FromUTF8(user->userName) == name) {
            listselection::SelectRow(*this, row);
            return true;
        }
    return false;
}

std::unique_ptr<wxMenu> UserListCtrl::MakePopupMenu(long row) const
{
    const User* u = GetUser(row);
    if (!u)
        return nullptr;
    LobbyServices* services = GetLobbyServices();
    const ClientUser* me = services ? services->GetUser() : nullptr;
    lobby::PopupFacts facts;
    facts.self = me && me->userName == u->userName;
    facts.seated = u->chair.isPlayer();
    facts.activityType = u->activityType;
    facts.hasTable = table != nullptr;
    // The empty test keeps a user with an empty name from counting as followed when nobody is.
    facts.followed = !TheSession().followPlayer.empty() && TheSession().followPlayer.utf8_string() == u->userName;
    facts.reservedSeats = table && table->reserved;
    facts.hostOrDirector = me && (me->state == STATE_TABLE || me->roleLevel >= ROLE_DIRECTOR);
    if (services && me) {
        // The tournament and sender are tested for null before the calls on them, so the order of
        // these conditions matters.
        const std::shared_ptr<Tournament> tournament = services->GetCurrentTournament();
        ServerCommand* sender = services->GetServerCommand();
        facts.canEditParticipant = tournament && (me->directorRight || me->roleLevel >= ROLE_DIRECTOR) &&
                                   tournament->IsParticipant(u->userName) && sender &&
                                   sender->GetServerVersion() >= 60500;
    }
    const std::vector<int> entries = lobby::PopupEntries(facts);
    if (entries.empty())
        return nullptr;
    auto menu = std::make_unique<wxMenu>();
    for (int id : entries) {
        // Id 0 in the entries stands for a separator.
        if (id == 0)
            menu->AppendSeparator();
        else
            menu->Append(id, Tr(EntryKey(id)));
    }
    return menu;
}

void UserListCtrl::OnRightDown(wxMouseEvent& event)
{
    int flags = 0;
    const long row = HitTest(event.GetPosition(), flags);
    if (row < 0)
        return;
    listselection::SelectRow(*this, row);
    // The menu opens only if the row really became selected; otherwise OnMenu could act on another
    // user.
    if (!(GetItemState(row, wxLIST_STATE_SELECTED) & wxLIST_STATE_SELECTED))
        return;
    SetFocus();
    if (std::unique_ptr<wxMenu> menu = MakePopupMenu(row))
        PopupMenu(menu.get(), event.GetPosition());
}

void UserListCtrl::OnMenu(wxCommandEvent& event)
{
    Err::Guard("UserListCtrl::OnMenu(wxCommandEvent& )", [&] {
        // The name is read afresh from the selection when the command arrives; the menu itself
        // carries no user.
        const wxString name = GetSelectedName();
        LobbyServices* services = GetLobbyServices();
        if (!services || name.empty())
            return;
        ServerCommand* sender = services->GetServerCommand();
        const std::string utf8 = name.utf8_string();
        switch (event.GetId()) {
        case ID_OPEN_PRIVATE_CHAT: services->OpenPrivateChat(utf8); break;
        case ID_ADD_TO_CONTACTS: services->AddContact(utf8, this); break;
        case ID_UNFOLLOW:
            if (sender)
                sender->FollowPlayer(utf8, false);
            break;
        case ID_FOLLOW:
            if (sender)
                sender->FollowPlayer(utf8, true);
            break;
        case ID_SIT_NORTH:
        case ID_SIT_EAST:
        case ID_SIT_SOUTH:
        case ID_SIT_WEST:
            if (sender)
                sender->AssignSeats(event.GetId() - ID_SIT_NORTH, utf8);
            break;
        case ID_EDIT_PARTICIPANT: services->EditParticipant(name, this); break;
        default: break;
        }
    });
}

void UserListCtrl::OnEraseBackground(wxEraseEvent& event)
{
    EraseBesideRows(*this, event);
}

#pragma once
// UserListCtrl: a two-column list of users (seat and name), coloured by seat
// and connection, sorted by seat then name. The main window shows the users
// of the user's own table in one (brought in line with its user map by
// Update); the tables window lists the users of the selected table in
// another. Each row keeps its own copy of the user. A right click offers
// private chat, contacts, following, seating at a reserved table and the
// tournament participant.
#include "model/user.h"

#include <wx/listctrl.h>

#include <map>
#include <memory>
#include <vector>

class Table;
class wxMenu;

class UserListCtrl : public wxListCtrl {
public:
    enum {
        ID_ADD_TO_CONTACTS = 6071,
        ID_OPEN_PRIVATE_CHAT = 6072,
        ID_FOLLOW = 6073,
        ID_UNFOLLOW = 6074,
        ID_SIT_NORTH = 6078,
        ID_SIT_EAST = 6079,
        ID_SIT_SOUTH = 6080,
        ID_SIT_WEST = 6081,
        ID_EDIT_PARTICIPANT = 6083,
    };

    UserListCtrl() = default;
    UserListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxLC_REPORT,
                 const wxValidator& validator = wxDefaultValidator, const wxString& name = "listCtrl");
    ~UserListCtrl() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_REPORT,
                const wxValidator& validator = wxDefaultValidator, const wxString& name = "listCtrl");

    // The table record of the own table (null in the tables window).
    void SetTable(Table* table) { this->table = table; }
    Table* GetTable() const { return table; }

    void AddUser(long row, const User& user);
    void Update(const std::map<wxString, User*>& users);
    void Sort(int key);
    int GetSortKey() const { return sortKey; }
    wxString GetSelectedName() const;
    // Selects and focuses the first row of that user name (the whole name,
    // not the text shown); false when there is none.
    bool SelectName(const wxString& name);
    const User* GetUser(long row) const;
    // Frees the rows' user copies, then deletes the rows.
    void DeleteAllRows();
    void DeleteRow(long row);

    // The pop-up menu for a row (null when it would have no entries).
    std::unique_ptr<wxMenu> MakePopupMenu(long row) const;

    void OnMenu(wxCommandEvent& event);
    void OnRightDown(wxMouseEvent& event);
    // Erases only beside and below the rows, as the other lists do.
    void OnEraseBackground(wxEraseEvent& event);

private:
    void SetRowTexts(long row, const User& user);
    void SetRowColour(long row, const User& user);
    void ShowSortIndicator();

    Table* table = nullptr;
    int sortKey = 2;
    std::vector<std::unique_ptr<User>> users;  // the rows' copies

    wxDECLARE_DYNAMIC_CLASS(UserListCtrl);
    wxDECLARE_EVENT_TABLE();
};

// The lists whose rows a server reply fills keep the user's keys: filled
// again while the user is in them, they keep the keyboard with a current
// row (the row selected before, found by its key, else the first), and the
// keys pressed while such a list waits empty stay in it. Real key presses
// go through GTK, which moves an arrow key that the list leaves to another
// control and presses the window's default button on Return.
#include "controls/listselection.h"
#include "lobby/activitylistctrl.h"
#include "lobby/tablelistctrl.h"
#include "lobby/userlistctrl.h"
#include "model/activitytype.h"
#include "model/contact.h"
#include "model/participant.h"
#include "model/tournament.h"
#include "model/user.h"
#include "support/gtkkeys.h"
#include "support/lobbyfixture.h"
#include "tournaments/participantlistctrl.h"
#include "user/contactlistctrl.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// One kind of list: how it is made, how a server reply fills it with rows
// of these names (in the reply's order), and the name of a row.
struct ListKind {
    const char* what;
    std::function<wxListCtrl*(wxWindow* parent)> make;
    std::function<void(wxListCtrl* list, const Names& names)> fill;
    std::function<std::string(const wxListCtrl* list, long row)> nameOf;
};

class ListKeyboard : public LobbyTest {
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        TheSession().activityId = 0;
        activity = AddActivity(20, ACTIVITY_COMPETITION, "Evening");
        tournament = std::make_shared<Tournament>();
        tournament->id = 7;
        tournament->participantType = 1;
    }
    void TearDown() override
    {
        users.clear();
        LobbyTest::TearDown();
    }

    // The list beside the window's default button, the list with the keyboard.
    wxListCtrl* Open(const ListKind& kind)
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        wxListCtrl* list = kind.make(frame);
        sizer->Add(list, 1, wxEXPAND);
        auto* button = new wxButton(frame, wxID_OK, "Join");
        button->SetDefault();
        button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++defaultPressed; });
        sizer->Add(button);
        frame->SetSizer(sizer);
        frame->Show();
        frame->Layout();
        frame->Raise();
        list->SetFocus();
        EXPECT_TRUE(PumpUntil([&] { return listselection::HasKeyboard(*list); })) << kind.what;
        return list;
    }
    void Press(unsigned key)
    {
        EXPECT_TRUE(gtkkeys::Press(frame->GetHandle(), key));
        PumpEvents();
    }
    static long Selected(const wxListCtrl* list)
    {
        return list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    }
    static long RowOf(const ListKind& kind, const wxListCtrl* list, const std::string& name)
    {
        for (long row = 0; row < list->GetItemCount(); ++row)
            if (kind.nameOf(list, row) == name)
                return row;
        return -1;
    }

    std::vector<ListKind> Kinds()
    {
        std::vector<ListKind> kinds;
        // Activities, keyed by id: the tables window remembers the
        // selection before it asks for the list again. In every kind the
        // key of a row is made from the first letter of its name.
        kinds.push_back({"activities",
                         [](wxWindow* parent) -> wxListCtrl* {
                             return new ActivityListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                         wxLC_REPORT | wxLC_SINGLE_SEL);
                         },
                         [this](wxListCtrl* list, const Names& names) {
                             auto* activities = static_cast<ActivityListCtrl*>(list);
                             activities->RememberSelection();
                             lobby.activities.reset();
                             for (const std::string& name : names)
                                 AddActivity(name[0], ACTIVITY_COMPETITION, name);
                             activities->Update();
                         },
                         [](const wxListCtrl* list, long row) {
                             return reinterpret_cast<const lobby::ActivityRecord*>(list->GetItemData(row))->name;
                         }});
        // Tables of one activity: the names are the tables' hosts, their
        // numbers the key.
        kinds.push_back({"tables",
                         [this](wxWindow* parent) -> wxListCtrl* {
                             auto* list = new TableListCtrl(parent, wxID_ANY);
                             list->SetActivity(activity);
                             return list;
                         },
                         [this](wxListCtrl*, const Names& names) {
                             Collection<Table>& tables = *activity->GetTables();
                             tables.reset();
                             for (const std::string& name : names) {
                                 auto table = tables.getOrCreate(static_cast<int>(name[0]));
                                 table->host = name;
                             }
                             tables.notifyChanged();
                         },
                         [](const wxListCtrl* list, long row) {
                             return static_cast<const TableListCtrl*>(list)->GetRecord(row)->host;
                         }});
        // The users of the own table, brought in line with the user map.
        kinds.push_back({"users of the own table",
                         [](wxWindow* parent) -> wxListCtrl* { return new UserListCtrl(parent, wxID_ANY); },
                         [this](wxListCtrl* list, const Names& names) {
                             users.clear();
                             std::map<wxString, User*> map;
                             for (const std::string& name : names) {
                                 auto user = std::make_unique<User>();
                                 user->userName = name;
                                 user->chair = Chair(Chair::SPECTATOR);
                                 map[wxString::FromUTF8(name)] = user.get();
                                 users.push_back(std::move(user));
                             }
                             static_cast<UserListCtrl*>(list)->Update(map);
                         },
                         [](const wxListCtrl* list, long row) {
                             return static_cast<const UserListCtrl*>(list)->GetUser(row)->userName;
                         }});
        // A tournament's participants, keyed by participant id.
        kinds.push_back({"participants",
                         [this](wxWindow* parent) -> wxListCtrl* {
                             auto* list = new ParticipantListCtrl(parent, wxID_ANY);
                             list->SetTournament(tournament);
                             return list;
                         },
                         [this](wxListCtrl*, const Names& names) {
                             ObservedMap<Participant>::Container replies;
                             for (const std::string& name : names) {
                                 Participant p;
                                 p.id = name[0];
                                 p.members = {{name, true, -1}};
                                 replies[p.id] = std::make_shared<Participant>(p);
                             }
                             tournament->participants.Replace(replies);
                         },
                         [this](const wxListCtrl* list, long row) {
                             auto id = static_cast<const ParticipantListCtrl*>(list)->RowParticipantId(row);
                             return tournament->participants.Find(id)->members[0].name;
                         }});
        // Contacts, one record after the other as the server sends them.
        kinds.push_back({"contacts",
                         [](wxWindow* parent) -> wxListCtrl* { return new ContactListCtrl(parent, wxID_ANY); },
                         [](wxListCtrl* list, const Names& names) {
                             auto* contacts = static_cast<ContactListCtrl*>(list);
                             for (long row = contacts->GetItemCount() - 1; row >= 0; --row) {
                                 const std::string name = contacts->GetContact(row)->name;
                                 if (std::find(names.begin(), names.end(), name) == names.end())
                                     contacts->DeleteItem(row);
                             }
                             for (const std::string& name : names) {
                                 Contact contact;
                                 contact.name = name;
                                 contact.present = name != "bo";
                                 contacts->UpdateContact(contact);
                                 contacts->SortBy(0, true);
                             }
                         },
                         [](const wxListCtrl* list, long row) {
                             return static_cast<const ContactListCtrl*>(list)->GetContact(row)->name;
                         }});
        return kinds;
    }

    std::shared_ptr<ActivityProcess> activity;
    std::shared_ptr<Tournament> tournament;
    std::vector<std::unique_ptr<User>> users;
    int defaultPressed = 0;
};

}  // namespace

TEST_F(ListKeyboard, RowsThatComeWhileTheUserIsInTheListGiveItACurrentRow)
{
    for (const ListKind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        wxListCtrl* list = Open(kind);
        kind.fill(list, {"cy", "amy", "bo"});
        ASSERT_EQ(3, list->GetItemCount());
        EXPECT_TRUE(listselection::HasKeyboard(*list));
        // The first row is current, and nothing is selected that the user
        // did not pick.
        EXPECT_EQ(0, listselection::CurrentRow(*list));
        EXPECT_EQ(-1, Selected(list));
        Press(gtkkeys::DOWN);
        EXPECT_TRUE(listselection::HasKeyboard(*list));
        EXPECT_EQ(1, Selected(list));
        Press(gtkkeys::RETURN);
        EXPECT_EQ(0, defaultPressed);
        EXPECT_TRUE(listselection::HasKeyboard(*list));
        frame->SetSizer(nullptr);
        list->Destroy();
        frame->FindWindow(wxID_OK)->Destroy();
        PumpEvents();
        defaultPressed = 0;
    }
}

TEST_F(ListKeyboard, ARefillKeepsTheSelectedRowByItsKeyElseTheFirstIsCurrent)
{
    for (const ListKind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        wxListCtrl* list = Open(kind);
        kind.fill(list, {"cy", "amy", "bo"});
        listselection::SelectRow(*list, RowOf(kind, list, "bo"));
        PumpEvents();
        // The reply lists the rows again, one gone, one new, in another order.
        kind.fill(list, {"dan", "bo", "amy"});
        PumpEvents();
        ASSERT_EQ(3, list->GetItemCount());
        const long bo = RowOf(kind, list, "bo");
        ASSERT_GE(bo, 0);
        EXPECT_EQ(bo, Selected(list));
        EXPECT_EQ(bo, listselection::CurrentRow(*list));
        EXPECT_TRUE(listselection::HasKeyboard(*list));
        // The selected row went: the keys stay, on the first row.
        kind.fill(list, {"eve", "amy"});
        PumpEvents();
        EXPECT_TRUE(listselection::HasKeyboard(*list));
        EXPECT_GE(listselection::CurrentRow(*list), 0);
        Press(gtkkeys::UP);
        EXPECT_TRUE(listselection::HasKeyboard(*list));
        frame->SetSizer(nullptr);
        list->Destroy();
        frame->FindWindow(wxID_OK)->Destroy();
        PumpEvents();
    }
}

TEST_F(ListKeyboard, KeysPressedWhileTheListWaitsEmptyStayInIt)
{
    for (const ListKind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        wxListCtrl* list = Open(kind);
        ASSERT_EQ(0, list->GetItemCount());
        for (unsigned key : {gtkkeys::DOWN, gtkkeys::UP, gtkkeys::RETURN}) {
            Press(key);
            EXPECT_TRUE(listselection::HasKeyboard(*list)) << key;
        }
        EXPECT_EQ(0, defaultPressed);
        // The rows come after the keys: the user goes on from the first.
        kind.fill(list, {"cy", "amy"});
        EXPECT_EQ(0, listselection::CurrentRow(*list));
        Press(gtkkeys::DOWN);
        EXPECT_EQ(1, Selected(list));
        EXPECT_TRUE(listselection::HasKeyboard(*list));
        frame->SetSizer(nullptr);
        list->Destroy();
        frame->FindWindow(wxID_OK)->Destroy();
        PumpEvents();
        defaultPressed = 0;
    }
}

// Where the features meet in the main window: each feature that the lobby,
// the user list, the table and the identity window reach through the main
// window's adapters, driven through the real adapters (not a recording
// stand-in) and checked in the window that results. Real windows under
// Xvfb; server messages go through the real receiver, commands through a
// recording sender.
#include "controls/messagedialog.h"
#include "controls/support/modaltesting.h"
#include "controls/buttonpanel.h"
#include "controls/chattextctrl.h"
#include "conventioncards/conventioncardeditdialog.h"
#include "conventioncards/conventioncardlistctrl.h"
#include "conventioncards/conventioncardtemplatedialog.h"
#include "conventioncards/conventioncardviewpanel.h"
#include "lobby/lobbypanel.h"
#include "lobby/tablesframe.h"
#include "lobby/userlistctrl.h"
#include "mainwindow/chatframe.h"
#include "mainwindow/chathandler.h"
#include "mainwindow/communicationpanel.h"
#include "mainwindow/support/clientframefixture.h"
#include "mainwindow/support/recordingsender.h"
#include "model/activitytype.h"
#include "model/conventioncarddefaults.h"
#include "model/support/recordinghost.h"
#include "protocol/serverrequest.h"
#include "support/scriptedserver.h"
#include "table/handpanel.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "tournaments/teamscontroller.h"
#include "tournaments/teamssetupframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "user/contactdialog.h"
#include "user/identitycontroller.h"
#include "user/identityframe.h"
#include "user/identityrules.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class FeatureLinks : public ClientFrameTest {
protected:
    void BeforeInit() override
    {
        core.user.userName = "alice";
        core.cards = &cards;
        model.user = &core.user;
    }
    void SetUp() override
    {
        ClientFrameTest::SetUp();
        sender = std::make_unique<RecordingSender>(*frame, core, *settings, clock);
        core.user.state = STATE_TABLE;  // logged on, at table 12
        frame->Show();
    }
    void TearDown() override
    {
        sender.reset();
        ClientFrameTest::TearDown();
    }
    // A server message in the scripted server's notation ("17|8|...").
    void Receive(const std::string& message)
    {
        frame->Parts().serverRequest->HandleData(ScriptedServer::FromNotation(message + "|$"));
        PumpEvents(2);
    }
    std::string North() const { return frame->Parts().tableController->GetPlayerName(Chair(Chair::NORTH)); }
    void SelectUser(const wxString& name)
    {
        UserListCtrl* list = frame->Parts().userList;
        long row = -1;
        for (long i = 0; i < list->GetItemCount() && row < 0; ++i)
            if (list->GetItemText(i, 1) == name)
                row = i;
        ASSERT_GE(row, 0) << name;
        list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    void Menu(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        frame->Parts().userList->GetEventHandler()->ProcessEvent(command);
    }
    static void Press(wxWindow* window)
    {
        wxCommandEvent click(wxEVT_BUTTON, window->GetId());
        click.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(click);
    }

    RecordingHost model;
    ConventionCardDefaults cards;
    std::unique_ptr<RecordingSender> sender;
};

// ---- the user map and the table's players --------------------------------------------

// Lists of the own table's users replace the user records: the table view
// must not keep the records of an earlier list (under the sanitizer the
// second seat change wrote to a freed record).
TEST_F(FeatureLinks, ListsOfTheTablesUsersInARowLeaveNoPlayerBehind)
{
    Receive("17|8|12|2|0|bob|1|2|alice|1");
    EXPECT_EQ("bob", North());
    Receive("17|8|12|2|0|carol|1|2|alice|1");
    EXPECT_EQ("carol", North());
    // carol's partner is the record the main window holds now.
    const auto& users = frame->Parts().userMap;
    ASSERT_TRUE(users.count("carol"));
    EXPECT_EQ(users.at("carol"), frame->Parts().tableController->GetPartnerUser());
    // She moves on: North empties, the old records are gone.
    Receive("17|8|12|2|1|carol|1|2|alice|1");
    EXPECT_EQ("", North());
    EXPECT_EQ("carol", frame->Parts().tableController->GetPlayerName(Chair(Chair::EAST)));
    // A list without anyone seated clears every caption.
    Receive("17|8|12|1|2|alice|1");
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(c == Chair::SOUTH ? "alice" : "", frame->Parts().tableController->GetPlayerName(Chair(c))) << c;
}

TEST_F(FeatureLinks, ASeatTakenOverPushesTheEarlierPlayerToTheVisitors)
{
    Receive("17|8|12|2|0|bob|1|2|alice|1");
    frame->GetRoutes()->table.SitUser("dave", Chair::NORTH, true);
    EXPECT_EQ("dave", North());
    EXPECT_EQ(Chair(Chair::VISITOR), frame->Parts().userMap.at("bob")->chair);
    // A broken connection shows in the caption's colour, from the copy the
    // hand panel keeps.
    HandPanel* north = frame->Parts().tableController->GetTablePanel()->GetHand(Chair(Chair::NORTH));
    const wxColour connected = north->GetCaptionTextColour();
    frame->GetRoutes()->table.SitUser("dave", Chair::NORTH, false);
    EXPECT_NE(connected, north->GetCaptionTextColour());
}

// ---- the user list -------------------------------------------------------------------

TEST_F(FeatureLinks, UserListMenuOpensThePrivateChatAndAddsTheContact)
{
    frame->ShowTable(true);
    Receive("17|8|12|2|0|bob|1|2|alice|1");
    SelectUser("bob");
    Menu(UserListCtrl::ID_OPEN_PRIVATE_CHAT);
    ChatFrame* chat = frame->Parts().chatHandler->FindPrivate("bob");
    ASSERT_NE(nullptr, chat);
    EXPECT_TRUE(chat->IsShown());

    std::string added;
    {
        ModalScript script;
        script.Expect([&](wxDialog* dialog) {
            auto* contact = dynamic_cast<ContactDialog*>(dialog);
            ASSERT_NE(nullptr, contact);
            added = contact->GetContact().name;
            dialog->EndModal(wxCANCEL);
        });
        Menu(UserListCtrl::ID_ADD_TO_CONTACTS);
    }
    EXPECT_EQ("bob", added);
}

TEST_F(FeatureLinks, TypingInTheUserListGoesToTheChat)
{
    frame->ShowTable(true);
    Receive("17|8|12|2|0|bob|1|2|alice|1");
    CommunicationPanel* panel = frame->Parts().communicationPanel;
    UserListCtrl* list = frame->Parts().userList;
    auto press = [&](int code, wxChar character) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.m_uniChar = character;
        key.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(key);
    };
    // A letter lands in the chat's input line.
    press('H', 'H');
    EXPECT_EQ("h", panel->GetInput()->GetValue());
    // The keys that move through the rows stay with the list.
    press(WXK_DOWN, WXK_NONE);
    EXPECT_EQ("h", panel->GetInput()->GetValue());
    // Return sends the line.
    panel->GetInput()->ChangeValue("hello");
    sender->Clear();
    press(WXK_RETURN, WXK_RETURN);
    ASSERT_EQ(1u, sender->Frames().size());
    EXPECT_NE(std::string::npos, sender->Frames()[0].find("hello")) << sender->Frames()[0];
}

// ---- Create Match --------------------------------------------------------------------

TEST_F(FeatureLinks, CreateMatchOpensANewTeamsSetup)
{
    TheSession().activityType = ACTIVITY_TEAMS;
    TeamsController* teams = frame->Parts().teamsController;
    // The activity front panel of a teams activity.
    ActivityFrontPanel* front = frame->Parts().lobbyPanel->GetActivityPanel();
    front->SetActivity(LobbyActivity{7, -1, ACTIVITY_TEAMS, "Teams evening"});
    ASSERT_TRUE(front->GetTeamsButton()->IsShown());
    Press(front->GetTeamsButton());
    ASSERT_NE(nullptr, teams->GetFrame(0));
    EXPECT_TRUE(teams->GetFrame(0)->IsShown());
    teams->GetFrame(0)->Hide();
    // The tables window's button of a teams activity.
    wxWindow* serve = frame->Parts().tablesFrame->FindWindow(TablesFrame::ID_SERVE);
    ASSERT_NE(nullptr, serve);
    Press(serve);
    EXPECT_TRUE(teams->GetFrame(0)->IsShown());
}

// ---- the vugraph operator's console ---------------------------------------------------

TEST_F(FeatureLinks, TheConsolesClosedTableBoxFollowsTheOperatorsTable)
{
    core.user.actForOthersRight = true;
    auto* closed = wxDynamicCast(
        wxWindow::FindWindowById(VugraphOperatorFrame::ID_CLOSED_TABLE, frame->Parts().vugraphOperatorFrame), wxCheckBox);
    ASSERT_NE(nullptr, closed);
    struct Case {
        int activityType;
        bool open;          // the operator's table is the open room
        bool closedBefore;  // the box before the table parameters
        bool closedAfter;
    };
    const Case cases[] = {
        {ACTIVITY_VUGRAPH, true, true, false},
        {ACTIVITY_VUGRAPH, false, false, true},
        {ACTIVITY_VUGRAPH, true, false, false},
        {ACTIVITY_TEAMS, false, false, false},  // not a broadcast: the box is left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.activityType << " " << c.open);
        TheSession().activityType = c.activityType;
        closed->SetValue(c.closedBefore);
        frame->Parts().tableController->GetTable().open = c.open;
        frame->GetRoutes()->table.TableParameters();
        EXPECT_EQ(c.closedAfter, closed->GetValue());
    }
}

// ---- the own convention card ---------------------------------------------------------

TEST_F(FeatureLinks, RenamedCardIsListedOnceAndDeletingItRemovesIt)
{
    ConventionCard mine;
    mine.id = 5;
    mine.owner = "alice";
    mine.name = "Mine";
    mine.version = 1;
    mine.content = R"({"metaversion":4,"description":"Acol"})";
    ConventionCard standard = mine;
    standard.id = 1;
    standard.name = "Standard";
    standard.standard = true;
    cards.StoreCard(standard, false);
    cards.StoreCard(mine, false);
    cards.NotifyListChanged();
    IdentityFrame* own = frame->Parts().identityController->ShowIdentity("alice");
    ASSERT_NE(nullptr, own);
    cards.UpdateCard(mine, false);
    ASSERT_EQ(5, own->GetConventionCard().id);
    const std::size_t before = cards.GetLibrarySize();

    // Edit: rename "Mine" to "Renamed".
    {
        ModalScript script;
        script.Expect([](wxDialog* dialog) {
            auto* editor = dynamic_cast<ConventionCardEditDialog*>(dialog);
            ASSERT_NE(nullptr, editor);
            editor->GetPanel()->GetNameText()->SetValue("Renamed");
            if (!ClickButton(dialog, wxID_OK)) {
                ADD_FAILURE() << "OK is not enabled";
                dialog->EndModal(wxCANCEL);
            }
        });
        Press(own->GetButton(identity::ID_EDIT_CARD));
    }
    EXPECT_EQ(nullptr, cards.GetCardByName("Mine"));
    ASSERT_NE(nullptr, cards.GetCardByName("Renamed"));
    EXPECT_EQ(before, cards.GetLibrarySize()) << "the old name counts toward the limit";

    // The templates list shows it once. Choose the standard card, then
    // delete the renamed one: it is gone for good.
    std::vector<std::string> rows;
    auto listed = [&rows](ConventionCardTemplateDialog* templates) {
        for (long i = 0; i < templates->GetList()->GetItemCount(); ++i)
            rows.push_back(templates->GetList()->GetItemText(i).utf8_string());
    };
    {
        ModalScript script;
        script.Expect([&](wxDialog* dialog) {
            auto* templates = dynamic_cast<ConventionCardTemplateDialog*>(dialog);
            ASSERT_NE(nullptr, templates);
            listed(templates);
            EXPECT_TRUE(templates->GetList()->SelectByName("Standard"));
            if (!ClickButton(dialog, wxID_OK)) {
                ADD_FAILURE() << "the standard card cannot be chosen";
                dialog->EndModal(wxCANCEL);
            }
        });
        Press(own->GetButton(identity::ID_SHOW_CARDS));
    }
    EXPECT_EQ((std::vector<std::string>{"Renamed", "Standard"}), rows);
    ASSERT_EQ(1, own->GetConventionCard().id);
    rows.clear();
    {
        ModalScript script;
        script.Expect([&](wxDialog* dialog) {
            auto* templates = dynamic_cast<ConventionCardTemplateDialog*>(dialog);
            ASSERT_NE(nullptr, templates);
            EXPECT_TRUE(templates->GetList()->SelectByName("Renamed"));
            EXPECT_TRUE(ClickButton(dialog, ConventionCardTemplateDialog::ID_DELETE));
            listed(templates);
            dialog->EndModal(wxCANCEL);
        });
        script.Expect([](wxDialog* box) { ClickButton(box, MessageDialog::ID_YES); });
        Press(own->GetButton(identity::ID_SHOW_CARDS));
    }
    EXPECT_EQ((std::vector<std::string>{"Standard"}), rows);
    EXPECT_EQ(nullptr, cards.GetCardByName("Renamed"));
    EXPECT_EQ(nullptr, cards.GetCardByName("Mine"));
    EXPECT_EQ(nullptr, cards.GetCard(5));
}

}  // namespace

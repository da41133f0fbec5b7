// The contacts window under Xvfb, fed by the real message receiver with
// scripted server messages and sending through the real command sender on a
// recording main window: the list follows the server's records, contacts
// coming and going are announced as their notices ask, the location follows
// user searches, and each action sends its exact frame.
#include "model/utf8.h"
#include "app/colours.h"
#include "controls/chattextctrl.h"
#include "controls/inputdialog.h"
#include "controls/labelctrl.h"
#include "controls/support/modaltesting.h"
#include "support/eventpump.h"
#include "model/contact.h"
#include "protocol/support/fakes.cpp"
#include "user/contactdialog.h"
#include "user/contactlistctrl.h"
#include "user/contactsframe.h"
#include "user/support/contactstesthome.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>

#include <string>
#include <vector>

namespace {

// anna: present, code 3, sound and message on entering.
// bert: absent, "don't seat".
// carl: present, code 2, every notice.
// dora: absent, code 1, none.
const char* const kWholeList = "1018|1~anna|1|3|5|0|friend~bert|0|101|0|1|~carl|1|2|15|2|~dora|0|1|0|0|";

// Each test drives a real contacts window whose surroundings are recorded by `home`: frames sent,
// chat lines, sounds and calls to the host. Input comes from two sides, server records through
// Receive() and Answer(), and user actions through Select(), Click() and PressEnter(). A test
// usually takes Seq() first, then acts, then compares the recorded frames with text built from
// that number, because sending uses the number up.
class ContactsFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner = new wxFrame(nullptr, wxID_ANY, "main");
        // The width of 160 is below the window's own minimum; the first test expects a minimum
        // width of 180.
        window = new ContactsFrame(owner, ContactsFrame::ID_FRAME, "Contacts", wxDefaultPosition, wxSize(160, 210),
                                   wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER | wxFRAME_TOOL_WINDOW |
                                       wxFRAME_NO_TASKBAR,
                                   &home.host);
        // Links the recording main window to this contacts window. TearDown clears the link before
        // closing, so it never points to a window that is gone.
        home.frame.window = window;
    }
    void TearDown() override
    {
        home.frame.window = nullptr;
        // The close has to be forced: an ordinary Close(false) is refused by this window, which
        // merely hides itself.
        window->Close(true);
        owner->Destroy();
        PumpEvents();
    }

    // In the 1018 records the number after the type tells a whole list (1) from a single contact
    // (0). A '~' precedes each contact, followed by name, presence, code and notice bits, with the
    // note last.
    void Receive(const std::string& readable) { home.Receive(readable); }

    // Rows as "name present code".
    std::vector<std::string> Rows() const
    {
        // An absent contact has an empty presence cell, so its row shows two spaces in a run:
        // "dora  1" against "carl + 2". Code 101 appears as "X".
        std::vector<std::string> rows;
        ContactListCtrl* list = window->GetList();
        for (long row = 0; row < list->GetItemCount(); ++row)
            rows.push_back((list->GetItemText(row, 0) + " " + list->GetItemText(row, 1) + " " +
                            list->GetItemText(row, 2))
                               .utf8_string());
        return rows;
    }
    void Select(const std::string& name)
    {
        ContactListCtrl* list = window->GetList();
        const long row = list->FindContact(wxString::FromUTF8(name));
        // A missing name ends this helper here, before a row of -1 could reach SetItemState().
        ASSERT_GE(row, 0) << name;
        // Setting the state makes the control report the selection as it would for a mouse click,
        // and that starts the location search. Selecting a row that is selected already is no
        // change, so tests first move to another contact.
        list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    // Gives "(none)" when no contact is selected, which keeps a comparison readable and avoids
    // reading through a null pointer.
    std::string Selected() const
    {
        const Contact* contact = window->GetList()->GetSelectedContact();
        return contact ? contact->name : std::string("(none)");
    }
    std::string Location() const { return window->GetLocationText()->GetLabel().utf8_string(); }
    // The number the next frame will carry.
    std::string Seq(int ahead = 0) const { return std::to_string(home.command.GetNextSequence() + ahead); }
    void Click(int id)
    {
        // Sent to the window itself with the button as its source, so the button need not be
        // visible or enabled.
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(window->FindWindow(id));
        window->GetEventHandler()->ProcessEvent(click);
    }
    void PressEnter(const wxString& text)
    {
        ChatTextCtrl* field = window->GetMessageField();
        // ChangeValue() fills the field without a text event, so the Enter key below is the one
        // input the field reacts to.
        field->ChangeValue(text);
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = WXK_RETURN;
        key.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(key);
    }
    // A user search answered: activity id, type, name, table number, label.
    void Answer(const std::string& seq, const std::string& name, int activity, int type, const std::string& title,
                int table, const std::string& label)
    {
        // The label goes on the wire as it stands (it may hold '#').
        home.request.HandleData(Wire("34|" + name + "|" + std::to_string(activity) + "|" + std::to_string(type) +
                                     "|" + title + "|" + std::to_string(table) + "|") +
                                label + Wire("|" + seq + "$"));
    }

    // Outlasts the windows: it is built before SetUp and destroyed after TearDown, and the frame
    // holds a pointer to its host.
    ContactsTestHome home;
    wxFrame* owner = nullptr;
    ContactsFrame* window = nullptr;
};

}  // namespace

TEST_F(ContactsFrameTest, BuiltHiddenWithItsControls)
{
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(window->GetId(), 10157);
    EXPECT_EQ(window->GetName(), "ContactsFrame");
    EXPECT_EQ(window->GetTitle(), "Contacts");
    // The minimum width wins over the 160 asked for in SetUp.
    EXPECT_EQ(window->GetMinSize(), wxSize(180, 210));
    struct Control {
        int id;
        const char* label;
        bool shown;
    };
    // The Close button exists but stays hidden. Its id is still in use: the F9 command in
    // ClosingHidesAndTheTopBox carries it.
    const Control controls[] = {
        {ContactsFrame::ID_ADD, "+", true},      {ContactsFrame::ID_EDIT, "...", true},
        {ContactsFrame::ID_REMOVE, "-", true},   {ContactsFrame::ID_CLOSE, "&Close", false},
        {ContactsFrame::ID_TOP, "Top", true},    {ContactsFrame::ID_JOIN, ">>", true},
    };
    for (const Control& c : controls) {
        wxWindow* control = window->FindWindow(c.id);
        ASSERT_NE(control, nullptr) << c.id;
        EXPECT_EQ(control->GetLabel(), c.label) << c.id;
        EXPECT_EQ(control->IsShown(), c.shown) << c.id;
    }
    EXPECT_EQ(window->FindWindow(ContactsFrame::ID_ADD)->GetToolTipText(), "Add...");
    EXPECT_EQ(window->FindWindow(ContactsFrame::ID_EDIT)->GetToolTipText(), "Edit...");
    EXPECT_EQ(window->FindWindow(ContactsFrame::ID_REMOVE)->GetToolTipText(), "Remove...");
    EXPECT_EQ(window->GetJoinButton()->GetToolTipText(), "Go to location");
    EXPECT_EQ(window->GetList()->GetId(), ContactsFrame::ID_LIST);
    EXPECT_EQ(window->GetList()->GetName(), "listCtrl");
    EXPECT_EQ(window->GetList()->GetColumnCount(), 3);
    EXPECT_EQ(window->GetMessageField()->GetId(), ContactsFrame::ID_MESSAGE);
    EXPECT_FALSE(window->GetJoinButton()->IsEnabled());
    EXPECT_FALSE(window->GetTopCheckBox()->GetValue());
    EXPECT_EQ(Location(), "[Offline]");
    EXPECT_EQ(window->GetLocationText()->GetForegroundColour(), GetRoleTextColour(ContactsFrame::ROLE_OFFLINE));
    // Building the window applies the unticked "Top" box to the host once, so tests that compare
    // host calls clear this entry first.
    EXPECT_EQ(home.host.calls, std::vector<std::string>{"float off"});
}

TEST_F(ContactsFrameTest, WholeListIsSilentAndSorted)
{
    Receive(kWholeList);
    // Present first, then by code, then by name.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"carl + 2", "anna + 3", "dora  1", "bert  X"}));
    EXPECT_TRUE(home.host.sound.played.empty());
    EXPECT_TRUE(home.host.lines.empty());
    // Filling the list selects nobody, so no location search goes out even for contacts who are
    // present.
    EXPECT_TRUE(home.Sent().empty());

    // A second whole list replaces the first.
    Receive("1018|1~erik|0|4|0|0|");
    EXPECT_EQ(Rows(), std::vector<std::string>{"erik  4"});
    EXPECT_TRUE(home.host.sound.played.empty());
}

TEST_F(ContactsFrameTest, AHugeNameIsListedCutToTheLengthOfAName)
{
    // The list measures every cell it paints: a name of a long run of tabs
    // held the program for minutes.
    Receive("1018|1~erik" + std::string(20000, '\t') + "|0|4|0|0|");
    ContactListCtrl* list = window->GetList();
    ASSERT_EQ(1, list->GetItemCount());
    const wxString shown = list->GetItemText(0, 0);
    EXPECT_LE(shown.length(), utf8::SHOWN_NAME_LIMIT);
    EXPECT_TRUE(shown.StartsWith("erik"));
}

TEST_F(ContactsFrameTest, ComingAndGoingAsTheNoticesAsk)
{
    Receive(kWholeList);
    // An announcement needs a change of presence against an existing row. erik has the entering
    // sound but no earlier row, so his arrival in the list is quiet.
    Receive("1018|0~erik|1|5|1|0|");  // new and present: listed, not announced
    EXPECT_TRUE(home.host.sound.played.empty());

    struct Step {
        const char* record;
        std::vector<SoundRole> sounds;
        std::vector<std::string> lines;
    };
    // The line names the contact as the record spells him, as a user link.
    const std::string entered = "\x02$ANNA\x02 has entered Tolvenmark.";
    const Step steps[] = {
        // carl has every notice: leaving plays the sound and writes the line.
        {"1018|0~carl|0|2|15|1|", {SoundRole::ContactLeft}, {"line5: carl has left Tolvenmark."}},
        // anna wants only the entering notices: leaving is quiet ...
        {"1018|0~anna|0|3|5|1|friend", {}, {}},
        // ... entering plays and writes (the name as a user link).
        {"1018|0~ANNA|1|3|5|1|friend", {SoundRole::ContactEntered}, {"line5: " + entered}},
        // The same presence again announces nothing.
        {"1018|0~anna|1|3|5|1|friend", {}, {}},
        // erik has the entering sound only: no line.
        {"1018|0~erik|0|5|1|0|", {}, {}},
        {"1018|0~erik|1|5|1|0|", {SoundRole::ContactEntered}, {}},
        // dora has no notices.
        {"1018|0~dora|1|1|0|0|", {}, {}},
    };
    // The steps build on each other and cannot be reordered: each record is compared with the
    // presence and notices the one before it left. anna's 5 is entering sound 1 plus entering
    // message 4, so her leaving in the second step is quiet and her return in the third is
    // announced.
    for (const Step& step : steps) {
        // Both recordings are emptied for each step, so a step answers for its own record alone.
        home.host.sound.played.clear();
        home.host.lines.clear();
        Receive(step.record);
        EXPECT_EQ(home.host.sound.played, step.sounds) << step.record;
        EXPECT_EQ(home.host.lines, step.lines) << step.record;
    }
    // A record in other letter case updated anna's row; nobody was added twice.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"dora + 1", "anna + 3", "erik + 5", "carl  2", "bert  X"}));
}

TEST_F(ContactsFrameTest, NoticesOfTheRowBeforeTheRecordDecide)
{
    // anna starts absent with no notices, so the next record both changes her presence and brings
    // new notices.
    Receive("1018|1~anna|0|3|0|0|");
    // The record switches the notices on while anna enters: the row had none.
    Receive("1018|0~anna|1|3|15|0|");
    EXPECT_TRUE(home.host.sound.played.empty());
    EXPECT_TRUE(home.host.lines.empty());
    // The row now holds the 15 from the record before, so this time the leaving notice applies.
    Receive("1018|0~anna|0|3|15|0|");
    EXPECT_EQ(home.host.sound.played, std::vector<SoundRole>{SoundRole::ContactLeft});
}

TEST_F(ContactsFrameTest, HeadingClicksSort)
{
    Receive(kWholeList);
    // Within this test the struct hides the fixture's Click() helper.
    struct Click {
        int column;
        // The key is the column plus one, negative when the order is reversed. A second click on
        // heading 0 turns 1 into -1, and a click on heading 2 then starts afresh with 3.
        int key;
        std::vector<std::string> rows;
    };
    const Click clicks[] = {
        {0, 1, {"anna + 3", "bert  X", "carl + 2", "dora  1"}},
        {0, -1, {"dora  1", "carl + 2", "bert  X", "anna + 3"}},
        {2, 3, {"dora  1", "carl + 2", "anna + 3", "bert  X"}},
        {1, 2, {"carl + 2", "anna + 3", "dora  1", "bert  X"}},
        {1, -2, {"bert  X", "dora  1", "anna + 3", "carl + 2"}},
    };
    for (const Click& click : clicks) {
        wxListEvent event(wxEVT_LIST_COL_CLICK, ContactsFrame::ID_LIST);
        // Columns count from 0 in the event, while sort keys count from 1 so that each can carry a
        // sign.
        event.m_col = click.column;
        event.SetEventObject(window->GetList());
        window->GetList()->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(window->GetList()->GetSortKey(), click.key) << click.column;
        EXPECT_EQ(Rows(), click.rows) << click.column;
    }
    // A changed row keeps the order the user chose.
    Receive("1018|0~anna|0|3|5|0|friend");
    // Key -2 reverses the whole comparison: absent contacts come first, with higher codes ahead.
    // The absent ones are bert with 101, anna with 3 and dora with 1, and carl, the one still
    // present, ends up last.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"bert  X", "anna  3", "dora  1", "carl + 2"}));
}

TEST_F(ContactsFrameTest, LocationOfTheSelectedContact)
{
    Receive(kWholeList);
    Select("dora");  // absent: offline at once, no search
    EXPECT_EQ(Location(), "[Offline]");
    EXPECT_TRUE(home.Sent().empty());

    struct Case {
        const char* what;
        int activity, type;
        const char* title;
        int table;
        const char* label;
        // The activity type of the user himself, set in the session before the answer arrives.
        int userActivityType;
        std::string text;
        int role;
    };
    const Case cases[] = {
        {"lobby", 12, 1, "Spring", 1, "#LOBBY#", 0, "Lobby", ContactsFrame::ROLE_LOCATION},
        {"table", 12, 1, "Spring", 7, "bert", 0, "bert", ContactsFrame::ROLE_LOCATION},
        {"table in a tournament", 12, 3, "Friday", 7, "#open#", 3, "Table  Open", ContactsFrame::ROLE_LOCATION},
        {"in an activity at no table", 12, 3, "Friday pairs", 0, "", 0, "Tourney Friday pairs",
         ContactsFrame::ROLE_ACTIVITY},
    };
    for (const Case& c : cases) {
        // Must be set before the answer is handled, because the location text is composed at that
        // moment.
        TheSession().activityType = c.userActivityType;
        home.ClearSent();
        const std::string seq = Seq();
        // Moving to dora first makes the next selection a real change, so each case starts a new
        // search for anna. dora is absent and causes no frame of her own.
        Select("dora");
        Select("anna");  // present: one user search
        // The sequence number appears twice, at the head of the frame and again as the last field.
        EXPECT_EQ(home.Sent(), std::vector<std::string>{seq + "|34|anna|" + seq + "$"}) << c.what;
        // While the answer is awaited there is no known place to go to, so the join button must be
        // off.
        EXPECT_FALSE(window->GetJoinButton()->IsEnabled());
        Answer(seq, "anna", c.activity, c.type, c.title, c.table, c.label);
        EXPECT_EQ(Location(), c.text) << c.what;
        EXPECT_EQ(window->GetLocationText()->GetForegroundColour(), GetRoleTextColour(c.role)) << c.what;
        EXPECT_TRUE(window->GetJoinButton()->IsEnabled()) << c.what;
        EXPECT_FALSE(home.frame.busy) << c.what;  // the answer ended the wait
    }
    // The answer changed where she is, not what the user set.
    const Contact* anna = window->GetList()->GetSelectedContact();
    // Stops the test here if the selection was lost, before the pointer is used below.
    ASSERT_NE(anna, nullptr);
    EXPECT_EQ(anna->code, 3);
    EXPECT_EQ(anna->note, "friend");
    EXPECT_EQ(anna->GetNotificationFlags(), 5);
    EXPECT_EQ(anna->activityId, 12);

    // In no activity: the join button goes off, the text stays.
    home.ClearSent();
    const std::string seq = Seq();
    Select("carl");
    ASSERT_EQ(home.Sent().size(), 1u);
    // Activity 0 and table 0 mean that he is nowhere, and the list takes this as absence.
    Answer(seq, "carl", 0, 0, "", 0, "");
    EXPECT_FALSE(window->GetJoinButton()->IsEnabled());
    // carl led the list with code 2 as long as he was present; once he is absent, anna with code 3
    // moves to the top.
    EXPECT_EQ(Rows()[0].substr(0, 6), "anna +");  // carl is now absent and sorts lower
}

TEST_F(ContactsFrameTest, OneSearchAtATime)
{
    Receive(kWholeList);
    // Taken before the selection, because the search for anna uses this number up.
    const std::string first = Seq();
    Select("anna");
    Select("carl");  // the first answer is still awaited: nothing more goes out
    // An explicit refresh obeys the same rule as a selection: with an answer outstanding it sends
    // nothing.
    window->RefreshSelectedContact();
    EXPECT_EQ(home.Sent(), std::vector<std::string>{first + "|34|anna|" + first + "$"});
    // An answer for a contact no longer listed changes nothing.
    Receive("1018|1~carl|1|2|15|2|");
    // The late answer finds no row for anna and must not add one. It still ends the wait, which
    // lets the next selection search again.
    Answer(first, "anna", 12, 1, "Spring", 1, "#LOBBY#");
    EXPECT_EQ(Rows(), std::vector<std::string>{"carl + 2"});
    // An aborted search changes nothing either.
    Select("carl");
    // The search for carl has taken its number by now, so the awaited one is the next number less
    // one.
    const std::string second = std::to_string(home.command.GetNextSequence() - 1);
    Receive("1|" + second + "|no");
    EXPECT_FALSE(window->GetJoinButton()->IsEnabled());
}

TEST_F(ContactsFrameTest, JoiningTheContact)
{
    Receive(kWholeList);
    struct Case {
        int table;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {7, {"JoinTable 7", "Raise"}},
        {1, {"JoinTable 1", "Raise"}},
        {0, {"JoinActivity 12 1"}},
    };
    // A table number above 0 is joined as a table, after which the main window is raised. Table 0
    // falls back to the activity itself, with the id 12 and type 1 that the answer brought.
    for (const Case& c : cases) {
        Select("dora");
        const std::string seq = Seq();
        Select("anna");
        Answer(seq, "anna", 12, 1, "Spring", c.table, "bert");
        // Cleared after the answer, so the comparison covers what the join button does and nothing
        // earlier.
        home.host.calls.clear();
        Click(ContactsFrame::ID_JOIN);
        EXPECT_EQ(home.host.calls, c.calls) << c.table;
    }
}

TEST_F(ContactsFrameTest, PrivateLines)
{
    // The user's own name is added as a present contact. The refusal to write to oneself can then
    // be told from the silent refusal for absent contacts.
    Receive(kWholeList + std::string("~me|1|1|0|0|"));
    struct Case {
        const char* what;
        const char* select;
        const char* text;
        bool sent;
        std::vector<std::string> lines;
        const char* left;  // what the field keeps
    };
    const Case cases[] = {
        {"to a present contact", "anna", "  hello there ", true, {}, ""},
        {"to an absent contact", "dora", "hello", false, {}, "hello"},
        {"to oneself", "me", "hello", false, {"line5: You cannot send a private message to yourself."}, "hello"},
        {"nothing typed", "anna", "   ", false, {}, "   "},
    };
    for (const Case& c : cases) {
        // Starting from bert, who is absent, makes every following selection a change without
        // sending a search.
        Select("bert");
        Select(c.select);
        home.ClearSent();
        home.host.lines.clear();
        // Selecting a present contact has started a search that nobody answers here. The awaited
        // reply and the busy state are cleared, so that the private line is not held back by them.
        home.command.ResetAwaited();
        home.frame.busy = false;
        // Read after the selection, whose search may already have used a number.
        const std::string seq = Seq();
        PressEnter(c.text);
        const std::vector<std::string> expected =
            c.sent ? std::vector<std::string>{seq + "|2|0|hello there|anna$"} : std::vector<std::string>{};
        // The text goes out without its outer blanks, so "  hello there " becomes "hello there" in
        // the frame.
        EXPECT_EQ(home.Sent(), expected) << c.what;
        EXPECT_EQ(home.host.lines, c.lines) << c.what;
        // The field is emptied after a successful send; text that was not sent stays for the user
        // to correct.
        EXPECT_EQ(window->GetMessageField()->GetValue().utf8_string(), c.left) << c.what;
    }
    // The sent line went into the field's history.
    EXPECT_EQ(window->GetMessageField()->GetHistory().size(), 1u);

    // Other keys reach the field.
    home.ClearSent();
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = 'a';
    window->GetMessageField()->GetEventHandler()->ProcessEvent(key);
    EXPECT_TRUE(home.Sent().empty());
}

TEST_F(ContactsFrameTest, AddingAContact)
{
    Receive(kWholeList);
    struct Case {
        const char* what;
        const char* typed;
        const char* reply;  // SRV_USERNAME after the sequence: found flag and name
        const char* box;    // message shown, "" for the contact dialog
        bool set;
    };
    const Case cases[] = {
        {"known user, server's spelling", "  Erik ", "1|erik", "", true},
        {"unknown user", "zed", "0|", "The user you tried to add does not exists.", false},
        {"already listed", "ANNA", "1|anna", "The user you tried to add already exists on your contact list.",
         false},
    };
    for (const Case& c : cases) {
        home.ClearSent();
        const std::string seq = Seq();
        {
            ModalScript script;
            // The input dialog is modal, so it is filled in from here while Click() below is still
            // running.
            script.Expect([&](wxDialog* input) {
                auto* entry = wxDynamicCast(input->FindWindow(InputDialog::ID_ENTRY), wxTextCtrl);
                ASSERT_NE(entry, nullptr);
                entry->SetValue(c.typed);
                // The second id is tried when the first click fails.
                EXPECT_TRUE(ClickButton(input, wxID_OK) || ClickButton(input, 5100));
            });
            Click(ContactsFrame::ID_ADD);
        }
        ASSERT_EQ(home.Sent().size(), 1u) << c.what;
        wxString trimmed(c.typed);
        trimmed.Trim(true).Trim(false);
        // The name is looked up as typed, apart from the outer blanks: "  Erik " is asked for as
        // "Erik". The letter case is settled by the server's reply.
        EXPECT_EQ(home.Sent()[0], seq + "|2015|" + seq + "|" + trimmed.utf8_string() + "$") << c.what;

        wxString shownBox, dialogTitle;
        ModalScript script;
        // Armed before the reply is fed in, because the dialog or message box opens while
        // Receive() is still running.
        script.Expect([&](wxDialog* shown) {
            // The reply decides which window appears. Both kinds are handled here, and the
            // captured texts tell afterwards which one came: `shownBox` stays empty if it was the
            // contact dialog.
            if (auto* dialog = dynamic_cast<ContactDialog*>(shown)) {
                dialogTitle = dialog->GetTitle();
                EXPECT_TRUE(ClickButton(dialog, ContactDialog::ID_OK));
            } else {
                shownBox = static_cast<MessageDialog*>(shown)->GetLabelCtrl()->GetLabel();
                EXPECT_TRUE(ClickButton(shown, MessageDialog::ID_OK));
            }
        });
        home.ClearSent();
        const std::string setSeq = Seq();
        // The reply quotes the number of the lookup, which is how it finds the request it belongs
        // to.
        Receive(std::string("1013|") + seq + "|" + c.reply);
        EXPECT_EQ(shownBox.utf8_string(), c.box) << c.what;
        if (c.set) {
            EXPECT_EQ(dialogTitle, "Contact - erik");
            // The contact is sent with the server's spelling "erik", the default code 1, no
            // notices and an empty note.
            EXPECT_EQ(home.Sent(), std::vector<std::string>{setSeq + "|2019|1|erik|1|0|$"}) << c.what;
        } else {
            EXPECT_TRUE(home.Sent().empty()) << c.what;
        }
    }
    // The list shows a new contact only when the server sends it.
    EXPECT_EQ(window->GetList()->FindContact("erik"), -1);
}

TEST_F(ContactsFrameTest, AddingCancelledSendsNothing)
{
    {
        ModalScript script;
        // Cancelling the name entry ends the action before any lookup is sent.
        script.Expect([](wxDialog* input) { EXPECT_TRUE(ClickButton(input, 5101) || ClickButton(input, wxID_CANCEL)); });
        Click(ContactsFrame::ID_ADD);
    }
    ModalScript script;
    script.Expect([](wxDialog* dialog) { EXPECT_TRUE(ClickButton(dialog, ContactDialog::ID_CANCEL)); });
    // Goes straight to the contact dialog, past the name entry, so that cancelling this second
    // stage is covered as well.
    window->AddContactByName("erik", true, nullptr);
    EXPECT_TRUE(home.Sent().empty());
}

TEST_F(ContactsFrameTest, ChangingAContact)
{
    Receive(kWholeList);
    home.ClearSent();
    // No script is armed, so a dialog opening here would count as unexpected.
    Click(ContactsFrame::ID_EDIT);  // nothing selected: nothing happens
    EXPECT_TRUE(home.Sent().empty());

    // dora is absent, so selecting her sends no search and the change is the one frame to be
    // recorded.
    Select("dora");
    ModalScript script;
    script.Expect([](wxDialog* shown) {
        auto* dialog = static_cast<ContactDialog*>(shown);
        EXPECT_EQ(dialog->GetTitle(), "Contact - dora");
        dialog->SelectCode(6);
        // Set without an event, which is enough here: ticking a message box has no effect on its
        // sound box, and OK reads the state of the boxes.
        dialog->GetMessageOnLeavingBox()->SetValue(true);
        EXPECT_TRUE(ClickButton(dialog, ContactDialog::ID_OK));
    });
    const std::string seq = Seq();
    Click(ContactsFrame::ID_EDIT);
    // After the name come code 6 and the notice bits, where 8 stands for the message on leaving.
    EXPECT_EQ(home.Sent(), std::vector<std::string>{seq + "|2019|1|dora|6|8|$"});
    // The row changes only with the server's record.
    EXPECT_EQ(window->GetList()->GetSelectedContact()->code, 1);
}

TEST_F(ContactsFrameTest, RemovingContacts)
{
    Receive("1018|1~anna|1|3|5|0|friend~dora|0|1|0|0|");
    // An absent contact is used so that no search frame mixes with the frames checked below.
    Select("dora");
    {
        ModalScript script;
        // Answering No must leave both the server and the list untouched.
        script.Expect([](wxDialog* box) { EXPECT_TRUE(ClickButton(box, MessageDialog::ID_NO)); });
        Click(ContactsFrame::ID_REMOVE);
    }
    EXPECT_TRUE(home.Sent().empty());
    EXPECT_EQ(Rows().size(), 2u);

    wxString question, caption;
    {
        ModalScript script;
        script.Expect([&](wxDialog* box) {
            question = static_cast<MessageDialog*>(box)->GetLabelCtrl()->GetLabel();
            caption = box->GetTitle();
            EXPECT_TRUE(ClickButton(box, MessageDialog::ID_YES));
        });
        // The number is taken before the click. The search that follows the removal has a later
        // one, read back as Seq(-1) once both frames are out.
        const std::string seq = Seq();
        Click(ContactsFrame::ID_REMOVE);
        // The removal, then the first row selected: anna is present, so a search.
        EXPECT_EQ(home.Sent(), (std::vector<std::string>{seq + "|2019|3|dora$",
                                                         Seq(-1) + "|34|anna|" + Seq(-1) + "$"}));
    }
    EXPECT_EQ(question, "Do you want to remove dora from your contact list?");
    EXPECT_EQ(caption, "dora");
    // A removal takes the row out at once, unlike adding and changing, which wait for the server's
    // record.
    EXPECT_EQ(Rows(), std::vector<std::string>{"anna + 3"});
    EXPECT_EQ(Selected(), "anna");

    // Removing the last contact empties the location.
    Answer(Seq(-1), "anna", 12, 1, "Spring", 1, "#LOBBY#");
    EXPECT_TRUE(window->GetJoinButton()->IsEnabled());
    ModalScript script;
    script.Expect([](wxDialog* box) { EXPECT_TRUE(ClickButton(box, MessageDialog::ID_YES)); });
    Click(ContactsFrame::ID_REMOVE);
    EXPECT_TRUE(Rows().empty());
    // With nobody selected the text is empty, which differs from the "[Offline]" shown for an
    // absent contact.
    EXPECT_EQ(Location(), "");
    EXPECT_FALSE(window->GetJoinButton()->IsEnabled());
}

TEST_F(ContactsFrameTest, ClearedAtLogOff)
{
    Receive(kWholeList);
    // Selecting dora puts "[Offline]" into the location, so the empty text below is the work of
    // ClearContacts().
    Select("dora");
    window->ClearContacts();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Location(), "");
    EXPECT_EQ(Selected(), "(none)");
}

TEST_F(ContactsFrameTest, ActivatingAndThePopUpMenu)
{
    Receive(kWholeList);
    Select("anna");
    struct Case {
        bool openChat;
        const char* call;
    };
    for (const Case& c : {Case{false, "Identity anna"}, Case{true, "Chat anna"}}) {
        // The setting is read at each activation, so changing it between two events of the same
        // window takes effect.
        config->openChatFromContacts = c.openChat;
        home.host.calls.clear();
        wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, ContactsFrame::ID_LIST);
        // The event names no row; the contact in the resulting call comes from the current
        // selection.
        event.SetEventObject(window->GetList());
        window->GetList()->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(home.host.calls, std::vector<std::string>{c.call});
    }

    // Takes over the menu, which CreateContextMenu() hands out for the caller to delete, and lists
    // the entries as id and label without mnemonics.
    auto items = [](wxMenu* menu) {
        std::vector<std::string> out;
        for (wxMenuItem* item : menu->GetMenuItems())
            out.push_back(std::to_string(item->GetId()) + " " + item->GetItemLabelText().utf8_string());
        delete menu;
        return out;
    };
    EXPECT_EQ(items(ContactsFrame::CreateContextMenu(true)),
              (std::vector<std::string>{"6072 Open private chat", "6085 Edit...", "6086 Delete...", "6084 Add..."}));
    // Without a contact under the menu, the three entries that need one are left out.
    EXPECT_EQ(items(ContactsFrame::CreateContextMenu(false)), std::vector<std::string>{"6084 Add..."});

    home.host.calls.clear();
    // The menu command carries no contact either, so it applies to anna, who is still selected.
    wxCommandEvent chat(wxEVT_MENU, ContactsFrame::ID_MENU_PRIVATE_CHAT);
    window->GetEventHandler()->ProcessEvent(chat);
    EXPECT_EQ(home.host.calls, std::vector<std::string>{"Chat anna"});
}

TEST_F(ContactsFrameTest, ClosingHidesAndTheTopBox)
{
    window->Show();
    PumpEvents();
    // Close() returns false when the window vetoes it. The veto matters because otherwise the
    // window would be destroyed and could not be shown again.
    EXPECT_FALSE(window->Close(false));  // refused: the window lives on
    EXPECT_FALSE(window->IsShown());

    window->Show();
    // The same request has no visible effect while the main window is minimised: it is refused and
    // the contacts stay in view.
    home.host.minimised = true;
    EXPECT_FALSE(window->Close(false));
    EXPECT_TRUE(window->IsShown());  // stays in view while the main window is minimised
    home.host.minimised = false;

    // F9 comes as the accelerator's command.
    wxCommandEvent f9(wxEVT_MENU, ContactsFrame::ID_CLOSE);
    // Takes the same path as closing by hand, which is why the main window must no longer count as
    // minimised at this point.
    window->GetEventHandler()->ProcessEvent(f9);
    EXPECT_FALSE(window->IsShown());

    home.host.calls.clear();
    // SetValue() does not notify the window, so the command that a real click would produce
    // follows by hand.
    window->GetTopCheckBox()->SetValue(true);
    wxCommandEvent top(wxEVT_CHECKBOX, ContactsFrame::ID_TOP);
    top.SetInt(1);
    window->GetEventHandler()->ProcessEvent(top);
    // The tick is stored in the configuration as well as passed on to the host.
    EXPECT_TRUE(config->contactsOnTop);
    EXPECT_EQ(home.host.calls, std::vector<std::string>{"float on"});
}

namespace {

// A mouse move over the list's heading row at x.
wxString TipAt(ContactListCtrl* list, int x)
{
    wxWindow* heading = list->GetHeadingWindow();
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetEventObject(heading);
    motion.m_x = x;
    motion.m_y = 3;
    heading->GetEventHandler()->ProcessEvent(motion);
    return heading->GetToolTipText();
}

}  // namespace

TEST_F(ContactsFrameTest, TheFirstSizeShowsEveryColumnAndTheLetterHeadingsExplainThemselves)
{
    // The window has to be shown and its events handled first, so that the layout has given the
    // list its real size before it is measured.
    window->Show();
    PumpEvents();
    ContactListCtrl* list = window->GetList();
    EXPECT_GE(list->GetClientSize().x, list->GetColumnsWidth()) << "every column inside the list at the first size";

    // The headings keep their letters; the letters have tooltips.
    wxListItem heading;
    // GetColumn() fills in just the fields named by the mask, so without it the heading text would
    // stay empty.
    heading.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(ContactListCtrl::COLUMN_PRESENT, heading);
    EXPECT_EQ("O", heading.GetText());
    // The heading window is dereferenced in TipAt(), so the test must stop here if there is none.
    ASSERT_NE(nullptr, list->GetHeadingWindow());
    const int name = list->GetColumnWidth(0);
    const int present = list->GetColumnWidth(1);
    struct Case {
        int x;
        const char* tip;
    };
    // The positions are the middle of the second column, two pixels into the third and the middle
    // of the first. The first position comes again at the end, to show that the tooltip returns
    // after the name column has emptied it.
    for (const Case& c : {Case{name + present / 2, "Online"}, Case{name + present + 2, "Code"}, Case{name / 2, ""},
                          Case{name + present / 2, "Online"}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(c.tip, TipAt(list, c.x));
    }

    // A full list does not hide a column either: the widths fit their cells.
    Receive(kWholeList);
    // Runs with rows in place, since the widths may be set anew when contacts arrive.
    for (int column = 0; column < ContactListCtrl::COLUMN_COUNT; ++column)
        EXPECT_GT(list->GetColumnWidth(column), 0) << column;
}

// The contact dialog under Xvfb: what it opens with, the limit on "don't
// seat" contacts, the ties between sound and message notices, and how it
// ends (OK with the edited contact; Cancel, Escape and the close box with
// nothing).
#include "controls/support/modaltesting.h"
#include "support/eventpump.h"
#include "model/contact.h"
#include "protocol/support/fakes.cpp"
#include "user/contactdialog.h"
#include "user/contactlistctrl.h"
#include "user/support/contactstesthome.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>

#include <string>
#include <vector>

namespace {

// Each test gets a hidden frame with a contact list in it. The dialog under test is built on the
// stack with that frame as parent, and SetContact receives the list so that contacts with code 101
// can be counted. The helpers set a control's value and then send its event by hand, since the wx
// setters used here send none. They read the state back as plain integers, so a table row can hold
// the expected result.
class ContactDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Top-level windows go on the heap and end with Destroy(), which is why neither pointer is
        // deleted here.
        owner = new wxFrame(nullptr, wxID_ANY, "owner");
        list = new ContactListCtrl(owner, 10160);
    }
    void TearDown() override
    {
        // Destroy() on a frame merely queues its deletion, which happens once events are
        // processed. Pumping them here lets the frame and its child list go while `home` still
        // exists.
        owner->Destroy();
        PumpEvents();
    }

    // `count` listed contacts with code 101 and one with code 2.
    void ListBlocked(int count)
    {
        for (int i = 0; i < count; ++i) {
            Contact blocked("blocked" + std::to_string(i));
            blocked.code = Contact::CODE_DONT_SEAT;
            list->InsertContact(0, blocked);
        }
        // The extra contact shows that the limit counts code 101 and not rows: with four blocked
        // contacts and a limit of 5 the list holds five rows, yet 101 must still be accepted.
        Contact other("other");
        other.code = 2;
        list->InsertContact(0, other);
    }

    // Chooses the item of that code as the user would.
    static void Choose(ContactDialog& dialog, int code)
    {
        wxChoice* choice = dialog.GetCodeChoice();
        for (unsigned int i = 0; i < choice->GetCount(); ++i) {
            // The items carry their code as an integer stored in the client data pointer. The
            // position would not do as the code, because the eleventh item stands for 101. The
            // cast goes through wxIntPtr, which is as wide as a pointer.
            if (reinterpret_cast<wxIntPtr>(choice->GetClientData(i)) == code) {
                choice->SetSelection(static_cast<int>(i));
                // SetSelection() sends no event, so the dialog would not learn of the choice
                // without this one. As a command event it travels from the control up to the
                // dialog.
                wxCommandEvent event(wxEVT_CHOICE, ContactDialog::ID_CODE);
                event.SetEventObject(choice);
                event.SetInt(static_cast<int>(i));
                choice->GetEventHandler()->ProcessEvent(event);
                return;
            }
        }
        // Records the failure without leaving the test, so the checks that follow still run.
        ADD_FAILURE() << "no item for code " << code;
    }
    // Gives -1 when nothing is selected, which is how a contact with a code outside the items is
    // recognised.
    static int SelectedCode(ContactDialog& dialog)
    {
        wxChoice* choice = dialog.GetCodeChoice();
        const int selection = choice->GetSelection();
        return selection < 0 ? -1
                             : static_cast<int>(reinterpret_cast<wxIntPtr>(
                                   choice->GetClientData(static_cast<unsigned int>(selection))));
    }
    // Sets or clears a box as a click would.
    static void Click(wxCheckBox* box, bool on)
    {
        // SetValue() is silent in wx; the ties between the boxes are run by the event sent below.
        box->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(on ? 1 : 0);
        box->GetEventHandler()->ProcessEvent(event);
    }
    // Packs the four boxes through a Contact, so the result has the same bits as
    // SetNotificationFlags() takes. Sound and message on leaving, for example, give 2 + 8 = 10.
    static int Boxes(ContactDialog& dialog)
    {
        Contact shown;
        shown.soundOnEntering = dialog.GetSoundOnEnteringBox()->GetValue();
        shown.soundOnLeaving = dialog.GetSoundOnLeavingBox()->GetValue();
        shown.messageOnEntering = dialog.GetMessageOnEnteringBox()->GetValue();
        shown.messageOnLeaving = dialog.GetMessageOnLeavingBox()->GetValue();
        return shown.GetNotificationFlags();
    }

    // Being a member, it is built before SetUp and destroyed after TearDown, so it outlasts every
    // window of the test.
    ContactsTestHome home;
    wxFrame* owner = nullptr;
    // A child of `owner`, which destroys it; it must not be deleted separately.
    ContactListCtrl* list = nullptr;
};

TEST_F(ContactDialogTest, OpensWithTheContact)
{
    ContactDialog dialog(owner);
    EXPECT_EQ(dialog.GetId(), ContactDialog::ID_DIALOG);
    EXPECT_EQ(dialog.GetName(), "dialog");
    EXPECT_EQ(dialog.GetTitle(), "Contact");
    std::vector<std::string> items;
    for (unsigned int i = 0; i < dialog.GetCodeChoice()->GetCount(); ++i)
        items.push_back(dialog.GetCodeChoice()->GetString(i).utf8_string());
    EXPECT_EQ(items, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "X - Don't seat"}));

    // A contact made from a name alone has code 1 and no notices, so these are the values the
    // dialog must show.
    dialog.SetContact(Contact("anna"), list);
    EXPECT_EQ(dialog.GetTitle(), "Contact - anna");
    EXPECT_EQ(SelectedCode(dialog), 1);
    EXPECT_EQ(Boxes(dialog), 0);

    Contact known("bert");
    known.code = 101;
    known.SetNotificationFlags(Contact::SOUND_ON_LEAVING | Contact::MESSAGE_ON_LEAVING);
    // The second call on the same dialog must replace title, code and boxes, leaving nothing of
    // anna's. Opening on 101 raises no message box either.
    dialog.SetContact(known, list);
    EXPECT_EQ(SelectedCode(dialog), 101);
    EXPECT_EQ(Boxes(dialog), Contact::SOUND_ON_LEAVING | Contact::MESSAGE_ON_LEAVING);
}

TEST_F(ContactDialogTest, DontSeatLimit)
{
    struct Case {
        const char* what;
        // Goes into the session for the case; the number in the refusal text comes from here, not
        // from the count of listed contacts.
        int limit;
        int listed;      // contacts with code 101 already
        int ownCode;     // the contact's code when the dialog opened
        bool refused;
    };
    const Case cases[] = {
        {"below the limit", 5, 4, 1, false},
        {"at the limit", 5, 5, 1, true},
        {"over a lower limit from the server", 2, 3, 7, true},
        {"already 101 and back again", 5, 5, 101, false},
        {"no contact with 101", 1, 0, 3, false},
    };
    for (const Case& c : cases) {
        // The list is shared by all cases, so the contacts of the previous one must go before the
        // new ones are counted.
        list->DeleteAllItems();
        ListBlocked(c.listed);
        TheSession().contactLimit = c.limit;
        ContactDialog dialog(owner);
        Contact contact("carl");
        contact.code = c.ownCode;
        dialog.SetContact(contact, list);
        if (c.ownCode == 101)
            Choose(dialog, 4);  // away from 101 first: no check either way
        wxString shown;
        if (c.refused) {
            // The script has to be in place before the choice, because the message box is modal
            // and Choose() does not return until the box is closed.
            ModalScript script;
            script.Expect([&](wxDialog* box) {
                shown = static_cast<MessageDialog*>(box)->GetLabelCtrl()->GetLabel();
                EXPECT_TRUE(ClickButton(box, MessageDialog::ID_OK));
            });
            Choose(dialog, 101);
        } else {
            Choose(dialog, 101);  // a box here would fail the test as unexpected
        }
        // A refused choice falls back to the code the contact came with. The case with limit 2 and
        // three listed contacts must end on 7, not on the default 1.
        EXPECT_EQ(SelectedCode(dialog), c.refused ? c.ownCode : 101) << c.what;
        if (c.refused) {
            EXPECT_EQ(shown.utf8_string(), "You can only have a maximum of " + std::to_string(c.limit) +
                                               " contacts with code 'X - Don't seat'.")
                << c.what;
        }
    }
}

// A sound may be on only together with the message of the same row. Turning the sound on therefore
// turns the message on, and turning the message off turns the sound off; the opposite moves leave
// the partner alone. Starting from 1 + 4 + 8 = 13, clearing the entering message leaves 8, since
// the leaving row is untouched.
TEST_F(ContactDialogTest, SoundNeedsTheMessageOfItsRow)
{
    using B = int;
    const B sIn = Contact::SOUND_ON_ENTERING, sOut = Contact::SOUND_ON_LEAVING;
    const B mIn = Contact::MESSAGE_ON_ENTERING, mOut = Contact::MESSAGE_ON_LEAVING;
    struct Case {
        const char* what;
        B before;
        // A pointer to the getter lets the table name a box before the dialog of that case exists.
        wxCheckBox* (ContactDialog::*box)() const;
        bool on;
        B after;
    };
    const Case cases[] = {
        {"sound in sets message in", 0, &ContactDialog::GetSoundOnEnteringBox, true, sIn | mIn},
        {"sound out sets message out", 0, &ContactDialog::GetSoundOnLeavingBox, true, sOut | mOut},
        {"message in clears sound in", sIn | mIn | mOut, &ContactDialog::GetMessageOnEnteringBox, false, mOut},
        {"message out clears sound out", sOut | mOut | mIn, &ContactDialog::GetMessageOnLeavingBox, false, mIn},
        {"message in alone", 0, &ContactDialog::GetMessageOnEnteringBox, true, mIn},
        {"message out alone", 0, &ContactDialog::GetMessageOnLeavingBox, true, mOut},
        {"sound in cleared alone", sIn | mIn, &ContactDialog::GetSoundOnEnteringBox, false, mIn},
        {"sound out cleared alone", sOut | mOut, &ContactDialog::GetSoundOnLeavingBox, false, mOut},
    };
    for (const Case& c : cases) {
        ContactDialog dialog(owner);
        Contact contact("dora");
        contact.SetNotificationFlags(c.before);
        dialog.SetContact(contact, list);
        // The parentheses around `dialog.*c.box` are needed, because a call binds tighter than
        // `.*`.
        Click((dialog.*c.box)(), c.on);
        EXPECT_EQ(Boxes(dialog), c.after) << c.what;
    }
}

TEST_F(ContactDialogTest, EndsWithOkOrCancel)
{
    Contact contact("emil");
    // The note and the flag are not touched while the dialog is open, so finding them in the
    // result shows that OK carries the whole contact over and not just the edited fields.
    contact.note = "kept note";
    contact.stateFlag = true;
    contact.code = 4;

    {
        ContactDialog dialog(owner);
        dialog.SetContact(contact, list);
        ModalScript script;
        // The handler runs inside ShowModal(), the one time when the shown dialog can be operated.
        script.Expect([&](wxDialog* shown) {
            auto* d = static_cast<ContactDialog*>(shown);
            Choose(*d, 7);
            Click(d->GetSoundOnLeavingBox(), true);
            EXPECT_TRUE(ClickButton(d, ContactDialog::ID_OK));
        });
        // The dialog ends with wxOK and wxCANCEL, not with the button ids wxID_OK and wxID_CANCEL,
        // so callers must compare with these.
        EXPECT_EQ(dialog.ShowModal(), wxOK);
        // A reference into the dialog, to be read while the dialog is alive.
        const Contact& result = dialog.GetContact();
        EXPECT_EQ(result.name, "emil");
        EXPECT_EQ(result.code, 7);
        // The click set the leaving sound alone; the message bit came with it through the tie
        // between the two.
        EXPECT_EQ(result.GetNotificationFlags(), Contact::SOUND_ON_LEAVING | Contact::MESSAGE_ON_LEAVING);
        EXPECT_EQ(result.note, "kept note");
        EXPECT_TRUE(result.stateFlag);
    }

    struct Ending {
        const char* what;
        std::function<void(wxDialog*)> act;
    };
    const Ending endings[] = {
        {"Cancel", [](wxDialog* d) { EXPECT_TRUE(ClickButton(d, ContactDialog::ID_CANCEL)); }},
        {"Escape", [](wxDialog* d) { PressEscape(d); }},
        {"close box", [](wxDialog* d) { d->Close(); }},
    };
    for (const Ending& ending : endings) {
        ContactDialog dialog(owner);
        dialog.SetContact(contact, list);
        ModalScript script;
        script.Expect([&](wxDialog* shown) {
            // The code is changed first, so each ending has an edit pending when it closes the
            // dialog.
            Choose(*static_cast<ContactDialog*>(shown), 9);
            ending.act(shown);
        });
        EXPECT_EQ(dialog.ShowModal(), wxCANCEL) << ending.what;
    }
}

// With no item for 42 the selection is empty, and OK must not write that -1, or any default, into
// the contact.
TEST_F(ContactDialogTest, UnknownCodeOpensWithoutSelection)
{
    ContactDialog dialog(owner);
    Contact odd("fred");
    odd.code = 42;
    dialog.SetContact(odd, list);
    EXPECT_EQ(SelectedCode(dialog), -1);
    ModalScript script;
    script.Expect([](wxDialog* shown) { EXPECT_TRUE(ClickButton(shown, ContactDialog::ID_OK)); });
    EXPECT_EQ(dialog.ShowModal(), wxOK);
    EXPECT_EQ(dialog.GetContact().code, 42);  // nothing chosen: the code stays
}

}  // namespace

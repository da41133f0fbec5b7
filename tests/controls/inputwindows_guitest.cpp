// The modal and modeless input windows, run for real under Xvfb.
#include "controls/chattextctrl.h"
#include "controls/inputdialog.h"
#include "controls/inputframe.h"
#include "controls/labelctrl.h"
#include "support/asserts.h"
#include "controls/support/printers.h"
#include "controls/support/modaltesting.h"
#include "support/eventpump.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/utils.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <stdexcept>
#include <vector>

namespace {

// The accelerator of the Escape key sends this command.
void EscapeCommand(wxWindow* window)
{
    // The event goes straight to the window's handler and is processed before ProcessEvent
    // returns, so callers can check the effect at once, without keyboard focus or a real key
    // press.
    wxCommandEvent command(wxEVT_MENU, InputFrame::ID_CANCEL);
    command.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(command);
}

// Gives each test a fresh, shown top-level frame to act as parent. Child controls a test creates
// directly in it are deleted along with it.
class InputWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "owner");
        frame->Show();
    }
    void TearDown() override
    {
        frame->Destroy();
        // Destroy() on a top-level window only schedules the deletion. Pumping events lets it
        // happen before the next test builds its own frame.
        PumpEvents();
    }
    wxFrame* frame = nullptr;
};

TEST_F(InputWindows, OkFollowsTheEntry)
{
    struct Case {
        const char* initial;
        bool okEnabled;
        const char* value;
    };
    const Case cases[] = {
        {"", false, ""},
        {"Table 7", true, "Table 7"},
        {"   ", true, ""},          // blanks count as text, the value is trimmed
        {"  padded  ", true, "padded"},
    };
    for (const Case& c : cases) {
        // Both kinds of window are built from the same case, since they must agree on the state of
        // OK right after construction, before any typing. The dialog can live on the stack, while
        // the frame is on the heap and ends through Destroy().
        InputDialog dialog(frame, "Caption", "Name:", c.initial, 0);
        EXPECT_EQ(c.okEnabled, dialog.okButton->IsEnabled()) << '"' << c.initial << '"';
        EXPECT_EQ(c.value, dialog.GetValue()) << '"' << c.initial << '"';

        InputFrame* input = new InputFrame(frame, "Caption", "Name:", c.initial, 0);
        EXPECT_EQ(c.okEnabled, input->okButton->IsEnabled()) << '"' << c.initial << '"';
        input->Destroy();
    }

    InputDialog dialog(frame, "Caption", "Name:", "", 0);
    // SetValue sends a text event just as typing does, which ChangeValue would not, so the button
    // is tested against a change made after construction.
    dialog.entry->SetValue("x");
    EXPECT_TRUE(dialog.okButton->IsEnabled()) << "typing enables OK";
    dialog.entry->SetValue("");
    EXPECT_FALSE(dialog.okButton->IsEnabled()) << "and emptying disables it again";
}

TEST_F(InputWindows, DialogProperties)
{
    InputDialog dialog(frame, "New table", "Table name:", "", 0);
    // The ids are written as plain numbers, so renumbering the constants makes this test fail.
    // Comparing with the constants themselves would not notice.
    EXPECT_EQ(10114, dialog.GetId());
    EXPECT_EQ("dialog", dialog.GetName());
    EXPECT_EQ("New table", dialog.GetTitle());
    EXPECT_EQ("Table name:", dialog.prompt->GetLabel());
    EXPECT_EQ(10137, dialog.entry->GetId());
    EXPECT_EQ(5100, dialog.okButton->GetId());
    EXPECT_EQ(5101, dialog.cancelButton->GetId());
    EXPECT_EQ("BUTTON_OK", dialog.okButton->GetLabel());
    EXPECT_FALSE(dialog.description->IsShown());
    EXPECT_EQ(wxSize(300, 120), dialog.GetSize());
    // Setting a description reveals its label and enlarges the dialog from 300x120 to 460x170.
    dialog.SetDescription("Explains what to enter.");
    EXPECT_TRUE(dialog.description->IsShown());
    EXPECT_EQ(wxSize(460, 170), dialog.GetSize());
}

TEST_F(InputWindows, MaximumLengthRefusesMoreCharacters)
{
    InputDialog dialog(frame, "Caption", "Name:", "", 8);
    // Eight characters fill the limit exactly, so the ninth is the first that must be refused. A
    // limit of 0 means none, as the twelve characters below show.
    dialog.entry->WriteText("12345678");
    dialog.entry->WriteText("9");
    EXPECT_EQ("12345678", dialog.entry->GetValue());

    InputDialog unlimited(frame, "Caption", "Name:", "", 0);
    unlimited.entry->WriteText("123456789012");
    EXPECT_EQ("123456789012", unlimited.entry->GetValue());
}

TEST_F(InputWindows, ModalRunReturnsOkOrCancel)
{
    struct Case {
        const char* typed;
        int press;  // 0: Escape
        int result;
        const char* value;
    };
    const Case cases[] = {
        {"  Anna  ", InputDialog::ID_OK, wxOK, "Anna"},
        {"Anna", InputDialog::ID_CANCEL, wxCANCEL, "Anna"},
        {"Anna", 0, wxCANCEL, "Anna"},
    };
    for (const Case& c : cases) {
        auto* dialog = new InputDialog(frame, "Caption", "Name:", "", 20);
        ModalScript script;
        bool focused = false;
        // ShowModal blocks until the dialog ends, so everything that happens inside it has to be
        // scripted beforehand.
        script.Expect([&](wxDialog* shown) {
            // Keyboard focus reaches the entry through the X server, which
            // under load can take a moment.
            for (int i = 0; i < 500 && wxWindow::FindFocus() != dialog->entry; ++i) {
                // Focus changes arrive as events, so waiting without pumping would never see them.
                // 500 rounds of 10 ms limit the sleeping to about five seconds.
                PumpEvents();
                wxMilliSleep(10);
            }
            // Only recorded here and checked after ShowModal, so that a missing focus still lets
            // the script go on and end the dialog.
            focused = wxWindow::FindFocus() == dialog->entry;
            dialog->entry->SetValue(c.typed);
            if (c.press)
                EXPECT_TRUE(ClickButton(shown, c.press));
            else
                PressEscape(shown);
        });
        EXPECT_EQ(c.result, dialog->ShowModal()) << c.press;
        // The value stays readable after the dialog has ended, and cancelling does not clear it:
        // "Anna" comes back in all three cases. Callers must therefore decide by the result, not
        // by the value.
        EXPECT_EQ(c.value, dialog->GetValue());
        EXPECT_TRUE(focused) << "the entry takes the focus when shown";
        dialog->Destroy();
    }
}

TEST_F(InputWindows, OkIsNotPressableWhileTheEntryIsEmpty)
{
    auto* dialog = new InputDialog(frame, "Caption", "Name:", "", 0);
    ModalScript script;
    script.Expect([](wxDialog* shown) {
        // The refused click leaves the dialog open, so the script has to cancel it for ShowModal
        // to return.
        EXPECT_FALSE(ClickButton(shown, InputDialog::ID_OK));
        EXPECT_TRUE(ClickButton(shown, InputDialog::ID_CANCEL));
    });
    EXPECT_EQ(wxCANCEL, dialog->ShowModal());
    dialog->Destroy();
}

TEST_F(InputWindows, FrameHandsTheTrimmedTextToItsCallbacks)
{
    auto* input = new InputFrame(frame, "Broadcast", "Text:", "", 0);
    std::vector<wxString> single;
    std::vector<std::pair<wxString, wxString>> pairs;
    input->callback = [&](wxString text) { single.push_back(text); };
    input->pairCallback = [&](wxString a, wxString b) { pairs.emplace_back(a, b); };
    // With this set, closing hides the frame instead of destroying it, so the checks below may go
    // on using the pointer.
    input->keepOnClose = true;
    input->Show();
    EXPECT_FALSE(input->entry2->IsShown()) << "the second row is hidden";

    input->entry->SetValue("  hello all  ");
    // The second row is hidden, yet its text is still trimmed and handed to the pair callback.
    input->entry2->SetValue(" second ");
    ASSERT_TRUE(ClickButton(input, InputFrame::ID_OK));
    EXPECT_EQ(std::vector<wxString>{"hello all"}, single);
    ASSERT_EQ(1u, pairs.size());
    EXPECT_EQ("hello all", pairs[0].first);
    EXPECT_EQ("second", pairs[0].second);
    EXPECT_FALSE(input->IsShown()) << "kept: OK hides the frame";
    EXPECT_EQ("", input->entry->GetValue()) << "and clears it";
    EXPECT_FALSE(input->okButton->IsEnabled());
    // The history keeps the line as typed, blanks included, although the callbacks received it
    // trimmed.
    EXPECT_EQ(std::deque<wxString>{"  hello all  "}, input->entry->GetHistory());

    input->Show();
    input->entry->SetValue("   ");
    // Blanks enable OK, so the callback does run, with an empty string. Whoever sets a callback
    // must cope with that.
    ClickButton(input, InputFrame::ID_OK);
    EXPECT_EQ((std::vector<wxString>{"hello all", ""}), single) << "blanks give an empty text";
    input->Destroy();
}

TEST_F(InputWindows, EscapeInAKeptFrameHidesWithoutCallback)
{
    auto* input = new InputFrame(frame, "Minutes", "Minutes:", "", 3);
    int calls = 0;
    input->callback = [&](wxString) { ++calls; };
    input->keepOnClose = true;
    input->Show();
    input->entry->SetValue("15");
    EscapeCommand(input);
    EXPECT_EQ(0, calls);
    EXPECT_FALSE(input->IsShown());
    input->Show();
    // Checked only after showing the frame again, so the test leaves open whether the entry is
    // cleared on hiding or on showing.
    EXPECT_EQ("", input->entry->GetValue()) << "the next showing finds the entry empty";
    EXPECT_FALSE(input->okButton->IsEnabled());

    input->Close();  // the close box
    EXPECT_EQ(0, calls);
    EXPECT_FALSE(input->IsShown());
    input->Destroy();
}

TEST_F(InputWindows, UnkeptFrameIsDestroyedByItsFirstClose)
{
    auto* input = new InputFrame(frame, "Name", "Name:", "", 0);
    wxString received;
    input->callback = [&](wxString text) { received = text; };
    input->Show();
    input->entry->SetValue("Bob");
    // The weak reference becomes null when the window is deleted, whereas the plain pointer would
    // dangle. keepOnClose is left at its default here, so OK ends the frame's life and the test
    // must not call Destroy() itself.
    wxWeakRef<wxWindow> alive(input);
    ClickButton(input, InputFrame::ID_OK);
    EXPECT_EQ("Bob", received);
    // The deletion is deferred, so the reference is checked only after events have been pumped.
    PumpEvents();
    EXPECT_FALSE(alive);
}

TEST_F(InputWindows, AFailingCallbackIsReportedAndTheFrameStillCloses)
{
    auto* input = new InputFrame(frame, "Name", "Name:", "", 0);
    input->keepOnClose = true;
    input->callback = [](wxString) { throw std::runtime_error("owner failed"); };
    input->Show();
    input->entry->SetValue("Bob");
    // The exception must stop inside the frame's OK handling, and the hiding and clearing that
    // follow a normal OK must still take place.
    EXPECT_NO_THROW(ClickButton(input, InputFrame::ID_OK));
    EXPECT_FALSE(input->IsShown());
    EXPECT_EQ("", input->entry->GetValue());
    input->Destroy();
}

TEST_F(InputWindows, FrameSizes)
{
    struct Case {
        bool wide;
        const char* description;
        wxSize size;
    };
    const Case cases[] = {
        {false, "", wxSize(300, 120)},
        {false, "Some explanation.", wxSize(460, 170)},
        {true, "", wxSize(640, 120)},
        {true, "Some explanation.", wxSize(640, 170)},  // limited to 640, not 800
    };
    for (const Case& c : cases) {
        auto* input = new InputFrame(frame, "Caption", "Prompt:", "", 0);
        EXPECT_EQ(wxSize(300, 120), input->GetSize());
        // Widening comes before the description, which must then add height only: 640x120 becomes
        // 640x170, while a narrow frame goes from 300x120 to 460x170.
        if (c.wide) input->SetWide();
        input->SetDescription(c.description);
        EXPECT_EQ(c.size, input->GetSize()) << "wide " << c.wide << " description \"" << c.description << '"';
        EXPECT_EQ(c.size, input->GetMinSize());
        // Looks at the first character, so an empty description expects a hidden label.
        EXPECT_EQ(*c.description != 0, input->description->IsShown());
        input->SetDescription("");
        EXPECT_EQ(wxSize(c.wide ? 640 : 300, 120), input->GetSize()) << "an empty description gives the room back";
        input->Destroy();
    }
}

TEST_F(InputWindows, EntryHistoryWalksBackAndForth)
{
    auto* entry = new ChatTextCtrl(frame, wxID_ANY);
    for (const char* line : {"one", "two", "three"}) {
        entry->SetValue(line);
        // Stores the value the entry holds at that moment, so SetValue has to come first.
        entry->AddValueToHistory();
    }
    entry->SetValue("");
    entry->HistoryUp();
    EXPECT_EQ("three", entry->GetValue());
    entry->HistoryUp();
    // The second step reached "two" and this one reaches "one"; the step after it has nowhere to
    // go and must not wrap around.
    entry->HistoryUp();
    entry->HistoryUp();
    EXPECT_EQ("one", entry->GetValue()) << "stops at the oldest line";
    entry->HistoryDown();
    EXPECT_EQ("two", entry->GetValue());
    // Reaches "three"; the next step leaves the history and empties the entry.
    entry->HistoryDown();
    entry->HistoryDown();
    EXPECT_EQ("", entry->GetValue()) << "past the newest line the entry is empty";

    for (int i = 0; i < 15; ++i) {
        entry->SetValue(wxString::Format("line %d", i));
        entry->AddValueToHistory();
    }
    ASSERT_EQ(10u, entry->GetHistory().size());
    EXPECT_EQ("line 5", entry->GetHistory().front());
    EXPECT_EQ("line 14", entry->GetHistory().back());
}

}  // namespace

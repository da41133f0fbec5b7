// The input windows typed into with real keys on a desktop with a window
// manager (openbox on the test's own display): the text a window opens with
// is selected, so what the user types replaces it, in the modal dialog and
// in a kept modeless window that is closed with its title bar's close box
// and opened again, each time it opens.
#include "mainwindow/support/managedesktop.h"

#include "controls/chattextctrl.h"
#include "controls/inputdialog.h"
#include "controls/inputframe.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;
using Window = Desktop::Window;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

class InputWindowKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner = new wxFrame(nullptr, wxID_ANY, "Owner", wxDefaultPosition, wxSize(700, 500));
        owner->Show();
        Managed("Owner");
    }
    void TearDown() override
    {
        owner->Destroy();
        PumpEvents();
    }
    static std::string Text(ChatTextCtrl* entry) { return entry->GetValue().utf8_string(); }
    // Counts the focus events of the entry (the toolkit's, as the desktop
    // gives its window the keyboard) and notes each once what it set off
    // has been done: the entry's own handler runs after this one and leaves
    // work for later, queued before what is queued here.
    void FollowFocus(ChatTextCtrl* entry)
    {
        entry->Bind(wxEVT_SET_FOCUS, [this, entry](wxFocusEvent& event) {
            event.Skip();
            const int seen = ++focusEvents;
            entry->CallAfter([this, entry, seen] { entry->CallAfter([this, seen] { focusDone = seen; }); });
        });
    }
    // The window of that title has the keyboard in its entry: the desktop
    // made it the active window and the entry has had a focus event since
    // `before` (not the state of an earlier showing), all of it handled.
    bool KeyboardIn(const std::string& title, ChatTextCtrl* entry, int before) const
    {
        const Window window = desktop->Find(title);
        return window && desktop->Active() == window && focusDone > before && focusDone == focusEvents &&
               entry->HasFocus();
    }
    int focusEvents = 0;
    int focusDone = 0;
    wxFrame* owner = nullptr;
};

TEST_F(InputWindowKeys, TypingIntoTheDialogReplacesTheTextItOpensWith)
{
    REQUIRE_KEYBOARD();
    struct Case {
        const char* value;
        int maxLength;
        const char* typed;
    };
    const Case cases[] = {
        {"alice", 10, "bert"},       // the user's own name offered
        {"alicetd_an", 10, "bert"},  // a full entry: nothing more would fit
        {"table seven", 0, "lounge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        InputDialog dialog(owner, "Add director", "Name:", c.value, c.maxLength);
        FollowFocus(dialog.entry);
        const int before = focusEvents;
        bool typed = false;
        long from = -1, to = -1;
        wxTimer timer;
        const auto end = std::chrono::steady_clock::now() + 15s;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (std::chrono::steady_clock::now() > end) {
                timer.Stop();
                dialog.EndModal(wxCANCEL);
                return;
            }
            if (typed || !KeyboardIn("Add director", dialog.entry, before))
                return;
            typed = true;
            dialog.entry->GetSelection(&from, &to);
            desktop->Type(c.typed);
            desktop->Key("Return");
        });
        timer.Start(50);
        const int result = dialog.ShowModal();
        timer.Stop();
        ASSERT_TRUE(typed) << "the dialog never had the keyboard";
        EXPECT_EQ(wxOK, result);
        EXPECT_EQ(0, from);
        EXPECT_EQ(static_cast<long>(std::string(c.value).size()), to) << "the whole text selected";
        EXPECT_EQ(c.typed, dialog.GetValue().utf8_string());
        ASSERT_TRUE(PumpUntil([] { return desktop->Find("Add director") == 0; }, 5s));
    }
}

TEST_F(InputWindowKeys, AKeptWindowOpenedAgainReplacesWhatWasTypedBefore)
{
    REQUIRE_KEYBOARD();
    // As the director console keeps its broadcast window.
    auto* input = new InputFrame(owner, "Broadcast", "Text:", wxEmptyString, 2048);
    input->keepOnClose = true;
    input->SetWide();
    std::vector<std::string> sent;
    input->callback = [&](const wxString& text) { sent.push_back(text.utf8_string()); };
    input->Hide();
    FollowFocus(input->entry);

    auto openAndWait = [&] {
        const int before = focusEvents;
        input->Show();
        ASSERT_TRUE(PumpUntil([&] { return KeyboardIn("Broadcast", input->entry, before); }, 10s))
            << "the window never had the keyboard";
    };
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        openAndWait();
        desktop->Type("hello all");
        ASSERT_TRUE(PumpUntil([&] { return Text(input->entry) == "hello all"; }, 5s)) << Text(input->entry);

        // Closed with the title bar's close box: only hidden, the text kept.
        desktop->Close(desktop->Find("Broadcast"));
        ASSERT_TRUE(PumpUntil([&] { return !input->IsShown(); }, 5s));
        ASSERT_TRUE(PumpUntil([] { return desktop->Find("Broadcast") == 0; }, 5s));
        EXPECT_EQ("hello all", Text(input->entry));

        openAndWait();
        long from = -1, to = -1;
        input->entry->GetSelection(&from, &to);
        EXPECT_EQ(0, from);
        EXPECT_EQ(9, to) << "the kept text selected";
        desktop->Type("bye");
        desktop->Key("Return");
        ASSERT_TRUE(PumpUntil([&] { return sent.size() == static_cast<size_t>(round); }, 5s))
            << "the entry holds '" << Text(input->entry) << "'";
        EXPECT_EQ("bye", sent.back());
        ASSERT_TRUE(PumpUntil([&] { return !input->IsShown(); }, 5s));
        ASSERT_TRUE(PumpUntil([] { return desktop->Find("Broadcast") == 0; }, 5s));
    }
    input->Destroy();
}

}  // namespace

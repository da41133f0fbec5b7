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
    // The window of that title has the keyboard in its entry, and what the
    // toolkit does with the focus given has been done.
    static bool KeyboardIn(const std::string& title, ChatTextCtrl* entry)
    {
        const Window window = desktop->Find(title);
        return window && desktop->Active() == window && entry->HasFocus();
    }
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
        bool typed = false;
        long from = -1, to = -1;
        wxTimer timer;
        const auto end = std::chrono::steady_clock::now() + 15s;
        auto settledSince = std::chrono::steady_clock::time_point();
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (std::chrono::steady_clock::now() > end) {
                timer.Stop();
                dialog.EndModal(wxCANCEL);
                return;
            }
            if (typed || !KeyboardIn("Add director", dialog.entry))
                return;
            // What the focus given does a moment later, then the keys.
            if (settledSince == std::chrono::steady_clock::time_point()) {
                settledSince = std::chrono::steady_clock::now();
                return;
            }
            if (std::chrono::steady_clock::now() - settledSince < 300ms)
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
        PumpUntil([] { return desktop->Find("Add director") == 0; }, 5s);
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

    auto openAndWait = [&] {
        input->Show();
        ASSERT_TRUE(PumpUntil([&] { return KeyboardIn("Broadcast", input->entry); }, 10s))
            << "the window never had the keyboard";
        PumpEvents(20);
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
        PumpUntil([&] { return !input->IsShown(); }, 5s);
    }
    input->Destroy();
}

}  // namespace

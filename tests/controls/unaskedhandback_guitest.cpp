// The window the user types in goes while a box that came by itself
// stands: the program, not the desktop, chooses where his keys go next (the
// place he typed in before, here gone with the window: the main window's
// message entry). On this display no window manager runs, so the desktop
// chooses nothing: the keyboard falls back to the screen, and only the
// program's own hand-back brings it to the main window.
//
// The desktop handing a box the keyboard is no turn of the user's, and the
// program hands the keyboard back once the event has been handled. Where
// he turns to another box before that, the keyboard stays with the box he
// turned to, however often the desktop handed the first box the keyboard
// meanwhile.
#include "controls/messagedialog.h"
#include "controls/unaskedboxes.h"
#include "controls/unaskedscope.h"
#include "support/eventpump.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

struct Closing {
    const char* name;
    bool destroy;  // else hidden
};

TEST(UnaskedHandBack, TheWindowTypedInGoesAndTheKeysGoToTheMainWindowsEntry)
{
    for (const Closing& c : {Closing{"closed", true}, Closing{"hidden", false}}) {
        SCOPED_TRACE(c.name);
        auto* main = new wxFrame(nullptr, wxID_ANY, "main");
        auto* entry = new wxTextCtrl(main, wxID_ANY);
        wxTheApp->SetTopWindow(main);
        unaskedboxes::SetFallbackHome([entry] { return static_cast<wxWindow*>(entry); });
        main->Show();
        auto* typed = new wxFrame(nullptr, wxID_ANY, "erin");
        auto* line = new wxTextCtrl(typed, wxID_ANY);
        typed->Show();
        typed->Raise();
        line->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return typed->IsActive(); }, std::chrono::seconds(10)))
            << "the window typed in never had the keyboard";

        wxWeakRef<wxWindow> box;
        {
            const UnaskedScope news;
            auto* request = new MessageDialog("Play with anna?", "Friday pairs", main, [](int) {}, wxYES | wxNO, wxYES);
            box = request;
            request->Show();
        }
        ASSERT_TRUE(PumpUntil([&] { return box && box->IsShownOnScreen(); }, std::chrono::seconds(10)));
        ASSERT_TRUE(typed->IsActive()) << "the box took the keyboard as it came";

        if (c.destroy)
            typed->Destroy();
        else
            typed->Hide();
        EXPECT_TRUE(PumpUntil([&] { return main->IsActive() && wxWindow::FindFocus() == entry; },
                              std::chrono::seconds(10)))
            << "the keys went nowhere the program chose";
        EXPECT_TRUE(box && !static_cast<UnaskedDialog*>(box.get())->TakesKeys()) << "the box took the keys";

        if (box)
            box->Destroy();
        if (!c.destroy)
            typed->Destroy();
        unaskedboxes::SetFallbackHome(nullptr);
        wxTheApp->SetTopWindow(nullptr);
        main->Destroy();
        PumpEvents();
    }
}

// What comes between the desktop's handing a box the keyboard and the
// hand-back that follows: his press on the other box, or nothing.
struct BeforeTheHandBack {
    const char* name;
    bool pressOnOtherBox;
};

// The desktop hands box A the keyboard (the toolkit's activation), he
// presses on box B, and the desktop hands A the keyboard once more, all
// before the program's loop has gone on: the keyboard stays with B. With
// no press between, it goes back to the main window's entry.
TEST(UnaskedHandBack, AHandBackAskedAfterHisTurnToAnotherBoxLeavesTheKeyboardThere)
{
    const auto logged = [](const LogCapture& log, const char* line) {
        return static_cast<int>(std::count(log.lines.begin(), log.lines.end(), line));
    };
    const char* const handedBack = "The keyboard goes back to where the user typed.";
    const char* const stays = "The user turned to a box that came by itself: the keyboard stays with it.";
    wxLog::SetVerbose(true);
    for (const BeforeTheHandBack& c : {BeforeTheHandBack{"his press on the other box", true},
                                       BeforeTheHandBack{"nothing", false}}) {
        SCOPED_TRACE(c.name);
        auto* main = new wxFrame(nullptr, wxID_ANY, "main");
        auto* entry = new wxTextCtrl(main, wxID_ANY);
        wxTheApp->SetTopWindow(main);
        unaskedboxes::SetFallbackHome([entry] { return static_cast<wxWindow*>(entry); });
        main->Show();
        main->Raise();
        entry->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return main->IsActive(); }, std::chrono::seconds(10)))
            << "the main window never had the keyboard";

        wxWeakRef<MessageDialog> a, b;
        {
            const UnaskedScope news;
            a = new MessageDialog("Play with anna?", "Friday pairs", main, [](int) {}, wxYES | wxNO, wxYES);
            b = new MessageDialog("Play with bert?", "Saturday pairs", main, [](int) {}, wxYES | wxNO, wxYES);
        }
        a->Show();
        b->Show();
        ASSERT_TRUE(PumpUntil([&] { return a && b && a->IsShownOnScreen() && b->IsShownOnScreen(); },
                              std::chrono::seconds(10)));
        ASSERT_TRUE(PumpUntil([&] { return main->IsActive(); }, std::chrono::seconds(10)))
            << "a box took the keyboard as it came";

        LogCapture log;
        const auto desktopHandsAKeyboard = [&] {
            wxActivateEvent activate(wxEVT_ACTIVATE, true);
            activate.SetEventObject(a.get());
            a->GetEventHandler()->ProcessEvent(activate);
        };
        desktopHandsAKeyboard();
        if (c.pressOnOtherBox) {
            wxMouseEvent press(wxEVT_LEFT_DOWN);
            press.SetEventObject(b.get());
            b->GetEventHandler()->ProcessEvent(press);
            ASSERT_TRUE(b->TakesKeys()) << "his press on the box was no turn to it";
        }
        desktopHandsAKeyboard();

        if (c.pressOnOtherBox) {
            ASSERT_TRUE(PumpUntil([&] { return logged(log, stays) > 0; }, std::chrono::seconds(10)));
            EXPECT_TRUE(PumpUntil([&] { return b && b->IsActive(); }, std::chrono::seconds(10)))
                << "the box he turned to does not have the keyboard";
            PumpEvents();
            EXPECT_EQ(0, logged(log, handedBack)) << "the keyboard was handed back after his turn";
            EXPECT_FALSE(main->IsActive()) << "the main window took the keyboard from the box he turned to";
        } else {
            ASSERT_TRUE(PumpUntil([&] { return logged(log, handedBack) > 0; }, std::chrono::seconds(10)));
            EXPECT_TRUE(PumpUntil([&] { return main->IsActive() && wxWindow::FindFocus() == entry; },
                                  std::chrono::seconds(10)))
                << "the keyboard did not go back to the main window's entry";
        }
        EXPECT_FALSE(a && a->TakesKeys()) << "the desktop's handing was taken for his turn";

        for (MessageDialog* box : {a.get(), b.get()})
            if (box)
                box->Destroy();
        unaskedboxes::SetFallbackHome(nullptr);
        wxTheApp->SetTopWindow(nullptr);
        main->Destroy();
        PumpEvents();
    }
    wxLog::SetVerbose(false);
}

}  // namespace

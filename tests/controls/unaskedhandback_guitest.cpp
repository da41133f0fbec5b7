// The window the user types in goes while a box that came by itself
// stands: the program, not the desktop, chooses where his keys go next (the
// place he typed in before, here gone with the window: the main window's
// message entry). On this display no window manager runs, so the desktop
// chooses nothing: the keyboard falls back to the screen, and only the
// program's own hand-back brings it to the main window.
#include "controls/messagedialog.h"
#include "controls/unaskedboxes.h"
#include "controls/unaskedscope.h"
#include "support/eventpump.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <chrono>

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

}  // namespace

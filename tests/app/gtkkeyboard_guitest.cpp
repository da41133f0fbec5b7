// The record of how the desktop gave each window of the program the keyboard
// (app/gtkkeyboard.h), fed by the display's own focus changes: a window
// given it under the desktop's hold of the keyboard (its window switch) came
// by the desktop's key, one given it plainly did not, and the record of a
// window leaves with it (another window may come at its place).
#include "app/gtkkeyboard.h"

#include "support/eventpump.h"
#include "support/gtkdisplay.h"
#include "support/gtkkeyboardrecord.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

namespace {

TEST(GtkKeyboard, HowTheKeyboardCameIsKeptWhileTheWindowIsThere)
{
    gtkwindows::WatchKeyboardTakers([](gtkwindows::KeyboardTaker) {});
    const std::size_t before = gtkwindows::testseam::WindowsInKeyboardRecord();
    for (bool underGrab : {true, false}) {
        SCOPED_TRACE(underGrab ? "under the desktop's hold of the keyboard" : "plainly");
        auto* frame = new wxFrame(nullptr, wxID_ANY, "typed in");
        frame->Show();
        PumpEvents();
        ASSERT_TRUE(gtkdisplay::DisplayFocusIn(frame->GetHandle(), underGrab));
        ASSERT_TRUE(PumpUntil([&] { return gtkwindows::testseam::WindowsInKeyboardRecord() == before + 1; },
                              std::chrono::seconds(10)));
        EXPECT_EQ(underGrab, gtkwindows::KeyboardCameByDesktopKey(frame));
        ASSERT_TRUE(gtkdisplay::DisplayFocusIn(frame->GetHandle(), !underGrab));
        EXPECT_EQ(!underGrab, gtkwindows::KeyboardCameByDesktopKey(frame)) << "the last time counts";
        EXPECT_EQ(before + 1, gtkwindows::testseam::WindowsInKeyboardRecord()) << "one record for one window";
        frame->Destroy();
        EXPECT_TRUE(PumpUntil([&] { return gtkwindows::testseam::WindowsInKeyboardRecord() == before; },
                              std::chrono::seconds(10)))
            << "the record stays after its window went";
    }
}

}  // namespace

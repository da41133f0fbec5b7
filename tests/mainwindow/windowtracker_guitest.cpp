// The window tracker with real message windows under Xvfb: windows leave the
// list when they close, all go at once on request, and a tracker deleted
// first leaves its windows working.
#include "controls/messagedialog.h"
#include "mainwindow/windowtracker.h"

#include "support/eventpump.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>

#include <memory>

namespace {

// Opens real message windows through a UIController and checks its list as they are answered,
// closed together or left behind by a deleted tracker. Press sends a button event straight to the
// dialog's button and pumps events, so the answer callback and the deletion of the window are both
// done when it returns. Each window writes its answer through a pointer into the running test,
// where 0 means not answered. The tracker is made for the main frame and goes before it.
void Press(wxWindow* window, int flag)
{
    auto* dialog = static_cast<MessageDialog*>(window);
    wxCommandEvent click(wxEVT_BUTTON, dialog->GetButton(flag)->GetId());
    click.SetEventObject(dialog->GetButton(flag));
    dialog->GetButton(flag)->GetEventHandler()->ProcessEvent(click);
    PumpEvents();
}

class WindowTracker : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = new wxFrame(nullptr, wxID_ANY, "main");
        main->Show();
        tracker = std::make_unique<UIController>(main);
    }
    void TearDown() override
    {
        // The tracker was given the main window, so it goes first. Destroy() only queues the
        // frame, and the pumping deletes it here, so the next test's count of top-level windows
        // starts clean.
        tracker.reset();
        main->Destroy();
        PumpEvents();
    }
    // The window keeps the pointer until it is answered or closed, so the variable behind it has
    // to live at least that long.
    wxWindow* Open(int* answer)
    {
        return tracker->ShowMessageOnMain("text", "", [answer](int pressed) { *answer = pressed; }, wxOK, wxOK);
    }
    wxFrame* main = nullptr;
    std::unique_ptr<UIController> tracker;
};

TEST_F(WindowTracker, ClosingAllWithNoWindowDoesNothing)
{
    tracker->DestroyAll();
    tracker->CloseDialogs();
    EXPECT_TRUE(tracker->GetWindows().empty());
}

TEST_F(WindowTracker, AnsweredWindowLeavesTheListAtOnce)
{
    int first = 0;
    int second = 0;
    wxWindow* a = Open(&first);
    wxWindow* b = Open(&second);
    // The list keeps the order of opening, so after the first window is answered exactly the
    // second must remain.
    ASSERT_EQ((std::vector<wxWindow*>{a, b}), tracker->GetWindows());
    EXPECT_EQ(main, a->GetParent());
    EXPECT_TRUE(a->IsShown());
    Press(a, wxOK);
    EXPECT_EQ(wxOK, first);
    EXPECT_EQ((std::vector<wxWindow*>{b}), tracker->GetWindows());
}

TEST_F(WindowTracker, ActivityChangeAndLogOutCloseEveryWindow)
{
    // The same steps run for both ways of closing, through a pointer to the member function. The
    // tracker is used again in the second round, so it must still take new windows after it has
    // closed all the earlier ones.
    for (void (UIController::*close)() : {&UIController::CloseDialogs, &UIController::DestroyAll}) {
        int answers[3] = {0, 0, 0};
        for (int& answer : answers)
            Open(&answer);
        ASSERT_EQ(3u, tracker->GetWindows().size());
        (tracker.get()->*close)();
        PumpEvents();
        EXPECT_TRUE(tracker->GetWindows().empty());
        // Only the main window is left among the top-level windows.
        EXPECT_EQ(1u, wxTopLevelWindows.GetCount());
    }
}

TEST_F(WindowTracker, WindowOutlivesADeletedTracker)
{
    int answer = 0;
    wxWindow* window = Open(&answer);
    tracker.reset();
    EXPECT_TRUE(window->IsShown());
    Press(window, wxOK);  // closes normally, nothing touches the deleted tracker
    EXPECT_EQ(wxOK, answer);
    EXPECT_EQ(1u, wxTopLevelWindows.GetCount());
}

}  // namespace

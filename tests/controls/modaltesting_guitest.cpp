// The modal script of the GUI tests (controls/support/modaltesting.h): no
// modal run of a test outlives the script's bound, nor hangs where it was
// ended from inside a run within it; the test fails instead, saying which.
#include "controls/support/modaltesting.h"
#include "support/eventpump.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/frame.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The failures the call adds to the test, caught so that they fail
// nothing: their messages.
std::vector<std::string> FailuresOf(const std::function<void()>& call)
{
    ::testing::TestPartResultArray results;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        call();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

bool AnyHas(const std::vector<std::string>& messages, const std::string& part)
{
    for (const std::string& message : messages)
        if (message.find(part) != std::string::npos)
            return true;
    return false;
}

std::string Joined(const std::vector<std::string>& messages)
{
    std::string all;
    for (const std::string& message : messages)
        all += "\n  " + message;
    return all;
}

class ModalScriptBounds : public ::testing::Test {
protected:
    void SetUp() override { frame->Show(); }
    void TearDown() override
    {
        frame->Destroy();
        PumpEvents();
    }
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Main");
};

// The scripted action waits (longer than the bound) for its dialog's run to
// end: the run ends at the bound, and the test fails saying so.
TEST_F(ModalScriptBounds, ARunPastItsBoundEndsThereAndFailsTheTest)
{
    wxDialog options(frame, wxID_ANY, "Options");
    int shut = 0;
    bool endedWhileWaiting = false;
    const auto failures = FailuresOf([&] {
        ModalScript script(500ms);
        script.Expect([&](wxDialog* dialog) {
            endedWhileWaiting = PumpUntil([&] { return !dialog->IsModal(); }, 30s);
        });
        shut = options.ShowModal();
    });
    EXPECT_TRUE(endedWhileWaiting) << "the run did not end at its bound";
    EXPECT_EQ(wxID_ABORT, shut);
    EXPECT_TRUE(AnyHas(failures, "the modal run of \"Options\" outlived its bound of 500 ms")) << Joined(failures);
}

// Past the bound of a run with another run within it: the inner one ends
// first, then the outer one, each with the code of an aborted run.
TEST_F(ModalScriptBounds, NestedRunsPastTheBoundEndInnermostFirst)
{
    wxDialog options(frame, wxID_ANY, "Options");
    int shut = 0;
    int innerShut = 0;
    bool outerRanOnAfterInner = false;
    const auto failures = FailuresOf([&] {
        ModalScript script(500ms);
        script.Expect([&](wxDialog* dialog) {
            wxDialog confirm(dialog, wxID_ANY, "Confirm");
            innerShut = confirm.ShowModal();
            outerRanOnAfterInner = dialog->IsModal();
            PumpUntil([&] { return !dialog->IsModal(); }, 30s);
        });
        script.Expect([&](wxDialog* dialog) { PumpUntil([&] { return !dialog->IsModal(); }, 30s); });
        shut = options.ShowModal();
    });
    EXPECT_EQ(wxID_ABORT, innerShut);
    EXPECT_TRUE(outerRanOnAfterInner) << "the outer run ended before the inner one";
    EXPECT_EQ(wxID_ABORT, shut);
    EXPECT_TRUE(AnyHas(failures, "the modal run of \"Options\" outlived its bound")) << Joined(failures);
}

// A run ended from inside a run within it (the outer dialog's OK pressed
// while the inner one runs): as the inner run ends the test fails, and the
// outer run ends with the code it was ended with, long before the bound.
TEST_F(ModalScriptBounds, ARunEndedFromInsideAnotherFailsTheTestAndEnds)
{
    wxDialog options(frame, wxID_ANY, "Options");
    int shut = 0;
    int innerShut = 0;
    const auto failures = FailuresOf([&] {
        ModalScript script(60s);
        script.Expect([&](wxDialog* dialog) {
            wxDialog box(dialog, wxID_ANY, "Partnership");
            innerShut = box.ShowModal();
        });
        script.Expect([&](wxDialog* box) {
            options.EndModal(wxID_OK);
            box->EndModal(wxID_NO);
        });
        const auto start = std::chrono::steady_clock::now();
        shut = options.ShowModal();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << "the outer run waited for its bound";
    });
    EXPECT_EQ(wxID_NO, innerShut);
    EXPECT_EQ(wxID_OK, shut);
    EXPECT_TRUE(AnyHas(failures, "the modal run of \"Options\" was ended from inside the run of \"Partnership\""))
        << Joined(failures);
    EXPECT_FALSE(AnyHas(failures, "outlived")) << Joined(failures);
}

}  // namespace

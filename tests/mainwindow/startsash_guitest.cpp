// The table sash the start chooses (the default table height, or the stored
// one) on a desktop that shows the main window at once but gives it the
// height the program asked for only after the window's first ticks, as a
// loaded desktop does: the sash ends where the start puts it for the height
// the window ends with, not where the sash gravity leaves it; from then on
// the sash is the user's, through the desktop's resizes and the user's drag.
#include "support/clientframefixture.h"
#include "support/gtkdisplay.h"
#include "support/slowdesktop.h"

#include <wx/splitter.h>

#include <fstream>
#include <memory>

using namespace std::chrono_literals;

namespace {

struct StartSashCase {
    const char* name;
    int stored;  // the stored "splitTable", -1 for none (a first start)
    // Whether the stored sash leaves the communication area too little room
    // at the height the desktop shows the window at first, not at the one
    // it gives later.
    bool tooLowAtFirst;
};

const StartSashCase startSashCases[] = {
    {"FirstStart", -1, false},
    {"StoredSash", 560, false},
    {"StoredSashTooLowAtTheFirstHeight", 700, true},
};

// How much lower than asked the desktop shows the window at first.
constexpr int HELD_BACK = 100;

class StartSashTest : public ClientFrameTest, public ::testing::WithParamInterface<StartSashCase> {
protected:
    void BeforeSettings(ConfigEnvironment& environment) override
    {
        // The large cards: a table 620 pixels high by default in a window
        // of 1280x880.
        std::ofstream settings(environment.settingsFile.utf8_string());
        settings << "[Preferences]\nSizeIndex=2\nCardFace=1\n";
        if (GetParam().stored >= 0)
            settings << "[FormSettings]\nsplitTable=" << GetParam().stored << "\n";
    }

    // The program's requests reach the desktop, its answers the program,
    // which lays the window out and runs what it left for later. The
    // desktop is served meanwhile: the toolkit draws nothing while it waits
    // for its answer.
    void RoundTrip()
    {
        for (int i = 0; i < 2; ++i) {
            const auto drawn = std::make_shared<bool>(false);
            ASSERT_TRUE(gtkwindows::AfterNextFrame(frame, [drawn] { *drawn = true; }));
            ASSERT_TRUE(PumpUntil(
                [&] {
                    gtkdisplay::SyncWithDisplay();
                    slow.Serve();
                    return *drawn;
                },
                10s))
                << "the window was not drawn";
            PumpEvents();
        }
    }
    // Round trips until the window has that height (the desktop's answer
    // has reached it).
    bool UntilHeight(int height)
    {
        return PumpUntil(
            [&] {
                RoundTrip();
                return frame->GetSize().GetHeight() == height;
            },
            10s);
    }
    int Sash() const { return frame->Parts().mainSplitter->GetSashPosition(); }
    int StartSash() const { return frame->InitialSashPosition(frame->GetClientSize().GetHeight()); }
    // The height the communication area has below the sash.
    int Below() const
    {
        wxSplitterWindow* main = frame->Parts().mainSplitter;
        return main->GetClientSize().GetHeight() - main->GetSashPosition();
    }

    SlowDesktop slow;  // takes the display before the window is shown
};

TEST_P(StartSashTest, TheStartsSashHoldsWhenTheDesktopGivesTheHeightLate)
{
    ASSERT_TRUE(slow.Available()) << slow.Why();
    const wxSize asked = frame->GetSize();
    slow.HoldHeights(HELD_BACK);
    frame->Show();
    ASSERT_TRUE(UntilHeight(asked.GetHeight() - HELD_BACK)) << "the desktop did not show the window lower";
    ASSERT_NE(0u, slow.Shown());

    // The start puts the window where it placed it (asking for its size
    // again); the window's ticks pass while the desktop holds the height back.
    frame->SettleOnDesktop();
    for (int tick = 0; tick < 4; ++tick) {
        RoundTrip();
        Tick();
    }
    RoundTrip();
    ASSERT_EQ(asked.GetHeight() - HELD_BACK, frame->GetSize().GetHeight()) << "the desktop gave the height early";
    EXPECT_EQ(StartSash(), Sash()) << "meanwhile the sash is the start's for the height shown";
    if (GetParam().stored >= 0) {
        ASSERT_EQ(GetParam().tooLowAtFirst, StartSash() != GetParam().stored) << "the case is not what it says";
    }

    // The desktop gives the height asked for.
    slow.GiveAskedSizes();
    ASSERT_TRUE(UntilHeight(asked.GetHeight()));
    Tick();
    RoundTrip();
    EXPECT_EQ(StartSash(), Sash()) << "the split of the start is lost to the sash gravity";
    const int chosen = GetParam().stored >= 0 ? GetParam().stored : settings->GetDefaultTableSize().GetHeight();
    EXPECT_EQ(chosen, Sash());

    // From now on the sash is the user's. The desktop's resize (the user's
    // drag of the window's border) leaves the communication area its height.
    const int below = Below();
    const int grown = asked.GetHeight() + 20;
    slow.Resize(slow.Shown(), asked.GetWidth(), grown);
    ASSERT_TRUE(UntilHeight(grown));
    Tick();
    RoundTrip();
    EXPECT_EQ(below, Below()) << "a resize of the user's moved the sash back to the start's";

    // The user drags the sash down: it stays there, through the ticks and
    // the next resize.
    wxSplitterWindow* main = frame->Parts().mainSplitter;
    const int dragged = Sash() + 30;
    wxSplitterEvent drag(wxEVT_SPLITTER_SASH_POS_CHANGING, main);
    drag.SetSashPosition(dragged);
    main->ProcessWindowEvent(drag);
    main->SetSashPosition(drag.GetSashPosition());
    RoundTrip();
    Tick();
    ASSERT_EQ(dragged, Sash());
    const int belowDragged = Below();
    slow.Resize(slow.Shown(), asked.GetWidth(), asked.GetHeight());
    ASSERT_TRUE(UntilHeight(asked.GetHeight()));
    Tick();
    RoundTrip();
    EXPECT_EQ(belowDragged, Below()) << "the user's sash was moved";
    EXPECT_EQ(dragged - 20, Sash());
}

INSTANTIATE_TEST_SUITE_P(Cases, StartSashTest, ::testing::ValuesIn(startSashCases),
                         [](const ::testing::TestParamInfo<StartSashCase>& info) { return info.param.name; });

}  // namespace

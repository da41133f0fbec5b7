// Window geometry with real frames and a fake 1920 x 1080 display: restore
// onto the display, save per window name, the maximised flag and the restore
// guard; restore onto fake displays of two or three monitors.
#include "app/windowgeometry.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/memconf.h>

#include <memory>
#include <vector>

namespace {

// One 1920 x 1080 display unless the test gives others (the primary one
// first); each wholly usable.
class FakeDisplay : public DisplayArea {
public:
    // The first monitor counts as the primary one, so a test must leave at least one in the list.
    wxSize GetPrimaryDisplaySize() const override { return monitors.front().GetSize(); }
    std::vector<wxRect> GetWorkAreas() const override { return monitors; }
    // The smallest rectangle around all the monitors. It can hold ground that no monitor covers:
    // three of 1280 x 720 in an L give 2560 x 1440 with one empty corner.
    wxRect GetBounds() const override
    {
        wxRect bounds = monitors.front();
        for (const wxRect& monitor : monitors)
            bounds.Union(monitor);
        return bounds;
    }

    // Public, so that a test can change the displays after the geometry object has been made.
    std::vector<wxRect> monitors{wxRect(0, 0, 1920, 1080)};
};

// A frame whose window-manager state the test decides, and which, like a
// window that saves its geometry from its move handler, asks to save while
// it is being moved.
class TestFrame : public wxFrame {
public:
    // The window name matters: calls that give no name of their own use it as the key of the
    // stored entry.
    TestFrame(const wxString& name, WindowGeometry* geometry)
        : wxFrame(nullptr, wxID_ANY, "test", wxPoint(200, 100), wxSize(400, 300), wxDEFAULT_FRAME_STYLE, name),
          geometry(geometry) {}
    // The answers come from the fields below and not from the window manager, so a test does not
    // depend on one running or on when it reacts.
    bool IsMaximized() const override { return maximized; }
    bool IsIconized() const override { return iconized; }
    void Maximize(bool maximize) override { maximized = maximize; }

    bool maximized = false;
    bool iconized = false;
    bool saveOnMove = false;
    int movesWhileRestoring = 0;

protected:
    // The toolkit moves the frame first, so the save that follows sees the new place. Moves made
    // while the geometry is being restored are counted, and the save is tried all the same:
    // turning it down is the job of the geometry object.
    void DoSetSize(int x, int y, int width, int height, int flags) override {
        wxFrame::DoSetSize(x, y, width, height, flags);
        if (saveOnMove && geometry) {
            if (geometry->IsRestoring()) ++movesWhileRestoring;
            geometry->SaveWindowPosition(this);
            geometry->WriteFormSetting("splitTable", 77);
        }
    }

private:
    WindowGeometry* geometry;
};

class WindowGeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order counts: the geometry works on the config and the display, and the frame is
        // given the geometry.
        config = std::make_unique<wxMemoryConfig>();
        geometry = std::make_unique<WindowGeometry>(*config, display);
        frame = new TestFrame("TestFrame", geometry.get());
    }
    // Top-level windows are removed through Destroy, as the toolkit asks, and not with delete.
    void TearDown() override { frame->Destroy(); }

    void Store(const wxString& text) { config->Write("/FormSettings/TestFrame", text); }
    // The default text tells a missing entry from one that is there but empty.
    wxString Stored() const { return config->Read("/FormSettings/TestFrame", "<none>"); }

    FakeDisplay display;
    std::unique_ptr<wxMemoryConfig> config;
    std::unique_ptr<WindowGeometry> geometry;
    TestFrame* frame = nullptr;
};

TEST_F(WindowGeometryTest, NoEntryLeavesTheWindowWhereItIs) {
    // Without an entry each of the calls returns false, and the rectangle is compared at the end
    // to show that none of them moved the window.
    const wxRect before = frame->GetRect();
    EXPECT_FALSE(geometry->LoadPosition(frame, "TestFrame"));
    EXPECT_FALSE(geometry->LoadSizeAndPosition(frame));
    EXPECT_FALSE(geometry->LoadMaximized(frame));
    EXPECT_FALSE(geometry->RestoreMaximized(frame));
    EXPECT_FALSE(geometry->IsRestoring());
    EXPECT_EQ(frame->GetRect(), before);
}

TEST_F(WindowGeometryTest, LoadPositionClampsOntoTheDisplay) {
    struct Case {
        const char* entry;
        wxPoint expected;
    };
    // The fields are x, y, width, height and flags. An x of 10 is too near the left edge and
    // becomes 30, while y keeps its 5. The far corner is 1920 - 400 = 1520 by 1080 - 300 = 780, so
    // the whole window stays visible.
    for (const Case& c : {Case{"100;50;-1;-1;0", {100, 50}}, Case{"10;5;-1;-1;0", {30, 5}},
                          Case{"5000;3000;-1;-1;0", {1520, 780}}}) {
        Store(c.entry);
        EXPECT_TRUE(geometry->LoadWindowPosition(frame)) << c.entry;
        EXPECT_EQ(frame->GetPosition(), c.expected) << c.entry;
        EXPECT_EQ(frame->GetSize(), wxSize(400, 300)) << c.entry;
    }
}

TEST_F(WindowGeometryTest, LoadSizeAndPositionKeepsAValidHeight) {
    // A width of 30 is too small to use and is left to the toolkit, so just the height is checked.
    // It does not spoil the valid 600 next to it.
    Store("20;20;30;600;0");
    EXPECT_TRUE(geometry->LoadSizeAndPosition(frame));
    EXPECT_EQ(frame->GetPosition(), wxPoint(20, 20));
    EXPECT_EQ(frame->GetSize().y, 600);

    Store("100;80;640;480;8192");
    EXPECT_TRUE(geometry->LoadSizeAndPosition(frame, "TestFrame"));
    EXPECT_EQ(frame->GetRect(), wxRect(100, 80, 640, 480));
    EXPECT_FALSE(frame->IsMaximized());  // the maximised flag is RestoreMaximized's business
}

TEST_F(WindowGeometryTest, SaveAndRestoreRoundTripPerName) {
    frame->SetSize(150, 60, 500, 350);
    geometry->SaveWindowSizeAndPosition(frame);
    EXPECT_EQ(Stored(), "150;60;500;350;0");
    // Saving the position alone writes -1 for both sizes, and a name given in the call replaces
    // that of the window.
    geometry->SavePosition(frame, "Other");
    EXPECT_EQ(config->Read("/FormSettings/Other", ""), "150;60;-1;-1;0");

    // Moved and resized first, so that the restore has something to change back.
    frame->SetSize(0, 0, 300, 200);
    EXPECT_TRUE(geometry->LoadSizeAndPosition(frame));
    EXPECT_EQ(frame->GetRect(), wxRect(150, 60, 500, 350));
}

TEST_F(WindowGeometryTest, MaximisedWindowKeepsItsNormalGeometry) {
    Store("150;60;500;350;0");
    frame->maximized = true;
    geometry->SaveWindowSizeAndPosition(frame);
    // Just the flags change, from 0 to 8192. The size of the maximised window is not written, so
    // the normal one is still there when the user leaves the maximised state.
    EXPECT_EQ(Stored(), "150;60;500;350;8192");
    EXPECT_TRUE(geometry->LoadMaximized(frame));

    frame->maximized = false;
    EXPECT_TRUE(geometry->RestoreMaximized(frame));
    EXPECT_TRUE(frame->maximized);

    // Minimised as well: the stored flags stay.
    Store("1;2;3;4;0");
    // The frame is still maximised from the restore above. Had that been saved, the flags would
    // now read 8192.
    frame->iconized = true;
    geometry->SaveWindowSizeAndPosition(frame);
    EXPECT_EQ(Stored(), "1;2;3;4;0");
}

TEST_F(WindowGeometryTest, SavePositionOfAMaximisedWindow) {
    frame->maximized = true;
    geometry->SaveWindowPosition(frame);
    // With no earlier entry there is no normal position to keep, so all four numbers are -1 and
    // just the flag is stored.
    EXPECT_EQ(Stored(), "-1;-1;-1;-1;8192");
    Store("40;50;600;400;0");
    geometry->SaveWindowPosition(frame);
    // The stored position stays, but this kind of save drops the sizes: 600 and 400 become -1.
    EXPECT_EQ(Stored(), "40;50;-1;-1;8192");
    frame->iconized = true;
    geometry->SaveWindowPosition(frame);
    // When minimised, this save writes flags of 0 over the stored 8192, unlike
    // SaveWindowSizeAndPosition, which leaves the entry alone.
    EXPECT_EQ(Stored(), "40;50;-1;-1;0");
}

TEST_F(WindowGeometryTest, RestoreGuardBlocksSavesDuringTheMove) {
    Store("100;50;-1;-1;0");
    frame->saveOnMove = true;
    EXPECT_TRUE(geometry->LoadWindowPosition(frame));
    // Shows that the move handler really ran during the restore; without it the checks below would
    // pass even if no save had been tried.
    EXPECT_GT(frame->movesWhileRestoring, 0);
    EXPECT_EQ(Stored(), "100;50;-1;-1;0");
    // The guard holds back the plain settings as well: -1 means that splitTable was not written,
    // although the handler asked for 77.
    EXPECT_EQ(geometry->ReadFormSetting("splitTable"), -1);
    EXPECT_FALSE(geometry->IsRestoring());

    // Outside the restore the same handler saves.
    frame->Move(300, 200);
    // The entry now follows the move, so the guard is down again after the restore.
    EXPECT_EQ(Stored(), "300;200;-1;-1;0");
    EXPECT_EQ(geometry->ReadFormSetting("splitTable"), 77);
}

TEST_F(WindowGeometryTest, FormSettings) {
    EXPECT_EQ(geometry->ReadFormSetting("splitTable"), -1);
    geometry->WriteFormSetting("splitTable", 420);
    EXPECT_EQ(geometry->ReadFormSetting("splitTable"), 420);
    // Plain settings lie directly under /FormSettings, next to the window entries, so a setting
    // and a window must not share a name.
    EXPECT_EQ(config->ReadLong("/FormSettings/splitTable", 0), 420);
}

// A window comes back where it was saved on the displays there are now:
// across two where it lay so, left of the primary one too; onto one that is
// there where it was on one gone since or in the hole of three in an L.
TEST_F(WindowGeometryTest, RestoreOntoSeveralDisplays) {
    const std::vector<wxRect> sideBySide{{0, 0, 1280, 720}, {1280, 0, 1280, 720}};
    const std::vector<wxRect> oneBelow{{0, 0, 1280, 720}, {0, 720, 1280, 720}};
    const std::vector<wxRect> oneLeft{{0, 0, 1280, 720}, {-1280, 0, 1280, 720}};
    const std::vector<wxRect> lShaped{{0, 0, 1280, 720}, {1280, 0, 1280, 720}, {0, 720, 1280, 720}};
    const std::vector<wxRect> oneLeftNow{{0, 0, 1280, 720}};
    struct Case {
        const char* what;
        std::vector<wxRect> monitors;
        const char* entry;
        wxRect expected;  // a width of -1: LoadPosition, the frame's 400 x 300
    };
    // On a display that is gone the window is pushed back to the right edge: 1280 - 800 = 480, or
    // 1280 - 400 = 880 for the frame's own width. In the hole of the L it moves up until its
    // bottom meets the upper monitor: 720 - 400 = 320, or 720 - 300 = 420 for the frame's own
    // height.
    const Case cases[] = {
        {"across two side by side", sideBySide, "100;50;2200;600;0", {100, 50, 2200, 600}},
        {"on the second", sideBySide, "1500;100;-1;-1;0", {1500, 100, -1, -1}},
        {"across one and the one below", oneBelow, "100;500;800;600;0", {100, 500, 800, 600}},
        {"across one left of the primary", oneLeft, "-1000;100;1800;500;0", {-1000, 100, 1800, 500}},
        {"on the one left of the primary", oneLeft, "-1200;100;-1;-1;0", {-1200, 100, -1, -1}},
        {"on a display gone", oneLeftNow, "1500;100;800;500;0", {480, 100, 800, 500}},
        {"at a place on a display gone", oneLeftNow, "1500;100;-1;-1;0", {880, 100, -1, -1}},
        {"in the hole of an L", lShaped, "1400;800;600;400;0", {1400, 320, 600, 400}},
        {"at a place in the hole of an L", lShaped, "1400;800;-1;-1;0", {1400, 420, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same geometry object serves all the cases, so it has to ask for the monitors at each
        // restore and not keep an earlier answer.
        display.monitors = c.monitors;
        // An earlier case may have left another size, and the cases that restore the position
        // alone count on 400 x 300.
        frame->SetSize(200, 100, 400, 300);
        Store(c.entry);
        if (c.expected.width == -1) {
            EXPECT_TRUE(geometry->LoadWindowPosition(frame));
            EXPECT_EQ(frame->GetRect(), wxRect(c.expected.GetPosition(), wxSize(400, 300)));
        } else {
            EXPECT_TRUE(geometry->LoadSizeAndPosition(frame));
            EXPECT_EQ(frame->GetRect(), c.expected);
        }
    }
}

}  // namespace

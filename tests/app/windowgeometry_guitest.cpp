// Window geometry with real frames and a fake 1920 x 1080 display: restore
// onto the display, save per window name, the maximised flag and the restore
// guard.
#include "app/windowgeometry.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/memconf.h>

#include <memory>

namespace {

class FakeDisplay : public DisplayArea {
public:
    wxSize GetPrimaryDisplaySize() const override { return wxSize(1920, 1080); }
};

// A frame whose window-manager state the test decides, and which, like a
// window that saves its geometry from its move handler, asks to save while
// it is being moved.
class TestFrame : public wxFrame {
public:
    TestFrame(const wxString& name, WindowGeometry* geometry)
        : wxFrame(nullptr, wxID_ANY, "test", wxPoint(200, 100), wxSize(400, 300), wxDEFAULT_FRAME_STYLE, name),
          geometry(geometry) {}
    bool IsMaximized() const override { return maximized; }
    bool IsIconized() const override { return iconized; }
    void Maximize(bool maximize) override { maximized = maximize; }

    bool maximized = false;
    bool iconized = false;
    bool saveOnMove = false;
    int movesWhileRestoring = 0;

protected:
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
        config = std::make_unique<wxMemoryConfig>();
        geometry = std::make_unique<WindowGeometry>(*config, display);
        frame = new TestFrame("TestFrame", geometry.get());
    }
    void TearDown() override { frame->Destroy(); }

    void Store(const wxString& text) { config->Write("/FormSettings/TestFrame", text); }
    wxString Stored() const { return config->Read("/FormSettings/TestFrame", "<none>"); }

    FakeDisplay display;
    std::unique_ptr<wxMemoryConfig> config;
    std::unique_ptr<WindowGeometry> geometry;
    TestFrame* frame = nullptr;
};

TEST_F(WindowGeometryTest, NoEntryLeavesTheWindowWhereItIs) {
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
    for (const Case& c : {Case{"100;50;-1;-1;0", {100, 50}}, Case{"10;5;-1;-1;0", {30, 5}},
                          Case{"5000;3000;-1;-1;0", {1520, 780}}}) {
        Store(c.entry);
        EXPECT_TRUE(geometry->LoadWindowPosition(frame)) << c.entry;
        EXPECT_EQ(frame->GetPosition(), c.expected) << c.entry;
        EXPECT_EQ(frame->GetSize(), wxSize(400, 300)) << c.entry;
    }
}

TEST_F(WindowGeometryTest, LoadSizeAndPositionKeepsAValidHeight) {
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
    geometry->SavePosition(frame, "Other");
    EXPECT_EQ(config->Read("/FormSettings/Other", ""), "150;60;-1;-1;0");

    frame->SetSize(0, 0, 300, 200);
    EXPECT_TRUE(geometry->LoadSizeAndPosition(frame));
    EXPECT_EQ(frame->GetRect(), wxRect(150, 60, 500, 350));
}

TEST_F(WindowGeometryTest, MaximisedWindowKeepsItsNormalGeometry) {
    Store("150;60;500;350;0");
    frame->maximized = true;
    geometry->SaveWindowSizeAndPosition(frame);
    EXPECT_EQ(Stored(), "150;60;500;350;8192");
    EXPECT_TRUE(geometry->LoadMaximized(frame));

    frame->maximized = false;
    EXPECT_TRUE(geometry->RestoreMaximized(frame));
    EXPECT_TRUE(frame->maximized);

    // Minimised as well: the stored flags stay.
    Store("1;2;3;4;0");
    frame->iconized = true;
    geometry->SaveWindowSizeAndPosition(frame);
    EXPECT_EQ(Stored(), "1;2;3;4;0");
}

TEST_F(WindowGeometryTest, SavePositionOfAMaximisedWindow) {
    frame->maximized = true;
    geometry->SaveWindowPosition(frame);
    EXPECT_EQ(Stored(), "-1;-1;-1;-1;8192");
    Store("40;50;600;400;0");
    geometry->SaveWindowPosition(frame);
    EXPECT_EQ(Stored(), "40;50;-1;-1;8192");
    frame->iconized = true;
    geometry->SaveWindowPosition(frame);
    EXPECT_EQ(Stored(), "40;50;-1;-1;0");
}

TEST_F(WindowGeometryTest, RestoreGuardBlocksSavesDuringTheMove) {
    Store("100;50;-1;-1;0");
    frame->saveOnMove = true;
    EXPECT_TRUE(geometry->LoadWindowPosition(frame));
    EXPECT_GT(frame->movesWhileRestoring, 0);
    EXPECT_EQ(Stored(), "100;50;-1;-1;0");
    EXPECT_EQ(geometry->ReadFormSetting("splitTable"), -1);
    EXPECT_FALSE(geometry->IsRestoring());

    // Outside the restore the same handler saves.
    frame->Move(300, 200);
    EXPECT_EQ(Stored(), "300;200;-1;-1;0");
    EXPECT_EQ(geometry->ReadFormSetting("splitTable"), 77);
}

TEST_F(WindowGeometryTest, FormSettings) {
    EXPECT_EQ(geometry->ReadFormSetting("splitTable"), -1);
    geometry->WriteFormSetting("splitTable", 420);
    EXPECT_EQ(geometry->ReadFormSetting("splitTable"), 420);
    EXPECT_EQ(config->ReadLong("/FormSettings/splitTable", 0), 420);
}

}  // namespace

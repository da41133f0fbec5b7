// The font service: the size table with and without high-resolution
// scaling, the lookups by index, offset and window, the weight rule and the
// mapping of face names onto installed faces.
#include "app/displaysettings.h"
#include "app/fonts.h"

#include <gtest/gtest.h>
#include <wx/fontenum.h>
#include <wx/frame.h>
#include <wx/log.h>

namespace {

// Fonts keeps reading the settings it was built with, so a test may change the member before
// construction or afterwards and both must count. GoogleTest makes a new fixture object for each
// test, so no change leaks into the next one.
class FontsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The stderr target keeps wxWidgets messages out of modal dialogs, which would stop an
        // unattended run.
        wxLog::SetActiveTarget(new wxLogStderr);
        wxLog::SetLogLevel(wxLOG_Warning);
    }
    FixedDisplaySettings settings;
};

TEST_F(FontsTest, SizeTableWithAndWithoutHighResolution) {
    const int plain[] = {8, 9, 11, 13, 16, 18, 19};
    const int scaled[] = {8, 9, 12, 14, 17, 19, 20};
    settings.hiDPI = false;
    Fonts fonts(settings);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(fonts.GetFontSize(i), plain[i]) << i;
    settings.hiDPI = true;
    // The resolution and the flag both change on a live object, so the sizes must follow without
    // building Fonts again. At 144 dpi the entries from index 2 on are one point larger, while 8
    // and 9 stay.
    fonts.SetDPI(144);
    EXPECT_EQ(fonts.GetDPI(), 144);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(fonts.GetFontSize(i), scaled[i]) << i;
}

TEST_F(FontsTest, IndexesOutsideTheTableGiveFiftyPoints) {
    Fonts fonts(settings);
    // The table has seven entries, so 7 is the first index past its end. The lookup does not clamp
    // here, unlike the offset lookups.
    for (int index : {7, 8, -1, -100}) {
        EXPECT_EQ(fonts.GetFontSize(index), 50) << index;
        EXPECT_EQ(fonts.GetFont(index).GetPointSize(), 50) << index;
    }
}

TEST_F(FontsTest, SizedFontsStayInsideTheTable) {
    struct Case {
        int sizeIndex, chatSizeIndex, offset, sized, sized2;
    };
    // The offset is added to sizeIndex and the sum is held to 0..6: 1 + 10 ends at entry 6, 19
    // points, and 1 - 5 at entry 0, 8 points. Even sizeIndex 7 gives 19, not 50. The second size
    // differs only in {1, 2, 1}, 13 against 11. It does not simply start from the chat index: {0,
    // 1, 2} gives 11 rather than 13, and {7, 1, 0} gives 19 rather than 9.
    const Case cases[] = {
        {1, 1, 0, 9, 9},     {1, 1, 10, 19, 19}, {1, 1, -5, 8, 8},  {0, 1, 2, 11, 11},
        {1, 2, 1, 11, 13},   {1, 2, 5, 19, 19},  {0, 0, 0, 8, 8},   {7, 1, 0, 19, 19},
    };
    for (const Case& c : cases) {
        settings.sizeIndex = c.sizeIndex;
        settings.chatSizeIndex = c.chatSizeIndex;
        Fonts fonts(settings);
        EXPECT_EQ(fonts.GetSizedFontSize(c.offset), c.sized) << c.sizeIndex << "/" << c.offset;
        EXPECT_EQ(fonts.GetSizedFont(c.offset).GetPointSize(), c.sized);
        EXPECT_EQ(fonts.GetSizedFontSize2(c.offset), c.sized2) << c.sizeIndex << "/" << c.chatSizeIndex;
        EXPECT_EQ(fonts.GetSizedFont2(c.offset).GetPointSize(), c.sized2);
    }
}

TEST_F(FontsTest, FontForSize) {
    Fonts fonts(settings);
    // A size between two entries takes the lower one, 10 giving 9 and 17 giving 16. Requests
    // beyond either end take the end entry.
    const std::pair<int, int> cases[] = {{10, 9}, {7, 8}, {8, 8}, {9, 9}, {13, 13}, {17, 16}, {19, 19}, {100, 19}};
    for (const auto& [points, expected] : cases) EXPECT_EQ(fonts.GetFontForSize(points).GetPointSize(), expected) << points;
}

TEST_F(FontsTest, DefaultFontAndBaseFontFollowTheChatSize) {
    settings.chatSizeIndex = 2;
    Fonts fonts(settings);
    EXPECT_EQ(fonts.GetDefaultFont().GetPointSize(), 11);
    EXPECT_EQ(fonts.GetBaseFont().GetPointSize(), 11);
    settings.chatSizeIndex = 1;
    EXPECT_EQ(fonts.GetDefaultFont().GetPointSize(), 9);  // read at each call
}

TEST_F(FontsTest, WeightRule) {
    Fonts fonts(settings);
    EXPECT_EQ(fonts.GetFont(2).GetNumericWeight(), 300);
    // An explicit weight wins over the rule, also when bold is set, as the 300 at the end shows.
    // Without one the weight is 300, or 700 with fontBold.
    EXPECT_EQ(fonts.GetFont(2, 700).GetNumericWeight(), 700);
    settings.fontBold = true;
    EXPECT_EQ(fonts.GetFont(2).GetNumericWeight(), 700);
    EXPECT_EQ(fonts.GetSizedFont(0).GetNumericWeight(), 700);
    EXPECT_EQ(fonts.GetFont(2, 300).GetNumericWeight(), 300);
}

TEST_F(FontsTest, RelativeFontMovesAlongTheTable) {
    Fonts fonts(settings);
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "fonts");
    wxFont own = frame->GetFont();
    // 12 is not in the table, so the steps start from the entry below it, 11 at index 2. One step
    // up gives 13, one down 9, and nine steps either way stop at 19 and 8.
    own.SetPointSize(12);
    own.SetNumericWeight(400);
    frame->SetFont(own);
    EXPECT_EQ(fonts.GetRelativeFont(frame, 1).GetPointSize(), 13);
    EXPECT_EQ(fonts.GetRelativeFont(frame, 0).GetPointSize(), 11);
    EXPECT_EQ(fonts.GetRelativeFont(frame, -1).GetPointSize(), 9);
    EXPECT_EQ(fonts.GetRelativeFont(frame, 9).GetPointSize(), 19);
    EXPECT_EQ(fonts.GetRelativeFont(frame, -9).GetPointSize(), 8);
    EXPECT_EQ(fonts.GetRelativeFont(frame, 1).GetNumericWeight(), 300);  // a normal window font gets the rule
    own.SetNumericWeight(700);
    frame->SetFont(own);
    EXPECT_EQ(fonts.GetRelativeFont(frame, 1).GetNumericWeight(), 700);  // the window's own weight stays
    EXPECT_EQ(fonts.GetRelativeFont(frame, 1, 300).GetNumericWeight(), 300);
    // Top-level windows are released with Destroy(), not delete, because events for them may still
    // be pending.
    frame->Destroy();
    // Without a window: the sized font.
    EXPECT_EQ(fonts.GetRelativeFont(nullptr, 1).GetPointSize(), fonts.GetSizedFontSize(1));
}

// Equal requests hand out one font's data: a window given the font it already
// has sees at once that nothing changed. A copy changed by its caller stays
// its own.
TEST_F(FontsTest, EqualFontsShareTheirDataAndCopiesStayApart) {
    Fonts fonts(settings);
    const wxFont sized = fonts.GetSizedFont(1, 700);
    // IsSameAs compares the shared reference data, not the attributes, so it holds only if Fonts
    // hands out the same stored font again.
    EXPECT_TRUE(sized.IsSameAs(fonts.GetSizedFont(1, 700)));
    EXPECT_FALSE(sized.IsSameAs(fonts.GetSizedFont(1, 300)));
    EXPECT_FALSE(sized.IsSameAs(fonts.GetSizedFont(2, 700)));

    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "fonts");
    frame->SetFont(fonts.GetSizedFont(0, 300));
    EXPECT_TRUE(fonts.GetRelativeFont(frame, 2, 700).IsSameAs(fonts.GetRelativeFont(frame, 2, 700)));
    EXPECT_TRUE(frame->SetFont(sized));
    // SetFont returns false when the window already has an equal font.
    EXPECT_FALSE(frame->SetFont(fonts.GetSizedFont(1, 700))) << "the same font again is no change";
    frame->Destroy();

    wxFont changed = fonts.GetSizedFont(1, 700);
    // wxFont copies its data on write, so these setters must detach the copy from the font that
    // Fonts shares out.
    changed.SetPointSize(40);
    changed.SetUnderlined(true);
    const wxFont again = fonts.GetSizedFont(1, 700);
    EXPECT_EQ(again.GetPointSize(), sized.GetPointSize());
    EXPECT_FALSE(again.GetUnderlined());
    // An underlined font is not handed out for a plain one made later.
    wxFont underlined = fonts.GetSizedFont(3, 700);
    underlined.SetUnderlined(true);
    EXPECT_FALSE(fonts.GetSizedFont(3, 700).GetUnderlined());
}

TEST_F(FontsTest, FaceNamesMapOntoInstalledFaces) {
    struct Case {
        const char* configured;
        bool found;
        const char* face;
    };
    // A name counts as found when it resolves to an installed face, even one with another name, as
    // Arial does. The expected faces therefore depend on the fonts and substitutions of the test
    // machine.
    const Case cases[] = {
        {"Tolvenmark", false, "DejaVu Sans"},   // not installed: the Verdana stand-in
        {"Verdana", true, "DejaVu Sans"},
        {"Arial", true, "Liberation Sans"},
        {"Liberation Serif", true, "Liberation Serif"},
        {"", false, "DejaVu Sans"},
    };
    for (const Case& c : cases) {
        settings.fontFace = c.configured;
        Fonts fonts(settings);
        EXPECT_EQ(fonts.IsFaceFound(), c.found) << c.configured;
        EXPECT_EQ(fonts.GetFaceName(), c.face) << c.configured;
        EXPECT_EQ(fonts.GetFont(3).GetFaceName(), c.face) << c.configured;
    }
    // The static lookup reports an unknown name as empty; falling back to a usable face is left to
    // the Fonts object.
    EXPECT_EQ(Fonts::ResolveFaceName("No Such Face 123"), "");
}

TEST_F(FontsTest, FixedPitchFacesFallBackToAnInstalledMonospaceFace) {
    // Named by the log windows; Debian has neither, but a stand-in.
    for (const char* name : {"Lucida Console", "Courier New"}) {
        const wxString face = Fonts::ResolveFaceName(name);
        ASSERT_FALSE(face.empty()) << name;
        EXPECT_TRUE(wxFontEnumerator::IsValidFacename(face)) << name;
    }
    Fonts fonts(settings);
    const wxFont fixed = Fonts::FixedPitch(fonts.GetDefaultFont(), 11);
    EXPECT_TRUE(fixed.IsFixedWidth()) << fixed.GetFaceName();
    EXPECT_EQ(fixed.GetFaceName(), Fonts::ResolveFaceName("Lucida Console"));
    EXPECT_EQ(fixed.GetPointSize(), 11);
    // FixedPitch replaces face and size but takes the weight from the font passed in.
    EXPECT_EQ(fixed.GetWeight(), fonts.GetDefaultFont().GetWeight());
}

TEST_F(FontsTest, MeasuredDpiIsPlausible) {
    Fonts fonts(settings);
    // The resolution comes from the display the test runs on, so only a wide range can be checked.
    EXPECT_GT(fonts.GetDPI(), 50);
    EXPECT_LT(fonts.GetDPI(), 400);
}

}  // namespace

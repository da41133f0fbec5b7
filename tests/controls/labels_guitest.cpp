// The label control, its drawing routines, the wrapped text and the label
// list box, measured on real device contexts under Xvfb.
#include "app/bitmaps.h"
#include "app/displaysettings.h"
#include "app/fonts.h"
#include "controls/labelctrl.h"
#include "controls/labellistbox.h"
#include "support/asserts.h"
#include "support/eventpump.h"
#include "controls/support/printers.h"
#include "controls/wrappedtext.h"
#include "model/utf8.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <algorithm>
#include <vector>

namespace {

// A memory device context with a known font, and measures on it.
class Measured : public ::testing::Test {
protected:
    // Every test of the fixture starts with a fresh context in a font of normal weight. The tests
    // build their expected widths from hw and tab, so they hold for whatever face the system picks
    // for the family.
    void SetUp() override
    {
        bitmap.Create(400, 100);
        dc.SelectObject(bitmap);
        font = wxFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS));
        // Set as a number because a test later reads the weight back from the context and expects
        // exactly 400.
        font.SetNumericWeight(400);
        dc.SetFont(font);
        hw = dc.GetTextExtent("H").x;
        hh = dc.GetTextExtent("H").y;
        // The same distance as between the tab stops of the drawing code, eight widths of "H", so
        // a test can name a stop without measuring it.
        tab = 8 * hw;
    }
    int W(const wxString& text) { return dc.GetTextExtent(text).x; }
    // Measures with a bold copy of the font handed to GetTextExtent. The font selected in the
    // context stays as it is, so a test can call this between drawing calls without disturbing the
    // weight it is checking.
    int BoldW(const wxString& text)
    {
        wxFont bold = font;
        bold.SetNumericWeight(700);
        wxCoord w = 0, h = 0;
        dc.GetTextExtent(text, &w, &h, nullptr, nullptr, &bold);
        return w;
    }

    // Declared before dc, so it is destroyed after it: the context that has the bitmap selected
    // goes first.
    wxBitmap bitmap;
    wxMemoryDC dc;
    wxFont font;
    int hw = 0, hh = 0, tab = 0;
};

TEST_F(Measured, DrawTextWithSymbolsPlacesRunsTabsAndColumns)
{
    // The expectations below are sums of multiples of hw; with a width of zero they could not tell
    // one placing from another, so the test stops here.
    ASSERT_GT(hw, 0);
    EXPECT_EQ(wxSize(W("abc"), hh), DrawTextWithSymbols(dc, "abc", 0, 0));
    // Tab stops every 8 "H" widths in device coordinates.
    EXPECT_EQ(tab + W("b"), DrawTextWithSymbols(dc, "a\tb", 0, 0).x);
    // The stops are fixed on the context, not counted from the start of the text: from x = 5 the
    // tab only covers tab - 5. The returned width is counted from the start position, so it
    // shrinks by the same 5.
    EXPECT_EQ(tab - 5 + W("b"), DrawTextWithSymbols(dc, "a\tb", 5, 0).x);
    EXPECT_EQ(tab + W("b"), DrawTextWithSymbols(dc, "\tb", tab, 0).x) << "a tab at a stop moves a full width";
    // Column alignments relative to the anchor.
    EXPECT_EQ(3 * hw + W("abc"), DrawTextWithSymbols(dc, "abc", 0, 0, {3, 0}).x);
    // The width of "abc" is missing from the sum: with this alignment the text ends at the anchor,
    // so the extent is the anchor's distance alone.
    EXPECT_EQ(10 * hw, DrawTextWithSymbols(dc, "abc", 0, 0, {10, 0x0200}).x);
    // Half the width, rounded down, lies before the anchor and the rest after it. For a text 21
    // pixels wide the shift is 10, and the extent ends 11 pixels after the anchor.
    EXPECT_EQ(10 * hw - (W("abc") >> 1) + W("abc"), DrawTextWithSymbols(dc, "abc", 0, 0, {10, 0x0100}).x);
    EXPECT_EQ(10 * hw - (W("abc") >> 1) + W("abc"), DrawTextWithSymbols(dc, "abc", 0, 0, {10, 0x0900}).x);
    // With this alignment and with -1 the column's 10 adds nothing: the extent is the plain width
    // of the text, here from x = 20.
    EXPECT_EQ(W("abc"), DrawTextWithSymbols(dc, "abc", 20, 0, {10, 0x0F00}).x);
    EXPECT_EQ(W("abc"), DrawTextWithSymbols(dc, "abc", 20, 0, {10, -1}).x);
}

TEST_F(Measured, BackspaceSwitchesBoldAndTheSwitchCarriesOn)
{
    // The string starts as a wxString so that each + joins text. Only "b" stands between the two
    // switches, so only it is measured bold.
    const wxString text = wxString("a") + wxUniChar(8) + "b" + wxUniChar(8) + "c";
    EXPECT_EQ(W("a") + BoldW("b") + W("c"), DrawTextWithSymbols(dc, text, 0, 0).x);
    EXPECT_EQ(400, dc.GetFont().GetNumericWeight()) << "two switches: back to normal";

    // The switch is kept in the context's font and not reset at the end of a call. The next check
    // depends on this call having left the context bold.
    DrawTextWithSymbols(dc, wxString("x") + wxUniChar(8) + "y", 0, 0);
    EXPECT_EQ(700, dc.GetFont().GetNumericWeight()) << "an open bold part carries on to the next line";
    EXPECT_EQ(BoldW("next"), DrawTextWithSymbols(dc, "next", 0, 0).x);
}

TEST_F(Measured, SuitSymbolsAreDrawnInline)
{
    const wxString text = wxString("4") + wxUniChar(0x2665);
    // The width the symbol reports for itself is the expected part of the mixed text, so the test
    // does not depend on the font that supplies the symbol.
    const int symbol = DrawSuitSymbol(dc, wxUniChar(0x2665), 0, 0).x;
    EXPECT_GT(symbol, 0);
    EXPECT_EQ(W("4") + symbol, DrawTextWithSymbols(dc, text, 0, 0).x);
    EXPECT_EQ(font, dc.GetFont()) << "the symbol leaves the font as it was";
}

TEST_F(Measured, SuitSymbolsComeFromTheImageStoreWhenThereIsOne)
{
    FixedDisplaySettings settings;
    Fonts fontService(settings);
    Bitmaps store(fontService, settings);
    bitmaps = &store;
    // Fetched at the point size of the context's font, the size the drawing has to pick as well
    // for the extents below to match.
    const wxBitmap& heart = store.GetSymbol(font.GetPointSize(), 3);
    ASSERT_TRUE(heart.IsOk());
    EXPECT_EQ(wxSize(heart.GetWidth(), heart.GetHeight()), DrawSuitSymbol(dc, wxUniChar(0x2665), 0, 0));
    EXPECT_EQ(W("4") + heart.GetWidth(), DrawTextWithSymbols(dc, wxString("4") + wxUniChar(0x2665), 0, 0).x);
    bitmaps = nullptr;
}

// On a context of twice the pixels (a desktop scaled twice) the symbol takes
// the same place beside the same text as on a context of one, drawn from the
// store's picture made for twice the pixels: "4♥XX=" keeps its letters
// apart, and the symbol is whole inside its place.
TEST_F(Measured, SuitSymbolsTakeTheSamePlaceAtTwiceThePixels)
{
    FixedDisplaySettings settings;
    Fonts fontService(settings);
    Bitmaps store(fontService, settings);
    bitmaps = &store;
    const wxString text = wxString("4") + wxUniChar(0x2665) + "XX=";
    wxBitmap doubled;
    // A size of 200 by 60 at a scale of 2 gives 400 by 120 real pixels, while the context goes on
    // measuring in the 200 by 60 units.
    doubled.CreateWithDIPSize(200, 60, 2.0);
    wxMemoryDC fine(doubled);
    fine.SetFont(font);
    fine.SetBackground(*wxWHITE_BRUSH);
    fine.Clear();
    // Both contexts report in their own units, so equal sizes mean an equal place in the layout,
    // although the fine one covers twice the pixels each way.
    for (wchar_t symbol : {0x2660, 0x2663, 0x2665, 0x2666})
        EXPECT_EQ(DrawSuitSymbol(dc, wxUniChar(symbol), 0, 0), DrawSuitSymbol(fine, wxUniChar(symbol), 0, 0))
            << symbol;
    const int heart = DrawSuitSymbol(dc, wxUniChar(0x2665), 0, 0).x;
    EXPECT_EQ(fine.GetTextExtent("4").x + heart + fine.GetTextExtent("XX=").x,
              DrawTextWithSymbols(fine, text, 0, 0).x);

    // The heart's red ink lies inside its place, between the "4" and the "X".
    fine.Clear();
    // The bitmap has just been cleared because the size checks above drew symbols at the origin,
    // left of the heart's place, where their red would be counted as outside.
    DrawTextWithSymbols(fine, text, 0, 0);
    // The context measures in units and the image below is read in pixels, hence the factor 2.
    // With a "4" of 8 units and a heart of 10, the heart's place is the pixel columns 16 to 35.
    const int from = 2 * fine.GetTextExtent("4").x, to = from + 2 * heart;
    // The bitmap has to leave the context before it is read as an image; wxWidgets does not want
    // one used elsewhere while it is selected for drawing.
    fine.SelectObject(wxNullBitmap);
    const wxImage drawn = doubled.ConvertToImage();
    int inside = 0, outside = 0;
    for (int y = 0; y < drawn.GetHeight(); ++y)
        for (int x = 0; x < drawn.GetWidth(); ++x) {
            // Strong red with little green and blue: the white ground, the black letters and the
            // pale pixels at the heart's edge all fail. A pixel of 230, 40, 40 counts, one of 255,
            // 160, 160 does not.
            const bool red = drawn.GetRed(x, y) > 200 && drawn.GetGreen(x, y) < 80 && drawn.GetBlue(x, y) < 80;
            if (red)
                ++(x >= from && x < to ? inside : outside);
        }
    // Shows that a heart was drawn at all; on an empty picture the check for no red outside would
    // pass as well.
    EXPECT_GT(inside, 20);
    EXPECT_EQ(0, outside);
    // The store is a local object, so the global pointer must be cleared before the store goes out
    // of scope.
    bitmaps = nullptr;
}

TEST_F(Measured, DrawTabbedTextColumnsAndLines)
{
    // The returned width adds up the extents of the fields and is not the right edge reached: 10 *
    // hw + W("ab") for the first and 8 * hw for the second, though the second ends at 18 * hw.
    const std::vector<LabelColumn> columns{{10, 0}, {8, 0x0200}};
    // The first field starts 10 "H" after x, the second ends 18 "H" after x.
    EXPECT_EQ(wxSize(10 * hw + W("ab") + 8 * hw, hh), DrawTabbedText(dc, "ab\tcd", &columns, 0, 0));
    EXPECT_EQ(wxSize(W("ab") + W("cd"), hh), DrawTabbedText(dc, "ab\tcd", nullptr, 0, 0))
        << "without columns every field starts at the same anchor";
    EXPECT_EQ(2 * hh, DrawTabbedText(dc, "one\ntwo", nullptr, 0, 0).y);
    EXPECT_EQ(hh, DrawTabbedText(dc, "one\n", nullptr, 0, 0).y) << "nothing after a final line feed";
    // The width is that of the longer line, not the sum of both.
    EXPECT_EQ(W("three"), DrawTabbedText(dc, "one\nthree", nullptr, 0, 0).x);
}

TEST_F(Measured, WrappedTextLines)
{
    const int hj = dc.GetTextExtent("Hj").y;
    struct Case {
        const char* text;
        int width;  // in widths of "one," plus one pixel when > 0
        std::vector<const char*> lines;
    };
    // A CR and an LF each end a line, hence the empty line in the third case. A final line feed
    // leaves an empty last line here, unlike in DrawTabbedText. Spaces before a break go, those
    // after it stay, and a word wider than the width is kept in one piece.
    const Case cases[] = {
        {"one, two", 1, {"one,", "two"}},
        {"one, two", 0, {"one, two"}},  // width 0: no wrapping
        {"a\r\nb", 1, {"a", "", "b"}},
        {"abc\n", 1, {"abc", ""}},
        {"abc   \n  d", 1, {"abc", "  d"}},
        {"extraordinarily", 1, {"extraordinarily"}},
    };
    for (const Case& c : cases) {
        WrappedText wrapped(&dc);
        // Set before Wrap, which lays the text out for it. A case with a width other than 0 gets
        // room for "one," and one pixel to spare, so the fit does not hang on an exact match.
        wrapped.width = c.width ? W("one,") + 1 : 0;
        wrapped.Wrap(c.text);
        // Ends the test on a wrong count, because the loop below indexes the result by the
        // expected number of lines.
        ASSERT_EQ(c.lines.size(), wrapped.GetLines().size()) << c.text;
        int widest = 0;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(c.lines[i], wrapped.GetLines()[i].text) << c.text;
            EXPECT_EQ(W(c.lines[i]), wrapped.GetLines()[i].width) << c.text;
            EXPECT_EQ(hj, wrapped.GetLines()[i].height) << c.text;
            widest = std::max(widest, W(c.lines[i]));
        }
        // The widest line may exceed the wrapping width: for "extraordinarily" it is the width of
        // the whole word.
        EXPECT_EQ(widest, wrapped.widest) << c.text;
        // The lines lie directly below each other, with nothing added between them: three lines
        // are 3 * hj high.
        EXPECT_EQ(static_cast<int>(c.lines.size()) * hj, wrapped.totalHeight) << c.text;
    }
}

class Labels : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "owner", wxDefaultPosition, wxSize(600, 400));
        frame->Show();
        // The context only measures here, so a tiny bitmap is enough; it needs one selected to
        // work at all.
        bitmap.Create(10, 10);
        dc.SelectObject(bitmap);
    }
    // The frame owns the controls made on it and takes them along. Destroy only schedules a
    // top-level window for deletion, so the events are pumped to have it gone before the next test
    // makes its own.
    void TearDown() override
    {
        dc.SelectObject(wxNullBitmap);
        frame->Destroy();
        PumpEvents();
    }
    // Makes a label owned by the frame and gives the measuring context the label's font, so that
    // W, hh and hj measure as the label does from then on.
    LabelCtrl* Make(const wxString& text, long style = LabelCtrl::WRAP)
    {
        auto* label = new LabelCtrl(frame, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, style);
        dc.SetFont(label->GetFont());
        hh = dc.GetTextExtent("H").y;
        hj = dc.GetTextExtent("Hj").y;
        return label;
    }
    int W(const wxString& text) { return dc.GetTextExtent(text).x; }

    wxFrame* frame = nullptr;
    wxBitmap bitmap;
    wxMemoryDC dc;
    int hh = 0, hj = 0;
};

TEST_F(Labels, WrapsAfterBreakCharactersOnly)
{
    LabelCtrl* label = Make("one, two");
    // The extent is as wide as the widest line, and one pixel higher than its lines together: 2 *
    // hh + 1 for two.
    EXPECT_EQ(wxSize(W("one,"), 2 * hh + 1), label->GetTextExtentForWidth(W("one,") + 1))
        << "the comma stays on the first line, the space goes";
    // The width is one pixel short of the first possible line, so no break is taken at all, not
    // even after the comma.
    EXPECT_EQ(wxSize(W("one, two"), hh + 1), label->GetTextExtentForWidth(W("one,") - 1))
        << "no line fits: one line, wider than the width";
    EXPECT_EQ(wxSize(W("one, two"), hh + 1), label->GetTextExtentForWidth(-1)) << "a negative width never wraps";

    // A break after the leading comma would leave a first line that fits the width asked for, so a
    // single line shows that the break was not considered.
    label->SetLabel(",abcdefghij");
    EXPECT_EQ(hh + 1, label->GetTextExtentForWidth(W(",a")).y) << "position 0 is never a break";

    LabelCtrl* plain = Make("one, two", 0);
    EXPECT_EQ(hh + 1, plain->GetTextExtentForWidth(W("one,") + 1).y) << "without WRAP nothing wraps";
}

TEST_F(Labels, ParagraphsAndEmptyLines)
{
    struct Case {
        const char* text;
        int lines;       // lines of "H" height
        int emptyLines;  // lines of "Hj" height
    };
    // A line with text counts the height of "H", an empty one that of "Hj", and one pixel comes on
    // top: "a\n\nb" is 2 * hh + hj + 1 high, and the empty text just 1.
    const Case cases[] = {
        {"a", 1, 0},
        {"a\n", 1, 0},     // a final line feed adds nothing
        {"a\n\nb", 2, 1},
        {"a\r\nb", 2, 1},  // CR LF: an empty line between
        {"a\rb", 2, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        LabelCtrl* label = Make(c.text);
        EXPECT_EQ(c.lines * hh + c.emptyLines * hj + 1, label->GetTextExtentForWidth(300).y) << c.text;
        label->Destroy();
    }
}

TEST_F(Labels, ListItemsKeepAHangingIndent)
{
    // One long word without a break character: it overflows the second line, so the extent's width
    // is the indent plus the word and the indent can be read from it.
    const wxString longWord = "bbbbbbbbbbbbbbbbbbbb";
    struct Case {
        wxString text;
        int indent;
    };
    const Case cases[] = {
        {"- a " + longWord, W("- ")},
        {"* a " + longWord, W("* ")},
        {"-a " + longWord, 0},  // a hyphen without the space is no list item
    };
    for (const Case& c : cases) {
        LabelCtrl* label = Make(c.text);
        // The first three characters are "- a" or "* a" for the list items and "-a " for the plain
        // text. Each fits the first line with a pixel to spare and pushes the long word to the
        // second.
        const wxSize extent = label->GetTextExtentForWidth(W(c.text.Left(3)) + 1);
        EXPECT_EQ(2 * hh + 1, extent.y) << c.text;
        EXPECT_EQ(c.indent + W(longWord), extent.x) << c.text << ": the overflowing second line stays indented";
        label->Destroy();
    }
    LabelCtrl* centredRight = Make("- a " + longWord, LabelCtrl::WRAP | LabelCtrl::RIGHT | LabelCtrl::CENTRE);
    EXPECT_EQ(W(longWord), centredRight->GetTextExtentForWidth(W("- a") + 1).x)
        << "right and centre together: no list items";
}

TEST_F(Labels, LabelStripsMnemonicsAndBestSizeFollowsTheText)
{
    LabelCtrl* label = Make("&Name");
    EXPECT_EQ("Name", label->GetLabel());
    EXPECT_EQ(wxSize(W("Name"), hh + 1), label->GetBestSize()) << "before any size: not wrapped";

    LabelCtrl* empty = Make("");
    // A label without text asks for a square of one character height, not for its text extent,
    // which would be a single pixel high.
    EXPECT_EQ(wxSize(empty->GetCharHeight(), empty->GetCharHeight()), empty->GetBestSize());

    label->SetLabel("a text long enough to need several lines at a narrow width");
    label->SetSize(wxSize(W("a text long") + 1, 10));
    wxSizeEvent size(label->GetSize(), label->GetId());
    size.SetEventObject(label);
    // Sent directly so that the label handles its new width before the next statement, without
    // waiting for the event loop. From then on its best size is the one for that width.
    label->GetEventHandler()->ProcessEvent(size);
    const wxSize best = label->GetBestSize();
    EXPECT_LE(best.x, W("a text long") + 1);
    EXPECT_GT(best.y, 3 * hh) << "the best height follows the wrapped text";
    EXPECT_EQ(label->GetTextExtentForWidth(W("a text long") + 1), best);

    // The -1 leaves the width without a maximum; only the height is held.
    label->SetMaxClientSize(wxSize(-1, 2 * hh));
    // wxWidgets caches the best size, so the value read above has to be dropped for the maximum to
    // count.
    label->InvalidateBestSize();
    EXPECT_EQ(2 * hh, label->GetBestSize().y) << "cut to the maximum client height";
}

// A list box that lets a test ask for a row's height directly and see what painting was given to
// draw.
class TestList : public LabelListBox {
public:
    TestList(wxWindow* parent) : LabelListBox(parent, wxID_ANY, wxDefaultPosition, wxSize(300, 200)) {}
    using LabelListBox::OnMeasureItem;
    // The texts the rows were drawn with, in the order painted.
    mutable std::vector<wxString> drawn;

protected:
    // Notes the text and then draws it as usual, so the recording does not change the painting.
    // The list of texts is mutable because this method is const.
    void DrawRowText(wxDC& dc, const wxString& shown) const override
    {
        drawn.push_back(shown);
        LabelListBox::DrawRowText(dc, shown);
    }
};

TEST_F(Labels, AHugeLabelIsKeptWholeAndShownCutToTheLengthOfAMessage)
{
    // A text of the server of any length that reaches a label uncut (a
    // table's host of tabs, a run of spaces): the label keeps the text it is
    // given, and measures and draws a whole message's length of it, ended
    // with an ellipsis.
    const wxString ellipsis = wxString::FromUTF8(utf8::ELLIPSIS);
    LabelCtrl* label = Make("x");
    // The three units give texts of 120,000, 60,000 and 60,000 characters. Each shows as 4095 of
    // its own and the ellipsis, 4096 in all.
    for (const wxString& unit : {wxString("x\t"), wxString(" "), wxString("7")}) {
        wxString text;
        for (int i = 0; i < 60000; ++i)
            text += unit;
        label->SetLabel(text);
        EXPECT_EQ(text, label->GetLabel()) << unit;
        EXPECT_EQ(text.Left(4095) + ellipsis, label->GetShownLabel()) << unit;
    }
    // The edge of the rule: a text of exactly 4096 characters, as long as a cut one, shows without
    // an ellipsis.
    label->SetLabel(wxString(4096, 'k'));
    EXPECT_EQ(wxString(4096, 'k'), label->GetLabel());
    EXPECT_EQ(wxString(4096, 'k'), label->GetShownLabel());

    // What such a text asks for stays within the display: a window past
    // 32,767 pixels cannot be made (a message's length of line breaks
    // asked for 60,000 pixels of height, a word of 'W's for 40,000 of width).
    // It is measured as it is drawn, cut: the same as a label given the cut
    // text.
    const wxSize display = wxGetDisplaySize();
    // Line feeds alone drive the height up and a single unbroken word the width, so each text
    // strains one of the two limits.
    for (const wxString& text : {wxString(60000, '\n'), wxString(60000, 'W')}) {
        for (long style : {long(LabelCtrl::WRAP), 0L}) {
            LabelCtrl* huge = Make(text, style);
            EXPECT_EQ(text, huge->GetLabel());
            const wxSize best = huge->GetBestSize();
            EXPECT_LE(best.x, display.x) << text.Left(1) << style;
            EXPECT_LE(best.y, display.y) << text.Left(1) << style;
            // A label given the already cut text is the yardstick: if the huge one measured more
            // than it shows, their extents would differ.
            LabelCtrl* cut = Make(text.Left(4095) + ellipsis, style);
            EXPECT_EQ(cut->GetTextExtentForWidth(-1), huge->GetTextExtentForWidth(-1)) << text.Left(1) << style;
            EXPECT_EQ(cut->GetBestSize(), best) << text.Left(1) << style;
        }
    }
}

TEST_F(Labels, ListBoxRowsAndClientData)
{
    auto* list = new TestList(frame);
    dc.SetFont(list->GetFont());
    const int lineHeight = dc.GetTextExtent("H").y;
    // Only the addresses matter: they tell the rows apart as these move, and the list hands back
    // the same pointers.
    int a = 1, b = 2;
    EXPECT_EQ(0, list->Append("first", &a));
    EXPECT_EQ(1, list->Append("second\nline\nthird", &b));
    EXPECT_EQ(lineHeight + 8, list->OnMeasureItem(0));
    // The 8 pixels are added once for a row, not once for each of its lines.
    EXPECT_EQ(3 * lineHeight + 8, list->OnMeasureItem(1));
    EXPECT_EQ(2u, list->GetItemCount());

    wxArrayString more;
    more.Add("x");
    more.Add("y");
    more.Add("");
    // Adding several texts returns the index of the last: they become rows 2, 3 and 4 after the
    // two above.
    EXPECT_EQ(4, list->Append(more));
    EXPECT_EQ(nullptr, list->GetItemData(4));
    EXPECT_EQ(lineHeight + 8, list->OnMeasureItem(4)) << "an empty row is one line high";

    // Inserting in front moves each text together with its data: &a goes from row 0 to 1 and &b
    // from 1 to 2, while the new row has none.
    EXPECT_EQ(0, list->Insert("top", 0));
    EXPECT_EQ(nullptr, list->GetItemData(0));
    EXPECT_EQ(&a, list->GetItemData(1));
    EXPECT_EQ(&b, list->GetItemData(2));
    EXPECT_EQ("first", list->GetString(1));

    list->SetString(1, "changed");
    EXPECT_EQ("changed", list->GetItem(1));
    // Takes the row's data away with its text, so &b moves up from row 2 to 1. The count is then 2
    // + 3 + 1 - 1 = 5.
    list->Delete(1);
    EXPECT_EQ(&b, list->GetItemData(1));
    EXPECT_EQ(5u, list->GetCount());
    EXPECT_EQ(5u, list->GetItemCount());

    list->SetSelection(1);
    list->Update();  // paints the rows, the selected one included

    wxFont larger = list->GetFont();
    larger.SetPointSize(larger.GetPointSize() + 8);
    list->SetFont(larger);
    dc.SetFont(larger);
    EXPECT_EQ(dc.GetTextExtent("H").y + 8, list->OnMeasureItem(0)) << "a new point size is measured again";

    list->Clear();
    EXPECT_EQ(0u, list->GetCount());
    EXPECT_EQ(0u, list->GetItemCount());
}

TEST_F(Labels, AListBoxRowShowsAtMostItsLinesAndAMessagesLength)
{
    // A row made with a text of the server (a declarer's name of 60,000
    // line breaks was one row 900,000 pixels high, drawn whole at every
    // repaint): the row shows at most its lines and a message's length.
    auto* list = new TestList(frame);
    dc.SetFont(list->GetFont());
    const int lineHeight = dc.GetTextExtent("H").y;
    const wxString ellipsis = wxString::FromUTF8(utf8::ELLIPSIS);
    const int most = LabelListBox::MAX_ROW_LINES;
    struct Case {
        const char* what;
        wxString text;
        wxString shown;
        int lines;
    };
    wxString breaks;
    for (int i = 0; i < 60000; ++i)
        breaks += "n\n";
    // Exactly as many lines as a row shows: one line feed fewer than lines, with the last "n"
    // added after the loop. For a limit of 3 this would be "n\nn\nn".
    wxString atMost;
    for (int i = 1; i < most; ++i)
        atMost += "n\n";
    atMost += "n";
    // The ellipsis follows the last line shown and does not take a line of its own, so the row cut
    // by its lines is as high as the one that just fits.
    const Case cases[] = {
        {"two lines", "Result\nN/S 3 - 1", "Result\nN/S 3 - 1", 2},
        {"as many lines as a row shows", atMost, atMost, most},
        {"line breaks of a name", breaks, atMost + ellipsis, most},
        {"a line of a message's length and more", wxString(60000, '\t'), wxString(4095, '\t') + ellipsis, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.shown, LabelListBox::ShownRow(c.text));
        list->Append(c.text);
        const unsigned row = list->GetCount() - 1;
        EXPECT_EQ(c.text, list->GetString(row)) << "the row keeps its text";
        // The height comes from the lines shown, not from the text kept: the 60,000 line breaks
        // measure like the row of exactly the most lines.
        EXPECT_EQ(c.lines * lineHeight + 8, list->OnMeasureItem(row));
    }
    // A repaint draws the cut row, not the whole text.
    list->SetSelection(static_cast<int>(list->GetCount()) - 2);
    // The selection is on row 2 of the 4, the one with the line breaks. Clearing now means that
    // only texts painted after this point are judged.
    list->drawn.clear();
    list->Refresh();
    list->Update();
    const wxString cut = atMost + ellipsis;
    // The painting may come with a later event and not within Update, so the test waits for the
    // cut text, up to five seconds.
    EXPECT_TRUE(PumpUntil([&] {
        return std::find(list->drawn.begin(), list->drawn.end(), cut) != list->drawn.end();
    }, std::chrono::seconds(5))) << "the row of a name's line breaks painted cut";
    // Covers the other rows painted as well: none may be drawn with more lines or characters than
    // the limits allow.
    for (const wxString& text : list->drawn) {
        EXPECT_LE(text.Freq('\n'), static_cast<size_t>(most - 1));
        EXPECT_LE(text.length(), 4096u);
    }
}

TEST_F(Labels, ListBoxSelectionStaysWithItsRow)
{
    struct Case {
        const char* what;
        int selected;  // of rows a b c d
        bool insert;   // else delete
        unsigned at;
        int expected;  // selected row afterwards
    };
    // The selection follows its row, not its index: with row 2 selected, an insert at 1 or at 2
    // pushes it to 3 and a delete at 0 pulls it to 1. Deleting the selected row leaves nothing
    // selected instead of passing on to a neighbour, and "nothing selected" is not shifted by a
    // delete.
    const Case cases[] = {
        {"insert before the selection", 2, true, 1, 3},
        {"insert at the selection", 2, true, 2, 3},
        {"insert after the selection", 1, true, 2, 1},
        {"delete before the selection", 2, false, 0, 1},
        {"delete the selected row", 2, false, 2, wxNOT_FOUND},
        {"delete after the selection", 1, false, 3, 1},
        {"nothing selected", wxNOT_FOUND, false, 0, wxNOT_FOUND},
    };
    for (const Case& c : cases) {
        auto* list = new TestList(frame);
        for (const char* row : {"a", "b", "c", "d"})
            list->Append(row);
        list->SetSelection(c.selected);
        if (c.insert)
            list->Insert("new", c.at);
        else
            list->Delete(c.at);
        EXPECT_EQ(c.expected, list->GetSelection()) << c.what;
        list->Destroy();
    }
}

TEST_F(Labels, ListBoxIndexOutsideTheRows)
{
    auto* list = new TestList(frame);
    list->Append("only", nullptr);
    // Made before the calls with a bad index, since it counts the asserts they raise.
    ExpectedAsserts asserts;
    EXPECT_EQ("", list->GetString(5));
    EXPECT_EQ(nullptr, list->GetItemData(5));
    EXPECT_EQ("", list->GetItem(5));
    // This call and the next return nothing, so they show only in the count of asserts and in the
    // unchanged row below.
    list->SetString(5, "x");
    list->Delete(5);
    // One assert for each of the five calls, so none passes silently and none reports twice.
    EXPECT_EQ(5, asserts.Count());
    EXPECT_EQ(1u, list->GetCount()) << "the rows stay intact";
    EXPECT_EQ("only", list->GetString(0));
}

}  // namespace

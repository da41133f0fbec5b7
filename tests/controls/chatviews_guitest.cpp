// The chat entry's history and the view's bursts of lines, run for real
// under Xvfb.
#include "controls/chattextctrl.h"
#include "controls/measuringdc.h"
#include "controls/richtextctrl.h"
#include "support/desktop.h"
#include "support/eventpump.h"
#include "support/gtkdisplay.h"
#include "model/utf8.h"

#include "controls/support/ownerframe.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/caret.h>
#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <deque>
#include <functional>
#include <vector>

namespace {

using ChatViews = OwnerFrameTest;

TEST_F(ChatViews, HistoryKeepsTenLinesNewestLastWithoutCaseDuplicates)
{
    auto* entry = new ChatTextCtrl(frame, wxID_ANY);
    EXPECT_EQ("text", entry->GetName());
    entry->AddToHistory("hello");
    entry->AddToHistory("hello");
    EXPECT_EQ(std::deque<wxString>{"hello"}, entry->GetHistory()) << "the same line twice is kept once";
    entry->AddToHistory("other");
    entry->AddToHistory("HELLO");
    EXPECT_EQ((std::deque<wxString>{"other", "HELLO"}), entry->GetHistory()) << "the later form replaces the entry";

    for (int i = 0; i < 11; ++i)
        entry->AddToHistory(wxString::Format("line %d", i));
    ASSERT_EQ(10u, entry->GetHistory().size());
    EXPECT_EQ("line 1", entry->GetHistory().front());
    EXPECT_EQ("line 10", entry->GetHistory().back());
}

TEST_F(ChatViews, BrowsingBringsBackWhatWasBeingTyped)
{
    auto* entry = new ChatTextCtrl(frame, wxID_ANY);
    entry->HistoryUp();
    EXPECT_EQ("", entry->GetValue()) << "an empty history changes nothing";
    EXPECT_EQ(0, entry->GetHistoryPosition());

    entry->AddToHistory("first");
    entry->AddToHistory("second");
    entry->SetValue("half typ");
    entry->HistoryUp();
    EXPECT_EQ("second", entry->GetValue());
    EXPECT_EQ(entry->GetLastPosition(), entry->GetInsertionPoint()) << "the caret at the end";
    entry->HistoryUp();
    EXPECT_EQ("first", entry->GetValue());
    entry->HistoryUp();
    EXPECT_EQ("first", entry->GetValue()) << "the oldest stays";
    EXPECT_EQ(2, entry->GetHistoryPosition());
    entry->HistoryDown();
    EXPECT_EQ("second", entry->GetValue());
    entry->HistoryDown();
    EXPECT_EQ("half typ", entry->GetValue()) << "Up, Up, Down, Down: the unsent text is back";
    EXPECT_EQ(0, entry->GetHistoryPosition());

    // The keys themselves (without Ctrl or Alt) browse; with Ctrl they go on.
    auto key = [entry](int code, int modifiers) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.SetControlDown(modifiers & wxMOD_CONTROL);
        event.SetShiftDown(modifiers & wxMOD_SHIFT);
        event.SetEventObject(entry);
        entry->GetEventHandler()->ProcessEvent(event);
        return event.GetSkipped();
    };
    EXPECT_FALSE(key(WXK_NUMPAD_UP, wxMOD_NONE));
    EXPECT_EQ("second", entry->GetValue());
    EXPECT_FALSE(key(WXK_UP, wxMOD_SHIFT));
    EXPECT_EQ("first", entry->GetValue());
    EXPECT_TRUE(key(WXK_DOWN, wxMOD_CONTROL));
    EXPECT_EQ("first", entry->GetValue());
}

TEST_F(ChatViews, KeysTypedWhileTheFocusArrivesStayInOrder)
{
    // The focus comes to the entry (its selection restored once the toolkit
    // has done its own selecting), and a key is typed before that restore
    // runs: the restore must not put the caret back in front of it.
    auto* entry = new ChatTextCtrl(frame, wxID_ANY);
    frame->Raise();
    entry->SetFocus();
    for (int i = 0; i < 300 && wxWindow::FindFocus() != entry; ++i) {
        PumpEvents();
        wxMilliSleep(10);
    }
    ASSERT_EQ(entry, wxWindow::FindFocus()) << "the entry has the keyboard";
    // The focus's own events done, and what they leave to run after them
    // (the entry's selection restored once the toolkit's own selecting ran).
    gtkdisplay::SyncWithDisplay();
    EXPECT_TRUE(PumpUntil([] { return !wxTheApp->HasPendingEvents(); }, std::chrono::seconds(5)));
    entry->SetValue("h");
    entry->SetInsertionPointEnd();
    auto focus = [entry](wxEventType type) {
        wxFocusEvent event(type, entry->GetId());
        event.SetEventObject(entry);
        entry->GetEventHandler()->ProcessEvent(event);
    };
    focus(wxEVT_KILL_FOCUS);
    focus(wxEVT_SET_FOCUS);
    entry->WriteText("a");
    PumpEvents();
    entry->WriteText("ve fun");
    EXPECT_EQ("have fun", entry->GetValue().utf8_string());
    long from = -1, to = -1;
    entry->GetSelection(&from, &to);
    EXPECT_EQ(from, to) << "nothing selected";
}

TEST_F(ChatViews, LinesTrimmedByTheLimitAsOneByOne)
{
    struct Case {
        size_t existing, added;
        int limit;
        size_t trimmed;
    };
    const Case cases[] = {
        {0, 310, 310, 0},  {0, 311, 310, 10},  {305, 6, 310, 10}, {310, 1, 310, 10},
        {0, 2000, 310, 1690}, {300, 0, 310, 0}, {5, 100, 0, 0},    {0, 3, 1, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.trimmed, RichTextCtrl::LinesTrimmed(c.existing, c.added, c.limit))
            << c.existing << "+" << c.added << " limit " << c.limit;
    }
}

TEST_F(ChatViews, AHugeLineIsShownCutToTheLengthOfAMessage)
{
    // A server's line of any length (a run of tabs, spaces, line-less
    // letters) and a sender's name of any length: the view shows a message's
    // length of the text and a title's length of the name, each ended with
    // an ellipsis; a line of a user's longest chat stays whole.
    auto* view = new RichTextCtrl(frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(400, 300),
                                  wxRE_MULTILINE | wxRE_READONLY);
    const wxString ellipsis = wxString::FromUTF8(utf8::ELLIPSIS);
    const std::pair<wxString, wxString> cases[] = {
        {"a" + wxString(60000, '\t'), "a" + wxString(4094, '\t') + ellipsis},
        {wxString(110000, ' ') + "z", wxString(4095, ' ') + ellipsis},
        {wxString(110000, 's'), wxString(4095, 's') + ellipsis},
        {wxString(2048, 'c'), wxString(2048, 'c')},
    };
    for (const auto& [text, shown] : cases) {
        view->SetValue(wxEmptyString);
        view->AppendLine(text, *wxBLACK);
        EXPECT_EQ(shown, view->GetValue()) << text.length();
    }
    view->SetValue(wxEmptyString);
    view->AppendLine("hi", *wxBLACK, wxString(110000, 'n'));
    EXPECT_EQ(wxString(99, 'n') + ellipsis + "> hi", view->GetValue());
}

// A burst appended at once leaves the text of the same lines appended one
// by one: the same lines, styles and limit.
TEST_F(ChatViews, BurstLeavesTheSameTextAsOneByOne)
{
    const wxString mark(wxUniChar(0x02));
    // (Appending one by one costs a layout per line: the cases stay small.)
    const std::pair<size_t, size_t> cases[] = {{0, 1}, {0, 7}, {3, 30}, {0, 330}, {305, 1}, {305, 24}};
    for (const auto& [existing, burst] : cases) {
        {
            SCOPED_TRACE(wxString::Format("%zu + %zu", existing, burst).utf8_string());
            auto* single = new RichTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxSize(400, 300));
            auto* batch = new RichTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxSize(400, 300));
            for (size_t i = 0; i < existing; ++i) {
                single->AppendLine(wxString::Format("old %zu", i), *wxBLACK);
                batch->AppendLine(wxString::Format("old %zu", i), *wxBLACK);
            }
            std::vector<RichTextCtrl::Line> lines;
            for (size_t i = 0; i < burst; ++i)
                lines.push_back({wxString::Format("new %zu to ", i) + mark + "$ann" + mark, *wxBLUE,
                                 i % 2 ? wxString("bob") : wxString()});
            for (const auto& line : lines)
                single->AppendLine(line.text, line.colour, line.prefix);
            batch->AppendLines(lines);
            EXPECT_EQ(single->GetNumberOfLines(), batch->GetNumberOfLines());
            EXPECT_LE(batch->GetNumberOfLines(), 310);
            EXPECT_EQ(single->GetValue(), batch->GetValue());
            const long last = batch->XYToPosition(0, batch->GetNumberOfLines() - 1);
            wxRichTextAttr attr;
            batch->GetStyle(last + 1, attr);
            // The last line starts with its prefix when it has one.
            EXPECT_EQ(burst % 2 == 0 ? wxColour(0, 0, 240) : *wxBLUE, attr.GetTextColour());
            // The link at its end is a link run to its user.
            wxRichTextAttr link;
            batch->GetStyle(batch->GetLastPosition() - 1, link);
            EXPECT_EQ("$ann", link.GetURL());
            single->Destroy();
            batch->Destroy();
        }
    }
}

// A line appended is laid out alone: the lines kept stay where they are, or
// move up by the height of the oldest lines that the limit removes. Every
// paragraph ends where a layout of the whole text puts it, wrapped lines and
// trims included, and the scrolled area is the same.
TEST_F(ChatViews, AppendedLinesSitWhereAWholeLayoutPutsThem)
{
    auto* view = new RichTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxSize(300, 200));
    view->lineLimit = 25;
    auto places = [view] {
        std::vector<wxRect> rects;
        for (const wxRichTextObject* paragraph : view->GetBuffer().GetChildren())
            rects.emplace_back(paragraph->GetPosition(), paragraph->GetCachedSize());
        return rects;
    };
    auto runs = [view] {
        std::vector<size_t> counts;
        for (const wxRichTextObject* paragraph : view->GetBuffer().GetChildren())
            counts.push_back(static_cast<const wxRichTextParagraph*>(paragraph)->GetChildCount());
        return counts;
    };
    int appended = 0;
    for (int checkpoint : {1, 12, 26, 40, 63}) {
        for (; appended < checkpoint; ++appended) {
            const wxString text = appended % 4 == 0   ? wxString::Format("%d a line long enough to wrap twice in a view this "
                                                                         "narrow, or even three times over", appended)
                                  : appended % 4 == 1 ? wxString::Format(wxString::FromUTF8("line %d: 4\u2660 or 3\u2665"), appended)
                                                      : wxString::Format("line %d", appended);
            view->AppendLine(text, *wxBLACK, appended % 3 == 0 ? wxString("bob") : wxString());
        }
        SCOPED_TRACE(checkpoint);
        const std::vector<wxRect> appendedPlaces = places();
        const std::vector<size_t> appendedRuns = runs();
        const wxRichTextRange appendedRange = view->GetBuffer().GetOwnRange();
        const wxSize scrolled = view->GetVirtualSize();
        view->GetBuffer().InvalidateHierarchy(wxRICHTEXT_ALL);
        view->LayoutContent();
        EXPECT_EQ(places(), appendedPlaces);
        EXPECT_EQ(runs(), appendedRuns) << "runs that look alike are merged as by a whole layout";
        EXPECT_EQ(view->GetBuffer().GetOwnRange(), appendedRange);
        EXPECT_EQ(view->GetVirtualSize(), scrolled);
        EXPECT_LE(view->GetNumberOfLines(), 25);
    }
    view->Destroy();
}

// What a measuring DC keeps is what the toolkit measures: per font (the
// current one or one passed along), per text and per scale.
TEST_F(ChatViews, KeptMeasuresAreTheToolkitsOwn)
{
    wxClientDC window(frame);
    wxGCDC plain(wxGraphicsContext::Create(window));
    TextMeasures measures;
    const wxFont normal = frame->GetFont();
    const wxFont big = normal.Scaled(1.5f).Bold();
    const std::vector<wxString> texts = {"", "g", "player13",
                                         wxString::FromUTF8("line 3: anyone for a quick game? 4\u2660 or 3NT"),
                                         wxString::FromUTF8("\u2660"), "> "};
    struct Measured {
        wxCoord width = 0, height = 0, descent = 0, leading = 0;
        wxArrayInt partial;
        wxCoord charHeight = 0, charWidth = 0;
        wxCoord otherFontWidth = 0;
        bool operator==(const Measured& o) const
        {
            return width == o.width && height == o.height && descent == o.descent && leading == o.leading &&
                   partial == o.partial && charHeight == o.charHeight && charWidth == o.charWidth &&
                   otherFontWidth == o.otherFontWidth;
        }
    };
    auto measure = [&](wxDC& dc, const wxFont& font, const wxFont& other, const wxString& text) {
        Measured m;
        dc.SetFont(font);
        dc.GetTextExtent(text, &m.width, &m.height, &m.descent, &m.leading);
        dc.GetPartialTextExtents(text, m.partial);
        m.charHeight = dc.GetCharHeight();
        m.charWidth = dc.GetCharWidth();
        dc.GetTextExtent(text, &m.otherFontWidth, nullptr, nullptr, nullptr, &other);
        return m;
    };
    // A layout hands over fonts made afresh, equal to one measured before or
    // differing from it in one respect only: each is measured as itself.
    wxFont afresh(normal.GetNativeFontInfoDesc());
    ASSERT_FALSE(afresh.IsSameAs(normal));
    const wxFont italic = normal.Italic();
    const wxFont underlined = normal.Underlined();
    const wxFont fixed(wxFontInfo(normal.GetFractionalPointSize()).Family(wxFONTFAMILY_TELETYPE));
    const wxFont larger = normal.Scaled(1.1f);
    const std::vector<wxFont> others = {afresh, italic, underlined, fixed, larger};
    for (double scale : {1.0, 2.0}) {
        MeasuringDC kept(wxGraphicsContext::Create(window), measures, wxSize(96, 96));
        kept.SetUserScale(scale, scale);
        plain.SetUserScale(scale, scale);
        for (int round = 0; round < 2; ++round) {
            const size_t countBefore = measures.TextCount();
            for (const wxString& text : texts) {
                SCOPED_TRACE(text + wxString::Format(" at scale %g, round %d", scale, round));
                EXPECT_EQ(measure(plain, normal, big, text), measure(kept, normal, big, text));
                EXPECT_EQ(measure(plain, big, normal, text), measure(kept, big, normal, text));
                for (const wxFont& other : others) {
                    SCOPED_TRACE(other.GetNativeFontInfoDesc());
                    EXPECT_EQ(measure(plain, other, normal, text), measure(kept, other, normal, text));
                    EXPECT_EQ(measure(plain, normal, other, text), measure(kept, normal, other, text));
                }
            }
            if (round == 1) {
                EXPECT_EQ(countBefore, measures.TextCount()) << "the second round measures nothing";
            }
        }
    }
    EXPECT_GT(measure(plain, big, normal, "player13").width, measure(plain, normal, big, "player13").width);
    // A font of another size measures otherwise (what a mix-up would show;
    // a machine may have one face only, drawn upright).
    EXPECT_NE(measure(plain, larger, normal, "player13 WWWiii").width,
              measure(plain, normal, normal, "player13 WWWiii").width);
}

// An invalid text colour is ignored, as the toolkit's own context does:
// the colour set before stays, and text is still measured in it.
TEST_F(ChatViews, AnInvalidTextColourKeepsTheColourBefore)
{
    wxClientDC window(frame);
    wxGCDC plain(wxGraphicsContext::Create(window));
    TextMeasures measures;
    MeasuringDC kept(wxGraphicsContext::Create(window), measures, wxSize(96, 96));
    for (wxDC* dc : {static_cast<wxDC*>(&plain), static_cast<wxDC*>(&kept)}) {
        dc->SetFont(frame->GetFont());
        dc->SetTextForeground(*wxRED);
        dc->SetTextForeground(wxNullColour);
        EXPECT_EQ(*wxRED, dc->GetTextForeground());
        dc->SetFont(frame->GetFont().Bold());
        EXPECT_GT(dc->GetTextExtent("player13").x, 0);
    }
}

// New lines leave a hidden caret where it was; the focus places it where
// the toolkit would have put it.
TEST_F(ChatViews, TheCaretIsPlacedWhenTheViewGetsTheFocus)
{
    auto* other = new wxTextCtrl(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(200, 30));
    auto* view = new RichTextCtrl(frame, wxID_ANY, "", wxPoint(0, 40), wxSize(300, 100));
    other->SetFocus();
    PumpEvents();
    ASSERT_TRUE(view->GetCaret());
    for (int i = 0; i < 30; ++i)
        view->AppendLine(wxString::Format("line %d", i), *wxBLACK, "bob");
    const wxPoint hiddenAt = view->GetCaret()->GetPosition();
    view->SetFocus();
    PumpEvents();
    const wxPoint shownAt = view->GetCaret()->GetPosition();
    EXPECT_NE(hiddenAt, shownAt) << "the caret moved to the last line";
    view->PositionCaret();
    EXPECT_EQ(view->GetCaret()->GetPosition(), shownAt);
    view->AppendLine("while focused", *wxBLACK);
    const wxPoint focusedAt = view->GetCaret()->GetPosition();
    view->PositionCaret();
    EXPECT_EQ(view->GetCaret()->GetPosition(), focusedAt);
}

// The history has the keyboard (as after a log-on) while lines arrive: the
// caret it shows goes with the insertion point to the end each time, before
// the view is full, as it scrolls and while it does not follow, and nothing
// is selected. Run again on a small screen and on one scaled twice.
TEST_F(ChatViews, AShownCaretFollowsNewLinesToTheEnd)
{
    frame->SetClientSize(frame->FromDIP(wxSize(1000, 300)));
    auto* view = new RichTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, frame->GetClientSize(),
                                  wxRE_MULTILINE | wxRE_READONLY | wxVSCROLL | wxWANTS_CHARS);
    view->SetAutoScroll(true, 5);
    ASSERT_TRUE(view->GetCaret());
    // The focus arrives once the frame is on the display.
    view->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return view->HasFocus() && view->GetCaret()->IsVisible(); }))
        << "the view has the keyboard";
    struct Step {
        const char* what;
        int lines;
        bool follow;
    };
    const Step steps[] = {
        {"the first lines", 3, true},
        {"one line", 1, true},
        {"lines that scroll", 40, true},
        {"lines while the view does not follow", 5, false},
        {"following again", 2, true},
    };
    int number = 0;
    for (const Step& step : steps) {
        view->SetAutoScroll(step.follow);
        if (number == 3)
            view->QueueLine("You have joined table bob.", *wxBLUE);
        for (int i = 0; i < step.lines; ++i)
            view->QueueLine(wxString::Format("line %d", number++), *wxBLACK, "bob");
        PumpEvents();
        EXPECT_EQ(view->GetLastPosition(), view->GetInsertionPoint()) << step.what;
        EXPECT_FALSE(view->HasSelection()) << step.what;
        const wxPoint shownAt = view->GetCaret()->GetPosition();
        view->PositionCaret();
        EXPECT_EQ(view->GetCaret()->GetPosition(), shownAt) << step.what << ": the caret where the toolkit puts it";
    }
}

// Where the caret stood, nothing of it stays once it has moved on or gone:
// after lines arrive, after the user moves it, when the view loses the
// keyboard. The caret's frame is drawn with a pen centred on the edges of its
// rectangle, and on a desktop scaled twice half of that pen lies one device
// pixel outside it; which pixels a paint reached shows only on the screen,
// so this reads them back there: the neighbourhood of the place the caret
// left holds no pixel of its colour (the lines are blue), and shows what a
// paint of the whole view shows there (the view's two ways of painting place
// letters a fraction of a pixel apart on a scaled desktop, and a part drawn
// by the other way showed them twice). Run again on a small screen and on
// desktops scaled twice.
TEST_F(ChatViews, TheCaretLeavesNothingWhereItStood)
{
    Desktop desktop;
    frame->SetClientSize(frame->FromDIP(wxSize(600, 300)));
    auto* view = new RichTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, frame->GetClientSize(),
                                  wxRE_MULTILINE | wxRE_READONLY | wxVSCROLL | wxWANTS_CHARS);
    view->SetAutoScroll(true, 5);
    auto* other = new wxTextCtrl(frame, wxID_ANY, "", wxPoint(0, frame->GetClientSize().y - 30));
    view->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return view->HasFocus() && view->GetCaret()->IsVisible(); }))
        << "the view has the keyboard";
    for (int i = 0; i < 3; ++i)
        view->QueueLine(wxString::Format("line %d", i), *wxBLUE);
    view->QueueLine("You have joined table bob. ", *wxBLUE);
    ASSERT_TRUE(PumpUntilDrawn(view));

    // The device pixels of the caret's rectangle with one pixel around it
    // that show the caret's colour (dark, where text is blue or white).
    const double scale = view->GetContentScaleFactor();
    auto inkAround = [&](const wxRect& caret) {
        const wxRect around = wxRect(view->ClientToScreen(caret.GetPosition()), caret.GetSize()).Inflate(1);
        int dark = 0;
        for (int y = static_cast<int>(around.y * scale); y < static_cast<int>(around.GetBottom() * scale + scale); ++y)
            for (int x = static_cast<int>(around.x * scale); x < static_cast<int>(around.GetRight() * scale + scale);
                 ++x) {
                const long pixel = desktop.Pixel(x, y);
                if (pixel >= 0 && (pixel & 0xFF) < 0xC0) ++dark;
            }
        return dark;
    };
    // The device pixels of the caret's rectangle with two pixels around it.
    auto pixelsAround = [&](const wxRect& caret) {
        const wxRect around = wxRect(view->ClientToScreen(caret.GetPosition()), caret.GetSize()).Inflate(2);
        std::vector<long> pixels;
        for (int y = static_cast<int>(around.y * scale); y < static_cast<int>(around.GetBottom() * scale + scale); ++y)
            for (int x = static_cast<int>(around.x * scale); x < static_cast<int>(around.GetRight() * scale + scale);
                 ++x)
                pixels.push_back(desktop.Pixel(x, y));
        return pixels;
    };
    struct Step {
        const char* what;
        std::function<void()> action;
    };
    const Step steps[] = {
        {"a line arrives", [&] { view->QueueLine("line 3", *wxBLUE); }},
        {"the caret moved to the line's start", [&] { view->MoveToLineStart(); }},
        {"the caret moved to the line's end", [&] { view->MoveToLineEnd(); }},
        {"the view loses the keyboard", [&] { other->SetFocus(); }},
    };
    for (const Step& step : steps) {
        const wxRect left(view->GetCaret()->GetPosition(), view->GetCaret()->GetSize());
        step.action();
        // Drawn (the caret's own refresh may come a frame later), and every
        // drawing request handled by the display before it is read back.
        ASSERT_TRUE(PumpUntilDrawn(view)) << step.what;
        ASSERT_TRUE(PumpUntilDrawn(view)) << step.what;
        gtkdisplay::SyncWithDisplay();
        if (view->GetCaret()->IsVisible()) {
            ASSERT_NE(left.GetPosition(), view->GetCaret()->GetPosition()) << step.what << ": the caret moved";
        }
        EXPECT_EQ(0, inkAround(left)) << step.what << ": the caret's place " << left.x << "," << left.y;
        // The text there as a paint of the whole view draws it: the part drawn
        // again shows no second copy of the letters beside the caret's place.
        const std::vector<long> shown = pixelsAround(left);
        view->Refresh();
        ASSERT_TRUE(PumpUntilDrawn(view)) << step.what;
        gtkdisplay::SyncWithDisplay();
        EXPECT_EQ(shown, pixelsAround(left)) << step.what << ": as the whole view is drawn";
    }
}

TEST_F(ChatViews, QueuedLinesShowWhenTheLoopRuns)
{
    auto* view = new RichTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxSize(400, 300));
    for (int i = 0; i < 500; ++i)
        view->QueueLine(wxString::Format("line %d", i), *wxBLACK);
    EXPECT_EQ("", view->GetValue()) << "nothing written while the burst is read";
    EXPECT_EQ(500u, view->GetQueuedLineCount());
    PumpEvents();
    EXPECT_EQ(0u, view->GetQueuedLineCount());
    EXPECT_LE(view->GetNumberOfLines(), 310);
    EXPECT_EQ("line 499", view->GetLineText(view->GetNumberOfLines() - 1));
    view->QueueLine("after", *wxBLACK);
    view->FlushLines();
    EXPECT_EQ("after", view->GetLineText(view->GetNumberOfLines() - 1));
    PumpEvents();  // the flush already scheduled finds nothing left
    EXPECT_EQ("after", view->GetLineText(view->GetNumberOfLines() - 1));
}

}  // namespace

// Suit-symbol typing in the text entry and the chat and log view, run for
// real under Xvfb.
#include "app/language.h"
#include "controls/chattextctrl.h"
#include "controls/richtextctrl.h"
#include "support/asserts.h"
#include "support/eventpump.h"
#include "controls/support/printers.h"
#include "controls/textctrl.h"

#include "controls/support/ownerframe.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/time.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <functional>

namespace {

// Expected for diamonds as well as hearts: the colour test checks both symbols against it.
const wxColour kHeartsRed(255, 8, 8);
const wxUniChar kHearts(0x2665);
const wxUniChar kSpades(0x2660);
const wxUniChar kClubs(0x2663);
const wxUniChar kDiamonds(0x2666);

// Types one character as the toolkit delivers it; returns whether the event
// went on to the control's normal handling.
bool Type(wxWindow* control, wxChar c, int modifiers = wxMOD_NONE)
{
    // Key code and Unicode character are both set, since a handler may read either. ProcessEvent
    // runs the handlers before it returns, so callers can check the text straight away without
    // pumping events.
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = c;
    key.m_uniChar = c;
    key.SetAltDown(modifiers & wxMOD_ALT);
    key.SetControlDown(modifiers & wxMOD_CONTROL);
    key.SetShiftDown(modifiers & wxMOD_SHIFT);
    key.SetMetaDown(modifiers & wxMOD_META);
    key.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(key);
    // A new event starts unskipped, so true means that a handler called Skip(). A key the control
    // turned into a symbol comes back as false.
    return key.GetSkipped();
}

// If GetStyle fails, attr keeps no colour, and the comparison fails with "(no colour)" rather than
// passing by chance.
wxColour ColourAt(wxTextCtrl* text, long pos)
{
    wxTextAttr attr;
    text->GetStyle(pos, attr);
    return attr.GetTextColour();
}

wxRichTextAttr StyleAt(wxRichTextCtrl* view, long pos)
{
    wxRichTextAttr attr;
    view->GetStyle(pos, attr);
    return attr;
}

class TextViews : public OwnerFrameTest {
protected:
    // The frame owns the entry and destroys it in TearDown, so tests don't delete it. Multi-line
    // matters for the colour tests, which read the style of single characters.
    TextCtrl* MakeEntry()
    {
        return new TextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxSize(300, 100), wxTE_MULTILINE);
    }
};

// One key typed with the caret at the end of `before`. Both texts are UTF-8 and need FromUTF8
// before they are compared. `after` and `passedOn` describe the two entries; for a key passed on,
// the rich view's expected text is worked out in the loop.
struct TypingCase {
    int language;
    const char* before;  // text before the caret
    wxChar typed;
    int modifiers;
    const char* after;   // expected text ("" stays as before when the key goes on)
    bool passedOn;
};

TEST_F(TextViews, TypedSuitSymbolsInBothLanguages)
{
    const TypingCase cases[] = {
        {Language::ENGLISH, "#", 's', wxMOD_NONE, "♠", false},
        {Language::ENGLISH, "1#", 'h', wxMOD_NONE, "1♥", false},
        {Language::ENGLISH, "#", 'x', wxMOD_NONE, "#", true},
        {Language::ENGLISH, "", 'h', wxMOD_ALT, "♥", false},
        {Language::ENGLISH, "2", 'd', wxMOD_ALT, "2♦", false},
        {Language::ENGLISH, "", 'h', wxMOD_CONTROL, "", true},
        {Language::ENGLISH, "", 'h', wxMOD_NONE, "", true},
        {Language::DUTCH, "#", 'k', wxMOD_NONE, "♣", false},
        {Language::DUTCH, "#", 'r', wxMOD_NONE, "♦", false},
        {Language::DUTCH, "#", 'c', wxMOD_NONE, "#", true},
        {Language::DUTCH, "#", 'S', wxMOD_SHIFT, "♠", false},
    };
    for (const TypingCase& c : cases) {
        // Lives outside the loop over the kinds, so the language stays installed while all three
        // controls get the key. The same "#" and c would give a club in English but is ordinary
        // input in Dutch.
        Language language(c.language, 1);
        language.Install();
        for (int kind : {0, 1, 2}) {  // multi-line entry, one-line chat entry, view
            const bool rich = kind == 2;
            SCOPED_TRACE(testing::Message() << "language " << c.language << " before \"" << c.before << "\" key "
                                            << char(c.typed) << " modifiers " << c.modifiers << " kind " << kind);
            // The controls share no type here through which to read the text, so each branch
            // stores a lambda over its own pointer. It may only be called before the window is
            // destroyed below.
            std::function<wxString()> value;
            wxWindow* window;
            if (rich) {
                auto* view = new RichTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxSize(300, 100));
                view->SetValue(wxString::FromUTF8(c.before));
                // The character before the caret decides whether a "#" counts, so the caret has to
                // stand behind the text just set.
                view->SetInsertionPointEnd();
                value = [view] { return view->GetValue(); };
                window = view;
            } else {
                TextCtrl* entry = kind == 0 ? MakeEntry() : new ChatTextCtrl(frame, wxID_ANY);
                entry->SetValue(wxString::FromUTF8(c.before));
                entry->SetInsertionPointEnd();
                value = [entry] { return entry->GetValue(); };
                window = entry;
            }
            const bool passedOn = Type(window, c.typed, c.modifiers);
            if (rich) {
                // The view inserts the characters it is passed on itself
                // (not those typed with Ctrl).
                wxString expected = wxString::FromUTF8(c.after);
                // For example, "#" and then x ends as "#x" in the view, while Ctrl+h on an empty
                // view leaves it empty. `after` can't serve here, because it holds the entry's
                // unchanged text.
                if (c.passedOn) {
                    expected = wxString::FromUTF8(c.before);
                    if (!(c.modifiers & wxMOD_CONTROL)) expected += c.typed;
                }
                EXPECT_EQ(expected, value());
            } else {
                // The made-up event reaches the wx handlers but not the native widget, so a key
                // passed on adds nothing to an entry: "#" and then x stays "#".
                EXPECT_EQ(c.passedOn, passedOn);
                EXPECT_EQ(wxString::FromUTF8(c.after), value());
            }
            // A child window is deleted at once, which keeps the controls of earlier cases from
            // piling up on the frame.
            window->Destroy();
        }
    }
}

// The "#" stands after the caret, not before it, so the s is ordinary input and the text must stay
// as it was.
TEST_F(TextViews, SymbolAtTheStartNeedsAHashBeforeIt)
{
    TextCtrl* entry = MakeEntry();
    entry->SetValue("#");
    entry->SetInsertionPoint(0);
    EXPECT_TRUE(Type(entry, 's'));
    EXPECT_EQ("#", entry->GetValue());
}

TEST_F(TextViews, SuitSymbolsShowInTheirColours)
{
    TextCtrl* entry = MakeEntry();
    // Positions count characters from 0: the digit is at 0, clubs at 1, diamonds at 2, hearts at 3
    // and spades at 4. Colouring the symbols must not mark the entry as modified.
    entry->SetValue(wxString("1") + kClubs + kDiamonds + kHearts + kSpades);
    EXPECT_FALSE(entry->IsModified());
    EXPECT_EQ(kHeartsRed, ColourAt(entry, 2));
    EXPECT_EQ(kHeartsRed, ColourAt(entry, 3));
    EXPECT_EQ(*wxBLACK, ColourAt(entry, 1));

    entry->SetValue("#");
    entry->SetInsertionPointEnd();
    // The heart replaces the "#", so it stands at position 0.
    Type(entry, 'h');
    EXPECT_EQ(kHeartsRed, ColourAt(entry, 0)) << "a typed symbol is coloured";
}

TEST_F(TextViews, ViewColoursSymbolsPrefixAndLinks)
{
    auto* view = new RichTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxSize(400, 300));
    // The name gets "> " after it, so the prefix fills positions 0 to 8, the text starts at 9 and
    // the heart is at 14.
    view->AppendLine(wxString("bid 1") + kHearts, *wxBLUE, "player7");
    EXPECT_EQ(wxString("player7> bid 1") + kHearts, view->GetValue());
    EXPECT_EQ(wxColour(0, 0, 240), StyleAt(view, 0).GetTextColour()) << "the prefix in the kind-5 colour";
    EXPECT_EQ(*wxBLUE, StyleAt(view, 9).GetTextColour()) << "the text in the line's colour";
    EXPECT_EQ(kHeartsRed, StyleAt(view, 14).GetTextColour()) << "the symbol in its suit colour";

    // A pair of these marks encloses a link. The marks are not shown, nor is the leading "$" or
    // "@", but the URL keeps that character so that the kinds of link can be told apart.
    const wxString mark(wxUniChar(0x02));
    view->AppendLine("ask " + mark + "$anna" + mark + " or go to " + mark + "@#LOBBY#" + mark, *wxBLACK);
    const wxString second = view->GetLineText(1);
    EXPECT_EQ("ask anna or go to #LOBBY#", second) << "no translation service: the marker stays";
    // Rows count from 0, so this is the start of the second line. In it "anna" begins at offset 4
    // and "#LOBBY#" at 18; offset 1 lies in plain text.
    const long lineStart = view->XYToPosition(0, 1);
    wxRichTextAttr attr = StyleAt(view, lineStart + 4);
    EXPECT_TRUE(attr.HasURL());
    EXPECT_EQ("$anna", attr.GetURL());
    EXPECT_EQ(wxColour(128, 0, 128), attr.GetTextColour()) << "links in the kind-9 colour";
    EXPECT_EQ("@#LOBBY#", StyleAt(view, lineStart + 18).GetURL());
    EXPECT_FALSE(StyleAt(view, lineStart + 1).HasURL());
}

TEST_F(TextViews, TableLinksShowTheTranslatedName)
{
    Language english(Language::ENGLISH, 1);
    // Must come before AppendLine, which puts the translated name into the text as the line is
    // added.
    english.Install();
    auto* view = new RichTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxSize(400, 300));
    const wxString mark(wxUniChar(0x02));
    // The third mark has no partner, so it opens no link and shows as "#", giving "a#b".
    view->AppendLine("go to " + mark + "@#LOBBY#" + mark + " and a" + mark + "b", *wxBLACK);
    EXPECT_EQ("go to " + english.Tr("STR_LOBBY") + " and a#b", view->GetValue());
}

TEST_F(TextViews, LineLimitTrimsTenOldestLines)
{
    auto* view = new RichTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxSize(400, 300));
    // Exactly the default limit of 310 lines, which must not trim anything yet.
    for (int i = 1; i <= 310; ++i) view->AppendLine(wxString::Format("line %d", i), *wxBLACK);
    EXPECT_EQ(310, view->GetNumberOfLines());
    EXPECT_EQ("line 1", view->GetLineText(0));
    view->AppendLine("line 311", *wxBLACK);
    EXPECT_EQ(301, view->GetNumberOfLines());
    EXPECT_EQ("line 11", view->GetLineText(0));
    EXPECT_EQ("line 311", view->GetLineText(300));

    view->lineLimit = 0;  // the server-log viewer: no limit
    // Nineteen more lines make 301 + 19 = 320, past the old limit, and none is dropped.
    for (int i = 312; i <= 330; ++i) view->AppendLine(wxString::Format("line %d", i), *wxBLACK);
    EXPECT_EQ(320, view->GetNumberOfLines());
}

TEST_F(TextViews, UserSelectionSurvivesAppendedLines)
{
    auto* view = new RichTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxSize(400, 300));
    view->AppendLine("first line", *wxBLACK);
    view->AppendLine("second line", *wxBLACK);
    // Appending writes at the end of the text, which must neither move nor clear a selection the
    // user made further up.
    view->SetSelection(2, 7);
    view->AppendLine("third line", *wxBLACK);
    long from = 0, to = 0;
    view->GetSelection(&from, &to);
    EXPECT_EQ(2, from);
    EXPECT_EQ(7, to);
}

TEST_F(TextViews, FollowingTheBottomStopsAndResumes)
{
    auto* view = new RichTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxSize(400, 100));
    EXPECT_TRUE(view->IsAutoScroll());
    EXPECT_EQ(310, view->lineLimit);

    // Sends only the scroll event, as the scrollbar would, so the view's handler is tested without
    // depending on how far the text really scrolls.
    auto scroll = [view](wxEventType type) {
        wxScrollWinEvent event(type, 0, wxVERTICAL);
        event.SetEventObject(view);
        view->GetEventHandler()->ProcessEvent(event);
    };

    scroll(wxEVT_SCROLLWIN_LINEUP);
    EXPECT_FALSE(view->IsAutoScroll());
    EXPECT_FALSE(view->IsResumeTimerRunning()) << "no resume seconds: no timer";
    scroll(wxEVT_SCROLLWIN_BOTTOM);
    EXPECT_TRUE(view->IsAutoScroll());

    // With seconds given, switching off also starts the timer that resumes following. Dragging the
    // thumb afterwards must leave that timer running.
    view->SetAutoScroll(false, 5);
    EXPECT_EQ(5, view->GetResumeSeconds());
    EXPECT_FALSE(view->IsAutoScroll());
    EXPECT_TRUE(view->IsResumeTimerRunning());
    scroll(wxEVT_SCROLLWIN_THUMBTRACK);
    EXPECT_TRUE(view->IsResumeTimerRunning());

    // The real resume timer, shortened to one second.
    view->SetAutoScroll(false, 1);
    const wxLongLong start = wxGetLocalTimeMillis();
    // The timer fires only while events are processed, hence the pumping. The limit of 3000 ms
    // leaves slack over the one second and keeps a timer that never fires from hanging the test.
    while (!view->IsAutoScroll() && wxGetLocalTimeMillis() - start < 3000) {
        wxMilliSleep(20);
        PumpEvents();
    }
    EXPECT_TRUE(view->IsAutoScroll()) << "follows again after the resume seconds";
    EXPECT_FALSE(view->IsResumeTimerRunning());

    scroll(wxEVT_SCROLLWIN_PAGEUP);
    EXPECT_FALSE(view->IsAutoScroll());
    // Following can also be switched on by hand, and then no resume timer may be left running.
    view->SetAutoScroll(true);
    EXPECT_TRUE(view->IsAutoScroll());
    EXPECT_FALSE(view->IsResumeTimerRunning());
}

// The same "#" and s that gives a spade in an editable view must change nothing here, and the key
// goes on to other handlers.
TEST_F(TextViews, ReadOnlyViewPassesKeysOn)
{
    auto* view = new RichTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxSize(300, 100),
                                  wxRE_MULTILINE | wxRE_READONLY);
    view->SetValue("#");
    view->SetInsertionPointEnd();
    EXPECT_TRUE(Type(view, 's'));
    EXPECT_EQ("#", view->GetValue());
}

TEST_F(TextViews, FontTestShowsSevenLines)
{
    auto* view = new RichTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxSize(400, 300));
    const wxFont before = view->GetFont();
    view->ShowFontTest();
    // The lines are numbered 0 to 6: the first starts with 0 and a club, the last ends with 6 and
    // a spade. The view's own font must be the same afterwards.
    EXPECT_EQ(7, view->GetNumberOfLines());
    EXPECT_TRUE(view->GetLineText(0).StartsWith(wxString("0") + kClubs + " "));
    EXPECT_TRUE(view->GetLineText(6).EndsWith(wxString(" 6") + kSpades));
    EXPECT_EQ(before, view->GetFont());
}

}  // namespace

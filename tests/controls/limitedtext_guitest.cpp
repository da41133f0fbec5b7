// A limited box filled from outside, under Xvfb: the value shows (whole or
// cut for showing) and stays whole until the user edits the box, typing is
// held to the limit, and no ellipsis of ours is ever part of the value; for
// the kinds of box the program limits.
#include "controls/chattextctrl.h"
#include "controls/limitedtext.h"
#include "controls/richtextctrl.h"
#include "app/showntext.h"
#include "controls/textctrl.h"
#include "support/desktop.h"
#include "support/eventpump.h"
#include "support/gtkdisplay.h"
#include "support/listchoice.h"

#include "controls/support/ownerframe.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>

namespace {

const wxString ELLIPSIS = wxString::FromUTF8(utf8::ELLIPSIS);

// Types the text at the end of the box, one character at a time as keys
// would (the toolkit refuses a whole insertion that does not fit).
void Type(wxTextEntry* box, const wxString& text)
{
    for (const wxUniChar c : text)
        box->AppendText(wxString(c));
}

// One kind of box: made on the frame, a text control or a combo box.
struct Kind {
    const char* name;
    std::function<wxTextEntry*(wxWindow* parent, wxWindow*& window)> make;
};

const Kind KINDS[] = {
    {"plain",
     [](wxWindow* parent, wxWindow*& window) {
         auto* box = new wxTextCtrl(parent, wxID_ANY);
         LimitedText::Limit(box, 10, utf8::SHOWN_NAME_LIMIT);
         window = box;
         return static_cast<wxTextEntry*>(box);
     }},
    {"suit symbols",
     [](wxWindow* parent, wxWindow*& window) {
         auto* box = new TextCtrl(parent, wxID_ANY);
         LimitedText::Limit(box, 10, utf8::SHOWN_NAME_LIMIT);
         window = box;
         return static_cast<wxTextEntry*>(box);
     }},
    {"chat", [](wxWindow* parent, wxWindow*& window) {
         auto* box = new ChatTextCtrl(parent, wxID_ANY);
         LimitedText::Limit(box, 10, utf8::SHOWN_NAME_LIMIT);
         window = box;
         return static_cast<wxTextEntry*>(box);
     }},
    {"combo", [](wxWindow* parent, wxWindow*& window) {
         auto* box = new wxComboBox(parent, wxID_ANY);
         LimitedText::Limit(box, 10, utf8::SHOWN_NAME_LIMIT);
         window = box;
         return static_cast<wxTextEntry*>(box);
     }},
};

using LimitedTextTest = OwnerFrameTest;

}  // namespace

TEST_F(LimitedTextTest, AnOutsideValueShowsAndStaysWholeUntilEdited)
{
    // A limit of 10 typed characters; names show 50.
    const wxString eleven = "longer-name";
    const wxString own = "Ann" + ELLIPSIS + "Bo";                         // an ellipsis of the value's own
    const wxString fifty = wxString(50, 'f');                              // the most a name shows
    const wxString huge = "ab" + wxString(60000, 'h') + "end";             // cut for showing
    const wxString shownHuge = "ab" + wxString(47, 'h') + ELLIPSIS;
    struct Case {
        const char* what;
        wxString value;
        wxString shown;
    };
    const Case cases[] = {
        {"short", "short", "short"},
        {"over the limit", eleven, eleven},
        {"own ellipsis", own, own},
        {"as long as a name shows", fifty, fifty},
        {"huge", huge, shownHuge},
        {"empty", wxString(), wxString()},
    };
    for (const Kind& kind : KINDS)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.what);
            wxWindow* window = nullptr;
            wxTextEntry* box = kind.make(frame, window);
            LimitedText& kept = *LimitedText::Of(window);
            kept.Fill(c.value);
            EXPECT_EQ(c.shown, box->GetValue());
            EXPECT_EQ(c.shown, shown_detail::Cut(c.value, utf8::SHOWN_NAME_LIMIT));
            EXPECT_EQ(c.value, kept.Value());
            EXPECT_FALSE(kept.IsEdited());
            // Typed characters never make it longer than the limit or than
            // the outside value made it.
            Type(box, "xyz0123456789");
            const std::size_t most = std::max<std::size_t>(10, c.shown.length());
            EXPECT_EQ(most, box->GetValue().length());
            window->Destroy();
        }
}

TEST_F(LimitedTextTest, AnEditOfACutTextIsAnEditOfTheWholeValue)
{
    // Our ellipsis stands for the part of the value that the box hides; it
    // never goes into the value, and deleting it drops that part.
    const wxString huge = "ab" + wxString(100, 'h') + "end";
    const wxString hidden = huge.Mid(49);
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.name);
        wxWindow* window = nullptr;
        wxTextEntry* box = kind.make(frame, window);
        LimitedText& kept = *LimitedText::Of(window);
        kept.Fill(huge);
        ASSERT_EQ(50u, box->GetValue().length());
        ASSERT_TRUE(box->GetValue().EndsWith(ELLIPSIS));

        box->Remove(0, 1);  // the first character
        EXPECT_TRUE(kept.IsEdited());
        EXPECT_EQ(huge.Mid(1), kept.Value());
        box->Remove(5, 10);  // in the middle of the shown part
        EXPECT_EQ("b" + wxString(4, 'h') + huge.Mid(11), kept.Value());
        // Still over the limit: the text takes no more characters.
        box->SetInsertionPoint(1);
        box->WriteText("-");
        EXPECT_EQ("b" + wxString(4, 'h') + huge.Mid(11), kept.Value());

        // Our ellipsis deleted: the hidden part goes with it; what shows is
        // what is sent.
        const long last = box->GetLastPosition();
        box->Remove(last - 1, last);
        EXPECT_FALSE(box->GetValue().Contains(ELLIPSIS));
        EXPECT_EQ(box->GetValue(), kept.Value());
        EXPECT_FALSE(kept.Value().Contains("end"));

        // Filled again: the new value, whole.
        kept.Fill(huge);
        EXPECT_FALSE(kept.IsEdited());
        EXPECT_EQ(huge, kept.Value());
        // Emptied: nothing of the old value stays.
        box->Remove(0, box->GetLastPosition());
        EXPECT_EQ("", kept.Value());
        window->Destroy();
    }
}

TEST_F(LimitedTextTest, AnOverlongValueShrinksToTheLimitAndTypingFollowsIt)
{
    auto* box = new wxTextCtrl(frame, wxID_ANY);
    LimitedText& kept = LimitedText::Limit(box, 10);
    kept.Fill("twelve chars");
    box->Remove(11, 12);
    Type(box, "s");
    EXPECT_EQ("twelve char", box->GetValue()) << "refused: it would not shorten";
    box->Remove(0, box->GetLastPosition());
    Type(box, "0123456789abc");
    EXPECT_EQ("0123456789", box->GetValue());
    EXPECT_EQ("0123456789", kept.Value());

    // A lower limit never cuts what the box holds; a higher one lets the
    // user type on.
    kept.SetLimit(5);
    EXPECT_EQ("0123456789", box->GetValue());
    Type(box, "x");
    EXPECT_EQ("0123456789", box->GetValue());
    kept.SetLimit(12);
    Type(box, "xyz");
    EXPECT_EQ("0123456789xy", box->GetValue());
}

TEST_F(LimitedTextTest, AFillWithATextEventIsReadWholeByItsHandlers)
{
    // An owner reading the box from its text event reads the new value,
    // whole; the event is not an edit.
    auto* box = new TextCtrl(frame, wxID_ANY);
    LimitedText& kept = LimitedText::Limit(box, 10, utf8::SHOWN_TITLE_LIMIT);
    std::vector<wxString> read;
    box->Bind(wxEVT_TEXT, [&](wxCommandEvent& event) {
        read.push_back(LimitedText::ValueOf(box));
        event.Skip();
    });
    const wxString title = wxString(150, 't');
    kept.FillAndNotify(title);
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(title, read.back());
    EXPECT_FALSE(kept.IsEdited());
    EXPECT_EQ(100u, box->GetValue().length());
    EXPECT_EQ(title, kept.Value());
}

TEST_F(LimitedTextTest, AMultiLineBoxWithoutALimitKeepsItsValueWhole)
{
    // A rich text box takes no typing limit (its owner counts); a long
    // outside value shows cut there as well and is kept whole.
    auto* box = new RichTextCtrl(frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(300, 200), wxRE_MULTILINE);
    LimitedText& kept = LimitedText::Limit(box, 0, 20);
    const wxString value = "line one\nline two is a long one";
    kept.FillAndNotify(value);
    EXPECT_EQ(value.Left(19) + ELLIPSIS, box->GetValue());
    EXPECT_EQ(value, kept.Value());
    box->SetInsertionPoint(0);
    box->WriteText("A ");
    EXPECT_EQ("A " + value, kept.Value());
}

namespace {

// What the clipboard holds as text ("" when it holds none).
wxString ClipboardText()
{
    wxTextDataObject data;
    if (!wxTheClipboard->Open())
        return wxString();
    const bool read = wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    return read ? data.GetText() : wxString();
}

// What the X primary selection holds as text, as a middle click pastes it
// ("" when it holds none): asked of its owner through the display.
wxString PrimaryText()
{
    gtkdisplay::SyncWithDisplay();
    wxTheClipboard->UsePrimarySelection(true);
    const wxString text = ClipboardText();
    wxTheClipboard->UsePrimarySelection(false);
    return text;
}

// Selects [from, to) as the mouse would: the box makes it the primary
// selection (a rich text box as the button comes up).
void SelectWithMouse(wxTextEntryBase* box, wxWindow* window, long from, long to)
{
    box->SetSelection(from, to);
    if (dynamic_cast<RichTextCtrl*>(window)) {
        wxMouseEvent up(wxEVT_LEFT_UP);
        up.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(up);
    }
}

// Undoes (or redoes) the box's last edit as its context menu does.
void FromMenu(wxWindow* window, int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(command);
}

// A box without a typing limit that shows 50 characters of an outside value.
template <class Box>
wxTextEntryBase* Unlimited(wxWindow* parent, wxWindow*& window)
{
    auto* box = new Box(parent, wxID_ANY);
    LimitedText::Limit(box, 0, utf8::SHOWN_NAME_LIMIT);
    window = box;
    return box;
}

// A rich text box of several lines that shows `shown` characters of an
// outside value.
template <std::size_t shown>
wxTextEntryBase* RichText(wxWindow* parent, wxWindow*& window)
{
    auto* box = new RichTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(300, 200), wxRE_MULTILINE);
    LimitedText::Limit(box, 0, shown);
    window = box;
    return box;
}

}  // namespace

TEST_F(LimitedTextTest, WhatTheBoxOrTheProgramDoesNeverLosesTheHiddenRestNorSendsTheEllipsis)
{
    // 65 characters: the box shows "ab", 47 h and our ellipsis, which hides
    // the last 13 h and "end".
    const wxString huge = "ab" + wxString(60, 'h') + "end";
    const wxString hidden = huge.Mid(49);
    const wxString otherName = "ot" + wxString(60, 'o') + "her";
    const wxString draft = wxString(1000, 'd');
    struct Case {
        const char* what;
        std::function<wxTextEntryBase*(wxWindow* parent, wxWindow*& window)> make;
        wxString value;  // filled from outside
        std::function<void(wxTextEntryBase* box, LimitedText& kept)> act;
        wxString expected;   // the value then
        wxString clipboard;  // what the clipboard then holds (empty: not asked)
    };
    const Case cases[] = {
        {"rich text, CR LF line ends: the box writes one line break; an edit keeps the hidden rest as given",
         RichText<20>,
         "line one\r\nline two is long\r\nTAIL",
         [](wxTextEntryBase* box, LimitedText&) {
             EXPECT_EQ("line one\nline two " + ELLIPSIS, box->GetValue());
             box->SetInsertionPoint(0);
             box->WriteText("A ");
         },
         "A line one\r\nline two is long\r\nTAIL", wxString()},
        {"rich text, a cut between a CR and its LF: the line end goes whole with the hidden rest",
         RichText<20>,
         "line one\r\nline two\r\nTAIL",
         [](wxTextEntryBase* box, LimitedText&) {
             EXPECT_EQ("line one\nline two" + ELLIPSIS, box->GetValue());
             box->SetInsertionPoint(0);
             box->WriteText("A ");
         },
         "A line one\r\nline two\r\nTAIL", wxString()},
        {"rich text, CR LF line ends: a line the user adds ends the same way, a letter typed and deleted leaves "
         "the count as it was",
         RichText<20>,
         "one\r\ntwo",
         [](wxTextEntryBase* box, LimitedText& kept) {
             box->SetInsertionPointEnd();
             box->WriteText("\nthree");
             EXPECT_EQ("one\ntwo\nthree", box->GetValue());
             EXPECT_EQ("one\r\ntwo\r\nthree", kept.Value());
             const long last = box->GetLastPosition();
             box->Remove(last - 6, last);
             EXPECT_EQ("one\ntwo", box->GetValue());
         },
         "one\r\ntwo", wxString()},
        {"rich text, our ellipsis deleted, undone, redone and undone again",
         RichText<20>,
         "line one\r\nline two is long\r\nTAIL",
         [](wxTextEntryBase* box, LimitedText& kept) {
             const long last = box->GetLastPosition();
             box->Remove(last - 1, last);
             EXPECT_EQ("line one\r\nline two ", kept.Value());
             box->Undo();
             EXPECT_EQ("line one\nline two " + ELLIPSIS, box->GetValue());
             EXPECT_EQ("line one\r\nline two is long\r\nTAIL", kept.Value()) << "whole again";
             box->Redo();
             EXPECT_EQ("line one\r\nline two ", kept.Value());
             box->Undo();
         },
         "line one\r\nline two is long\r\nTAIL", wxString()},
        {"rich text, typed in front, a cut of a stretch holding our ellipsis undone with the context menu",
         RichText<20>,
         "line one\r\nline two is long\r\nTAIL",
         [](wxTextEntryBase* box, LimitedText& kept) {
             box->SetInsertionPoint(0);
             box->WriteText("A ");
             box->SetSelection(13, box->GetLastPosition());
             box->Cut();
             EXPECT_EQ("A line one\nli", box->GetValue());
             EXPECT_EQ("A line one\r\nli", kept.Value());
             FromMenu(dynamic_cast<wxWindow*>(box), wxID_UNDO);
             EXPECT_EQ("A line one\nline two " + ELLIPSIS, box->GetValue());
         },
         "A line one\r\nline two is long\r\nTAIL", "ne two is long\r\nTAIL"},
        {"plain, read-only, a selection holding our ellipsis is the primary selection whole",
         [](wxWindow* parent, wxWindow*& window) {
             wxTextEntryBase* box = Unlimited<wxTextCtrl>(parent, window);
             box->SetEditable(false);
             return box;
         },
         huge,
         [&](wxTextEntryBase* box, LimitedText&) {
             SelectWithMouse(box, dynamic_cast<wxWindow*>(box), 45, 50);
             EXPECT_EQ("hhhh" + hidden, PrimaryText());
             SelectWithMouse(box, dynamic_cast<wxWindow*>(box), 0, 3);
             EXPECT_EQ("abh", PrimaryText()) << "a stretch without our ellipsis as it shows";
         },
         huge, wxString()},
        {"combo, a selection holding our ellipsis is the primary selection whole",
         Unlimited<wxComboBox>, huge,
         [&](wxTextEntryBase* box, LimitedText&) {
             SelectWithMouse(box, dynamic_cast<wxWindow*>(box), 0, 50);
             EXPECT_EQ(huge, PrimaryText());
         },
         huge, wxString()},
        {"rich text, a selection holding our ellipsis is the primary selection whole",
         RichText<20>,
         "line one\r\nline two is long\r\nTAIL",
         [](wxTextEntryBase* box, LimitedText&) {
             SelectWithMouse(box, dynamic_cast<wxWindow*>(box), 14, box->GetLastPosition());
             EXPECT_EQ("two is long\r\nTAIL", PrimaryText());
         },
         "line one\r\nline two is long\r\nTAIL", wxString()},
        {"combo, a long name chosen from the list, a letter typed in front",
         [&](wxWindow* parent, wxWindow*& window) {
             wxTextEntryBase* box = Unlimited<wxComboBox>(parent, window);
             LimitedText::Of(window)->AddChoice(otherName);
             return box;
         },
         huge,
         [&](wxTextEntryBase* box, LimitedText& kept) {
             auto* combo = dynamic_cast<wxComboBox*>(box);
             EXPECT_EQ(shown_detail::Cut(otherName, utf8::SHOWN_NAME_LIMIT), combo->GetString(0));
             ChooseFromList(combo, 0);
             EXPECT_EQ(otherName, kept.Value()) << "a choice is a fill";
             box->SetInsertionPoint(0);
             box->WriteText("X");
         },
         "X" + otherName, wxString()},
        {"plain, the program replaces the whole text",
         Unlimited<wxTextCtrl>, huge,
         [&](wxTextEntryBase* box, LimitedText&) { box->SetValue("ot" + wxString(47, 'o') + ELLIPSIS); },
         "ot" + wxString(47, 'o') + ELLIPSIS, wxString()},
        {"plain, a cut of a stretch holding our ellipsis, pasted in front",
         Unlimited<wxTextCtrl>, huge,
         [&](wxTextEntryBase* box, LimitedText&) {
             box->SetSelection(45, 50);
             box->Cut();
             EXPECT_EQ("ab" + wxString(43, 'h'), box->GetValue());
             box->SetInsertionPoint(0);
             box->WriteText(ClipboardText());
         },
         "hhhh" + hidden + "ab" + wxString(43, 'h'), "hhhh" + hidden},
        {"combo, a copy of a stretch holding our ellipsis",
         Unlimited<wxComboBox>, huge,
         [&](wxTextEntryBase* box, LimitedText&) {
             box->SetSelection(0, 50);
             box->Copy();
         },
         huge, huge},
        {"plain, a copy without our ellipsis",
         Unlimited<wxTextCtrl>, huge,
         [&](wxTextEntryBase* box, LimitedText&) {
             box->SetSelection(0, 3);
             box->Copy();
         },
         huge, "abh"},
        {"rich text, a cut of the whole text, pasted back",
         RichText<utf8::SHOWN_NAME_LIMIT>,
         huge,
         [&](wxTextEntryBase* box, LimitedText&) {
             box->SetSelection(-1, -1);
             box->Cut();
             EXPECT_EQ("", box->GetValue());
             box->WriteText(ClipboardText());
         },
         huge, huge},
        {"chat, a draft over a limit lowered meanwhile, Up and Down",
         [](wxWindow* parent, wxWindow*& window) {
             auto* box = new ChatTextCtrl(parent, wxID_ANY);
             LimitedText::Limit(box, 2048);
             box->AddToHistory("short line");
             window = box;
             return static_cast<wxTextEntryBase*>(box);
         },
         wxString(),
         [&](wxTextEntryBase* box, LimitedText& kept) {
             box->WriteText(draft);
             kept.SetLimit(255);
             auto* chat = dynamic_cast<ChatTextCtrl*>(box);
             chat->HistoryUp();
             EXPECT_EQ("short line", box->GetValue());
             chat->HistoryDown();
             EXPECT_EQ(draft, box->GetValue());
         },
         draft, wxString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxWindow* window = nullptr;
        wxTextEntryBase* box = c.make(frame, window);
        LimitedText& kept = *LimitedText::Of(window);
        kept.Fill(c.value);
        EXPECT_EQ(c.value, kept.Value());
        EXPECT_FALSE(kept.IsEdited());
        c.act(box, kept);
        EXPECT_EQ(c.expected, kept.Value());
        if (!c.clipboard.empty()) {
            EXPECT_EQ(c.clipboard, ClipboardText());
        }
        window->Destroy();
        PumpEvents();
    }
}

TEST_F(LimitedTextTest, ADragOfAStretchHoldingOurEllipsisCarriesTheWholeValue)
{
    // The user drags "hhhh" and our ellipsis to the front: the drag carries
    // the hidden rest in its place, and the value moves with it.
    Desktop desktop;
    ASSERT_TRUE(desktop.CanType()) << "no display with its test extension to drag on";
    const wxString huge = "ab" + wxString(60, 'h') + "end";
    auto* box = new wxTextCtrl(frame, wxID_ANY, wxEmptyString, wxPoint(0, 0), wxSize(480, -1));
    LimitedText& kept = LimitedText::Limit(box, 0, utf8::SHOWN_NAME_LIMIT);
    kept.Fill(huge);
    ASSERT_TRUE(PumpUntilDrawn(box));
    box->SetSelection(45, 50);

    // Each part of the drag read before the next: the display has sent what
    // it made of it (its round trip), and the toolkit has handled it (it
    // holds pointer moves for its next frame).
    const auto read = [&] {
        gtkdisplay::SyncWithDisplay();
        ASSERT_TRUE(PumpUntilDrawn(box));
    };
    const auto at = [&](long position) {
        const int x = gtkdisplay::EntryCharacterX(box->GetHandle(), static_cast<int>(position));
        return box->ClientToScreen(wxPoint(x, box->GetClientSize().y / 2));
    };
    const wxPoint from = (at(46) + at(48)) / 2;
    const wxPoint to = at(1);
    ASSERT_LT(to.x + 20, from.x) << "the text shows where the drag goes";
    desktop.MovePointer(from.x, from.y);
    read();
    desktop.LeftButton(true);
    read();
    for (int step = 1; step <= 10; ++step) {
        desktop.MovePointer(from.x + (to.x - from.x) * step / 10, from.y);
        read();
    }
    desktop.LeftButton(false);
    read();
    // Dropped in front, and then taken away at the end (the toolkit puts
    // the drop where its own measure of the pointer says, a letter either
    // way).
    ASSERT_TRUE(PumpUntil([&] { return !box->GetValue().EndsWith(ELLIPSIS); }))
        << "the drag never moved the text: " << box->GetValue();
    EXPECT_FALSE(box->GetValue().Contains(ELLIPSIS)) << box->GetValue();
    EXPECT_TRUE(box->GetValue().Contains("hhhh" + huge.Mid(49))) << box->GetValue();
    EXPECT_EQ(huge.length(), box->GetValue().length());
    EXPECT_EQ(box->GetValue(), kept.Value());
}

TEST_F(LimitedTextTest, APressOnARichTextSelectionHoldingOurEllipsisStartsNoDrag)
{
    // A rich text box starts its drags itself, and a drag inside it moves
    // the text it carries: a selection with our ellipsis in it is not
    // dragged (the press is a click), one without still is.
    auto* box = new RichTextCtrl(frame, wxID_ANY, wxEmptyString, wxPoint(0, 0), wxSize(300, 200), wxRE_MULTILINE);
    LimitedText& kept = LimitedText::Limit(box, 0, 20);
    const wxString whole = "line one\r\nline two is long\r\nTAIL";
    kept.Fill(whole);
    ASSERT_TRUE(PumpUntilDrawn(box));
    ASSERT_TRUE(box->GetValue().EndsWith(ELLIPSIS)) << box->GetValue();
    struct Case {
        const char* what;
        long from, to;  // the selection
        bool drags;
    };
    for (const Case& c : {Case{"a selection holding our ellipsis", 2, box->GetLastPosition(), false},
                          Case{"a selection before it", 0, 6, true}}) {
        SCOPED_TRACE(c.what);
        box->SetSelection(c.from, c.to);
        wxRect caret;
        ASSERT_TRUE(box->GetCaretPositionForIndex(3, caret));
        const wxPoint at = box->GetPhysicalPoint(caret.GetPosition()) + wxPoint(1, caret.height / 2);
        for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent press(type);
            press.SetEventObject(box);
            press.SetPosition(at);
            press.m_leftDown = type == wxEVT_LEFT_DOWN;
            box->GetEventHandler()->ProcessEvent(press);
            if (type == wxEVT_LEFT_DOWN) {
                EXPECT_EQ(c.drags, box->GetPreDrag());
            }
        }
        EXPECT_EQ(whole, kept.Value());
        EXPECT_FALSE(box->HasCapture());
    }
}

TEST_F(LimitedTextTest, ABoxTheProgramEmptiesTakesTheLimitAgain)
{
    // Emptied past its LimitedText (ChangeValue tells no handler), the box
    // no longer takes the long value's length: one paste gets no further
    // than typing would. Emptied with Fill, the same.
    const wxString paste = wxString(30, 'p');
    for (const Kind& kind : KINDS)
        for (const bool filled : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (filled ? ", Fill" : ", ChangeValue"));
            wxWindow* window = nullptr;
            wxTextEntryBase* box = kind.make(frame, window);
            LimitedText& kept = *LimitedText::Of(window);
            kept.Fill(wxString(40, 'v'));
            if (filled)
                kept.Fill(wxString());
            else
                box->ChangeValue(wxString());
            box->WriteText(paste);
            EXPECT_LE(box->GetValue().length(), 10u);
            EXPECT_EQ(box->GetValue(), kept.Value());
            window->Destroy();
        }
}

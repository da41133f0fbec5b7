// A limited box filled from outside, under Xvfb: the value shows (whole or
// cut for showing) and stays whole until the user edits the box, typing is
// held to the limit, and no ellipsis of ours is ever part of the value; for
// the kinds of box the program limits.
#include "controls/chattextctrl.h"
#include "controls/limitedtext.h"
#include "controls/richtextctrl.h"
#include "app/showntext.h"
#include "controls/textctrl.h"
#include "support/eventpump.h"

#include "controls/support/ownerframe.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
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

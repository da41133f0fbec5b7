// The message box and the modeless message windows, run for real under Xvfb.
#include "controls/labelctrl.h"
#include "controls/messagedialog.h"
#include "controls/messageframe.h"
#include "controls/placement.h"
#include "controls/unaskedboxes.h"
#include "controls/unaskedscope.h"
#include "protocol/askingsession.h"
#include "support/asserts.h"
#include "controls/support/printers.h"
#include "controls/support/modaltesting.h"
#include "support/eventpump.h"
#include "support/logcapture.h"
#include "model/utf8.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class MessageWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "owner");
        frame->Show();
    }
    void TearDown() override
    {
        frame->Destroy();
        PumpEvents();
    }
    wxFrame* frame = nullptr;
};

// Which buttons a message shows and which one is the default.
struct ButtonCase {
    int buttons;
    int defaults;
    std::vector<int> shown;
    int defaultFlag;  // 0: none of the four
};

TEST_F(MessageWindows, ButtonsAndDefaultButton)
{
    const ButtonCase cases[] = {
        {wxOK, wxOK | wxYES, {wxOK}, wxOK},
        {wxOK | wxYES, wxOK, {wxOK}, wxOK},                    // OK excludes Yes
        {wxYES | wxNO, wxOK | wxYES, {wxYES, wxNO}, wxYES},     // 10 / 6
        {wxYES | wxNO | wxICON_QUESTION, wxYES, {wxYES, wxNO}, wxYES},  // 1034 / 2
        {wxYES | wxNO, wxOK, {wxYES, wxNO}, 0},                 // default for a hidden button: none
        {wxYES | wxNO, wxYES | wxNO, {wxYES, wxNO}, wxNO},      // the last named wins
        {wxOK | wxCANCEL, wxOK | wxYES, {wxOK, wxCANCEL}, wxOK},  // 20 / 6
        {wxOK | wxCANCEL, wxOK | wxCANCEL, {wxOK, wxCANCEL}, wxCANCEL},
        {wxNO, wxNO, {wxYES, wxNO}, wxNO},
        {wxCANCEL, 0, {wxCANCEL}, 0},
    };
    for (const ButtonCase& c : cases) {
        auto* dialog = new MessageDialog("text", "", frame, nullptr, c.buttons, c.defaults);
        auto* messageFrame = new MessageFrame(frame, "text", "", c.buttons, c.defaults);
        for (wxTopLevelWindow* window : std::vector<wxTopLevelWindow*>{dialog, messageFrame}) {
            SCOPED_TRACE(testing::Message() << window->GetName() << " buttons " << c.buttons << " defaults "
                                            << c.defaults);
            for (int flag : {wxOK, wxYES, wxNO, wxCANCEL}) {
                wxButton* button = window == dialog ? dialog->GetButton(flag) : messageFrame->GetButton(flag);
                const bool expectShown = std::find(c.shown.begin(), c.shown.end(), flag) != c.shown.end();
                EXPECT_EQ(expectShown, button->IsShown()) << "flag " << flag;
            }
            wxWindow* expectedDefault = nullptr;
            if (c.defaultFlag)
                expectedDefault = window == dialog ? dialog->GetButton(c.defaultFlag)
                                                   : messageFrame->GetButton(c.defaultFlag);
            EXPECT_EQ(expectedDefault, window->GetDefaultItem());
        }
        dialog->Destroy();
        messageFrame->Destroy();
    }
}

TEST_F(MessageWindows, TheBoxHasATitleBarAndIsCentredOnItsOwner)
{
    // GTK draws no title bar and no border for a window with a "simple
    // border": the box looked like a grey patch cut into the window below.
    frame->SetSize(200, 150, 900, 600);
    PumpEvents();
    MessageDialog dialog("Illegal input.", wxEmptyString, frame, nullptr, wxOK, wxOK);
    EXPECT_TRUE(dialog.HasFlag(wxCAPTION));
    EXPECT_EQ(wxBORDER_DEFAULT, dialog.GetWindowStyleFlag() & wxBORDER_MASK);
    EXPECT_FALSE(dialog.HasFlag(wxCLOSE_BOX));
    const wxRect owner = frame->GetScreenRect();
    const wxRect box = dialog.GetRect();
    EXPECT_NEAR(owner.x + owner.width / 2, box.x + box.width / 2, 2);
    EXPECT_NEAR(owner.y + owner.height / 2, box.y + box.height / 2, 2);

    // An owner near the edge of the screen: the box stays wholly on it.
    const wxRect area = wxDisplay(0u).GetClientArea();
    frame->SetSize(area.GetRight() - 300, area.GetBottom() - 100, 400, 200);
    PumpEvents();
    MessageDialog edge("Illegal input.", wxEmptyString, frame, nullptr, wxOK, wxOK);
    EXPECT_TRUE(area.Contains(edge.GetRect())) << edge.GetRect().x << "," << edge.GetRect().y;
}

TEST_F(MessageWindows, ButtonCaptionsAndLayoutProperties)
{
    MessageDialog dialog("Hello", "Caption", frame, nullptr, wxOK | wxCANCEL, wxOK);
    EXPECT_EQ(10030, dialog.GetId());
    EXPECT_EQ("dialog", dialog.GetName());
    EXPECT_EQ("Caption", dialog.GetTitle());
    EXPECT_EQ("Hello", dialog.GetLabelCtrl()->GetLabel());
    EXPECT_EQ(10172, dialog.GetLabelCtrl()->GetId());
    EXPECT_TRUE(dialog.GetLabelCtrl()->wrap);
    // No translation service in this test: the captions are the keys.
    EXPECT_EQ("BUTTON_OK", dialog.GetButton(wxOK)->GetLabel());
    EXPECT_EQ("BUTTON_CANCEL", dialog.GetButton(wxCANCEL)->GetLabel());
    EXPECT_EQ(5100, dialog.GetButton(wxOK)->GetId());
    EXPECT_EQ(5103, dialog.GetButton(wxYES)->GetId());
    EXPECT_EQ(5104, dialog.GetButton(wxNO)->GetId());
    EXPECT_EQ(5101, dialog.GetButton(wxCANCEL)->GetId());
    EXPECT_EQ(wxCANCEL, dialog.GetResult());
}

TEST(MessageClientWidth, FollowsTheLongestMeasuredLine)
{
    struct Case {
        const char* text;
        int charWidth;
        int lineLength;
        int width;
    };
    const Case cases[] = {
        {"0123456789012345678901234567890123456789", 8, 40, 350},  // 320 pixels
        {"01234567890123456789012345678901234567890123456789", 8, 50, 640},
        {"0123456789012345678901234567890123456789012", 8, 43, 350},  // 344
        {"01234567890123456789012345678901234567890123", 8, 44, 640},  // 352
        {"a much longer first line that is wide enough\nshort\n", 8, 45, 640},
        {"short\nthe last line after the final newline is never measured here", 8, 6, 350},
        {"", 8, 0, 350},
        {"\n", 8, 1, 350},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.lineLength, MessageLineLength(c.text)) << c.text;
        EXPECT_EQ(c.width, MessageClientWidth(c.text, c.charWidth)) << c.text;
    }
}

TEST_F(MessageWindows, ClientWidthAndHeightFollowTheText)
{
    MessageDialog dialog("short", "", frame, nullptr, wxOK, wxOK);
    const int charWidth = dialog.GetFont().GetPixelSize().x;
    ASSERT_GT(charWidth, 0);
    EXPECT_EQ(350, dialog.GetClientSize().x);
    const int oneLine = dialog.GetClientSize().y;

    const wxString longLine(wxUniChar('x'), 400 / charWidth + 1);
    dialog.SetMessage(longLine, "", wxOK, wxOK);
    EXPECT_EQ(640, dialog.GetClientSize().x);

    wxString paragraph;
    for (int i = 0; i < 60; ++i) paragraph += "word ";
    dialog.SetMessage(paragraph, "", wxOK, wxOK);
    EXPECT_EQ(640, dialog.GetClientSize().x);
    EXPECT_GT(dialog.GetClientSize().y, oneLine) << "a wrapped text makes the dialog taller";

    dialog.SetMessage("short", "", wxOK, wxOK);
    EXPECT_EQ(350, dialog.GetClientSize().x);
    EXPECT_EQ(oneLine, dialog.GetClientSize().y) << "and a short one lower again";
}

TEST_F(MessageWindows, AVeryLongTextKeepsTheWindowOnTheDisplay)
{
    wxString text;
    for (int i = 0; i < 400; ++i) text += "a line of the server's very long notice\n";
    MessageDialog dialog(text, "", frame, nullptr, wxOK, wxOK);
    EXPECT_LE(dialog.GetSize().y, wxDisplay(&dialog).GetClientArea().height);
    EXPECT_TRUE(dialog.GetButton(wxOK)->IsShown());
    auto* message = new MessageFrame(frame, text, "", wxOK, wxOK);
    EXPECT_LE(message->GetSize().y, wxDisplay(message).GetClientArea().height);
    message->Destroy();
}

TEST_F(MessageWindows, AHugeTextAndCaptionAreShownCutToTheLengthOfAMessageAndATitle)
{
    // A server's text of any length (spaces, tabs, line breaks, digits):
    // the box and the kept window show a whole message's length of it and a
    // title's length of the caption, each ended with an ellipsis.
    const wxString ellipsis = wxString::FromUTF8(utf8::ELLIPSIS);
    for (const wxUniChar c : {wxUniChar(' '), wxUniChar('\t'), wxUniChar('\n'), wxUniChar('8')}) {
        const wxString text = "a" + wxString(80000, c);
        const wxString caption = "c" + wxString(80000, c);
        MessageDialog dialog(text, caption, frame, nullptr, wxOK, wxOK);
        EXPECT_EQ("a" + wxString(4094, c) + ellipsis, dialog.GetLabelCtrl()->GetLabel()) << int(c.GetValue());
        EXPECT_EQ("c" + wxString(98, c) + ellipsis, dialog.GetTitle()) << int(c.GetValue());
        auto* message = new MessageFrame(frame, text, caption, wxOK, wxOK);
        EXPECT_EQ("a" + wxString(4094, c) + ellipsis, message->GetLabelCtrl()->GetLabel()) << int(c.GetValue());
        message->Destroy();
    }
}

TEST_F(MessageWindows, ShowReturnsThePressedButton)
{
    struct Case {
        int buttons;
        int press;
        int result;
    };
    const Case cases[] = {
        {wxOK, MessageDialog::ID_OK, wxOK},
        {wxYES | wxNO, MessageDialog::ID_YES, wxYES},
        {wxYES | wxNO, MessageDialog::ID_NO, wxNO},
        {wxOK | wxCANCEL, MessageDialog::ID_CANCEL, wxCANCEL},
    };
    for (const Case& c : cases) {
        ModalScript script;
        wxString title;
        script.Expect([&](wxDialog* dialog) {
            title = dialog->GetTitle();
            EXPECT_TRUE(ClickButton(dialog, c.press));
        });
        EXPECT_EQ(c.result, MessageDialog::Show("Question?", "Title", frame, c.buttons, wxOK | wxYES));
        EXPECT_EQ("Title", title);
    }
}

TEST_F(MessageWindows, HiddenButtonsCannotAnswer)
{
    ModalScript script;
    script.Expect([](wxDialog* dialog) {
        EXPECT_FALSE(ClickButton(dialog, MessageDialog::ID_YES)) << "Yes is hidden next to OK";
        EXPECT_TRUE(ClickButton(dialog, MessageDialog::ID_OK));
    });
    EXPECT_EQ(wxOK, MessageDialog::Show("text", "", frame, wxOK | wxYES, wxOK));
}

TEST_F(MessageWindows, EscapePressesCancelElseOkElseNothing)
{
    struct Case {
        int buttons;
        int result;  // 0: Escape does nothing
    };
    const Case cases[] = {
        {wxOK | wxCANCEL, wxCANCEL},
        {wxOK, wxOK},
        {wxYES | wxNO | wxCANCEL, wxCANCEL},
        {wxYES | wxNO, 0},
    };
    for (const Case& c : cases) {
        ModalScript script;
        bool stillOpen = false;
        script.Expect([&](wxDialog* dialog) {
            PressEscape(dialog);
            stillOpen = dialog->IsModal();
            if (stillOpen) ClickButton(dialog, MessageDialog::ID_NO);
        });
        const int answer = MessageDialog::Show("text", "", frame, c.buttons, wxOK);
        if (c.result) {
            EXPECT_FALSE(stillOpen) << "buttons " << c.buttons;
            EXPECT_EQ(c.result, answer) << "buttons " << c.buttons;
        } else {
            EXPECT_TRUE(stillOpen) << "buttons " << c.buttons;
            EXPECT_EQ(wxNO, answer);
        }
    }
}

TEST_F(MessageWindows, ClosingWithoutAButtonAnswersCancel)
{
    ModalScript script;
    script.Expect([](wxDialog* dialog) { dialog->Close(); });
    EXPECT_EQ(wxCANCEL, MessageDialog::Show("text", "", frame, wxYES | wxNO, wxYES));
}

TEST_F(MessageWindows, ShowWithCallbackShowsOkAndPassesTheAnswer)
{
    int answer = 0;
    ModalScript script;
    script.Expect([](wxDialog* dialog) {
        auto* message = dynamic_cast<MessageDialog*>(dialog);
        ASSERT_NE(nullptr, message);
        EXPECT_TRUE(message->GetButton(wxOK)->IsShown());
        EXPECT_FALSE(message->GetButton(wxCANCEL)->IsShown());
        ClickButton(dialog, MessageDialog::ID_OK);
    });
    MessageDialog::ShowWithCallback("Done.", "", frame, [&](int result) { answer = result; });
    EXPECT_EQ(wxOK, answer);
}

TEST_F(MessageWindows, ToolkitTestHookAnswersTheMessageBox)
{
    int answer = 0;
    wxTEST_DIALOG(answer = MessageDialog::Show("Leave the table?", "", frame, wxYES | wxNO, wxYES),
                  wxExpectModal<MessageDialog>(wxNO, "Leave"));
    EXPECT_EQ(wxNO, answer);
}

TEST_F(MessageWindows, ModelessDialogCallsBackAndDestroysItself)
{
    int answer = 0;
    auto* dialog = new MessageDialog("Go on?", "", frame, [&](int result) { answer = result; }, wxYES | wxNO,
                                     wxYES);
    wxWeakRef<wxWindow> alive(dialog);
    dialog->Show();
    ASSERT_TRUE(ClickButton(dialog, MessageDialog::ID_YES));
    EXPECT_EQ(wxYES, answer);
    PumpEvents();
    EXPECT_FALSE(alive) << "a modeless message dialog goes away after its button";
}

// A box made while the server's news is handled came by itself: a key
// (here Escape, which answers a box at the user's word) does not answer it
// before the user has turned to it; a click answers it at once.
TEST_F(MessageWindows, ABoxThatCameByItselfTakesNoKeyAtFirstButAClick)
{
    for (bool unasked : {false, true}) {
        SCOPED_TRACE(unasked ? "came by itself" : "at the user's word");
        int answer = 0;
        MessageDialog* dialog = nullptr;
        {
            std::unique_ptr<UnaskedScope> scope(unasked ? new UnaskedScope : nullptr);
            dialog = new MessageDialog("Go on?", "", frame, [&](int result) { answer = result; }, wxOK | wxCANCEL,
                                       wxOK);
        }
        wxWeakRef<wxWindow> alive(dialog);
        EXPECT_EQ(unasked, dialog->CameUnasked());
        dialog->Show();
        EXPECT_EQ(!unasked, dialog->TakesKeys());
        PressEscape(dialog);
        if (!unasked) {
            EXPECT_EQ(wxCANCEL, answer);
            PumpUntil([&] { return !alive; }, std::chrono::seconds(5));
            EXPECT_FALSE(alive);
            continue;
        }
        EXPECT_EQ(0, answer) << "a key answered a box that came by itself";
        ASSERT_TRUE(alive);
        EXPECT_FALSE(dialog->TakesKeys()) << "a key is no turn to the box";
        ASSERT_TRUE(ClickButton(dialog, MessageDialog::ID_OK));
        EXPECT_EQ(wxOK, answer);
        PumpUntil([&] { return !alive; }, std::chrono::seconds(5));
        EXPECT_FALSE(alive);
    }
}

// The desktop gives a box that came by itself the keyboard while the user
// types (no turn: the program hands it back once that event is handled),
// and before it does he clicks the box. His click wins: the keyboard stays
// with the box he turned to, and his next key answers it.
TEST_F(MessageWindows, AClickOnABoxAsTheDesktopGivesItTheKeyboardKeepsTheKeyboardThere)
{
    auto* entry = new wxTextCtrl(frame, wxID_ANY, "a line");
    PumpEvents();
    int answer = 0;
    MessageDialog* box = nullptr;
    {
        const UnaskedScope news;
        box = new MessageDialog("Play with anna?", "", frame, [&](int result) { answer = result; },
                                wxOK | wxCANCEL, wxOK);
    }
    // The user types in the entry as the box comes.
    wxKeyEvent typed(wxEVT_KEY_DOWN);
    typed.m_keyCode = 'a';
    typed.SetEventObject(entry);
    entry->GetEventHandler()->ProcessEvent(typed);
    wxWeakRef<wxWindow> alive(box);
    box->Show();
    PumpEvents();

    wxLog::SetVerbose(true);
    LogCapture log;
    wxActivateEvent activated(wxEVT_ACTIVATE, true, box->GetId());
    activated.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(activated);
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(press);
    PumpEvents();
    wxLog::SetVerbose(false);

    EXPECT_TRUE(log.Has("The desktop gave the message box that came by itself the keyboard: no turn of the user's."));
    EXPECT_TRUE(log.Has("The message box that came by itself takes keys now."));
    EXPECT_FALSE(log.Has("The keyboard goes back to where the user typed."))
        << "the keyboard was handed away from the box the user clicked";
    ASSERT_TRUE(alive);
    PressEscape(box);
    EXPECT_EQ(wxCANCEL, answer);
    PumpUntil([&] { return !alive; }, std::chrono::seconds(5));
}

// What a box made now would be: one that came by itself, or one that
// answers the user.
bool MadeUnasked(wxWindow* owner)
{
    auto* probe = new MessageDialog("Go on?", "", owner, [](int) {}, wxYES | wxNO, wxYES);
    const bool unasked = probe->CameUnasked();
    probe->Destroy();
    return unasked;
}

// A question of the server that is a box of its own, not a message box (as
// the question on a player who left the table is).
class OwnQuestion : public UnaskedDialog {
public:
    explicit OwnQuestion(wxWindow* parent) : UnaskedDialog(UnaskedScope::Active())
    {
        Create(parent, wxID_ANY, "Report?");
    }
};

// Inside the server's news (an UnaskedScope) what answers the user's own
// action does not come by itself: what is made while a dialog he works in
// runs modally, and what the program shows while a suspension lives (the
// outcome of a log-on he started himself). The server's news handled
// inside either comes by itself again, and so does what is made in the
// run of a box that came by itself.
TEST_F(MessageWindows, WhatAnswersTheUsersOwnActionDoesNotComeByItself)
{
    enum class Inside { Nothing, AskedDialogRun, Suspension, UnaskedBoxRun, UnaskedQuestionRun };
    struct Case {
        const char* what;
        Inside inside;
        bool newsAgain;  // an UnaskedScope opened inside
        bool unasked;
    };
    const Case cases[] = {
        {"the server's news", Inside::Nothing, false, true},
        {"a dialog the user works in, opened in the server's news", Inside::AskedDialogRun, false, false},
        {"the server's news while that dialog runs", Inside::AskedDialogRun, true, true},
        {"the outcome of the user's own log-on", Inside::Suspension, false, false},
        {"the server's news inside that outcome", Inside::Suspension, true, true},
        {"the run of a box that came by itself", Inside::UnaskedBoxRun, false, true},
        {"the run of a question of its own that came by itself", Inside::UnaskedQuestionRun, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const UnaskedScope news;
        bool unasked = !c.unasked;
        auto made = [&] {
            std::unique_ptr<UnaskedScope> again(c.newsAgain ? new UnaskedScope : nullptr);
            unasked = MadeUnasked(frame);
            EXPECT_EQ(c.unasked, UnaskedScope::Active());
        };
        switch (c.inside) {
        case Inside::Nothing:
            made();
            break;
        case Inside::Suspension: {
            const UnaskedScope::Suspension answersUser;
            made();
            break;
        }
        case Inside::AskedDialogRun: {
            wxDialog dialog(frame, wxID_ANY, "Login");
            ModalScript script;
            script.Expect([&](wxDialog* running) {
                made();
                running->EndModal(wxID_OK);
            });
            dialog.ShowModal();
            break;
        }
        case Inside::UnaskedBoxRun: {
            ModalScript script;
            script.Expect([&](wxDialog* box) {
                made();
                ClickButton(box, MessageDialog::ID_YES);
            });
            EXPECT_EQ(wxYES, MessageDialog::Show("Leave the table?", "", frame, wxYES | wxNO, wxYES));
            break;
        }
        case Inside::UnaskedQuestionRun: {
            OwnQuestion question(frame);
            ASSERT_TRUE(question.CameUnasked());
            ModalScript script;
            script.Expect([&](wxDialog* running) {
                made();
                running->EndModal(wxID_OK);
            });
            EXPECT_EQ(wxID_OK, question.ShowModal());
            break;
        }
        }
        EXPECT_EQ(c.unasked, unasked);
        EXPECT_TRUE(UnaskedScope::Active()) << "the news is unasked again afterwards";
        PumpEvents();
    }
    EXPECT_FALSE(UnaskedScope::Active());
}

// The session that asked is gone: the boxes that came by themselves close
// unanswered (a modal one's run ends with Cancel, a modeless one goes
// without calling back); a box the user asked for stays.
TEST_F(MessageWindows, BoxesThatCameByThemselvesCloseUnanswered)
{
    int askedAnswer = 0;
    auto* asked = new MessageDialog("Remove erin?", "", frame, [&](int result) { askedAnswer = result; },
                                    wxYES | wxNO, wxYES);
    wxWeakRef<wxWindow> askedAlive(asked);
    asked->Show();
    int requestAnswer = 0;
    wxWeakRef<wxWindow> requestAlive;
    int modal = 0;
    {
        const UnaskedScope news;
        auto* request = new MessageDialog("Play with anna?", "Friday pairs", frame,
                                          [&](int result) { requestAnswer = result; }, wxYES | wxNO, wxYES);
        requestAlive = request;
        request->Show();
        ModalScript script;
        script.Expect([](wxDialog*) { unaskedboxes::CloseUnanswered(); });
        modal = MessageDialog::Show("Leave the table?", "", frame, wxYES | wxNO, wxYES);
    }
    EXPECT_EQ(wxCANCEL, modal);
    PumpUntil([&] { return !requestAlive; }, std::chrono::seconds(5));
    EXPECT_FALSE(requestAlive) << "the request still stands";
    EXPECT_EQ(0, requestAnswer) << "the request was answered";
    ASSERT_TRUE(askedAlive);
    EXPECT_TRUE(asked->IsShown());
    EXPECT_EQ(0, askedAnswer);
    // Nothing left to close: a second call does nothing.
    unaskedboxes::CloseUnanswered();
    PumpEvents();
    ASSERT_TRUE(askedAlive);
    ASSERT_TRUE(ClickButton(asked, MessageDialog::ID_NO));
    EXPECT_EQ(wxNO, askedAnswer);
}

// A box belongs to the session that asked for it. Made for a session that
// has ended (a question that waited, an answer's follow-up), it never
// opens: a modeless one goes with its callback uncalled, a modal run ends
// at once unanswered. One that stood as its session ended answers that
// session, whose answer goes nowhere; a box the user asked for answers
// him whatever session it was made in.
TEST_F(MessageWindows, ABoxOfASessionThatHasEndedOpensNoMoreAndAnswersNoOne)
{
    const askingsession::Id asked = askingsession::Current();
    int called = 0;
    bool calledForEnded = false;
    const auto record = [&](int) {
        ++called;
        calledForEnded = askingsession::AnswersEndedSession();
    };
    wxWeakRef<wxWindow> standing, late, users;
    auto* own = new MessageDialog("Remove erin?", "", frame, record, wxYES | wxNO, wxYES);
    users = own;
    {
        const askingsession::Answering answering(asked);
        const UnaskedScope news;
        auto* request = new MessageDialog("Play with anna?", "Friday pairs", frame, record, wxYES | wxNO, wxYES);
        standing = request;
        request->Show();
        askingsession::EndCurrent();
        auto* waited = new MessageDialog("Play with bert?", "Friday pairs", frame, record, wxYES | wxNO, wxYES);
        late = waited;
        EXPECT_FALSE(waited->Show());
        ModalScript none;  // no modal run may open
        EXPECT_EQ(wxCANCEL, MessageDialog::Show("Leave the table?", "", frame, wxYES | wxNO, wxYES));
        EXPECT_EQ(0, none.Shown());
    }
    PumpUntil([&] { return !late; }, std::chrono::seconds(5));
    EXPECT_FALSE(late) << "a box of the ended session stays";
    EXPECT_EQ(0, called);

    // The one that stood answers its own session, which has ended.
    ASSERT_TRUE(standing);
    ASSERT_TRUE(ClickButton(static_cast<wxDialog*>(standing.get()), MessageDialog::ID_YES));
    EXPECT_EQ(1, called);
    EXPECT_TRUE(calledForEnded);
    // The user's own box (it came at his word) is his, not a session's.
    ASSERT_TRUE(users);
    static_cast<wxDialog*>(users.get())->Show();
    ASSERT_TRUE(ClickButton(static_cast<wxDialog*>(users.get()), MessageDialog::ID_NO));
    EXPECT_EQ(2, called);
    EXPECT_FALSE(calledForEnded);
}

// A box of the server's run modally outside any scope (made for a question,
// opened later from the loop), whose session ends while it stands: the
// code after its run goes on as its answer, for that ended session, until
// the loop next dispatches; then what runs is the user's own again.
TEST_F(MessageWindows, TheCodeAfterTheRunOfABoxWhoseSessionEndedAnswersThatSessionUntilTheLoopDispatches)
{
    MessageDialog* box = nullptr;
    {
        const askingsession::Answering answering(askingsession::Current());
        const UnaskedScope news;
        box = new MessageDialog("Play with anna?", "Friday pairs", frame, [](int) {}, wxYES | wxNO, wxYES);
    }
    {
        ModalScript script;
        script.Expect([](wxDialog*) {
            askingsession::EndCurrent();
            unaskedboxes::CloseUnanswered();
        });
        box->ShowModal();
        EXPECT_TRUE(askingsession::AnswersEndedSession()) << "a command after the run would go out";
        EXPECT_TRUE(askingsession::AnswersEndedSessionsQuestion()) << "a line after the run would be written";
        box->Destroy();
    }
    EXPECT_TRUE(PumpUntil([] { return !askingsession::AnswersEndedSession(); }))
        << "the user's own doing after the run answers the ended session";
}

// A box that comes by itself over the line the user types in (here the
// middle of the screen, where the box is centred) stands clear of it, at
// its own size.
TEST_F(MessageWindows, ABoxThatCameByItselfStandsClearOfTheBoxTheUserTypesIn)
{
    const wxRect area = wxDisplay(frame).GetClientArea();
    frame->SetSize(area);
    PumpEvents();
    auto* entry = new wxTextCtrl(frame, wxID_ANY, "a line", wxDefaultPosition, wxSize(300, 30));
    const wxPoint middle = frame->ScreenToClient(wxPoint(area.x + area.width / 2, area.y + area.height / 2));
    entry->Move(middle.x - 150, middle.y - 15);
    PumpEvents();
    MessageDialog* box = nullptr;
    {
        const UnaskedScope scope;
        box = new MessageDialog("Go on?", "", frame, [](int) {}, wxYES | wxNO, wxYES);
    }
    // The user types in the entry.
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.SetEventObject(entry);
    entry->GetEventHandler()->ProcessEvent(key);
    const wxRect centred = box->GetScreenRect();
    ASSERT_TRUE(centred.Intersects(entry->GetScreenRect())) << "the box does not stand over the entry to begin with";

    box->Show();
    EXPECT_FALSE(box->GetScreenRect().Intersects(entry->GetScreenRect()))
        << box->GetScreenRect().x << "," << box->GetScreenRect().y;
    EXPECT_EQ(centred.GetSize(), box->GetSize());
    EXPECT_TRUE(area.Contains(box->GetScreenRect()));
    box->Destroy();
    PumpEvents();
}

TEST_F(MessageWindows, KeptMessageFrameCallsBackOncePerCloseAndIsReused)
{
    std::vector<int> answers;
    auto* message = new MessageFrame(frame, "First question?", "", wxYES | wxNO, wxYES);
    message->keepOnClose = true;
    message->SetCallback([&](int result) { answers.push_back(result); });
    EXPECT_FALSE(message->IsShown()) << "hidden until the owner shows it";
    EXPECT_EQ(10000, message->GetId());

    message->Show();
    ASSERT_TRUE(ClickButton(message, MessageDialog::ID_NO));
    EXPECT_FALSE(message->IsShown());
    EXPECT_EQ(std::vector<int>{wxNO}, answers);

    const int width = message->GetClientSize().x;
    message->SetMessage("Second question, which is a good deal longer than the first one was, so that it "
                        "has to wrap over several lines inside the window that keeps its width.",
                        "", wxOK, wxOK);
    EXPECT_EQ(width, message->GetClientSize().x) << "a new message keeps the width";
    message->Show();
    message->Close();  // the close box: no button since the new message
    EXPECT_EQ((std::vector<int>{wxNO, wxCANCEL}), answers);
    EXPECT_FALSE(message->IsShown());

    message->keepOnClose = false;
    wxWeakRef<wxWindow> alive(message);
    message->Show();
    ClickButton(message, MessageDialog::ID_OK);
    EXPECT_EQ((std::vector<int>{wxNO, wxCANCEL, wxOK}), answers);
    PumpEvents();
    EXPECT_FALSE(alive) << "without keepOnClose the first close destroys the frame";
}

TEST_F(MessageWindows, MessageFrameHeightFollowsTheTextAtItsWidth)
{
    auto* message = new MessageFrame(frame, "one line", "", wxOK, wxOK);
    const wxSize small = message->GetClientSize();
    wxString longText;
    for (int i = 0; i < 80; ++i) longText += "word ";
    message->SetMessage(longText, "", wxOK, wxOK);
    EXPECT_EQ(small.x, message->GetClientSize().x);
    EXPECT_GT(message->GetClientSize().y, small.y);
    message->SetMessage("one line", "", wxOK, wxOK);
    EXPECT_EQ(small, message->GetClientSize()) << "and shrinks back for a short text";
    message->Destroy();
}

}  // namespace

namespace {

// The handlers bound to an event handler, counted in the toolkit's own list.
class BoundHandlers : public wxEvtHandler {
public:
    static size_t Of(wxEvtHandler* handler)
    {
        const auto list = handler->*(&BoundHandlers::m_dynamicEvents);
        if (!list)
            return 0;
        size_t count = 0;
        for (const auto* entry : *list)
            count += entry != nullptr;
        return count;
    }
};

TEST_F(MessageWindows, AWindowPlacedAgainAndAgainKeepsOneSetOfHandlers)
{
    // A window placed on its owner each time it is used.
    auto* placed = new wxFrame(frame, wxID_ANY, "placed");
    CentreOnOwnerBelowMenus(placed);
    const size_t once = BoundHandlers::Of(placed);
    for (int use = 0; use < 50; ++use) {
        CentreOnOwnerBelowMenus(placed);
        placed->Show();
        PumpEvents(2);
        placed->Hide();
    }
    EXPECT_EQ(once, BoundHandlers::Of(placed));

    // A kept message window given one message after another.
    auto* message = new MessageFrame(frame, "First message", "", wxOK, wxOK);
    message->keepOnClose = true;
    const size_t first = BoundHandlers::Of(message);
    for (int use = 0; use < 50; ++use) {
        message->SetMessage("Message " + std::to_string(use), "", wxOK, wxOK);
        message->Show();
        PumpEvents(2);
        message->Close();
    }
    EXPECT_EQ(first, BoundHandlers::Of(message));
    message->Destroy();
    placed->Destroy();
}

// Moves of the toolkit's own after the first show (the desktop framing the
// window) never count as the place: the window shows where the program put
// it last while it was hidden, also when its owner moved it after placing.
// Without a desktop nothing reports another place at the show; the show
// that the toolkit holds back while the desktop frames the window is
// checked under the window manager (PlacementOnTheDesktop in
// controls/placement_wmtest.cpp).
TEST_F(MessageWindows, APlacedWindowShowsWhereItsOwnerPutItLast)
{
    auto* placed = new wxFrame(frame, wxID_ANY, "placed", wxDefaultPosition, wxSize(200, 100));
    CentreOnOwnerBelowMenus(placed);
    const wxPoint moved = placed->GetPosition() + wxPoint(7, -11);
    placed->Move(moved);
    placed->Show();
    PumpUntil([&] { return placed->GetPosition() == moved; }, std::chrono::seconds(2));
    EXPECT_EQ(moved, placed->GetPosition());
    placed->Destroy();
}

}  // namespace

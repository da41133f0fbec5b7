// Boxes that came by themselves under a window manager (openbox, or i3 with
// MANAGER=i3), with real keys and clicks on the test's own display: what the
// watch of the user's keys and presses hears of him while a box stands.
// - A key he types in another window of the program while a box holds it
//   (the box has the toolkit's grab, so the key reaches the box) marks that
//   window as where he types: the box he then answers gives the keyboard
//   back there, not to the window he typed in before.
// - A press on the box's title bar, which the desktop acts on and the
//   program never sees, is his turn to the box as the desktop hands it the
//   keyboard with the button down: the box takes his keys.
// - A box that comes while a modal dialog of the user's stands (Options)
//   is answered by a click on its button, or by a click on its text and
//   Return, whether it runs modally or stays open modelessly; nothing of
//   it presses a button of the dialog, which stays as he left it.
// - A box that comes while a window stands on top of a modal run (the
//   toolkit's colour chooser over the dialog, a confirmation over it) goes
//   with that window still in sight, where the display stacks it, and still
//   taking his keys.
#include "mainwindow/support/managedesktop.h"

#include "controls/messagedialog.h"
#include "controls/support/modaltesting.h"
#include "controls/typedkeys.h"
#include "controls/unaskedboxes.h"
#include "controls/unaskedscope.h"
#include "support/eventpump.h"
#include "support/gtkdisplay.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/clrpicker.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Window = Desktop::Window;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

const char* const kLongInSight = "The message box that came by itself has been in sight a second.";
const char* const kHandedBack = "The keyboard goes back to where the user typed.";

// A window of the program with a text entry the user types in.
struct TypingWindow {
    TypingWindow(const char* title, const wxPoint& at)
    {
        frame = new wxFrame(nullptr, wxID_ANY, title, at, wxSize(420, 200));
        entry = new wxTextCtrl(frame, wxID_ANY, "");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(entry, 0, wxEXPAND | wxALL, 10);
        frame->SetSizer(sizer);
        frame->Show();
        own = Managed(title);
    }
    ~TypingWindow()
    {
        if (frame)
            frame->Destroy();
    }
    std::string Text() const { return entry->GetValue().utf8_string(); }
    // The desktop gives the window the keyboard at the user's word (a
    // pager's request), the entry takes its keys.
    bool TakeKeyboard() const
    {
        frame->Raise();
        entry->SetFocus();
        if (!desktop->AskToActivate(own))
            return false;
        return PumpUntil([&] { return desktop->Active() == own && ControlTakingKeysOf(frame) == entry; }, 10s);
    }
    // The user types the text there, and the entry shows it at its end
    // (the entry may have selected its text as it took the keyboard).
    bool Types(const std::string& text) const
    {
        desktop->Type(text);
        return PumpUntil(
            [&] {
                const std::string now = Text();
                return now.size() >= text.size() && now.compare(now.size() - text.size(), text.size(), text) == 0;
            },
            10s);
    }

    wxFrame* frame = nullptr;
    wxTextCtrl* entry = nullptr;
    Window own = 0;
};

bool Logged(const LogCapture& log, const char* line)
{
    return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
}

class UnaskedBoxKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        unaskedboxes::WatchTyping();
        wxLog::SetVerbose(true);
    }
    void TearDown() override
    {
        wxLog::SetVerbose(false);
        PumpEvents();
    }
};

TEST_F(UnaskedBoxKeys, AKeyTypedInAnotherWindowUnderTheBoxsHoldIsWhereTheKeyboardGoesBack)
{
    REQUIRE_KEYBOARD();
    TypingWindow options("Options", wxPoint(40, 40));
    TypingWindow main("Main", wxPoint(480, 260));
    ASSERT_TRUE(options.own && main.own);
    ASSERT_TRUE(options.TakeKeyboard());
    ASSERT_TRUE(options.Types("a")) << "the user types in Options";

    LogCapture log;
    bool answered = false;
    ModalScript script;
    script.Expect([&](wxDialog* box) {
        ASSERT_TRUE(PumpUntil([&] { return Logged(log, kLongInSight); }, 20s));
        const Window boxWindow = desktop->Find("Partnership");
        ASSERT_NE(0u, boxWindow);
        // His window switch to the main window, and a key typed there: the
        // box holds the toolkit's grab, so the key reaches the box, which
        // passes it on to the main window's entry.
        ASSERT_TRUE(desktop->AskToActivate(main.own));
        ASSERT_TRUE(PumpUntil([&] { return desktop->Active() == main.own; }, 10s));
        ASSERT_TRUE(main.Types("x")) << "the key typed in the main window reaches its entry";
        EXPECT_EQ("a", options.Text());
        // He answers the box by a click on its button.
        ClickOn(boxWindow, box->FindWindow(MessageDialog::ID_OK));
        answered = PumpUntil([&] { return !box->IsModal(); }, 10s);
        if (!answered)
            box->EndModal(wxCANCEL);
    });
    int result = 0;
    {
        const UnaskedScope news;
        result = MessageDialog::Show("Play with anna?", "Partnership", main.frame, wxOK | wxCANCEL, wxOK);
    }
    ASSERT_TRUE(answered) << "the click on the box's button did not answer it";
    EXPECT_EQ(wxOK, result);
    ASSERT_TRUE(PumpUntil([&] { return Logged(log, kHandedBack); }, 10s));
    EXPECT_TRUE(desktop->WaitActive(main.own, 10s)) << "the keyboard went back to a window he no longer typed in";
    EXPECT_TRUE(PumpUntil([&] { return ControlTakingKeysOf(main.frame) == main.entry; }, 5s));
    EXPECT_TRUE(main.Types("y")) << "his next key goes where he typed last";
    EXPECT_EQ("a", options.Text());
}

TEST_F(UnaskedBoxKeys, APressOnTheBoxsTitleBarIsHisTurnToIt)
{
    REQUIRE_KEYBOARD();
    TypingWindow main("Main", wxPoint(60, 60));
    ASSERT_TRUE(main.own);
    ASSERT_TRUE(main.TakeKeyboard());
    ASSERT_TRUE(main.Types("a")) << "the user types in the main window";

    LogCapture log;
    int answer = 0;
    MessageDialog* box = nullptr;
    {
        const UnaskedScope news;
        box = new MessageDialog("Play with anna?", "Partnership", main.frame, [&](int result) { answer = result; },
                                wxOK | wxCANCEL, wxOK);
    }
    wxWeakRef<wxWindow> alive(box);
    box->Show();
    ASSERT_TRUE(PumpUntil([&] { return Logged(log, kLongInSight); }, 20s));
    const Window boxWindow = desktop->Find("Partnership");
    ASSERT_NE(0u, boxWindow);
    ASSERT_FALSE(desktop->SettledFrame(boxWindow, [] { PumpEvents(1); }).width == 0);
    // Its frame as the desktop drew it (i3 tells no frame's extents): the
    // title bar is what lies above the box's own area.
    Desktop::Rect frame;
    ASSERT_TRUE(gtkdisplay::DesktopFrame(box->GetHandle(), frame.x, frame.y, frame.width, frame.height));
    const Desktop::Rect client = desktop->ClientRect(boxWindow);
    ASSERT_GT(client.y - frame.y, 4) << "the box has no title bar to press on";
    EXPECT_EQ(main.own, desktop->Active()) << "the box took the keyboard by itself";
    EXPECT_FALSE(box->TakesKeys());

    // The press on the middle of its title bar, held until the desktop has
    // given the box the keyboard.
    desktop->MovePointer(frame.x + frame.width / 2, frame.y + (client.y - frame.y) / 2);
    desktop->LeftButton(true);
    const bool active = PumpUntil([&] { return desktop->Active() == boxWindow; }, 10s);
    PumpUntil([&] { return !alive || box->TakesKeys(); }, 5s);
    desktop->LeftButton(false);
    ASSERT_TRUE(active) << "the desktop did not give the box the keyboard at the press";
    ASSERT_TRUE(alive);
    EXPECT_TRUE(box->TakesKeys()) << "his press on the title bar was no turn to the box";
    EXPECT_TRUE(Logged(log, "The user turned to the message box that came by itself (a press on its title bar)."));

    // Return answers the box he turned to, and nothing reaches his entry.
    ASSERT_TRUE(PumpUntil([&] { return desktop->Active() == boxWindow; }, 10s));
    desktop->Key("Return");
    EXPECT_TRUE(PumpUntil([&] { return !alive; }, 10s)) << "Return did not answer the box";
    EXPECT_EQ(wxOK, answer);
    EXPECT_EQ("a", main.Text());
}

// ---- A box over a modal dialog of the user's --------------------------------

// How the box that comes stays open, and how the user answers it.
enum class Runs { Modelessly, Modally };

// The request "Play with anna?" comes by itself over `owner`, holding the
// program (Modally) or not. A box that does not hold it is answered here by
// `answerBox` (`answered`: whether it was) and destroyed once done with,
// should it stand still (`alive`); one that holds it is answered inside
// its run, by the test's modal script. `answer` is its answer.
void BoxComes(Runs runs, wxWindow* owner, int& answer, bool& answered,
              const std::function<bool(MessageDialog*)>& answerBox, const wxWeakRef<wxWindow>& alive)
{
    if (runs == Runs::Modally) {
        const UnaskedScope news;
        answer = MessageDialog::Show("Play with anna?", "Partnership", owner, wxYES | wxNO, wxYES);
        return;
    }
    MessageDialog* box = nullptr;
    {
        const UnaskedScope news;
        box = new MessageDialog("Play with anna?", "Partnership", owner, [&answer](int result) { answer = result; },
                                wxYES | wxNO, wxYES);
    }
    box->Show();
    answered = answerBox(box);
    if (alive)
        box->Destroy();
}
enum class Answers { ClickOnItsButton, ClickOnItsTextAndReturn };

struct OverModal {
    const char* name;
    Runs runs;
    Answers answers;
};

void PrintTo(const OverModal& c, std::ostream* os) { *os << c.name; }

class BoxOverModal : public UnaskedBoxKeys, public ::testing::WithParamInterface<OverModal> {};

// The user works in a modal dialog of his (an entry, OK the default
// button, and Cancel), and a box comes by itself: he answers it as he
// likes, the answer is the box's, and the dialog still runs with what he
// typed in it; its OK was pressed by none of his keys or clicks.
TEST_P(BoxOverModal, TheBoxIsAnsweredAndTheDialogBehindStaysAsHeLeftIt)
{
    REQUIRE_KEYBOARD();
    const OverModal& c = GetParam();
    TypingWindow main("Main", wxPoint(40, 40));
    ASSERT_TRUE(main.own);
    ASSERT_TRUE(main.TakeKeyboard());

    wxDialog options(main.frame, wxID_ANY, "Options", wxPoint(80, 80), wxDefaultSize);
    auto* entry = new wxTextCtrl(&options, wxID_ANY, "");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(entry, 0, wxEXPAND | wxALL, 10);
    sizer->Add(options.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    options.SetSizerAndFit(sizer);
    options.SetSize(options.FromDIP(wxSize(420, 200)));

    bool okPressed = false;
    options.Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        okPressed = okPressed || event.GetId() == wxID_OK;
        event.Skip();
    });

    LogCapture log;
    int answer = 0;
    bool answered = false;
    bool stillRunning = false;
    std::string typed;
    wxWeakRef<wxWindow> alive;
    // Answers the box by real input, as the case says; true once answered.
    const auto answerBox = [&](MessageDialog* box) {
        const Window boxWindow = Managed("Partnership");
        if (!boxWindow || desktop->SettledFrame(boxWindow, [] { PumpEvents(1); }).width == 0) {
            ADD_FAILURE() << "the box is not on the screen";
            return false;
        }
        alive = box;
        // He goes on typing in Options as the box stands: his keys stay there.
        desktop->Type("d");
        if (!PumpUntil([&] { return entry->GetValue() == "abcd"; }, 10s)) {
            ADD_FAILURE() << "his key in Options did not reach its entry: '" << entry->GetValue() << "'";
            return false;
        }
        if (c.runs == Runs::Modally) {
            // The box holds the program: a click on Options' OK presses
            // nothing (the key after it shows the click was handled). The
            // box is out of the way of that click, in the screen's far
            // corner from Options.
            const wxRect area = wxDisplay(static_cast<unsigned>(wxDisplay::GetFromWindow(box))).GetClientArea();
            options.Move(area.GetPosition());
            box->Move(area.GetRight() - box->GetSize().x, area.GetBottom() - box->GetSize().y);
            const Window own = Managed("Options");
            wxButton* ok = static_cast<wxButton*>(options.FindWindow(wxID_OK));
            if (!PumpUntil(
                    [&] {
                        const Desktop::Rect client = desktop->ClientRect(own);
                        const wxPoint at = ok->GetPosition() + ok->GetSize() / 2;
                        const double scale = options.GetContentScaleFactor();
                        return desktop->WindowAt(client.x + static_cast<int>(at.x * scale),
                                                 client.y + static_cast<int>(at.y * scale)) == own;
                    },
                    10s)) {
                ADD_FAILURE() << "Options' OK is not clear of the box";
                return false;
            }
            ClickOn(own, ok);
            desktop->Type("e");
            if (!PumpUntil([&] { return entry->GetValue() == "abcde"; }, 10s)) {
                ADD_FAILURE() << "his key after the click did not reach Options' entry: '" << entry->GetValue() << "'";
                return false;
            }
        }
        if (c.answers == Answers::ClickOnItsButton) {
            ClickOn(boxWindow, box->GetButton(wxYES));
        } else {
            ClickOn(boxWindow, box->GetLabelCtrl());
            if (!PumpUntil([&] { return !alive || box->TakesKeys(); }, 10s)) {
                ADD_FAILURE() << "the click on the box's text was no turn to it";
                return false;
            }
            if (!PumpUntil([&] { return !alive || desktop->Active() == boxWindow; }, 10s)) {
                ADD_FAILURE() << "the box did not get the keyboard: active '" << desktop->Title(desktop->Active())
                              << "'";
                return false;
            }
            desktop->Key("Return");
        }
        return PumpUntil([&] { return !alive || !box->IsShown(); }, 10s);
    };

    ModalScript script;
    script.Expect([&](wxDialog* dialog) {
        const Window own = Managed("Options");
        ASSERT_NE(0u, own);
        ASSERT_TRUE(PumpUntil([&] { return desktop->Active() == own; }, 10s)) << "Options did not get the keyboard";
        entry->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return ControlTakingKeysOf(dialog) == entry; }, 10s));
        desktop->Type("abc");
        ASSERT_TRUE(PumpUntil([&] { return entry->GetValue() == "abc"; }, 10s)) << "the user types in Options";
        BoxComes(c.runs, main.frame, answer, answered, answerBox, alive);
        PumpEvents();
        stillRunning = dialog->IsModal();
        typed = entry->GetValue().utf8_string();
        if (dialog->IsModal())
            dialog->EndModal(wxID_ABORT);
    });
    if (c.runs == Runs::Modally) {
        script.Expect([&](wxDialog* dialog) {
            answered = answerBox(static_cast<MessageDialog*>(dialog));
            if (dialog->IsModal())
                dialog->EndModal(wxID_ABORT);
        });
    }
    const int shut = options.ShowModal();
    EXPECT_TRUE(answered) << "the box stands unanswered";
    EXPECT_EQ(wxYES, answer);
    EXPECT_TRUE(stillRunning) << "the answer to the box closed Options (" << shut << ")";
    EXPECT_EQ(wxID_ABORT, shut) << "a key or click meant for the box pressed a button of Options";
    EXPECT_FALSE(okPressed) << "Options' OK was pressed";
    EXPECT_EQ(c.runs == Runs::Modally ? "abcde" : "abcd", typed);
}

std::vector<OverModal> OverModals()
{
    return {
        {"ModelessByItsButton", Runs::Modelessly, Answers::ClickOnItsButton},
        {"ModelessByItsTextAndReturn", Runs::Modelessly, Answers::ClickOnItsTextAndReturn},
        {"ModalByItsButton", Runs::Modally, Answers::ClickOnItsButton},
        {"ModalByItsTextAndReturn", Runs::Modally, Answers::ClickOnItsTextAndReturn},
    };
}

INSTANTIATE_TEST_SUITE_P(UnaskedBoxKeys, BoxOverModal, ::testing::ValuesIn(OverModals()),
                         [](const ::testing::TestParamInfo<OverModal>& info) { return std::string(info.param.name); });

// ---- A box while a window stands on top of a modal run ----------------------

// What stands on top of the user's modal dialog as the box comes: the
// toolkit's own colour chooser, opened by a click on the dialog's colour
// button (a window of the toolkit, not of the program), or a confirmation
// the dialog runs modally over itself.
enum class OnTop { Chooser, Confirmation };

struct TopOfRun {
    const char* name;
    OnTop onTop;
    Runs runs;
    Answers answers;
};

void PrintTo(const TopOfRun& c, std::ostream* os) { *os << c.name; }

class TopOfModalRun : public UnaskedBoxKeys, public ::testing::WithParamInterface<TopOfRun> {};

// The title the toolkit gives its colour chooser.
const char* const kChooserTitle = "Pick a Color";

// The user's modal dialog with a colour button, an entry, OK and Cancel;
// on top of it the chooser or a confirmation. A box comes and he answers
// it: the window on top is then what lies under its own middle as the
// display stacks the windows, and his next key reaches it (Escape closes
// the chooser, Return answers the confirmation); the dialog then has the
// keyboard again, and his click on its Cancel ends it.
TEST_P(TopOfModalRun, StaysInSightWithHisKeysOnceTheBoxIsAnswered)
{
    REQUIRE_KEYBOARD();
    const TopOfRun& c = GetParam();
    TypingWindow main("Main", wxPoint(40, 40));
    ASSERT_TRUE(main.own);
    ASSERT_TRUE(main.TakeKeyboard());

    wxDialog options(main.frame, wxID_ANY, "Options", wxPoint(80, 80), wxDefaultSize);
    auto* picker = new wxColourPickerCtrl(&options, wxID_ANY, *wxGREEN);
    auto* entry = new wxTextCtrl(&options, wxID_ANY, "");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(picker, 0, wxALL, 10);
    sizer->Add(entry, 0, wxEXPAND | wxALL, 10);
    sizer->Add(options.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    options.SetSizerAndFit(sizer);
    options.SetSize(options.FromDIP(wxSize(420, 240)));

    LogCapture log;
    int answer = 0;
    int confirmed = 0;
    bool boxAnswered = false;
    bool topKeptKeys = false;
    bool optionsWorks = false;
    wxWeakRef<wxWindow> alive;

    // The box comes and is answered by real input, as the case says; true
    // once it has gone.
    const auto answerBox = [&](MessageDialog* box) {
        const Window boxWindow = Managed("Partnership");
        if (!boxWindow || desktop->SettledFrame(boxWindow, [] { PumpEvents(1); }).width == 0) {
            ADD_FAILURE() << "the box is not on the screen";
            return false;
        }
        alive = box;
        if (c.answers == Answers::ClickOnItsButton) {
            ClickOn(boxWindow, box->GetButton(wxYES));
        } else {
            ClickOn(boxWindow, box->GetLabelCtrl());
            if (!PumpUntil([&] { return !alive || (box->TakesKeys() && desktop->Active() == boxWindow); }, 10s)) {
                ADD_FAILURE() << "the click on the box's text did not give it the keyboard";
                return false;
            }
            desktop->Key("Return");
        }
        return PumpUntil([&] { return !alive || !box->IsShown(); }, 10s);
    };
    const auto boxComes = [&] {
        BoxComes(c.runs, main.frame, answer, boxAnswered, answerBox, alive);
    };
    // Once the box has gone and the program and the desktop are done with
    // it: the window on top of the run is in sight and has the keyboard.
    const auto topStandsAsItStood = [&](Window top, const std::string& what) {
        const Window own = Managed("Options");
        if (!PumpUntil([&] { return !alive; }, 10s) || !desktop->ManagerCaughtUp() ||
            !desktop->PingAnswered(own, [] { PumpEvents(1); }) || !desktop->ManagerCaughtUp()) {
            ADD_FAILURE() << "the box's going did not settle";
            return false;
        }
        PumpEvents();
        const Desktop::Rect frame = desktop->DrawnFrame(top);
        const Window atMiddle = desktop->WindowAt(frame.x + frame.width / 2, frame.y + frame.height / 2);
        EXPECT_EQ(top, atMiddle) << "the " << what << " is not in sight: '" << desktop->Title(atMiddle)
                                 << "' stands over its middle";
        EXPECT_EQ(top, desktop->KeyboardIn())
            << "the " << what << " lost the keys to '" << desktop->Title(desktop->KeyboardIn()) << "'";
        return atMiddle == top && desktop->KeyboardIn() == top;
    };

    ModalScript script;
    script.Expect([&](wxDialog* dialog) {
        const Window own = Managed("Options");
        ASSERT_NE(0u, own);
        ASSERT_TRUE(PumpUntil([&] { return desktop->Active() == own; }, 10s)) << "Options did not get the keyboard";
        entry->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return ControlTakingKeysOf(dialog) == entry; }, 10s));
        desktop->Type("abc");
        ASSERT_TRUE(PumpUntil([&] { return entry->GetValue() == "abc"; }, 10s)) << "the user types in Options";
        if (c.onTop == OnTop::Chooser) {
            ClickOn(own, picker);
            const Window chooser = Managed(kChooserTitle);
            ASSERT_NE(0u, chooser) << "the colour chooser did not open";
            ASSERT_TRUE(PumpUntil([&] { return desktop->KeyboardIn() == chooser; }, 10s))
                << "the chooser did not get the keyboard";
            boxComes();
            topKeptKeys = topStandsAsItStood(chooser, "colour chooser");
            // Escape reaches the chooser, which closes.
            desktop->Key("Escape");
            EXPECT_TRUE(PumpUntil([&] { return desktop->Find(kChooserTitle) == 0; }, 10s))
                << "Escape did not close the chooser";
        } else {
            confirmed = MessageDialog::Show("Discard your changes?", "Confirm", dialog, wxYES | wxNO, wxYES);
        }
        // Options is his again: it has the keyboard, and a real click on
        // its Cancel ends it.
        optionsWorks = PumpUntil([&] { return desktop->Active() == own && desktop->KeyboardIn() == own; }, 10s);
        if (!optionsWorks) {
            ADD_FAILURE() << "active '" << desktop->Title(desktop->Active()) << "', the keys in '"
                          << desktop->Title(desktop->KeyboardIn()) << "'";
        } else {
            ClickOn(own, dialog->FindWindow(wxID_CANCEL));
            optionsWorks = PumpUntil([&] { return !dialog->IsModal(); }, 10s);
        }
        if (dialog->IsModal())
            dialog->EndModal(wxID_ABORT);
    });
    if (c.onTop == OnTop::Confirmation) {
        script.Expect([&](wxDialog* confirmation) {
            const Window top = Managed("Confirm");
            ASSERT_NE(0u, top);
            ASSERT_TRUE(PumpUntil([&] { return desktop->KeyboardIn() == top; }, 10s))
                << "the confirmation did not get the keyboard";
            boxComes();
            topKeptKeys = topStandsAsItStood(top, "confirmation");
            // Return presses the confirmation's default button.
            desktop->Key("Return");
            EXPECT_TRUE(PumpUntil([&] { return !confirmation->IsModal(); }, 10s)) << "Return did not answer it";
        });
    }
    if (c.runs == Runs::Modally) {
        script.Expect([&](wxDialog* box) {
            boxAnswered = answerBox(static_cast<MessageDialog*>(box));
            if (box->IsModal())
                box->EndModal(wxID_ABORT);
        });
    }
    const int shut = options.ShowModal();
    EXPECT_TRUE(boxAnswered) << "the box stands unanswered";
    EXPECT_EQ(wxYES, answer);
    EXPECT_TRUE(topKeptKeys);
    if (c.onTop == OnTop::Confirmation) {
        EXPECT_EQ(wxYES, confirmed) << "his Return did not reach the confirmation";
    }
    EXPECT_TRUE(optionsWorks) << "Options is not his once the window on top has gone";
    EXPECT_EQ(wxID_CANCEL, shut) << "his click on Options' Cancel did not end it";
}

std::vector<TopOfRun> TopsOfRuns()
{
    return {
        {"ChooserModelessByItsButton", OnTop::Chooser, Runs::Modelessly, Answers::ClickOnItsButton},
        {"ChooserModelessByItsTextAndReturn", OnTop::Chooser, Runs::Modelessly, Answers::ClickOnItsTextAndReturn},
        {"ChooserModalByItsButton", OnTop::Chooser, Runs::Modally, Answers::ClickOnItsButton},
        {"ConfirmationModelessByItsButton", OnTop::Confirmation, Runs::Modelessly, Answers::ClickOnItsButton},
        {"ConfirmationModalByItsTextAndReturn", OnTop::Confirmation, Runs::Modally,
         Answers::ClickOnItsTextAndReturn},
    };
}

INSTANTIATE_TEST_SUITE_P(UnaskedBoxKeys, TopOfModalRun, ::testing::ValuesIn(TopsOfRuns()),
                         [](const ::testing::TestParamInfo<TopOfRun>& info) { return std::string(info.param.name); });

}  // namespace

// The options dialog under a window manager (openbox, or i3 with
// MANAGER=i3), with real keys and clicks on the test's own display: its
// colour button's chooser stands over it as a box comes by itself and is
// answered; the chooser then stands where it stood, in sight as the display
// stacks the windows and with the user's keys, and Options is his again
// once the chooser has gone.
#include "mainwindow/support/managedesktop.h"

#include "app/config.h"
#include "app/language.h"
#include "controls/messagedialog.h"
#include "controls/support/modaltesting.h"
#include "user/support/optionschooser.h"
#include "controls/unaskedboxes.h"
#include "controls/unaskedscope.h"
#include "support/e2esetup.h"
#include "support/eventpump.h"
#include "user/optionsdialog.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clrpicker.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Window = Desktop::Window;

namespace {

// The variable exists so that the call runs during static initialisation, before the tests start.
// GoogleTest owns the environment and deletes it.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);


// Both ways must end in wxYES. The second first has to win the keyboard by a click that answers
// nothing, then relies on Return.
enum class Answers { ClickOnItsButton, ClickOnItsTextAndReturn };

struct ChooserCase {
    const char* name;
    Answers answers;
};

// GoogleTest finds this by argument lookup; without it a failing case would be printed as raw
// bytes.
void PrintTo(const ChooserCase& c, std::ostream* os) { *os << c.name; }

class OptionsChooser : public ::testing::TestWithParam<ChooserCase> {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/tolvenmark-options-XXXXXX";
        dir = ::mkdtemp(tmpl);
        translations = std::make_unique<Language>(1, 1);
        translations->Install();
        ConfigEnvironment settings = ConfigEnvironment::InDirectory(wxString::FromUTF8(dir));
        settings.systemLanguage = 1;
        settings.resourcePath = "/usr/share/tolvenmark";
        store = std::make_unique<CConfig>(settings);
        config = store.get();
        unaskedboxes::WatchTyping();
    }
    void TearDown() override
    {
        // Windows destroyed by the test are deleted only once events run, so this comes while the
        // settings and translations still exist. The global pointer is then cleared before the
        // store it points to goes.
        PumpEvents();
        config = nullptr;
        store.reset();
        translations.reset();
        std::system(("rm -rf '" + dir + "'").c_str());
    }

    std::string dir;
    std::unique_ptr<Language> translations;
    std::unique_ptr<CConfig> store;
};

// Options open from the main window, its background colour's chooser
// opened by his click, a request comes and he answers it as the case says.
TEST_P(OptionsChooser, StandsInSightWithHisKeysOnceTheBoxIsAnswered)
{
    REQUIRE_KEYBOARD();
    const ChooserCase& c = GetParam();
    auto* main = new wxFrame(nullptr, wxID_ANY, "Main", wxPoint(40, 40), wxSize(500, 300));
    wxTheApp->SetTopWindow(main);
    main->Show();
    const Window mainWindow = Managed("Main");
    ASSERT_NE(0u, mainWindow);

    // The callback fills these while ShowModal runs. A failed ASSERT inside it leaves only the
    // callback, so each flag starts out false and is checked again after the dialog has closed.
    int answer = 0;
    bool boxAnswered = false;
    bool chooserKeptKeys = false;
    bool optionsWorks = false;
    ModalScript script;
    // Registered ahead of ShowModal, which blocks until Options ends; everything in here happens
    // inside that call.
    script.Expect([&](wxDialog* dialog) {
        const Window own = Managed("Options");
        ASSERT_NE(0u, own);
        ASSERT_TRUE(PumpUntil([&] { return desktop->Active() == own; }, 10s)) << "Options did not get the keyboard";
        // His click on the colour button of the view mode shown.
        const Window chooser = OpenTheColourChooser(own, dialog);
        ASSERT_NE(0u, chooser);

        MessageDialog* box = nullptr;
        {
            // The scope covers the construction only; Show comes after it has ended.
            const UnaskedScope news;
            box = new MessageDialog("Play with anna?", "Partnership", main, [&](int result) { answer = result; },
                                    wxYES | wxNO, wxYES);
        }
        // The box is deleted once answered, which would leave the plain pointer dangling. The weak
        // reference turns null instead, and that is how the test sees the box go.
        wxWeakRef<wxWindow> alive(box);
        box->Show();
        const Window boxWindow = Managed("Partnership");
        ASSERT_NE(0u, boxWindow);
        ASSERT_GT(desktop->SettledFrame(boxWindow, [] { PumpEvents(1); }).width, 0) << "the box is not on the screen";
        if (c.answers == Answers::ClickOnItsButton) {
            ClickOn(boxWindow, box->GetButton(wxYES));
        } else {
            ClickOn(boxWindow, box->GetLabelCtrl());
            // Return goes to whichever window has the keyboard, so it waits until the box has it.
            // The check on alive comes first because a box already gone must not be asked
            // anything.
            ASSERT_TRUE(PumpUntil([&] { return !alive || (box->TakesKeys() && desktop->Active() == boxWindow); }, 10s))
                << "the click on the box's text did not give it the keyboard";
            desktop->Key("Return");
        }
        boxAnswered = PumpUntil([&] { return !alive; }, 10s);
        // A box that outlasted the wait is removed so that the remaining steps can run;
        // boxAnswered stays false and is reported at the end.
        if (alive)
            box->Destroy();
        // The manager is waited for twice: Options may send it new requests while it works through
        // its events up to the ping, and these must be settled too before stacking and keyboard
        // are read.
        ASSERT_TRUE(desktop->ManagerCaughtUp() && desktop->PingAnswered(own, [] { PumpEvents(1); }) &&
                    desktop->ManagerCaughtUp())
            << "the box's going did not settle";
        PumpEvents();

        const Desktop::Rect frame = desktop->DrawnFrame(chooser);
        const Window atMiddle = desktop->WindowAt(frame.x + frame.width / 2, frame.y + frame.height / 2);
        EXPECT_EQ(chooser, atMiddle) << "the chooser is not in sight: '" << desktop->Title(atMiddle)
                                     << "' stands over its middle";
        EXPECT_EQ(chooser, desktop->KeyboardIn())
            << "the chooser lost the keys to '" << desktop->Title(desktop->KeyboardIn()) << "'";
        // Repeats both checks as one value, since a failed EXPECT does not stop the callback.
        chooserKeptKeys = atMiddle == chooser && desktop->KeyboardIn() == chooser;
        if (std::getenv("TOLVENMARK_SCREENSHOT_DIR")) {
            PumpEvents(20);
            const char* screen = std::getenv("SCREEN");
            const char* manager = std::getenv("MANAGER");
            // With neither variable set, the first case writes
            // options-chooser-after-box-ByItsButton-openbox-.png; an empty MANAGER counts as
            // openbox too.
            Screenshot(std::string("options-chooser-after-box-") + GetParam().name + "-" +
                       (manager && *manager ? manager : "openbox") + "-" + (screen ? screen : "") + ".png");
        }

        // His Escape closes the chooser; Options has the keyboard again, and
        // his click on its Cancel ends it.
        desktop->Key("Escape");
        ASSERT_TRUE(PumpUntil([&] { return desktop->Find(kChooserTitle) == 0; }, 10s))
            << "Escape did not close the chooser";
        // The manager's active window and the holder of the keyboard are separate facts, and both
        // must be Options.
        optionsWorks = PumpUntil([&] { return desktop->Active() == own && desktop->KeyboardIn() == own; }, 10s);
        if (!optionsWorks) {
            ADD_FAILURE() << "active '" << desktop->Title(desktop->Active()) << "', the keys in '"
                          << desktop->Title(desktop->KeyboardIn()) << "'";
            return;
        }
        ClickOn(own, dialog->FindWindow(OptionsDialog::ID_CANCEL));
        // From here the flag also demands that the click on Cancel ended the modal loop.
        optionsWorks = PumpUntil([&] { return !dialog->IsModal(); }, 10s);
    });
    int shut = 0;
    {
        // The dialog lives on the stack with main as its parent, so the block must end before main
        // is destroyed; otherwise the parent would delete it as well.
        OptionsDialog options(main, OptionsDialog::ID_DIALOG, "Options", wxDefaultPosition, wxDefaultSize,
                              wxDEFAULT_DIALOG_STYLE);
        shut = options.ShowModal();
    }
    EXPECT_TRUE(boxAnswered) << "the box stands unanswered";
    EXPECT_EQ(wxYES, answer);
    EXPECT_TRUE(chooserKeptKeys);
    EXPECT_TRUE(optionsWorks) << "Options is not his once the chooser has gone";
    EXPECT_EQ(wxCANCEL, shut) << "his click on Options' Cancel did not end it";
    wxTheApp->SetTopWindow(nullptr);
    main->Destroy();
}

// The last argument turns the case name into the test's suffix, so names must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(OptionsChooser, OptionsChooser,
                         ::testing::Values(ChooserCase{"ByItsButton", Answers::ClickOnItsButton},
                                           ChooserCase{"ByItsTextAndReturn", Answers::ClickOnItsTextAndReturn}),
                         [](const ::testing::TestParamInfo<ChooserCase>& info) { return std::string(info.param.name); });

}  // namespace

// The window on top of a modal run under a window manager (openbox, or i3
// with MANAGER=i3), with real clicks and keys on the test's own display:
// the user clicks a window the run holds, one below the run's top (Options
// under its colour chooser or under a confirmation, the log-on dialog under
// the Account dialog, the main window under any of them). The run's top is
// then what lies under its own middle as the display stacks the windows,
// it holds the display's keyboard focus, and his next key reaches it: a
// desktop that keeps no owned window above its owner (i3) raises the
// clicked window, drawn active while the toolkit sends the keys to the top
// out of sight.
#include "support/clientframefixture.h"
#include "support/managedesktop.h"
#include "support/shownmainwindow.h"
#include "controls/support/modaltesting.h"
#include "user/support/optionschooser.h"

#include "controls/messagedialog.h"
#include "mainwindow/accountdialog.h"
#include "mainwindow/logindialog.h"
#include "mainwindow/menustate.h"
#include "user/optionsdialog.h"

#include <gtest/gtest.h>
#include <wx/control.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <optional>
#include <ostream>
#include <string>

using namespace std::chrono_literals;
using Window = Desktop::Window;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);


// The deepest window of `top` at the screen point (the program's own
// coordinates); `top` itself where no child holds it.
wxWindow* DeepestAt(wxWindow* top, const wxPoint& at)
{
    for (wxWindow* child : top->GetChildren())
        if (child->IsShown() && !child->IsTopLevel() && child->GetScreenRect().Contains(at))
            return DeepestAt(child, at);
    return top;
}

// A point of the held window the user sees (what lies there as the display
// stacks the windows is the window itself, not the run's top) where no
// control of it is: a click there acts on nothing but the window. Display
// coordinates; none where no such point is.
std::optional<wxPoint> SpotInSight(Window held, wxWindow* heldTop, Window top)
{
    const Desktop::Rect client = desktop->ClientRect(held);
    const Desktop::Rect over = desktop->DrawnFrame(top);
    const double scale = heldTop->GetContentScaleFactor();
    const int steps = 24;
    for (int row = 1; row < steps; ++row)
        for (int column = 1; column < steps; ++column) {
            const int x = client.x + client.width * column / steps;
            const int y = client.y + client.height * row / steps;
            if (x >= over.x && x < over.x + over.width && y >= over.y && y < over.y + over.height)
                continue;
            if (desktop->WindowAt(x, y) != held)
                continue;
            wxWindow* there =
                DeepestAt(heldTop, wxPoint(static_cast<int>(x / scale), static_cast<int>(y / scale)));
            if (dynamic_cast<wxControl*>(there) || dynamic_cast<wxMenuBar*>(there))
                continue;
            return wxPoint(x, y);
        }
    return std::nullopt;
}

// What stands on top of the run as the user clicks, over which dialog.
enum class Top { ChooserOverOptions, ConfirmationOverOptions, AccountOverLogOn, Options };
// The window he clicks: the one just below the top, or the main window.
enum class Clicked { Below, Main };

struct HeldCase {
    const char* name;
    Top top;
    Clicked clicked;
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

class ModalTops : public ShownMainWindowTest, public ::testing::WithParamInterface<HeldCase> {
protected:

    // The user clicks the held window where he sees it; once the desktop
    // and the program are done with the click, the run's top must be what
    // lies under its middle and hold the keyboard. True when it does.
    bool ClickHeldAndTopComesBack(Window held, wxWindow* heldTop, Window top, const std::string& what)
    {
        const std::optional<wxPoint> spot = SpotInSight(held, heldTop, top);
        if (!spot) {
            ADD_FAILURE() << "no spot of '" << desktop->Title(held) << "' in sight beside the " << what;
            return false;
        }
        desktop->Click(spot->x, spot->y);
        if (!desktop->ManagerCaughtUp() || !desktop->PingAnswered(held, [] { PumpEvents(1); }) ||
            !desktop->ManagerCaughtUp()) {
            ADD_FAILURE() << "the click did not settle";
            return false;
        }
        PumpEvents();
        const Desktop::Rect frame = desktop->DrawnFrame(top);
        const Window atMiddle = desktop->WindowAt(frame.x + frame.width / 2, frame.y + frame.height / 2);
        EXPECT_EQ(top, atMiddle) << "the " << what << " is not in sight after the click on '"
                                 << desktop->Title(held) << "': '" << desktop->Title(atMiddle)
                                 << "' stands over its middle";
        EXPECT_EQ(top, desktop->KeyboardIn())
            << "the " << what << " lost the keys to '" << desktop->Title(desktop->KeyboardIn()) << "'";
        return atMiddle == top && desktop->KeyboardIn() == top;
    }

};

// The run stands as the case says, he clicks the window the case says, and
// then presses a key that only the top acts on.
TEST_P(ModalTops, AClickOnAWindowTheRunHoldsBringsItsTopBackWithTheKeys)
{
    REQUIRE_KEYBOARD();
    ASSERT_NE(0u, main);
    const HeldCase& c = GetParam();
    bool topCameBack = false;
    bool keyReachedTop = false;
    int confirmed = 0;
    bool accountDone = false;

    // The held window the case clicks, given the one just below the top.
    const auto heldOf = [&](Window below, wxWindow* belowTop) {
        return c.clicked == Clicked::Main ? std::make_pair(main, static_cast<wxWindow*>(frame))
                                          : std::make_pair(below, belowTop);
    };

    ModalScript script;
    if (c.top == Top::AccountOverLogOn) {
        script.Expect([&](wxDialog* logOn) {
            const Window own = Managed(logOn->GetTitle().utf8_string());
            ASSERT_NE(0u, own);
            ASSERT_TRUE(desktop->WaitActive(own)) << "the log-on dialog did not take the keyboard";
            // His click on Add opens the Account dialog, which runs within.
            ClickOn(own, logOn->FindWindow(LoginDialog::ID_ADD));
            EXPECT_TRUE(PumpUntil([&] { return accountDone; }, 60s)) << "the Account dialog did not come and go";
            logOn->EndModal(wxCANCEL);
        });
        script.Expect([&](wxDialog* account) {
            const Window top = Managed(account->GetTitle().utf8_string());
            ASSERT_NE(0u, top);
            ASSERT_TRUE(PumpUntil([&] { return desktop->KeyboardIn() == top; }, 10s))
                << "the Account dialog did not get the keyboard";
            wxWindow* logOn = account->GetParent();
            const Window below = Managed(logOn->GetLabel().utf8_string());
            ASSERT_NE(0u, below);
            // The Account dialog stands over the whole log-on dialog: he
            // drags it to the right, the log-on dialog's left half in sight.
            const Desktop::Rect under = desktop->DrawnFrame(below);
            const Desktop::Rect own = desktop->ClientRect(top);
            desktop->MoveResize(top, under.x + under.width / 2, own.y, own.width, own.height);
            // (Its frame where the desktop puts it, within a border of that.)
            ASSERT_TRUE(PumpUntil([&] { return desktop->DrawnFrame(top).x > under.x + under.width / 4; }, 10s))
                << "the Account dialog did not move";
            ASSERT_GT(desktop->SettledFrame(top, [] { PumpEvents(1); }).width, 0);
            const auto [held, heldTop] = heldOf(below, logOn);
            topCameBack = ClickHeldAndTopComesBack(held, heldTop, top, "Account dialog");
            // His typing goes into the Account dialog's name.
            auto* name = static_cast<AccountDialog*>(account)->nameField;
            desktop->Type("zq");
            keyReachedTop = PumpUntil([&] { return name->GetValue().EndsWith("zq"); }, 10s);
            EXPECT_TRUE(keyReachedTop) << "his typing did not reach the Account dialog";
            if (account->IsModal())
                account->EndModal(wxCANCEL);
            accountDone = true;
        });
        MenuCommand(MENU_LOGIN);
    } else {
        script.Expect([&](wxDialog* options) {
            const Window own = Managed(options->GetTitle().utf8_string());
            ASSERT_NE(0u, own);
            ASSERT_TRUE(desktop->WaitActive(own)) << "Options did not take the keyboard";
            if (c.top == Top::Options) {
                const auto [held, heldTop] = heldOf(0, nullptr);
                topCameBack = ClickHeldAndTopComesBack(held, heldTop, own, "options dialog");
                // His Escape cancels Options.
                desktop->Key("Escape");
                keyReachedTop = PumpUntil([&] { return !options->IsModal(); }, 10s);
                EXPECT_TRUE(keyReachedTop) << "his Escape did not reach Options";
            } else if (c.top == Top::ChooserOverOptions) {
                const Window chooser = OpenTheColourChooser(own, options);
                ASSERT_NE(0u, chooser);
                const auto [held, heldTop] = heldOf(own, options);
                topCameBack = ClickHeldAndTopComesBack(held, heldTop, chooser, "colour chooser");
                // His Escape closes the chooser.
                desktop->Key("Escape");
                keyReachedTop = PumpUntil([&] { return desktop->Find(kChooserTitle) == 0; }, 10s);
                EXPECT_TRUE(keyReachedTop) << "his Escape did not close the chooser";
            } else {
                confirmed = MessageDialog::Show("Discard your changes?", "Confirm", options, wxYES | wxNO, wxYES);
            }
            if (options->IsModal())
                options->EndModal(wxCANCEL);
        });
        if (c.top == Top::ConfirmationOverOptions) {
            script.Expect([&](wxDialog* confirmation) {
                const Window top = Managed("Confirm");
                ASSERT_NE(0u, top);
                ASSERT_TRUE(PumpUntil([&] { return desktop->KeyboardIn() == top; }, 10s))
                    << "the confirmation did not get the keyboard";
                wxWindow* options = confirmation->GetParent();
                const auto [held, heldTop] = heldOf(Managed(options->GetLabel().utf8_string()), options);
                topCameBack = ClickHeldAndTopComesBack(held, heldTop, top, "confirmation");
                // His Return presses its default button, Yes.
                desktop->Key("Return");
                keyReachedTop = PumpUntil([&] { return !confirmation->IsModal(); }, 10s);
                EXPECT_TRUE(keyReachedTop) << "his Return did not reach the confirmation";
            });
        }
        MenuCommand(MENU_OPTIONS);
    }
    EXPECT_TRUE(topCameBack);
    EXPECT_TRUE(keyReachedTop);
    if (c.top == Top::ConfirmationOverOptions) {
        EXPECT_EQ(wxYES, confirmed) << "his Return did not answer the confirmation";
    }
}

INSTANTIATE_TEST_SUITE_P(
    ModalTops, ModalTops,
    ::testing::Values(HeldCase{"OptionsUnderItsChooser", Top::ChooserOverOptions, Clicked::Below},
                      HeldCase{"MainUnderOptionsChooser", Top::ChooserOverOptions, Clicked::Main},
                      HeldCase{"OptionsUnderAConfirmation", Top::ConfirmationOverOptions, Clicked::Below},
                      HeldCase{"LogOnUnderTheAccountDialog", Top::AccountOverLogOn, Clicked::Below},
                      HeldCase{"MainUnderOptions", Top::Options, Clicked::Main}),
    [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

}  // namespace

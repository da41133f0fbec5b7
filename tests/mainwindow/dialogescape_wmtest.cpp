// Escape in every dialog of the program, pressed as the user presses it: a
// real key through the display's test extension, to the dialog the window
// manager (openbox) gave the keyboard once it was mapped. Escape does what
// the dialog's Cancel does (or closes a dialog whose only button is OK, by
// that button); OK is never pressed by it; a dialog whose text says Escape
// does nothing (the card editor, a Yes/No question) stays open with nothing
// pressed. The dialogs are opened through the program's own commands where
// it has one (About, Serve table, Options, the played board's number, the
// log-on), else made as their callers make them.
#include "support/clientframefixture.h"
#include "support/managedesktop.h"
#include "support/shownmainwindow.h"
#include "support/recordingsender.h"
#include "controls/support/modaltesting.h"

#include "app/session.h"
#include "controls/aboutdialog.h"
#include "controls/inputdialog.h"
#include "controls/messagedialog.h"
#include "conventioncards/conventioncardeditdialog.h"
#include "conventioncards/conventioncardsaveasdialog.h"
#include "lobby/servetabledialog.h"
#include "mainwindow/accountdialog.h"
#include "mainwindow/menustate.h"
#include "mainwindow/passworddialog.h"
#include "model/activitytype.h"
#include "model/carousel.h"
#include "model/conventioncarddefaults.h"
#include "table/claimdialog.h"
#include "table/leavetablewarningdialog.h"
#include "table/viewplayedgamedialog.h"
#include "tournaments/carouselsetupdialog.h"
#include "tournaments/scoreeditordialog.h"
#include "user/contactdialog.h"
#include "model/conventioncard.h"
#include "user/identitycontroller.h"
#include "user/identityframe.h"
#include "user/identityrules.h"
#include "user/optionsdialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/eventfilter.h>

#include <functional>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Window = Desktop::Window;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

// What ShowModal gives for a dialog that Escape left open: the test ends it
// with this code once it has seen it stay.
constexpr int kLeftOpen = wxID_ABORT;
constexpr int kUnchecked = -2;

// Every button press in the dialog while it runs, by id: whatever Escape
// pressed, found before any handler of the dialog's could end the run.
class ButtonPresses : public wxEventFilter {
public:
    explicit ButtonPresses(wxDialog* dialog) : dialog(dialog) { wxEvtHandler::AddFilter(this); }
    ~ButtonPresses() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_BUTTON)
            if (auto* button = wxDynamicCast(event.GetEventObject(), wxButton))
                if (wxGetTopLevelParent(button) == dialog)
                    ids.push_back(event.GetId());
        return Event_Skip;
    }
    std::vector<int> ids;

private:
    wxDialog* dialog;
};

class DialogEscape : public ShownMainWindowTest {
protected:
    // Runs a dialog the test made as its caller would, and destroys it.
    static int Run(wxDialog* dialog)
    {
        const int result = dialog->ShowModal();
        dialog->Destroy();
        return result;
    }
};

TEST_F(DialogEscape, EscapePressesCancelOrTheOnlyButtonAndNeverOk)
{
    REQUIRE_DESKTOP();
    ASSERT_TRUE(desktop->CanType()) << "the display has no test extension: no key can be pressed";
    ASSERT_NE(0u, main);
    RecordingSender sender(*frame, core, *settings, clock);
    ConventionCardDefaults cards;
    Carousel carousel;
    carousel.SetAvailability(2, true);

    // The templates open from the user's own identity window, holding a
    // standard card of his.
    const auto cardTemplates = [&] {
        IdentityFrame* own = frame->Parts().identityController->ShowIdentity("alice");
        ASSERT_NE(nullptr, own);
        ConventionCard card;
        card.id = -1;
        card.name = "Standard";
        card.standard = true;
        own->SetConventionCard(card);
        wxWindow* button = own->FindWindow(::identity::ID_SHOW_CARDS);
        ASSERT_NE(nullptr, button);
        wxCommandEvent click(wxEVT_BUTTON, ::identity::ID_SHOW_CARDS);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        own->Close(true);
    };

    struct Case {
        const char* what;
        // Opens the dialog; its modal run ends in there.
        std::function<void()> open;
        // The button Escape presses (0: none), and the dialog's OK, which
        // it must not press unless OK is all it has.
        int pressed;
        int ok;
        // What the run gives (kLeftOpen: Escape left it open).
        int result;
        // What the dialog's close box gives (kUnchecked: not looked at),
        // and the button it presses (0: none).
        int closed = kUnchecked;
        int closePresses = 0;
    };
    const Case cases[] = {
        {"About, its one button", [&] { MenuCommand(MENU_ABOUT); }, AboutDialog::ID_OK, AboutDialog::ID_OK, wxOK, wxID_CANCEL},
        {"Serve table",
         [&] {
             TheSession().activityType = ACTIVITY_COMPETITION;
             MenuCommand(MENU_SERVE);
         },
         ServeTableDialog::ID_CANCEL, ServeTableDialog::ID_OK, wxCANCEL, wxID_CANCEL},
        {"Options", [&] { MenuCommand(MENU_OPTIONS); }, OptionsDialog::ID_CANCEL, OptionsDialog::ID_OK, wxCANCEL,
         wxID_CANCEL},
        {"the played board's number", [&] { MenuCommand(MENU_PLAYED_BOARD); }, ViewPlayedGameDialog::ID_CANCEL,
         ViewPlayedGameDialog::ID_OK, wxID_CANCEL},
        {"the log-on, which has no Cancel", [&] { MenuCommand(MENU_LOGIN); }, 0, 0, wxCANCEL},
        {"an account", [&] { Run(new AccountDialog(frame)); }, AccountDialog::ID_CANCEL, AccountDialog::ID_OK,
         wxCANCEL, wxID_CANCEL},
        {"the password", [&] { Run(new PasswordDialog(frame)); }, PasswordDialog::ID_CANCEL, PasswordDialog::ID_OK,
         wxCANCEL, wxID_CANCEL},
        {"a claim", [&] { Run(new ClaimDialog(frame)); }, ClaimDialog::ID_CANCEL, ClaimDialog::ID_OK, wxCANCEL,
         wxID_CANCEL},
        {"the score editor", [&] { Run(new ScoreEditorDialog(frame)); }, ScoreEditorDialog::ID_CANCEL,
         ScoreEditorDialog::ID_UPDATE, wxID_CANCEL, wxID_CANCEL},
        {"a contact",
         [&] {
             Run(new ContactDialog(frame, ContactDialog::ID_DIALOG, "ContactDialog", wxDefaultPosition,
                                   DipSize(400, 300), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX));
         },
         ContactDialog::ID_CANCEL, ContactDialog::ID_OK, wxCANCEL, wxCANCEL, ContactDialog::ID_CANCEL},
        {"the carousel registration",
         [&] {
             auto* dialog = new CarouselSetupDialog(frame, CarouselSetupDialog::ID_DIALOG, "CarouselSetupDialog",
                                                    wxDefaultPosition, DipSize(400, 300), wxCAPTION | wxTAB_TRAVERSAL);
             dialog->SetCarousel(&carousel, true, -1, "bea", false);
             Run(dialog);
         },
         CarouselSetupDialog::ID_CANCEL, CarouselSetupDialog::ID_OK, wxID_CANCEL},
        {"a prompt", [&] { Run(new InputDialog(frame, "Add contact", "Name:", wxEmptyString, 20)); },
         InputDialog::ID_CANCEL, InputDialog::ID_OK, wxCANCEL},
        {"the leave-table warning",
         [&] { Run(new LeaveTableWarningDialog(frame, 10000, "Leave the table", wxDefaultPosition, DipSize(400, 300))); },
         wxID_CANCEL, wxID_OK, 0},
        {"the card templates", cardTemplates, wxID_CANCEL, wxID_OK, wxCANCEL},
        {"a card saved under a new name", [&] { Run(new ConventionCardSaveAsDialog(cards, frame)); }, wxID_CANCEL,
         ConventionCardSaveAsDialog::ID_SAVE, wxID_CANCEL},
        {"a message with OK alone", [&] { MessageDialog::Show("Saved.", "Notice", frame, wxOK, wxOK); },
         MessageDialog::ID_OK, MessageDialog::ID_OK, wxOK},
        {"a question with OK and Cancel",
         [&] { MessageDialog::Show("Leave the club?", "Question", frame, wxOK | wxCANCEL, wxOK); },
         MessageDialog::ID_CANCEL, MessageDialog::ID_OK, wxCANCEL},
        // Escape presses nothing on a Yes/No question: neither is a cancel.
        {"a Yes/No question",
         [&] { MessageDialog::Show("Join the table?", "Join table", frame, wxYES | wxNO, wxYES); }, 0,
         MessageDialog::ID_YES, kLeftOpen},
        // The card editor keeps its edits from a stray Escape: only its
        // Cancel button ends it without them.
        {"the card editor", [&] { Run(new ConventionCardEditDialog(&cards, frame)); }, 0, wxID_OK, kLeftOpen},
    };
    // Opens the dialog of the case, lets the window manager give it the
    // keyboard, and then either presses Escape or clicks its close box:
    // what the run gave and which buttons that pressed.
    struct Outcome {
        int result = -1;
        std::vector<int> pressed;
        bool stood = false;  // left open after the key
    };
    const auto run = [&](const Case& c, bool closeBox) {
        Outcome outcome;
        ModalScript script;
        script.Expect([&](wxDialog* dialog) {
            const std::string title = dialog->GetTitle().utf8_string();
            ASSERT_FALSE(title.empty());
            const Window shown = Managed(title);
            ASSERT_NE(0u, shown) << "the dialog did not come on the screen";
            ASSERT_TRUE(desktop->WaitActive(shown)) << "the dialog did not take the keyboard";
            ASSERT_TRUE(desktop->ManagerCaughtUp());
            ASSERT_TRUE(desktop->PingAnswered(shown, [] { PumpEvents(1); }));
            ButtonPresses presses(dialog);
            if (closeBox)
                desktop->Close(shown);
            else
                desktop->Key("Escape");
            if (!closeBox && c.result == kLeftOpen) {
                // Read, and still standing.
                ASSERT_TRUE(desktop->PingAnswered(shown, [] { PumpEvents(1); }));
                outcome.stood = dialog->IsModal();
            } else {
                EXPECT_TRUE(PumpUntil([&] { return !dialog->IsModal(); }, 5s)) << "the dialog stayed open";
            }
            outcome.pressed = presses.ids;
            if (dialog->IsModal())
                dialog->EndModal(kLeftOpen);
            outcome.result = dialog->GetReturnCode();
        });
        c.open();
        EXPECT_EQ(1, script.Shown()) << "no dialog opened";
        PumpUntil([&] { return desktop->Active() == main; }, 5s);
        return outcome;
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome escape = run(c, false);
        EXPECT_EQ(c.result, escape.result);
        if (c.result == kLeftOpen) {
            EXPECT_TRUE(escape.stood) << "Escape closed it";
        }
        if (c.pressed != 0) {
            EXPECT_EQ(std::vector<int>{c.pressed}, escape.pressed);
        } else {
            EXPECT_TRUE(escape.pressed.empty()) << "Escape pressed button " << escape.pressed.front();
        }
        if (c.pressed != c.ok) {
            for (int id : escape.pressed) {
                EXPECT_NE(c.ok, id) << "Escape pressed OK";
            }
        }
        // The close box keeps its own result (Escape's hook is for the key
        // alone): pressing nothing, or Cancel where the text makes it act
        // as Cancel.
        if (c.closed != kUnchecked) {
            SCOPED_TRACE("the close box");
            const Outcome closed = run(c, true);
            EXPECT_EQ(c.closed, closed.result);
            if (c.closePresses != 0) {
                EXPECT_EQ(std::vector<int>{c.closePresses}, closed.pressed);
            } else {
                EXPECT_TRUE(closed.pressed.empty()) << "the close box pressed button " << closed.pressed.front();
            }
        }
    }
}

}  // namespace

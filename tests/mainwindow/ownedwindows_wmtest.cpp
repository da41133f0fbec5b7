// Every window the program opens without a stored place, on a desktop with a
// window manager (openbox on this test's own display; a small screen, a
// large one and a desktop scaled twice): each comes up on the window it
// belongs to, centred on it or as near to that as the screen lets it be,
// below that window's title and menu bar and whole within the usable area,
// its frame included. So it stands where the desktop first shows it and
// once it has settled, at its first show and at the next (a window made
// anew, or a kept one shown again).
#include "support/clientframefixture.h"
#include "support/managedesktop.h"

#include "app/session.h"
#include "app/windowgeometry.h"
#include "controls/aboutdialog.h"
#include "controls/inputdialog.h"
#include "controls/inputframe.h"
#include "controls/messageframe.h"
#include "controls/placement.h"
#include "conventioncards/conventioncardeditdialog.h"
#include "conventioncards/conventioncardsaveasdialog.h"
#include "conventioncards/conventioncardtemplatedialog.h"
#include "lobby/servetabledialog.h"
#include "mainwindow/accountdialog.h"
#include "mainwindow/clientframecards.h"
#include "mainwindow/logindialog.h"
#include "mainwindow/passworddialog.h"
#include "mainwindow/satellitewindows.h"
#include "model/conventioncard.h"
#include "model/participant.h"
#include "model/serverlog.h"
#include "model/tournament.h"
#include "table/serverlogframe.h"
#include "table/userleavetableopiniondialog.h"
#include "table/voteframe.h"
#include "tournaments/boardresultframe.h"
#include "tournaments/carouselsetupdialog.h"
#include "tournaments/competitionresultframe.h"
#include "tournaments/participantaddframe.h"
#include "tournaments/participantinfoframe.h"
#include "tournaments/scoreeditordialog.h"
#include "tournaments/teamscontroller.h"
#include "tournaments/teamssetupframe.h"
#include "tournaments/tournamentcontroller.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/tournamentinfoframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "user/contactdialog.h"
#include "user/contactsframe.h"
#include "user/identitycontroller.h"
#include "user/identityframe.h"
#include "user/optionsdialog.h"
#include "user/updateframe.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

using namespace std::chrono_literals;
using Window = Desktop::Window;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ManagedDesktop);

// The usable area of the screen (without panels and docks), in the display's
// own pixels.
Desktop::Rect UsableArea(double scale)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    return Desktop::Rect{static_cast<int>(area.x * scale), static_cast<int>(area.y * scale),
                         static_cast<int>(area.width * scale), static_cast<int>(area.height * scale)};
}

// Whether `seen` (a window's frame) lies within the usable area, on its
// owner's frame `on` below the owner's title and menu bar (which end at
// `menuBottom`; the area's top for an owner without menus): centred on the
// owner, or as near to that as the area and the menus let it be (within
// 16 of the toolkit's pixels: the toolkit fits the first window of a kind again once the
// desktop has framed it, and half its growth shows as an offset). A window
// taller than the room below the menus only stays within the area.
::testing::AssertionResult OnItsOwner(const Desktop::Rect& seen, const Desktop::Rect& on, const Desktop::Rect& area,
                                      int menuBottom, double scale)
{
    const int slack = static_cast<int>(16 * scale);
    if (seen.width <= 0)
        return ::testing::AssertionFailure() << "not shown";
    if (!seen.Inside(area))
        return ::testing::AssertionFailure() << seen.Describe() << " not within " << area.Describe();
    if (seen.y < menuBottom && seen.height <= area.Bottom() - menuBottom)
        return ::testing::AssertionFailure() << seen.Describe() << " over the owner's menus, which end at "
                                             << menuBottom;
    const int x = std::max(std::min(on.x + (on.width - seen.width) / 2, area.Right() - seen.width), area.x);
    const int y = std::max(
        std::min(std::max(on.y + (on.height - seen.height) / 2, menuBottom), area.Bottom() - seen.height), area.y);
    if (std::abs(seen.x - x) > slack || std::abs(seen.y - y) > slack)
        return ::testing::AssertionFailure() << seen.Describe() << " on " << on.Describe() << ", not at " << x << ","
                                             << y;
    return ::testing::AssertionSuccess();
}

// A participant of the current tournament, as the server describes it.
std::shared_ptr<Participant> PairOfAnnAndBob()
{
    auto participant = std::make_shared<Participant>();
    participant->id = 3;
    participant->state = 2;
    participant->members = {{"ann", true, -1}, {"bob", true, -1}};
    participant->registeredPlayerNames = {"ann", "bob"};
    return participant;
}

class WindowsOnTheirOwners : public ClientFrameTest {
protected:
    void BeforeSettings(ConfigEnvironment& environment) override
    {
        environment.displaySize = wxDisplay(0u).GetGeometry().GetSize();
        std::ofstream(environment.settingsFile.utf8_string())
            << "[FormSettings]\nClientFrame=0;20;1600;900;0\n[Preferences]\nSizeIndex=1\nCardFace=1\n";
    }
    void BeforeInit() override
    {
        core.user.userName = "alice";
        core.cards = &cards;
    }

    // The window shown, framed by the desktop where it settles, and known to
    // the toolkit there and at that size (while the desktop frames it, the
    // toolkit may tell a smaller one for a moment): an owner a window is
    // then placed on.
    ::testing::AssertionResult Settled(wxTopLevelWindow* window)
    {
        if (!window)
            return ::testing::AssertionFailure() << "no window";
        if (!window->IsShown())
            window->Show();
        const Window managed = Managed(std::string(window->GetTitle().utf8_string()));
        if (!managed)
            return ::testing::AssertionFailure() << "\"" << window->GetTitle() << "\" never managed";
        const Desktop::Rect settled = desktop->SettledFrame(managed, [] { PumpEvents(1); });
        const double scale = window->GetContentScaleFactor();
        const bool known = PumpUntil(
            [&] {
                const wxRect rect = window->GetScreenRect();
                return std::abs(rect.x * scale - settled.x) <= 2 && std::abs(rect.y * scale - settled.y) <= 2 &&
                       std::abs(rect.width * scale - settled.width) <= 2 * scale &&
                       std::abs(rect.height * scale - settled.height) <= 2 * scale;
            },
            10s);
        if (!known)
            return ::testing::AssertionFailure() << "the toolkit never knew where " << settled.Describe() << " is: "
                                                 << window->GetScreenRect().x << "," << window->GetScreenRect().y
                                                 << " " << window->GetScreenRect().width << "x"
                                                 << window->GetScreenRect().height;
        return ::testing::AssertionSuccess();
    }

    ConventionCardDefaults cards;
};

TEST_F(WindowsOnTheirOwners, EveryWindowOpensOnItsOwnerBelowItsMenusWithinTheScreen)
{
    REQUIRE_DESKTOP();
    desktop->WatchFirstShows();
    core.user.state = 2;
    auto tournament = core.tournaments.getOrCreate(7);
    tournament->name = "Friday pairs";
    tournament->participantType = 2;
    tournament->registrationOpen = true;
    TheSession().activityId = 7;
    ASSERT_TRUE(Settled(frame));
    const double scale = frame->GetContentScaleFactor();
    const Desktop::Rect area = UsableArea(scale);
    TournamentController* controller = frame->Parts().tournamentController;
    ASSERT_NE(nullptr, controller);
    ClientFrameCards cardServices(*frame, frame->Parts());
    Carousel carousel;
    carousel.SetAvailability(2, true);

    // Owners other than the main window, opened once and kept.
    auto participant = [&] {
        controller->showParticipantInfo(PairOfAnnAndBob(), nullptr);
        return controller->findParticipantFrame(3);
    };
    // Each made and shown once, when first needed, and kept.
    const auto keptOwner = [&](wxTopLevelWindow*& owner, const std::function<wxTopLevelWindow*()>& make) {
        if (!owner) {
            owner = make();
            const ::testing::AssertionResult settled = Settled(owner);
            EXPECT_TRUE(settled) << "an owner";
            if (!settled)
                owner = nullptr;
        }
        return owner;
    };
    wxTopLevelWindow* cardOwner = nullptr;
    auto identity = [&] {
        return keptOwner(cardOwner, [&] { return frame->Parts().identityController->ShowIdentity("alice"); });
    };
    wxTopLevelWindow* login = nullptr;
    auto logOn = [&] { return keptOwner(login, [&] { return new LoginDialog(frame); }); };
    wxTopLevelWindow* templates = nullptr;
    auto cardTemplates = [&] {
        return keptOwner(templates, [&]() -> wxTopLevelWindow* {
            wxTopLevelWindow* owner = identity();
            return owner ? new ConventionCardTemplateDialog(cardServices, owner) : nullptr;
        });
    };

    struct Row {
        const char* what;
        // Opens the window as the program does (made anew, or the kept
        // one), shown or to be shown by the test.
        std::function<wxTopLevelWindow*()> open;
        // Kept and hidden when put away (destroyed otherwise, and made anew
        // for the second show).
        bool kept = false;
        // Kept, and placed on its owner again each time it opens.
        bool placedEachTime = false;
    };
    const long toolStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL | wxFRAME_TOOL_WINDOW |
                           wxFRAME_FLOAT_ON_PARENT;
    const Row rows[] = {
        {"the options",
         [&] {
             return new OptionsDialog(frame, OptionsDialog::ID_DIALOG, "Options", wxDefaultPosition,
                                      DipSize(400, 300), wxDEFAULT_DIALOG_STYLE);
         }},
        {"the director console", [&] { return frame->Satellites().DirectorTools(); }, true},
        {"a participant's window", participant},
        {"Replace player on a participant's window",
         [&]() -> wxTopLevelWindow* {
             ParticipantInfoFrame* owner = controller->findParticipantFrame(3);
             if (!owner)
                 owner = participant();
             if (!Settled(owner))
                 return nullptr;
             wxWindow* dots = wxWindow::FindWindowById(ParticipantInfoFrame::ID_REPLACE_0, owner);
             if (!dots)
                 return nullptr;
             wxCommandEvent click(wxEVT_BUTTON, ParticipantInfoFrame::ID_REPLACE_0);
             click.SetEventObject(dots);
             owner->GetEventHandler()->ProcessEvent(click);
             return owner->GetReplaceFrame();
         },
         true, true},
        {"Add participant",
         [&]() -> wxTopLevelWindow* {
             controller->showParticipantAdd(frame);
             for (wxWindow* window : wxTopLevelWindows)
                 if (auto* add = dynamic_cast<ParticipantAddFrame*>(window); add && !add->IsBeingDeleted())
                     return add;
             return nullptr;
         }},
        {"the tournament's information",
         [&] {
             controller->showInfoFrame(tournament, true, true);
             return controller->findInfoFrame(7);
         }},
        {"the board results", [&] { return frame->Satellites().BoardResults(); }, true},
        {"the competition results", [&] { return frame->Parts().competitionResultFrame; }, true},
        {"the vugraph console", [&] { return frame->Parts().vugraphOperatorFrame; }, true},
        {"the contacts", [&] { return frame->Parts().contactsFrame; }, true},
        {"the own identity", [&] { return frame->Parts().identityController->ShowIdentity("alice"); }},
        {"the card editor on the identity",
         [&]() -> wxTopLevelWindow* {
             wxTopLevelWindow* owner = identity();
             return owner ? new ConventionCardEditDialog(&cards, owner) : nullptr;
         }},
        {"the card templates on the identity",
         [&]() -> wxTopLevelWindow* {
             wxTopLevelWindow* owner = identity();
             return owner ? new ConventionCardTemplateDialog(cardServices, owner) : nullptr;
         }},
        {"Save as on the card templates",
         [&]() -> wxTopLevelWindow* {
             wxTopLevelWindow* owner = cardTemplates();
             return owner ? new ConventionCardSaveAsDialog(cards, owner, 10000, "Save As", wxDefaultPosition,
                                                           DipSize(400, 300))
                          : nullptr;
         }},
        {"the log-on", [&] { return new LoginDialog(frame); }},
        {"a new account on the log-on",
         [&]() -> wxTopLevelWindow* {
             wxTopLevelWindow* owner = logOn();
             return owner ? new AccountDialog(owner) : nullptr;
         }},
        {"the password", [&] { return new PasswordDialog(frame); }},
        {"Serve table",
         [&] {
             return new ServeTableDialog(frame, 10141, "Serve table", wxDefaultPosition, DipSize(400, 300),
                                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
         }},
        {"the carousel registration",
         [&] {
             auto* dialog = new CarouselSetupDialog(frame, CarouselSetupDialog::ID_DIALOG, "CarouselSetupDialog",
                                                    wxDefaultPosition, DipSize(400, 300),
                                                    wxCAPTION | wxTAB_TRAVERSAL);
             dialog->SetCarousel(&carousel, true, -1, "bea", false);
             return dialog;
         }},
        // As its constructor places it: at the size it opens with.
        {"the carousel registration as made",
         [&] {
             return new CarouselSetupDialog(frame, CarouselSetupDialog::ID_DIALOG, "CarouselSetupDialog",
                                            wxDefaultPosition, DipSize(400, 300), wxCAPTION | wxTAB_TRAVERSAL);
         }},
        {"a new teams match's set-up",
         [&]() -> wxTopLevelWindow* {
             TeamsController* teams = frame->Parts().teamsController;
             if (!teams)
                 return nullptr;
             teams->Show(nullptr);
             return teams->GetFrame(0);
         },
         true},
        {"a teams match's set-up as made",
         [&] {
             return new TeamsSetupFrame(frame, 10000, "Teams", wxDefaultPosition, DipSize(500, 300), toolStyle);
         }},
        {"the score editor", [&] { return new ScoreEditorDialog(frame); }},
        {"a vote",
         [&] {
             return new VoteFrame(frame, 10000, "VoteFrame", wxDefaultPosition, DipSize(400, -1), VoteFrame::STYLE);
         }},
        {"the opinion on a player who left",
         [&] {
             return new UserLeaveTableOpinionDialog(frame, 10000, "UserLeaveTableOpinionDialog", wxDefaultPosition,
                                                    DipSize(400, 300), wxCAPTION | wxCLOSE_BOX);
         }},
        {"the server log", [&] { return new ServerLogFrame(frame, std::make_shared<ServerLog>()); }},
        {"the update",
         [&] {
             return new UpdateFrame(frame, 10221, "Tolvenmark Auto Update", wxDefaultPosition, DipSize(500, 400),
                                    toolStyle);
         }},
        {"About", [&] { return new AboutDialog(frame); }},
        {"a contact",
         [&] {
             return new ContactDialog(frame, ContactDialog::ID_DIALOG, "ContactDialog", wxDefaultPosition,
                                      DipSize(400, 300), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
         }},
        {"a question", [&] { return new MessageFrame(frame, "Join the table?", "Join table", wxYES | wxNO, wxYES); }},
        {"a prompt", [&] { return new InputDialog(frame, "Add contact", "Name:", wxEmptyString, 20); }},
        {"a prompt that stays", [&] { return new InputFrame(frame, "Message", "Text:", wxEmptyString, 20); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Where a kept window was left.
        Desktop::Rect left;
        for (int show = 1; show <= 2; ++show) {
            SCOPED_TRACE(show == 1 ? "the first show" : "the second show");
            wxTopLevelWindow* window = row.open();
            ASSERT_NE(nullptr, window);
            if (!window->IsShown())
                window->Show();
            const std::string title = window->GetTitle().utf8_string();
            ASSERT_FALSE(title.empty());
            const Window managed = Managed(title);
            ASSERT_NE(0u, managed) << title;
            auto* owner = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window->GetParent()));
            ASSERT_NE(nullptr, owner);
            const Window ownerWindow = desktop->Find(std::string(owner->GetTitle().utf8_string()));
            ASSERT_NE(0u, ownerWindow);
            // The owner's menu bar, where it has one.
            auto* ownerFrame = dynamic_cast<wxFrame*>(owner);
            const wxMenuBar* bar = ownerFrame ? ownerFrame->GetMenuBar() : nullptr;
            const int menuBottom = bar && bar->IsShownOnScreen()
                                       ? static_cast<int>((bar->GetScreenRect().y + bar->GetScreenRect().height) * scale)
                                       : area.y;

            const Desktop::Rect settled = desktop->SettledFrame(managed, [] { PumpEvents(1); });
            // Where it first stood, at the size it has (the desktop may map
            // its frame small first).
            const Desktop::Rect firstShown = desktop->FirstShown(managed);
            const Desktop::Rect first{firstShown.x, firstShown.y, settled.width, settled.height};
            const Desktop::Rect on = desktop->FrameRect(ownerWindow);
            EXPECT_TRUE(OnItsOwner(settled, on, area, menuBottom, scale)) << "settled";
            EXPECT_TRUE(OnItsOwner(first, on, area, menuBottom, scale)) << "as the desktop first showed it";
            if (show == 2 && row.kept && !row.placedEachTime) {
                // A kept window shown again stands where it was left.
                EXPECT_EQ(left.Describe(), settled.Describe()) << "settled";
                EXPECT_EQ(left.Describe(), first.Describe()) << "as the desktop first showed it";
            }
            left = settled;

            if (row.kept)
                window->Hide();
            else
                window->Destroy();
            EXPECT_TRUE(PumpUntil([&] { return desktop->Find(title) == 0; }, 10s)) << "not put away";
            PumpEvents();
        }
    }
}

}  // namespace

// Every window the program opens without a stored place, on a desktop with a
// window manager (openbox on this test's own display; a small screen, a
// large one and a desktop scaled twice): each comes up on the window it
// belongs to, centred on it or as near to that as the screen lets it be,
// below that window's title and menu bar and whole within the usable area,
// its frame included. So it stands where the desktop first shows it and
// once it has settled, at its first show and at the next (a window made
// anew, or a kept one shown again). Each is opened as the user or the server
// opens it (the menu command, the button, the server's message through the
// program's receiver) wherever the program has such a command, and is
// checked to be on the window the program is to put it on. The windows that
// come by themselves while the user may be typing (a claim's answer, the
// board results at a board's end) stand clear of the chat's entry line
// where the program places them.
#include "support/clientframefixture.h"
#include "support/managedesktop.h"
#include "support/recordingsender.h"
#include "controls/support/modaltesting.h"
#include "support/scriptedserver.h"

#include "app/config.h"
#include "app/session.h"
#include "app/windowgeometry.h"
#include "controls/aboutdialog.h"
#include "controls/inputdialog.h"
#include "controls/inputframe.h"
#include "controls/messagedialog.h"
#include "controls/messageframe.h"
#include "controls/placement.h"
#include "controls/chattextctrl.h"
#include "conventioncards/conventioncardeditdialog.h"
#include "conventioncards/conventioncardsaveasdialog.h"
#include "conventioncards/conventioncardtemplatedialog.h"
#include "lobby/servetabledialog.h"
#include "mainwindow/accountdialog.h"
#include "mainwindow/clientframecards.h"
#include "mainwindow/communicationpanel.h"
#include "mainwindow/logindialog.h"
#include "mainwindow/menustate.h"
#include "mainwindow/passworddialog.h"
#include "mainwindow/satellitewindows.h"
#include "mainwindow/webframe.h"
#include "model/activitytype.h"
#include "model/board.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/history.h"
#include "model/modelhost.h"
#include "protocol/serverrequest.h"
#include "table/claimcontroller.h"
#include "table/claimresponseframe.h"
#include "table/handpanel.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "table/votecontroller.h"
#include "model/conventioncard.h"
#include "model/participant.h"
#include "model/tournament.h"
#include "table/serverlogcontroller.h"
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
#include "user/identityrules.h"
#include "user/optionsdialog.h"
#include "user/updateframe.h"

#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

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

// The model's host as the program installs it, as far as the user goes:
// the logged-on user is the fixture's.
struct UserHost : ModelHost {
    const ClientUser* user = nullptr;
    const ClientUser* GetClientUser() const override { return user; }
};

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

    // The user seated North at a full table in a running board, his first
    // call made: leaving now is leaving a game in progress.
    void SitInARunningBoard()
    {
        core.user.state = STATE_TABLE;
        core.user.chair = Chair(Chair::NORTH);
        SeatAtARunningBoard();
    }
    // The auction of the running board closed after the calls that follow
    // North's, each in its turn from East: the last bid's maker declares.
    void CloseTheAuction(const std::vector<Bid>& calls)
    {
        Chair chair(Chair::EAST);
        for (const Bid& call : calls) {
            core.game.MakeBid(call, chair);
            chair = chair.Next();
        }
    }
    // Out of the table again.
    void LeaveTheTable()
    {
        core.game.Reset();
        core.user.state = STATE_LOBBY;
        core.user.chair = Chair(Chair::NONE);
    }

    // The answer window of another player's claim comes while the user may
    // be typing in the chat: it stands clear of the chat's entry line (the
    // message entry and its "To:" box), as well as of the user's hand and
    // the dummy's, within the main window, where the desktop first shows it
    // and once it has settled; for a defender at the top of the table and
    // one at its foot, with the explanation's line and without.
    void ClaimAnswerWindowLeavesTheChatEntryInSight()
    {
        REQUIRE_DESKTOP();
        desktop->WatchFirstShows();
        ASSERT_TRUE(Settled(frame));
        const double scale = frame->GetContentScaleFactor();
        const auto onDesktop = [scale](const wxRect& r) {
            return wxRect(static_cast<int>(r.x * scale), static_cast<int>(r.y * scale),
                          static_cast<int>(r.width * scale), static_cast<int>(r.height * scale));
        };
        const auto describe = [](const wxRect& r) {
            return Desktop::Rect{r.x, r.y, r.width, r.height}.Describe();
        };
        CommunicationPanel* chat = frame->Parts().communicationPanel;
        TablePanel* table = frame->Parts().tableController->GetTablePanel();
        ASSERT_TRUE(chat && table);

        const struct {
            const char* what;
            int user;
            // From North, the dealer, on: the last bid's maker declares.
            std::vector<Bid> calls;
            int declarer;
        } seats[] = {
            {"North defends East's contract", Chair::NORTH, {Bid(1, 5), Bid(2, 1), Bid::PASS, Bid::PASS, Bid::PASS},
             Chair::EAST},
            {"South defends West's contract", Chair::SOUTH,
             {Bid(1, 5), Bid::PASS, Bid::PASS, Bid(2, 1), Bid::PASS, Bid::PASS, Bid::PASS},
             Chair::WEST},
        };
        const struct {
            const char* what;
            const char* message;
        } claims[] = {
            {"without an explanation", "20||9|555|$"},
            {"with an explanation", "20|The trumps are drawn and the hearts run.|9|556|$"},
        };
        const Desktop::Rect mainFrame = desktop->FrameRect(desktop->Find(std::string(frame->GetTitle().utf8_string())));
        const wxRect main(mainFrame.x, mainFrame.y, mainFrame.width, mainFrame.height);
        for (const auto& seat : seats) {
            SCOPED_TRACE(seat.what);
            core.user.state = STATE_TABLE;
            core.user.chair = Chair(seat.user);
            const char* const names[] = {"north", "east", "south", "west"};
            for (int c = 0; c < 4; ++c)
                frame->GetRoutes()->table.SitUser(c == seat.user ? "alice" : names[c], c, true);
            std::string deal;
            for (int i = 1; i <= 52; ++i)
                deal += static_cast<char>('A' + i);
            core.game.Setup(1, 1, 1, Chair(Chair::NORTH), 1, deal);
            Chair caller(Chair::NORTH);
            for (const Bid& call : seat.calls) {
                core.game.MakeBid(call, caller);
                caller = caller.Next();
            }
            ASSERT_TRUE(core.game.GetHistory() && core.game.GetHistory()->declarer == Chair(seat.declarer));
            frame->ShowTable(true);
            HandPanel* own = table->GetHand(Chair(seat.user));
            HandPanel* dummy = table->GetHand(Chair(seat.declarer).Partner());
            ASSERT_TRUE(PumpUntil(
                [&] {
                    return chat->GetInput()->IsShownOnScreen() && own->IsShownOnScreen() && dummy->IsShownOnScreen();
                },
                10s));
            PumpEvents();
            for (const auto& claim : claims) {
                SCOPED_TRACE(claim.what);
                frame->Parts().serverRequest->HandleData(ScriptedServer::FromNotation(claim.message));
                ClaimResponseFrame* answer = frame->Parts().claims->GetResponseWindow();
                ASSERT_NE(nullptr, answer);
                const std::string title = answer->GetTitle().utf8_string();
                const Window managed = Managed(title);
                ASSERT_NE(0u, managed) << title;
                const Desktop::Rect settled = desktop->SettledFrame(managed, [] { PumpEvents(1); });
                const Desktop::Rect firstShown = desktop->FirstShown(managed);
                // Where the chat's line and the hands are once the window is there.
                const wxRect entry = onDesktop(chat->GetInput()->GetScreenRect());
                const wxRect to = onDesktop(chat->GetTargetBox()->GetScreenRect());
                const wxRect ownHand = onDesktop(own->GetScreenRect());
                const wxRect dummyHand = onDesktop(dummy->GetScreenRect());
                for (const auto& [when, rect] :
                     {std::pair<const char*, Desktop::Rect>{"settled", settled},
                      {"as the desktop first showed it",
                       Desktop::Rect{firstShown.x, firstShown.y, settled.width, settled.height}}}) {
                    SCOPED_TRACE(when);
                    const wxRect shown(rect.x, rect.y, rect.width, rect.height);
                    EXPECT_FALSE(shown.Intersects(entry))
                        << rect.Describe() << " over the message entry " << describe(entry);
                    EXPECT_FALSE(shown.Intersects(to)) << rect.Describe() << " over the \"To:\" box " << describe(to);
                    EXPECT_FALSE(shown.Intersects(ownHand))
                        << rect.Describe() << " over the own hand " << describe(ownHand);
                    EXPECT_FALSE(shown.Intersects(dummyHand))
                        << rect.Describe() << " over the dummy " << describe(dummyHand);
                    EXPECT_TRUE(main.Contains(shown)) << rect.Describe() << " not within " << describe(main);
                }
                frame->Parts().claims->CloseResponseWindow();
                EXPECT_TRUE(PumpUntil([&] { return desktop->Find(title) == 0; }, 10s)) << "not put away";
                PumpEvents();
            }
            frame->ShowTable(false);
            LeaveTheTable();
        }
    }

    // The board results come by themselves as a board ends, while the user
    // may be typing in the chat. Where the program places them (their first
    // show, no place stored), they stand clear of the chat's entry line (the
    // message entry and its "To:" box), where the desktop first shows them
    // and once they have settled, whole within the usable area; where the
    // main window leaves them no room above or below that line, whole
    // within the usable area all the same. After the next board they stand
    // where they were left. A place stored for them is the user's: they come
    // up there, over the entry too.
    void BoardResultsAtABoardsEndLeaveTheChatEntryInSight(bool placeStored)
    {
        REQUIRE_DESKTOP();
        desktop->WatchFirstShows();
        ASSERT_TRUE(Settled(frame));
        const double scale = frame->GetContentScaleFactor();
        const Desktop::Rect area = UsableArea(scale);
        const auto onDesktop = [scale](const wxRect& r) {
            return wxRect(static_cast<int>(r.x * scale), static_cast<int>(r.y * scale),
                          static_cast<int>(r.width * scale), static_cast<int>(r.height * scale));
        };
        const auto describe = [](const wxRect& r) { return Desktop::Rect{r.x, r.y, r.width, r.height}.Describe(); };
        CommunicationPanel* chat = frame->Parts().communicationPanel;
        ASSERT_NE(nullptr, chat);
        SitInARunningBoard();
        frame->ShowTable(true);
        ASSERT_TRUE(PumpUntil(
            [&] { return chat->GetInput()->IsShownOnScreen() && chat->GetTargetBox()->IsShownOnScreen(); }, 10s));
        PumpEvents();
        ASSERT_EQ(nullptr, frame->Parts().boardResultFrame) << "made before the first board's end";

        // The user's place: over the middle of the entry line, whole on the
        // screen.
        const wxRect line = chat->GetInput()->GetScreenRect().Union(chat->GetTargetBox()->GetScreenRect());
        const wxRect stored(line.x + line.width / 2 - 200, line.GetBottom() - 250, 400, 300);
        if (placeStored)
            TheConfig().GetConfig()->Write("/FormSettings/BoardResultFrame",
                                           wxString::Format("%d;%d;%d;%d;0", stored.x, stored.y, stored.width,
                                                            stored.height));

        Desktop::Rect left;
        for (int board = 1; board <= 2; ++board) {
            SCOPED_TRACE("board " + std::to_string(board));
            frame->Parts().serverRequest->HandleData(ScriptedServer::FromNotation(
                "41|0|" + std::to_string(69 + board) +
                "|1|alice|east|south|west|2|44|1|12|680|6250|3750|441811811811||1|$"));
            BoardResultFrame* results = frame->Parts().boardResultFrame;
            ASSERT_TRUE(results && results->IsShown()) << "not shown at the board's end";
            const std::string title = results->GetTitle().utf8_string();
            const Window managed = Managed(title);
            ASSERT_NE(0u, managed) << title;
            const Desktop::Rect settled = desktop->SettledFrame(managed, [] { PumpEvents(1); });
            const Desktop::Rect firstShown = desktop->FirstShown(managed);
            // Where the chat's line is once the window is there.
            const wxRect entry = onDesktop(chat->GetInput()->GetScreenRect());
            const wxRect to = onDesktop(chat->GetTargetBox()->GetScreenRect());
            EXPECT_TRUE(settled.Inside(area)) << settled.Describe() << " not within " << area.Describe();
            if (board == 2) {
                EXPECT_EQ(left.Describe(), settled.Describe()) << "not where it was left";
            } else if (placeStored) {
                EXPECT_NEAR(stored.x * scale, settled.x, 2 * scale) << settled.Describe();
                EXPECT_NEAR(stored.y * scale, settled.y, 2 * scale) << settled.Describe();
                EXPECT_TRUE(wxRect(settled.x, settled.y, settled.width, settled.height).Intersects(entry))
                    << settled.Describe() << " moved off the message entry " << describe(entry);
            } else {
                // Room for the window at its least height on the screen, below
                // the main window's menus and above the line, or below it.
                const wxRect menus = onDesktop(TitleAndMenuBarOf(frame));
                const int least = static_cast<int>(std::max(0, results->GetMinSize().y) * scale);
                const int top = std::min(entry.y, to.y), bottom = std::max(entry.GetBottom(), to.GetBottom());
                const bool room = least <= top - std::max(area.y, menus.GetBottom() + 1) ||
                                  least <= area.Bottom() - bottom - 1;
                for (const auto& [when, rect] :
                     {std::pair<const char*, Desktop::Rect>{"settled", settled},
                      {"as the desktop first showed it",
                       Desktop::Rect{firstShown.x, firstShown.y, settled.width, settled.height}}}) {
                    SCOPED_TRACE(when);
                    const wxRect shown(rect.x, rect.y, rect.width, rect.height);
                    EXPECT_TRUE(rect.Inside(area)) << rect.Describe() << " not within " << area.Describe();
                    if (!room)
                        continue;
                    EXPECT_FALSE(shown.Intersects(entry))
                        << rect.Describe() << " over the message entry " << describe(entry);
                    EXPECT_FALSE(shown.Intersects(to)) << rect.Describe() << " over the \"To:\" box " << describe(to);
                }
            }
            left = settled;
            // Put away by the user, as its close box does.
            results->Close(false);
            ASSERT_TRUE(PumpUntil([&] { return desktop->Find(title) == 0; }, 10s)) << "not put away";
            PumpEvents();
        }
        frame->ShowTable(false);
        LeaveTheTable();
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
    bool onCardPage = false;
    auto identity = [&]() -> wxTopLevelWindow* {
        keptOwner(cardOwner, [&]() -> wxTopLevelWindow* {
            IdentityFrame* own = frame->Parts().identityController->ShowIdentity("alice");
            if (!own)
                return nullptr;
            // With a standard card of the user's.
            ConventionCard card;
            card.id = -1;
            card.name = "Standard";
            card.standard = true;
            own->SetConventionCard(card);
            return own;
        });
        // On its card page, turned to as the user turns to it once it shows.
        if (cardOwner && !onCardPage) {
            onCardPage = true;
            if (auto* pages = dynamic_cast<wxBookCtrlBase*>(cardOwner->FindWindow(::identity::ID_NOTEBOOK))) {
                pages->SetSelection(1);
                pages->SetSelection(0);
            }
        }
        return cardOwner;
    };

    RecordingSender sender(*frame, core, *settings, clock);
    // The program's own commands: a menu item clicked, a button pressed, a
    // message of the server's through the program's receiver.
    const auto menuCommand = [&](int id) {
        frame->Parts().menu->Enable(id, true);
        frame->ProcessCommand(id);
    };
    const auto press = [](wxWindow* window, int id) {
        // The shown button of that id (a window may give the id to other
        // controls too, on a page that is not shown).
        std::function<wxWindow*(wxWindow*)> shownButton = [&](wxWindow* within) -> wxWindow* {
            for (wxWindow* child : within->GetChildren()) {
                if (child->GetId() == id && child->IsShown() && dynamic_cast<wxButton*>(child))
                    return child;
                if (wxWindow* found = shownButton(child))
                    return found;
            }
            return nullptr;
        };
        wxWindow* button = window ? shownButton(window) : nullptr;
        if (!button || !button->IsEnabled()) {
            ADD_FAILURE() << "no button " << id << " to press";
            return;
        }
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    };
    const auto receive = [&](const std::string& notation) {
        frame->Parts().serverRequest->HandleData(ScriptedServer::FromNotation(notation));
    };
    // The server's acknowledgement of the last command sent.
    const auto acknowledge = [&] { receive("0|" + std::to_string(sender.sender.GetNextSequence() - 1) + "|$"); };
    // The top-level window of that kind the program shows (the newest).
    const auto shownOf = [](auto* kind) -> wxTopLevelWindow* {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
            if (auto* window = dynamic_cast<Kind*>(*it); window && !window->IsBeingDeleted())
                return window;
        return nullptr;
    };
    const auto mainWindow = [&]() -> wxTopLevelWindow* { return frame; };
    // The modal dialog a row's window opens from, while it runs.
    wxDialog* outer = nullptr;
    const auto outerDialog = [&]() -> wxTopLevelWindow* { return outer; };
    // Each vote and opinion of the server's its own.
    int serverId = 40;

    enum Kind {
        // Destroyed when put away, and made anew for the second show.
        Made,
        // Kept and hidden when put away.
        Kept,
        // Kept, and placed on its owner again each time it opens.
        KeptPlacedEachTime,
        // Runs modally: looked at while it runs, then cancelled.
        Modal,
    };
    struct Row {
        const char* what;
        Kind kind;
        // Opens the window through the program's own command (a modal
        // one runs its loop in there); the window that stays open, shown
        // or to be shown by the test.
        std::function<wxTopLevelWindow*()> open;
        // The window it belongs to.
        std::function<wxTopLevelWindow*()> owner;
        // For one opened from within a modal dialog of the program's
        // (`outer` while it runs): what opens it there.
        std::function<void(wxDialog*)> from = {};
        // The program's message box (any other row that opens one has
        // been turned away: no permission, a full library).
        bool messageBox = false;
    };
    const long toolStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL | wxFRAME_TOOL_WINDOW |
                           wxFRAME_FLOAT_ON_PARENT;
    const Row rows[] = {
        {"the options", Modal, [&] { return menuCommand(MENU_OPTIONS), nullptr; }, mainWindow},
        {"the director console", Kept,
         [&] { return menuCommand(MENU_TD_TOOLS), frame->Satellites().DirectorTools(); }, mainWindow},
        {"a participant's window", Made, participant, mainWindow},
        {"Replace player on a participant's window", KeptPlacedEachTime,
         [&]() -> wxTopLevelWindow* {
             ParticipantInfoFrame* owner = controller->findParticipantFrame(3);
             if (!owner)
                 owner = participant();
             if (!Settled(owner))
                 return nullptr;
             press(owner, ParticipantInfoFrame::ID_REPLACE_0);
             return owner->GetReplaceFrame();
         },
         [&]() -> wxTopLevelWindow* { return controller->findParticipantFrame(3); }},
        {"Add participant", Made,
         [&]() -> wxTopLevelWindow* {
             // The director console's Add, the console put away again.
             menuCommand(MENU_TD_TOOLS);
             wxTopLevelWindow* director = frame->Satellites().DirectorTools();
             if (!Settled(director))
                 return nullptr;
             press(director, TournamentDirectorFrame::ID_ADD);
             director->Hide();
             return shownOf(static_cast<ParticipantAddFrame*>(nullptr));
         },
         mainWindow},
        {"the tournament's information", Made,
         [&] {
             menuCommand(MENU_TOURNAMENT_INFO);
             acknowledge();
             return controller->findInfoFrame(7);
         },
         mainWindow},
        {"the board results", Kept, [&] { return menuCommand(MENU_BOARD_RESULTS), frame->Satellites().BoardResults(); },
         mainWindow},
        {"the competition results", Kept,
         [&] { return menuCommand(MENU_COMPETITION_RESULTS), frame->Parts().competitionResultFrame; }, mainWindow},
        {"the vugraph console", Kept,
         [&] { return menuCommand(MENU_VUGRAPH_TOOLS), frame->Parts().vugraphOperatorFrame; }, mainWindow},
        {"the contacts", Kept, [&] { return menuCommand(MENU_CONTACTS), frame->Parts().contactsFrame; }, mainWindow},
        {"the own identity", Made,
         [&] { return menuCommand(MENU_IDENTITY), shownOf(static_cast<IdentityFrame*>(nullptr)); }, mainWindow},
        {"the card editor on the identity", Modal,
         [&] { return press(identity(), ::identity::ID_EDIT_CARD), nullptr; }, identity},
        {"the card templates on the identity", Modal,
         [&] { return press(identity(), ::identity::ID_SHOW_CARDS), nullptr; }, identity},
        {"Save as on the card templates", Modal, [&] { return press(identity(), ::identity::ID_SHOW_CARDS), nullptr; },
         outerDialog,
         [&](wxDialog* templates) {
             // The copy of the card the templates show.
             wxWindow* copy = templates->FindWindow(ConventionCardTemplateDialog::ID_COPY);
             ASSERT_NE(nullptr, copy);
             wxCommandEvent click(wxEVT_BUTTON, ConventionCardTemplateDialog::ID_COPY);
             click.SetEventObject(copy);
             copy->GetEventHandler()->ProcessEvent(click);
         }},
        {"the log-on", Modal, [&] { return menuCommand(MENU_LOGIN), nullptr; }, mainWindow},
        {"a new account on the log-on", Modal, [&] { return menuCommand(MENU_LOGIN), nullptr; }, outerDialog,
         [&](wxDialog* logOn) { press(logOn, LoginDialog::ID_ADD); }},
        {"the password", Modal,
         [&] {
             settings->account.userName = "alice";
             settings->account.password.clear();
             frame->SetBusy(false);
             return frame->EnterClub(LOGIN_NORMAL), nullptr;
         },
         mainWindow},
        {"Serve table", Modal,
         [&] {
             TheSession().activityType = ACTIVITY_COMPETITION;
             return menuCommand(MENU_SERVE), nullptr;
         },
         mainWindow},
        {"the carousel registration", Made,
         [&] {
             auto* dialog = new CarouselSetupDialog(frame, CarouselSetupDialog::ID_DIALOG, "CarouselSetupDialog",
                                                    wxDefaultPosition, DipSize(400, 300),
                                                    wxCAPTION | wxTAB_TRAVERSAL);
             dialog->SetCarousel(&carousel, true, -1, "bea", false);
             return dialog;
         },
         mainWindow},
        // As its constructor places it: at the size it opens with.
        {"the carousel registration as made", Made,
         [&] {
             return new CarouselSetupDialog(frame, CarouselSetupDialog::ID_DIALOG, "CarouselSetupDialog",
                                            wxDefaultPosition, DipSize(400, 300), wxCAPTION | wxTAB_TRAVERSAL);
         },
         mainWindow},
        {"a new teams match's set-up", Kept,
         [&]() -> wxTopLevelWindow* {
             TheSession().activityType = ACTIVITY_TEAMS;
             menuCommand(MENU_SERVE);
             TeamsController* teams = frame->Parts().teamsController;
             return teams ? teams->GetFrame(0) : nullptr;
         },
         mainWindow},
        {"a teams match's set-up as made", Made,
         [&] {
             return new TeamsSetupFrame(frame, 10000, "Teams", wxDefaultPosition, DipSize(500, 300), toolStyle);
         },
         mainWindow},
        {"the score editor", Made, [&] { return new ScoreEditorDialog(frame); }, mainWindow},
        {"a vote", Made,
         [&]() -> wxTopLevelWindow* {
             core.user.chair = Chair(Chair::SOUTH);
             receive("1040|3|" + std::to_string(++serverId) + "|1|eric|1|b|$");
             core.user.chair = Chair(Chair::NONE);
             return frame->Parts().tableController->GetVoteController()->GetVoteFrame();
         },
         mainWindow},
        {"the opinion on a player who left", Modal,
         [&] {
             core.user.chair = Chair(Chair::SOUTH);
             receive("1028|" + std::to_string(++serverId) + "|eric|1|0|0|$");
             PumpEvents();
             core.user.chair = Chair(Chair::NONE);
             return nullptr;
         },
         mainWindow},
        {"the server log", Kept,
         [&]() -> wxTopLevelWindow* {
             // A played game's log asked for, as the results ask for it, and
             // the server's log and acknowledgement.
             ServerLogController* logs = frame->Parts().serverLogController;
             if (!logs)
                 return nullptr;
             CBoard board;
             board.id = 31;
             board.number = 3;
             CHistory game(&board);
             game.id = 71;
             logs->Show(&game);
             const std::string sequence = std::to_string(sender.sender.GetNextSequence() - 1);
             receive("1055|" + sequence + "|31|north|east|south|west|71|~3|1 North bid 1C|~$");
             receive("0|" + sequence + "|$");
             return logs->GetFrame();
         },
         mainWindow},
        {"the update", Made,
         [&] {
             return new UpdateFrame(frame, 10221, "Tolvenmark Auto Update", wxDefaultPosition, DipSize(500, 400),
                                    toolStyle);
         },
         mainWindow},
        {"About", Modal, [&] { return menuCommand(MENU_ABOUT), nullptr; }, mainWindow},
        {"a contact", Made,
         [&] {
             return new ContactDialog(frame, ContactDialog::ID_DIALOG, "ContactDialog", wxDefaultPosition,
                                      DipSize(400, 300), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
         },
         mainWindow},
        {"a question", Made,
         [&] { return new MessageFrame(frame, "Join the table?", "Join table", wxYES | wxNO, wxYES); }, mainWindow},
        {"a prompt", Made, [&] { return new InputDialog(frame, "Add contact", "Name:", wxEmptyString, 20); },
         mainWindow},
        {"a prompt that stays", Made,
         [&] { return new InputFrame(frame, "Message", "Text:", wxEmptyString, 20); }, mainWindow},
        {"a message box of the server's", Modal, [&] { return receive("19|116|$"), nullptr; }, mainWindow, {}, true},
        {"the played board's number", Modal, [&] { return menuCommand(MENU_PLAYED_BOARD), nullptr; }, mainWindow},
        {"a web page of the server's", Kept,
         [&] {
             receive("42|https://www.example.org/|$");
             // Shown once the page has loaded.
             if (RecordingWebControl* page = webControls.Last(); page && !page->loaded.empty())
                 page->handlers.loaded(wxString::FromUTF8(page->loaded.back()));
             return shownOf(static_cast<WebFrame*>(nullptr));
         },
         mainWindow},
        {"the leave-table warning", Modal,
         [&] {
             SitInARunningBoard();
             frame->ConfirmExit(true);
             LeaveTheTable();
             return nullptr;
         },
         mainWindow},
        {"the claim", Modal,
         [&] {
             // North declares at the table shown, the auction closed; the
             // model knows him as the program's model does.
             UserHost host;
             host.user = &core.user;
             ModelHost* const before = std::exchange(modelHost, &host);
             SitInARunningBoard();
             CloseTheAuction({Bid::PASS, Bid::PASS, Bid::PASS});
             frame->ShowTable(true);
             menuCommand(MENU_CLAIM);
             frame->ShowTable(false);
             LeaveTheTable();
             modelHost = before;
             return nullptr;
         },
         mainWindow},
    };

    // Looks at the window of the row shown (the `show`th time): on its
    // owner, below the owner's menus, whole; a kept one shown again where
    // it was left.
    Desktop::Rect left;
    // `title`: the one the window goes by on the desktop.
    const auto lookAt = [&](const Row& row, wxTopLevelWindow* window, int show, std::string& title) {
        auto* owner = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window->GetParent()));
        wxTopLevelWindow* expected = row.owner();
        ASSERT_TRUE(expected && owner == expected)
            << "on \"" << (owner ? owner->GetTitle() : wxString("no window")) << "\", not on \""
            << (expected ? expected->GetTitle() : wxString("no window")) << "\"";
        ASSERT_EQ(row.messageBox, dynamic_cast<MessageDialog*>(window) != nullptr)
            << "\"" << window->GetTitle() << "\" shown";
        // One without a title, or with its owner's, is told apart under one
        // of the test's.
        if (window->GetTitle().empty() || window->GetTitle() == owner->GetTitle())
            window->SetTitle(wxString::FromUTF8(row.what));
        title = window->GetTitle().utf8_string();
        const Window managed = Managed(title);
        ASSERT_NE(0u, managed) << title;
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
        if (show == 2 && row.kind == Kept) {
            // A kept window shown again stands where it was left.
            EXPECT_EQ(left.Describe(), settled.Describe()) << "settled";
            EXPECT_EQ(left.Describe(), first.Describe()) << "as the desktop first showed it";
        }
        left = settled;
    };

    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (int show = 1; show <= 2; ++show) {
            SCOPED_TRACE(show == 1 ? "the first show" : "the second show");
            std::string title;
            wxTopLevelWindow* window = nullptr;
            {
                ModalScript script;
                // A modal one is looked at while it runs, then cancelled.
                const auto whileRunning = [&](wxDialog* dialog) {
                    lookAt(row, dialog, show, title);
                    if (dialog->IsModal())
                        dialog->EndModal(wxID_CANCEL);
                };
                if (row.from) {
                    script.Expect([&](wxDialog* dialog) {
                        outer = dialog;
                        if (Settled(dialog)) {
                            script.Expect(whileRunning);
                            row.from(dialog);
                        } else {
                            ADD_FAILURE() << "\"" << dialog->GetTitle() << "\" never settled";
                        }
                        outer = nullptr;
                        if (dialog->IsModal())
                            dialog->EndModal(wxID_CANCEL);
                    });
                } else if (row.kind == Modal) {
                    script.Expect(whileRunning);
                }
                window = row.open();
            }
            if (row.kind == Modal) {
                if (title.empty()) {
                    ADD_FAILURE() << "not shown";
                    continue;
                }
            } else {
                ASSERT_NE(nullptr, window);
                if (!window->IsShown())
                    window->Show();
                lookAt(row, window, show, title);
                if (row.kind == Made)
                    window->Destroy();
                else
                    window->Hide();
            }
            EXPECT_TRUE(PumpUntil([&] { return desktop->Find(title) == 0; }, 10s)) << "not put away";
            PumpEvents();
        }
    }
}

TEST_F(WindowsOnTheirOwners, TheClaimAnswerWindowLeavesTheChatEntryInSight)
{
    ClaimAnswerWindowLeavesTheChatEntryInSight();
}

TEST_F(WindowsOnTheirOwners, TheBoardResultsAtABoardsEndLeaveTheChatEntryInSight)
{
    BoardResultsAtABoardsEndLeaveTheChatEntryInSight(false);
}

TEST_F(WindowsOnTheirOwners, TheBoardResultsAtABoardsEndComeUpWhereTheUserLeftThem)
{
    BoardResultsAtABoardsEndLeaveTheChatEntryInSight(true);
}

// The same in the main window of a first start: centred on the screen at
// the program's first size, the table at its first height.
class FirstStart : public WindowsOnTheirOwners {
protected:
    void BeforeSettings(ConfigEnvironment& environment) override
    {
        environment.displaySize = wxDisplay(0u).GetGeometry().GetSize();
        std::ofstream(environment.settingsFile.utf8_string()) << "[Preferences]\nSizeIndex=1\nCardFace=1\n";
    }
};

TEST_F(FirstStart, TheClaimAnswerWindowLeavesTheChatEntryInSight)
{
    ClaimAnswerWindowLeavesTheChatEntryInSight();
}

TEST_F(FirstStart, TheBoardResultsAtABoardsEndLeaveTheChatEntryInSight)
{
    BoardResultsAtABoardsEndLeaveTheChatEntryInSight(false);
}

}  // namespace

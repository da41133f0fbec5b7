#pragma once
// A main window for GUI tests: private settings in a temporary folder, the
// English translations, fonts, a game and a logged-in user behind a
// recording stand-in for the application object, and a clock the test sets
// by hand (the protocol's idle and reply times). The frame is built (Init)
// but not started: tests drive its timers' handlers directly.
#include "support/recordingwebcontrol.h"
#include "app/club.h"
#include "app/config.h"
#include "app/fonts.h"
#include "app/language.h"
#include "lobby/lobbypanel.h"
#include "lobby/lobbyservices.h"
#include "lobby/tablesframe.h"
#include "lobby/userlistctrl.h"
#include "mainwindow/clientframe.h"
#include "mainwindow/clientframeroutes.h"
#include "mainwindow/clientframetable.h"
#include "model/activityprocess.h"
#include "mainwindow/menubar.h"
#include "mainwindow/communicationpanel.h"

#include "model/activityprocess.h"
#include "model/clientuser.h"
#include "model/collection.h"
#include "model/game.h"
#include "model/tournament.h"
#include "support/manualclock.h"
#include "support/eventpump.h"
#include "support/fakeconventioncardstore.h"
#include "support/fakedebugswitch.h"
#include "support/fakeloggedonuser.h"
#include "support/testglobals.h"
#include "protocol/clock.h"
#include "protocol/coreservices.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

// What the protocol needs of the application object, recorded.
// The debug switch (`debug`) and the card store (`cards`, none unless a test
// gives one) are the shared fakes'.
class RecordingCoreServices : public CoreServices,
                              public FakeLoggedOnUser,
                              public FakeDebugSwitch,
                              public FakeConventionCardStore {
public:
    bool IsLog() const override { return false; }
    Game* GetGame() override { return &game; }
    ActivityProcess* GetActivityProcess() override { return activities.getOrCreate(TheSession().activityId).get(); }
    ActivityProcess* GetActivityProcess(int id) override { return activities.getOrCreate(id).get(); }
    void PurgeActivityProcesses() override {}
    Tournament* GetCurrentTournament() override { return tournament; }
    Collection<ActivityProcess>* GetActivities() override { return &activities; }
    Collection<Tournament>* GetTournaments() override { return &tournaments; }
    SystemFacts GetSystemFacts() const override
    {
        SystemFacts facts;
        facts.versionNumber = 600030037;
        facts.machineNode = "0123456789ab";
        facts.osName = "Linux";
        facts.osVersion = "6.1";
        facts.programPath = "tolvenmark";
        return facts;
    }
    void Raise(const std::string& place, const std::string& text) override { errors.push_back(place + ": " + text); }
    void RaiseException(const std::string& place, const std::exception& e) override
    {
        errors.push_back(place + ": " + e.what());
    }
    void RaiseMessage(const std::string& text) override { errors.push_back(text); }
    void RaiseCode(int code, const std::string& place, const std::string&) override
    {
        errors.push_back(place + ": " + std::to_string(code));
    }

    Game game;
    Collection<ActivityProcess> activities;
    Collection<Tournament> tournaments;
    Tournament* tournament = nullptr;  // the current activity's tournament record
    std::vector<std::string> errors;
};

// A loopback port on which nothing listens (connects are refused).
inline int RefusingPort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

class ClientFrameTest : public ::testing::Test, protected TestGlobals {
protected:
    void SetUp() override
    {
        Options options;
        options.prefix = "mainwin";
        options.beforeSettings = [this](ConfigEnvironment& environment) {
            environment.resourcePath = wxString::FromUTF8(dir);
            BeforeSettings(environment);
        };
        InstallGlobals(options);
        BeforeInit();
        frame = new ClientFrame(core, &clock);
        if (deferSecondary)
            frame->DeferSecondaryWindows();
        frame->Init();
    }
    void TearDown() override
    {
        if (clientFrame == frame && frame) {
            frame->Destroy();
            PumpEvents();
        }
        RemoveGlobals();
    }
    // Web windows of these tests load nothing.
    RecordingWebControls webControls;
    // Hooks for tests that prepare the settings file or the settings.
    virtual void BeforeSettings(ConfigEnvironment&) {}
    virtual void BeforeInit() {}

    // The account of a test: club TS at the given hosts, "--port" given.
    void UseAccount(const std::vector<wxString>& hosts, int port)
    {
        Club* club = settings->FindClubByCode("TS");
        club->SetHostNames(hosts);
        club->ResetAttempts();
        Account account;
        account.userName = "alice";
        account.password = "s3cret";
        account.SetClub(club, club->type);
        settings->account = account;
        TheSession().portOverride = port;
    }

    // What the communication area shows.
    wxString Output() const { return frame->Parts().communicationPanel->GetOutputText(); }
    void Tick()
    {
        wxTimer timer;
        wxTimerEvent event(timer);
        frame->OnMainTimer(event);
    }

    // The other three seated at alice's table and a board dealt there, with
    // North's first call made: a game in progress.
    void SeatAtARunningBoard()
    {
        frame->GetRoutes()->table.SitUser("east", Chair::EAST, true);
        frame->GetRoutes()->table.SitUser("south", Chair::SOUTH, true);
        frame->GetRoutes()->table.SitUser("west", Chair::WEST, true);
        frame->GetRoutes()->table.SitUser("alice", Chair::NORTH, true);
        std::string deal;
        for (int i = 1; i <= 52; ++i)
            deal += static_cast<char>('A' + i);
        core.game.Setup(1, 1, 1, Chair(Chair::NORTH), 1, deal);
        core.game.MakeBid(Bid(1, 5), Chair(Chair::NORTH));
    }

    RecordingCoreServices core;
    ManualClock clock;
    ClientFrame* frame = nullptr;
    bool deferSecondary = false;  // built as the program builds it (set in BeforeInit)
};

// The main window on the whole display, alice logged on with the chat
// connected: where the tests under the desktop type and click.
class DesktopChatTest : public ClientFrameTest {
protected:
    void BeforeSettings(ConfigEnvironment& environment) override
    {
        environment.displaySize = wxDisplay(0u).GetGeometry().GetSize();
    }
    void SetUp() override
    {
        ClientFrameTest::SetUp();
        core.user.userName = "alice";
        frame->Parts().communicationPanel->SetConnected(true);
    }
};

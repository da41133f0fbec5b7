/*
 * Puts a lobby window in a test without a main window or a server: the recorder answers the
 * services the window asks for and writes the actions down as strings, the test fixture installs
 * and removes it, and a timed loop waits for effects that come later. A test steers the window
 * through the recorder's flags and user, then compares `calls` with the texts it expects. SetUp
 * installs the globals before it registers the recorder, and TearDown undoes this backwards, once
 * the windows are gone.
 */
#pragma once
// The lobby's windows under Xvfb: private settings, the English texts, the
// fonts, an activity collection and a logged-in user behind a recording
// stand-in for the main window (LobbyServices).
#include "app/config.h"
#include "app/fonts.h"
#include "app/language.h"
#include "lobby/lobbyservices.h"
#include "model/activityprocess.h"
#include "model/clientuser.h"
#include "model/collection.h"
#include "support/eventpump.h"
#include "support/fakeloggedonuser.h"
#include "support/fakeserverlink.h"
#include "support/fakeactivityrecords.h"
#include "support/fakecurrenttournament.h"
#include "support/fakepermissionnotices.h"
#include "support/fakeuseractions.h"
#include "support/fakeusermessages.h"
#include "support/fakewindowplacement.h"
#include "support/testglobals.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <functional>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Status lines go to `calls` with the rest; floating is kept apart.
class RecordingLobby : public LobbyServices,
                       public FakeLoggedOnUser,
                       public FakeServerLink,
                       public FakeUserMessages,
                       public FakeWindowPlacement,
                       public FakeUserActions,
                       public FakePermissionNotices,
                       public FakeCurrentTournament,
                       public FakeActivityRecords {
public:
    // These three bases log through a pointer; giving them one shared vector keeps the order
    // between their entries and the ones written below.
    RecordingLobby()
    {
        FakeUserMessages::log = &calls;
        FakeUserActions::log = &calls;
        FakePermissionNotices::log = &calls;
    }

    int GetOwnTableNumber() const override { return ownTable; }
    // Reports success whatever the ids, and logs them as they come, so joining without a table
    // reads "JoinActivity 30 -1".
    bool JoinActivity(int activityId, int tableId) override
    {
        calls.push_back("JoinActivity " + std::to_string(activityId) + " " + std::to_string(tableId));
        return true;
    }
    bool JoinTable(int tableId) override
    {
        calls.push_back("JoinTable " + std::to_string(tableId));
        return true;
    }
    // The answer is the test's choice: with `served` left false the window sees a serve dialog
    // that ended without a table.
    bool ShowServeTable() override
    {
        calls.push_back("ShowServeTable");
        return served;
    }
    void ShowTables() override { calls.push_back("ShowTables"); }
    void SetBusy(bool on) override { busy = on; }
    bool IsBusy() const override { return busy; }
    void ShowNewTeamsMatch() override { calls.push_back("ShowNewTeamsMatch"); }
    void ShowTournamentInfo(int id) override { calls.push_back("ShowTournamentInfo " + std::to_string(id)); }
    void ShowCarouselSetup(bool withPartner) override
    {
        calls.push_back(std::string("ShowCarouselSetup ") + (withPartner ? "1" : "0"));
    }
    void EditParticipant(const wxString& name, wxWindow*) override
    {
        calls.push_back("EditParticipant " + name.utf8_string());
    }

    int ownTable = 0;
    bool busy = false;
    bool served = false;
    std::vector<std::string> calls;
};

class LobbyTest : public ::testing::Test, protected TestGlobals {
protected:
    void SetUp() override
    {
        Options options;
        options.prefix = "lobby";
        InstallGlobals(options);
        SetLobbyServices(&lobby);
        lobby.user.userName = "me";
        lobby.user.state = STATE_LOBBY;
        frame = new wxFrame(nullptr, wxID_ANY, "host", wxDefaultPosition, wxSize(1000, 600));
    }
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        // Destroy only schedules a top-level window for deletion; pumping lets it happen while the
        // services and globals its destructor may use still stand.
        PumpEvents();
        SetLobbyServices(nullptr);
        RemoveGlobals();
    }

    // An id that already exists is overwritten, not added twice.
    std::shared_ptr<ActivityProcess> AddActivity(int id, int type, const std::string& name, int order = 0)
    {
        auto activity = lobby.activities.getOrCreate(id);
        activity->type = type;
        activity->name = name;
        activity->order = order;
        return activity;
    }

    RecordingLobby lobby;
    // Owned by wxWidgets and ended with Destroy, never with delete.
    wxFrame* frame = nullptr;
};

// Runs the event loop until the condition holds or the time is up.
inline bool PumpFor(int milliseconds, const std::function<bool()>& condition)
{
    wxStopWatch watch;
    while (watch.Time() < milliseconds) {
        PumpEvents(1);
        if (condition())
            return true;
        wxMilliSleep(10);
    }
    // One last look, for a condition met during the final sleep, or when the time given is 0 and
    // the loop never ran.
    return condition();
}

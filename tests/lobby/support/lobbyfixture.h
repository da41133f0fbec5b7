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

class RecordingLobby : public LobbyServices {
public:
    ClientUser* GetUser() override { return &user; }
    Collection<ActivityProcess>* GetActivities() override { return &activities; }
    ServerCommand* GetServerCommand() override { return nullptr; }
    int GetOwnTableNumber() const override { return ownTable; }
    Tournament* GetCurrentTournament() override { return nullptr; }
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
    bool ShowServeTable() override
    {
        calls.push_back("ShowServeTable");
        return served;
    }
    void ShowTables() override { calls.push_back("ShowTables"); }
    void HandlePermissionDenied(const UserPermission& permission, wxWindow*) override
    {
        calls.push_back("HandlePermissionDenied " + std::to_string(permission.id));
    }
    void DisplayMessage(int kind, const wxString& text) override
    {
        calls.push_back("DisplayMessage " + std::to_string(kind) + " " + text.utf8_string());
    }
    void SetBusy(bool on) override { busy = on; }
    bool IsBusy() const override { return busy; }
    void FloatOnParent(wxWindow*, bool on) override { floating = on; }
    bool IsMainWindowMinimised() const override { return minimised; }
    void ShowNewTeamsMatch() override { calls.push_back("ShowNewTeamsMatch"); }
    void ShowTournamentInfo(int id) override { calls.push_back("ShowTournamentInfo " + std::to_string(id)); }
    void ShowIdentity(const wxString& name) override { calls.push_back("ShowIdentity " + name.utf8_string()); }
    void ShowCarouselSetup(bool withPartner) override
    {
        calls.push_back(std::string("ShowCarouselSetup ") + (withPartner ? "1" : "0"));
    }
    void OpenPrivateChat(const wxString& name) override { calls.push_back("OpenPrivateChat " + name.utf8_string()); }
    void AddContact(const wxString& name, wxWindow*) override { calls.push_back("AddContact " + name.utf8_string()); }
    void EditParticipant(const wxString& name, wxWindow*) override
    {
        calls.push_back("EditParticipant " + name.utf8_string());
    }

    ClientUser user;
    Collection<ActivityProcess> activities;
    int ownTable = 0;
    bool busy = false;
    bool served = false;
    bool minimised = false;
    bool floating = false;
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
        PumpEvents();
        SetLobbyServices(nullptr);
        RemoveGlobals();
    }

    std::shared_ptr<ActivityProcess> AddActivity(int id, int type, const std::string& name, int order = 0)
    {
        auto activity = lobby.activities.getOrCreate(id);
        activity->type = type;
        activity->name = name;
        activity->order = order;
        return activity;
    }

    RecordingLobby lobby;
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
    return condition();
}

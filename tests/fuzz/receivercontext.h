#pragma once
// The message receiver wired to the protocol tests' recording fakes, for the
// fuzz targets that feed it server bytes: an application object with real
// activity, tournament and convention-card stores, a command sender
// installed as the global one, texts that show their keys, and a model host
// that shows the model the logged-in user and the activity's kind.
#include <string>
#include <vector>

#include "fuzzcheck.h"
#include "model/activityprocess.h"
#include "model/activitytype.h"
#include "model/boardstore.h"
#include "model/collection.h"
#include "model/conventioncarddefaults.h"
#include "model/game.h"
#include "model/modelhost.h"
#include "model/tournament.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"
#include "protocol/support/fakes.h"
#include "protocol/translator.h"

class FuzzCore : public FakeCore {
public:
    Collection<ActivityProcess> activities;
    Collection<Tournament> tournaments;
    ConventionCardDefaults cardStore;

    FuzzCore() { cards = &cardStore; }
    ActivityProcess* GetActivityProcess() override { return activities.getOrCreate(0).get(); }
    ActivityProcess* GetActivityProcess(int id) override { return activities.getOrCreate(id).get(); }
    Collection<ActivityProcess>* GetActivities() override { return &activities; }
    Collection<Tournament>* GetTournaments() override { return &tournaments; }
    Tournament* GetCurrentTournament() override { return tournaments.getOrCreate(1).get(); }
};

class KeysOnly : public Translator {
public:
    std::string Text(const std::string& key) const override { return key; }
    std::string Format(const std::string& key, const std::vector<std::string>& args) const override
    {
        std::string out = key;
        for (const std::string& arg : args)
            out += "|" + arg;
        return out;
    }
};

class FuzzModelHost : public ModelHost {
public:
    explicit FuzzModelHost(FuzzCore& c) : core(c) {}
    FuzzCore& core;
    int activityType = ACTIVITY_NONE;
    int GetActivityType() const override { return activityType; }
    const ClientUser* GetClientUser() const override { return &core.user; }
    BoardStore* GetCurrentBoardStore() const override { return core.GetActivityProcess()->GetBoards(); }
};

// The receiver and its fakes, built once and reset between inputs (as the
// program resets them for a new connection); the globals it uses are set
// for its lifetime.
struct ReceiverContext {
    FuzzCore core;
    FakeFrame frame;
    FakeSettings settings;
    ManualClock clock;
    ServerCommand command{core, frame, settings, clock};
    ServerRequest request{core, frame, settings, clock};
    KeysOnly keys;
    FuzzModelHost host{core};

    ReceiverContext()
    {
        serverCommand = &command;
        translator = &keys;
        modelHost = &host;
        Reset();
    }

    // What the program resets for a new connection (the receiver's buffer
    // and tables, the sender's sequence, the game, the user, the stores),
    // and fresh recording fakes: an input finds what the first one found.
    void Reset()
    {
        request.Reset();
        command.Reset();
        core.game.ClearBoard();
        core.user.Reset();
        core.user.userName = "me";
        core.user.chair = Chair::SOUTH;
        core.activities.reset();
        core.tournaments.reset();
        core.cardStore.Clear();
        core.printed.clear();
        core.errors.clear();
        frame.Renew();
        frame.tableController.table.host = "anna";
        settings = FakeSettings();
        host.activityType = ACTIVITY_NONE;
    }
    ~ReceiverContext()
    {
        serverCommand = nullptr;
        translator = nullptr;
        modelHost = nullptr;
    }

    // The boards the model holds never show a card twice and keep their
    // dealer and vulnerability in range.
    void CheckBoards()
    {
        if (const CBoard* board = core.game.GetBoard())
            CheckBoard(*board, "the game's board");
        for (const auto& [id, activity] : core.activities.records())
            for (const auto& board : activity->GetBoards()->GetBoards())
                CheckBoard(*board, "a played board");
    }

    // Before an accepted log-on nothing but the log-on reply and the
    // configuration reaches the windows, the controllers or the model.
    void CheckNothingHandled()
    {
        for (const std::string& call : frame.calls)
            CheckThat(call.rfind("LoginSucces", 0) == 0 || call.rfind("LoginFailed", 0) == 0 ||
                          call.rfind("Config", 0) == 0,
                      [&] { return "handled before log-on: " + call; });
        CheckThat(frame.messages.empty(), [&] { return "status line before log-on: " + frame.messages[0].first; });
        Check(frame.sent.empty(), "a command sent before log-on");
        Check(frame.tableController.calls.empty() && frame.chatHandler.calls.empty() &&
                  frame.tournamentController.calls.empty() && frame.leaveOpinion.calls.empty() &&
                  frame.ccPlayController.calls.empty() && frame.voteController.votes.empty() &&
                  frame.inviteController.invited.empty() && frame.identityController.identities.empty() &&
                  frame.serverLogController.logs.empty() && frame.teamsController.teams.empty(),
              "a controller called before log-on");
        Check(core.game.GetBoard() == nullptr, "a board set up before log-on");
    }
};

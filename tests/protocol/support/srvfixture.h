#pragma once
// A receiver wired to the recording fakes for the tests of the server-message
// handlers: an application object with real activity and tournament
// collections, settings with a followed player, a translator that shows
// which key and arguments a status line used ("KEY(a,b)"), a command sender
// installed as the global one, and a game observer that records the game's
// notifications in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/activityprocess.h"
#include "model/collection.h"
#include "model/gameobserver.h"
#include "model/tournament.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"
#include "protocol/translator.h"
#include "protocol/support/fakes.h"

class SrvCore : public FakeCore {
public:
    Collection<ActivityProcess> activities;
    Collection<Tournament> tournaments;
    int currentActivity = 0;

    ActivityProcess* GetActivityProcess() override { return activities.getOrCreate(currentActivity).get(); }
    ActivityProcess* GetActivityProcess(int id) override { return activities.getOrCreate(id).get(); }
    Collection<ActivityProcess>* GetActivities() override { return &activities; }
    Collection<Tournament>* GetTournaments() override { return &tournaments; }
};

class SrvSettings : public FakeSettings {
public:
    std::string followed;
    std::string GetFollowPlayer() const override { return followed; }
};

class KeyTranslator : public Translator {
public:
    std::string Text(const std::string& key) const override { return key; }
    std::string Format(const std::string& key, const std::vector<std::string>& args) const override
    {
        std::string out = key + "(";
        for (std::size_t i = 0; i < args.size(); ++i)
            out += (i ? "," : "") + args[i];
        return out + ")";
    }
};

class RecordingGameObserver : public GameObserver {
public:
    std::vector<std::string> events;
    void OnNewBoard() override { events.push_back("NewBoard"); }
    void OnBid(const Bid& call, const Chair& chair) override
    {
        events.push_back(std::string("Bid ") + chair.GetLetter() + " " + call.ToStringWithAlert());
    }
    void OnCardPlayed(const Card& card, const Chair& chair) override
    {
        events.push_back(std::string("Card ") + chair.GetLetter() + " " + card.ToString());
    }
    void OnUndo() override { events.push_back("Undo"); }
    void OnBoardEnding() override { events.push_back("BoardEnding"); }
    void OnGameReset() override { events.push_back("GameReset"); }
    void OnGamePaused() override { events.push_back("Paused"); }
    void OnGameResumed() override { events.push_back("Resumed"); }
};

class SrvFixture : public ::testing::Test {
protected:
    SrvCore core;
    FakeFrame frame;
    SrvSettings settings;
    ManualClock clock;
    ServerRequest request{core, frame, settings, clock};
    ServerCommand command{core, frame, settings, clock};
    KeyTranslator keys;
    RecordingGameObserver observer;
    Subscription observerSubscription;

    void SetUp() override
    {
        serverCommand = &command;
        translator = &keys;
        core.SetLoggedOn(true);
        core.user.userName = "me";
        observerSubscription = core.game.Subscribe(&observer);
    }
    void TearDown() override
    {
        serverCommand = nullptr;
        translator = nullptr;
    }

    // One message in readable form: | ends a field, ~ a record; the final
    // 0x06 is added.
    void Receive(const std::string& readable) { request.HandleData(Wire(readable + "$")); }

    // The status lines shown, in order.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        for (const auto& [text, style] : frame.messages)
            out.push_back(text);
        return out;
    }
    // Reported errors whose text starts with "Exception" (a damaged message).
    int Malformed() const
    {
        int n = 0;
        for (const std::string& e : core.errors)
            n += e.rfind("Exception", 0) == 0;
        return n;
    }
};

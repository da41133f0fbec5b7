#pragma once
// What the played-board windows need around them in a test: a private
// settings store and the English texts installed as the globals, the real
// command sender on a recording main window (frames sent are kept, shown in
// readable form) and a recording owner of the two lists.
#include "app/config.h"
#include "app/language.h"
#include "app/settingstesthome.h"
#include "model/clientuser.h"
#include "model/support/recordinghost.h"
#include "protocol/servercommand.h"
#include "protocol/support/fakes.h"
#include "support/fakeloggedonuser.h"
#include "support/fakeserverlink.h"
#include "support/manualclock.h"
#include "table/playedboardsowner.h"
#include "table/support/playedboards.h"

#include <memory>
#include <string>
#include <vector>

class RecordingPlayedOwner : public PlayedBoardsOwner, public FakeLoggedOnUser, public FakeServerLink {
public:
    bool competition = false;
    std::vector<std::string> calls;  // "Select <board>/<id>", "Detail ...", "Raised ..."

    static std::string Name(const CHistory* game)
    {
        if (!game)
            return "none";
        return std::to_string(game->board ? game->board->number : 0) + "/" + std::to_string(game->id);
    }
    void SelectGame(const CHistory* game) override { calls.push_back("Select " + Name(game)); }
    void ShowGameDetail(const CHistory* game) override { calls.push_back("Detail " + Name(game)); }
    void ShowGameDetailRaised(const CHistory* game) override { calls.push_back("Raised " + Name(game)); }
    bool IsCompetition() const override { return competition; }
};

class PlayedBoardsHome {
public:
    PlayedBoardsHome()
    {
        store = settings.Open(wxSize(1600, 900));
        config = store.get();
        translations = std::make_unique<Language>(Language::ENGLISH, Language::ENGLISH);
        translations->Install();
        core.SetLoggedOn(true);
        core.user.userName = "n";
        owner.user.userName = "n";
        owner.command = &command;
        model.user = &core.user;
    }
    ~PlayedBoardsHome()
    {
        config = nullptr;
        store.reset();
        translations.reset();
    }

    // The frames sent since the last call, readable and without their
    // sequence numbers.
    std::vector<std::string> Sent()
    {
        std::vector<std::string> out;
        for (const std::string& frame : frame.sent) {
            const std::string readable = Show(frame);
            out.push_back(readable.substr(readable.find('|') + 1));
        }
        frame.sent.clear();
        return out;
    }

    SettingsTestHome settings;
    std::unique_ptr<CConfig> store;
    std::unique_ptr<Language> translations;
    RecordingHost model;
    FakeCore core;
    FakeFrame frame;
    FakeSettings fakeSettings;
    ManualClock clock;
    ServerCommand command{core, frame, fakeSettings, clock};
    RecordingPlayedOwner owner;
};

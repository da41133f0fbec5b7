#pragma once
// What the convention-card feature needs around it in a test: the English
// translations installed, a card store with the logged-in user "me" as the
// model sees him, the real command sender on a recording main window (frames
// sent are kept) and recording services for status lines, identity updates
// and debug lines. The test program must also compile
// protocol/support/fakes.cpp once.
#include "app/language.h"
#include "conventioncards/conventioncardservices.h"
#include "model/clientuser.h"
#include "model/conventioncard.h"
#include "model/conventioncarddefaults.h"
#include "model/support/recordinghost.h"
#include "protocol/servercommand.h"
#include "protocol/support/fakes.h"
#include "support/fakeconventioncardstore.h"
#include "support/fakedebugswitch.h"
#include "support/fakeloggedonuser.h"
#include "support/fakeserverlink.h"
#include "support/fakeusermessages.h"

#include <memory>
#include <string>
#include <vector>

// Status lines go to `lines`, debug lines to `printed`; the logged-on user
// is "me".
class RecordingCardServices : public ConventionCardServices,
                              public FakeServerLink,
                              public FakeUserMessages,
                              public FakeLoggedOnUser,
                              public FakeConventionCardStore,
                              public FakeDebugSwitch {
public:
    RecordingCardServices() { user.userName = "me"; }

    int identityUpdates = 0;

    void UpdateIdentityCards() override { ++identityUpdates; }
};

class CardTestHome {
public:
    CardTestHome()
    {
        translations = std::make_unique<Language>(Language::ENGLISH, Language::ENGLISH);
        translations->Install();
        core.user.userName = "me";
        core.SetLoggedOn(true);
        core.cards = &store;
        model.user = &core.user;
        model.translations["STR_COPY_OF"] = "Copy of";
        services.cards = &store;
        services.command = &command;
    }

    // A card as the store would hold it.
    static ConventionCard Card(int id, const std::string& owner, const std::string& name, bool standard = false,
                               const std::string& content = std::string(), int version = 0)
    {
        ConventionCard card(id);
        card.owner = owner;
        card.name = name;
        card.standard = standard;
        card.content = content;
        card.version = version;
        return card;
    }
    void Store(const ConventionCard& card) { store.StoreCard(card, false); }

    // The frames sent so far as "code|field|...", and forgetting them.
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> out;
        for (const std::string& wire : frame.sent) {
            std::string text = Show(wire);
            if (!text.empty() && text.back() == '$')
                text.pop_back();
            const std::size_t first = text.find('|');
            out.push_back(first == std::string::npos ? text : text.substr(first + 1));
        }
        return out;
    }
    void ClearSent() { frame.sent.clear(); }

    RecordingHost model;
    std::unique_ptr<Language> translations;
    FakeCore core;
    FakeFrame frame;
    FakeSettings settings;
    ManualClock clock;
    ServerCommand command{core, frame, settings, clock};
    ConventionCardDefaults store;
    RecordingCardServices services;
};

#pragma once
// What the contacts windows need around them in a test: a private settings
// store and the English translations installed as the globals, the real
// command sender and message receiver on a recording main window (frames
// sent are kept; server messages are given in readable form), and a
// recording host for everything the contacts window asks of the main window.
#include "app/config.h"
#include "app/language.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"
#include "protocol/soundservice.h"
#include "protocol/support/fakes.h"
#include "support/fakeserverlink.h"
#include "support/fakeactivitynavigation.h"
#include "support/fakeloggedonuser.h"
#include "support/fakemainwindowaccess.h"
#include "support/fakeuseractions.h"
#include "support/fakeusermessages.h"
#include "support/fakewindowplacement.h"
#include "user/contactshost.h"

#include <wx/log.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

class RecordingSound : public SoundService {
public:
    std::vector<SoundRole> played;
    void Play(SoundRole role) override { played.push_back(role); }
};

// Status lines go to `lines`, everything else to `calls` ("Name arg").
class RecordingContactsHost : public ContactsHost,
                              public FakeServerLink,
                              public FakeUserMessages,
                              public FakeWindowPlacement,
                              public FakeMainWindowAccess,
                              public FakeUserActions,
                              public FakeActivityNavigation,
                              public FakeLoggedOnUser {
public:
    RecordingContactsHost()
    {
        user.userName = "me";
        FakeWindowPlacement::log = &calls;
        FakeMainWindowAccess::log = &calls;
        FakeUserActions::log = &calls;
        FakeActivityNavigation::log = &calls;
    }

    RecordingSound sound;
    std::vector<std::string> calls;

    void RaiseMainWindow() override { calls.push_back("Raise"); }
    void JoinTable(int table) override { calls.push_back("JoinTable " + std::to_string(table)); }
    void OpenPrivateChat(const std::string& name) override { calls.push_back("Chat " + name); }
    void ShowIdentity(const std::string& name) override { calls.push_back("Identity " + name); }
    SoundService* GetSoundService() override { return &sound; }
};

// The recording main window, handing contact records and identity replies
// to the window or controller under test once one is set.
class ContactsRoutingFrame : public FakeFrame {
public:
    ContactServices* window = nullptr;
    IdentityControllerServices* identities = nullptr;
    ContactServices* GetContacts() override { return window ? window : FakeFrame::GetContacts(); }
    IdentityControllerServices* GetIdentityController() override
    {
        return identities ? identities : FakeFrame::GetIdentityController();
    }
};

class ContactsTestHome {
public:
    ContactsTestHome()
    {
        char tmpl[] = "/tmp/tolvenmark-contacts-XXXXXX";
        const char* made = mkdtemp(tmpl);
        dir = made ? made : "/tmp";
        previousLog = wxLog::SetActiveTarget(&stderrLog);
        translations = std::make_unique<Language>(Language::ENGLISH, Language::ENGLISH);
        translations->Install();
        ConfigEnvironment environment = ConfigEnvironment::InDirectory(wxString::FromUTF8(dir));
        environment.displaySize = wxSize(1600, 900);
        environment.systemLanguage = 1;
        store = std::make_unique<CConfig>(environment);
        config = store.get();
        core.SetLoggedOn(true);
        core.user.userName = "me";
        serverCommand = &command;
        host.command = &command;
    }
    ~ContactsTestHome()
    {
        serverCommand = nullptr;
        config = nullptr;
        store.reset();
        translations.reset();
        wxLog::FlushActive();
        wxLog::SetActiveTarget(previousLog);
        std::system(("rm -rf '" + dir + "'").c_str());
    }

    // One server message in readable form: | ends a field, ~ a record.
    void Receive(const std::string& readable) { request.HandleData(Wire(readable + "$")); }
    // The frames sent so far in readable form, and forgetting them.
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> out;
        for (const std::string& frame : frame.sent)
            out.push_back(Show(frame));
        return out;
    }
    void ClearSent() { frame.sent.clear(); }

    std::string dir;
    wxLogStderr stderrLog;
    wxLog* previousLog = nullptr;
    std::unique_ptr<Language> translations;
    std::unique_ptr<CConfig> store;
    FakeCore core;
    ContactsRoutingFrame frame;
    FakeSettings settings;
    ManualClock clock;
    ServerCommand command{core, frame, settings, clock};
    ServerRequest request{core, frame, settings, clock};
    RecordingContactsHost host;
};

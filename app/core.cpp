/*
 * Starts the program, owns its long-lived objects and takes them down again. OnInit checks the
 * command line and looks for another running copy, then builds settings, translations, fonts,
 * bitmaps, collections and user before the main window, since later objects take earlier ones as
 * arguments. OnExit deletes these objects and clears their pointers. Two adapters give the
 * protocol and the model access to this state without handing them the Core itself. Termination
 * signals enter through the GLib main loop and end in RequestClose, which closes modal dialogs
 * before the frame.
 */
#include "app/core.h"

#include "app/dip.h"
#include "app/bitmaps.h"
#include "app/commandline.h"
#include "app/config.h"
#include "app/debugframe.h"
#include "app/desktopstacking.h"
#include "app/err.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/machineid.h"
#include "app/modaldialogs.h"
#include "app/version.h"
#include "app/windows_dpi.h"
#include "app/windowgeometry.h"
#include "model/activityprocess.h"
#include "model/clientuser.h"
#include "model/collection.h"
#include "app/colours.h"
#include "model/conventioncarddefaults.h"
#include "model/conventioncarddocument.h"
#include "model/game.h"
#include "model/modelhost.h"
#include "model/tournament.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"

#include <glib-unix.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/fs_inet.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/platinfo.h>
#include <wx/snglinst.h>
#include <wx/utils.h>

#include <csignal>
#include <cstdlib>
#include <vector>

// Set by the constructor and cleared by the destructor, so it is valid only while a Core exists.
Core* core = nullptr;

namespace {

// A static inside a function is created on first use, so a factory can be set before OnInit,
// whatever the order of static initialisation. BoxHandler relies on the same rule.
MainWindowFactory& Factory()
{
    static MainWindowFactory factory;
    return factory;
}

MessageBoxHandler& BoxHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

// What the protocol reaches of the application object.
class CoreProtocolServices : public CoreServices {
public:
    // Keeps a reference and looks members up at each call, so the adapter may be made early.
    // Callers get null for objects that OnInit has not created yet or OnExit has already deleted.
    explicit CoreProtocolServices(Core& owner) : core_(owner) {}

    bool IsDebug() const override { return core_.debug; }
    bool IsLog() const override { return core_.log; }
    void Print(const std::string& line) override { core_.Print(wxString::FromUTF8(line)); }
    Game* GetGame() override { return core_.game; }
    ClientUser* GetUser() const override { return core_.clientUser; }
    // Creates the current record if it is missing. The raw pointer is good only as long as the
    // collection holds that record.
    ActivityProcess* GetActivityProcess() override { return core_.GetActivityProcess().get(); }
    ActivityProcess* GetActivityProcess(int id) override
    {
        // Unlike the overload without an id, this does not create the collection itself and
        // returns null when there is none.
        return core_.activities ? core_.activities->getOrCreate(id).get() : nullptr;
    }
    void PurgeActivityProcesses() override { core_.PurgeActivityProcesses(); }
    Tournament* GetCurrentTournament() override { return core_.GetCurrentTournament(); }
    ConventionCardDefaults* GetConventionCards() override { return core_.conventionCards; }
    Collection<Tournament>* GetTournaments() override { return core_.tournaments; }
    Collection<ActivityProcess>* GetActivities() override { return core_.activities; }

    SystemFacts GetSystemFacts() const override
    {
        SystemFacts facts;
        // atoll stops at the first character that is not a digit, and text without leading digits
        // gives 0.
        facts.versionNumber = std::atoll(getVersionNumber().utf8_string().c_str());
        // Before the machine id is created, both machine fields keep their defaults.
        if (core_.machineId) {
            facts.machineNode = core_.machineId->node.utf8_string();
            facts.machineExtra = core_.machineId->extra.utf8_string();
        }
        const wxPlatformInfo& platform = wxPlatformInfo::Get();
        facts.osName = OperatingSystemName(platform).utf8_string();
        facts.osVersion = std::to_string(platform.GetOSMajorVersion()) + "." +
                          std::to_string(platform.GetOSMinorVersion());
        if (core_.argc > 0)
            facts.programPath = wxString(core_.argv[0]).utf8_string();
        const wxSize display = wxGetDisplaySize();
        facts.displayWidth = display.x;
        facts.displayHeight = display.y;
        facts.displayDpi = wxGetDisplayPPI().y;
        return facts;
    }

    void Raise(const std::string& place, const std::string& text) override { Err::Raise(place, text); }
    void RaiseException(const std::string& place, const std::exception& e) override
    {
        Err::RaiseException(place, e);
    }
    void RaiseMessage(const std::string& text) override { Err::RaiseMessage(text); }
    void RaiseCode(int code, const std::string& place, const std::string& extra) override
    {
        // Err::RaiseCode takes the place before the code, the reverse of this interface.
        Err::RaiseCode(place, code, extra);
    }

private:
    Core& core_;
};

// What the model reaches of the application.
class CoreModelHost : public ModelHost {
public:
    explicit CoreModelHost(Core& owner) : core_(owner) {}

    void Raise(const std::string& where, const std::string& what) override { Err::Raise(where, what); }
    void RaiseCode(const std::string& where, int code, const std::string& extra) override
    {
        Err::RaiseCode(where, code, extra);
    }
    void Debug(const std::string& where, const std::string& text) override
    {
        wxLogDebug("(%s) %s", wxString::FromUTF8(where), wxString::FromUTF8(text));
    }
    void Print(const std::string& text) override { core_.Print(wxString::FromUTF8(text)); }
    int GetMaxLevel(int kind) const override { return TheSession().GetMaxLevel(kind); }
    int GetActivityType() const override { return TheSession().activityType; }
    BoardStore* GetCurrentBoardStore() const override
    {
        // The check comes first because GetActivityProcess would otherwise create a collection
        // just to answer a query.
        return core_.activities ? core_.GetActivityProcess()->GetBoards() : nullptr;
    }
    const ClientUser* GetClientUser() const override { return core_.clientUser; }
    std::string Translate(const std::string& key) const override
    {
        return TheLanguage().Get(key);
    }

private:
    Core& core_;
};

}  // namespace

Core::Core()
{
    core = this;
    config = nullptr;
    language = nullptr;
    serverCommand = nullptr;
}

Core::~Core()
{
    // modelHost_ is about to be destroyed, so the global must not keep pointing at it. A host
    // installed by someone else is left in place.
    if (modelHost == modelHost_.get())
        modelHost = nullptr;
    if (core == this)
        core = nullptr;
}

void Core::SetMainWindowFactory(MainWindowFactory factory)
{
    Factory() = std::move(factory);
}

void Core::SetMessageBoxHandler(MessageBoxHandler handler)
{
    BoxHandler() = std::move(handler);
}

// The text is logged in every case, before the choice of output. The environment setting wins over
// an installed handler, and the handler over wxMessageBox; defaults reaches only the handler.
int Core::ShowMessageBox(const wxString& text, const wxString& caption, wxWindow* parent, int buttons,
                         int defaults)
{
    wxLogMessage("Message box \"%s\": %s", caption, text);
    const char* toLog = std::getenv("TOLVENMARK_BOXES_TO_LOG");
    // Answers wxOK without showing anything, whichever buttons were asked for, so an unattended
    // run does not block.
    if (toLog && std::string(toLog) == "1")
        return wxOK;
    if (BoxHandler())
        return BoxHandler()(text, caption, parent, buttons, defaults);
    return wxMessageBox(text, caption, buttons | wxCENTRE, parent);
}

wxString Core::InstanceName()
{
    // The user id keeps the check per user: two people on one machine do not count as each other's
    // second copy.
    return wxString::Format("%s-%s", "Tolvenmark", wxGetUserId());
}

// Always returns false, so OnInit can show the reason and give up in one statement.
bool Core::Fail(const wxString& text)
{
    // The command line is checked before the translations are loaded (they
    // follow the settings); the box's button needs them for its caption.
    std::unique_ptr<Language> english;
    if (!language) {
        english = std::make_unique<Language>(Language::ENGLISH, Language::ENGLISH);
        english->Install();
    }
    ShowMessageBox(text, "Tolvenmark", nullptr, wxOK, 6);
    return false;
}

bool Core::OnInit()
{
    // 1-4. Log target, versions, file-system and image handlers.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // Every modal run is followed from the first (the end of the program
    // ends them innermost first).
    modalruns::Follow();
    wxLogMessage("Initializing core.");
    wxLogMessage("Version %s / %s", getVersionString(), getWxVersionString());
    wxFileSystem::AddHandler(new wxInternetFSHandler);
    wxImage::AddHandler(new wxPNGHandler);
    wxImage::AddHandler(new wxXPMHandler);
    wxImage::AddHandler(new wxJPEGHandler);

    // The command line is read, and another running copy detected, before
    // anything may change the stored settings: a start that ends here leaves
    // them as they were.
    std::vector<wxString> args;
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    const CommandLine commandLine = ParseCommandLine(args);
    if (!commandLine.ok)
        return Fail(commandLine.error);

    const ConfigEnvironment environment = ConfigEnvironment::Default();
    // Kept until OnExit, because other starts can detect this copy only while the checker lives.
    instanceChecker = new wxSingleInstanceChecker(InstanceName(), wxEmptyString);
    const bool anotherRunning = instanceChecker->IsAnotherRunning();
    if (anotherRunning) {
        wxLogMessage("Another instance is running?");
        // Read straight from the file, since no CConfig exists yet and creating one could change
        // the stored settings.
        if (!CConfig::ReadMultipleInstances(environment.settingsFile)) {
            wxLogMessage("Quitting app.");
            return false;
        }
    }

    // 5. Settings, translations, fonts.
    config = new CConfig(environment);
    // The colour code is given this pointer, so OnExit passes it nullptr before deleting config.
    UseColourSettings(config);
    modelHost = &GetModelHost();
    auto* translations = new Language();
    translations->Install();
    fonts = new Fonts(*config);

    // 6. Display scaling.
    const DisplayScaling scaling =
        DecideDisplayScaling(loadDPIAwareness() ? GetDpiAwareness() : nullptr, config->hiDPI, TheSession().selfScaling);
    config->hiDPI = scaling.hiDPI;
    TheSession().scaleFactor = scaling.scaleFactor;
    TheSession().selfScaling = scaling.selfScaling;
    if (scaling.systemDpi > 0)
        fonts->SetDPI(scaling.systemDpi);

    // 7. The command line takes effect.
    for (const ClubChoice& choice : commandLine.clubChoices) {
        config->InitialzeToClub(choice.code, choice.exclusive);
        language->Init();
    }
    if (commandLine.hasPort)
        TheSession().portOverride = commandLine.port;
    debug = commandLine.debug;
    log = commandLine.log;
    CCDocument::SetStyledOutput(debug);

    // 8. The account of this run.
    if (commandLine.HasAccount()) {
        Account account;
        account.userName = commandLine.userName.utf8_string();
        account.password = commandLine.password.utf8_string();
        // An explicit club type that matches nothing gives null and does not fall back to
        // currentClub; the account then goes on without a club.
        Club* club = commandLine.hasClub ? config->FindClubByType(commandLine.clubType) : config->currentClub;
        if (club)
            account.SetClub(club, club->type);
        config->SetCommandLineAccount(account);
    }

    // 9.
    if (log) {
        wxLog::SetVerbose(true);
        wxLogVerbose("Logging on.");
    }

    // 10.
    if (config->enabledClubs.empty() && !config->commandLineAccount)
        return Fail(wxString::FromUTF8(language->Get("MSG_ERROR_IN_CONFIG")));

    // 11.
    if (!anotherRunning)
        config->instanceCounter = 0;

    // 12-15.
    wxLogVerbose("Create bitmaps.");
    // Takes the fonts and settings, so both must exist by now. From here on CConfig::GetSizeTables
    // gets its card size from this object.
    bitmaps = new Bitmaps(*fonts, *config);
    wxLogVerbose("Create collections.");
    tournaments = new Collection<Tournament>();
    activities = new Collection<ActivityProcess>();
    wxLogVerbose("Create convention cards.");
    conventionCards = new ConventionCardDefaults();
    wxLogVerbose("Create game logic & user.");
    game = new Game();
    clientUser = new ClientUser();
    machineId = new MachineId();

    // Every window opens on the screen, and every modal dialog above the
    // program's other windows.
    KeepWindowsOnScreen();
    KeepModalDialogsOnTop();

    // 16. The main window.
    wxLogVerbose("Create client window.");
    if (Factory())
        mainWindow_ = Factory()();
    // Also catches a start where no factory was set, since mainWindow_ is then still empty.
    if (!mainWindow_ || !mainWindow_->GetFrame()) {
        wxLogError("No main window could be made.");
        return false;
    }
    wxFrame* frame = mainWindow_->GetFrame();
    // Destroy events of child windows can travel up to the frame, so only the frame's own event
    // clears mainWindow_. RequestClose and MakeDebugFrame then fall back to the top window instead
    // of using a dead frame. Skip lets other handlers see the event.
    frame->Bind(wxEVT_DESTROY, [this, frame](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == frame)
            mainWindow_ = nullptr;
        event.Skip();
    });
    mainWindow_->Init();
    SetTopWindow(frame);

    // 17.
    if (debug) {
        wxLogMessage("Create debug window.");
        MakeDebugFrame();
    }

    // 18-20.
    frame->Show();
    config->RestoreMaximized(frame);
    mainWindow_->SetMaximizedAtStart(frame->IsMaximized());
    mainWindow_->DeleteUpdateFile();

    // Installed once the window exists, so that a signal finds something to close.
    InstallTerminationWatch();

    // The frame's requests (map, maximise) go out to the display now rather
    // than when the first event loop runs: the start may first build the
    // log-on dialog, and the main window should not wait for that to appear.
    frame->Update();

    // The main window's start draws the cards of the current settings once
    // the window is on the screen, before anything paints them.
    mainWindow_->Start();
    return true;
}

// Pointers are cleared right after deletion because other code tests them for null. The bitmaps
// and fonts were built from config and therefore go before it.
int Core::OnExit()
{
    // Removed first, so no signal can call back into objects that are being deleted.
    for (guint source : terminationSources_)
        g_source_remove(source);
    terminationSources_.clear();
    delete game;
    game = nullptr;
    delete machineId;
    machineId = nullptr;
    delete clientUser;
    clientUser = nullptr;
    delete bitmaps;
    bitmaps = nullptr;
    delete fonts;
    fonts = nullptr;
    if (tournaments)
        tournaments->reset();
    delete tournaments;
    tournaments = nullptr;
    delete activities;
    activities = nullptr;
    delete conventionCards;
    conventionCards = nullptr;
    UseColourSettings(nullptr);
    delete config;  // saves the preferences and the saved accounts
    config = nullptr;
    delete language;
    language = nullptr;
    delete instanceChecker;
    instanceChecker = nullptr;
    return wxApp::OnExit();
}

namespace {
// GLib's own signal source: its handler only notes the signal, and the main
// loop wakes for it and runs this on the GUI thread; nothing polls for it.
gboolean OnTerminationSignal(gpointer core)
{
    static_cast<Core*>(core)->RequestClose();
    // Keeps the source installed: a second signal is still handled, and the id that OnExit removes
    // remains valid.
    return G_SOURCE_CONTINUE;
}
}  // namespace

void Core::InstallTerminationWatch()
{
    for (int signal : {SIGTERM, SIGINT})
        terminationSources_.push_back(g_unix_signal_add(signal, &OnTerminationSignal, this));
}

void Core::RequestClose()
{
    // The modal runs standing (the log-on dialog, Options, a box over
    // them, a chooser) end first, innermost out; the frame closes once the
    // last has returned.
    modalruns::EndAllThen([this] {
        // Tested when the callback runs and not when the request is made, since the window may
        // have gone in the meantime. Close(true) tells the window that it may not veto.
        if (mainWindow_ && mainWindow_->GetFrame())
            mainWindow_->GetFrame()->Close(true);
        else if (wxWindow* top = GetTopWindow())
            top->Close(true);
    });
}

void Core::Print(const wxString& text)
{
    // Either flag lets a line through. log sends it to the verbose log and an existing debug
    // window receives it too, so with debug alone and no window the line goes nowhere.
    if (!debug && !log)
        return;
    if (log)
        wxLogVerbose("%s", text);
    if (debugFrame)
        debugFrame->Append(text);
}

void Core::MakeDebugFrame()
{
    // The debug frame becomes a child of this window, which destroys it; OnExit therefore does not
    // delete it.
    wxWindow* parent = mainWindow_ ? mainWindow_->GetFrame() : GetTopWindow();
    debugFrame = new DebugFrame(parent, DEBUG_FRAME_ID, "Debug", wxDefaultPosition, DipSize(400, 300));
}

void Core::ShowDebugWindow(bool show)
{
    if (!show) {
        // Hiding keeps the frame and the debug flag, so lines printed meanwhile are still there
        // when it is shown again.
        if (debugFrame)
            debugFrame->Hide();
        return;
    }
    if (!debugFrame) {
        MakeDebugFrame();
        // Without this flag Print would return early when logging is off, and the new window would
        // stay empty.
        debug = true;
    }
    debugFrame->Show(true);
    debugFrame->Raise();
}

// Finds the record for the session's activity id or creates it, along with the collection if
// needed. Type and name are copied only on creation, so an existing record is returned as it is,
// even if the session's name has changed since.
std::shared_ptr<ActivityProcess> Core::GetActivityProcess()
{
    const int id = TheSession().activityId;
    if (!activities)
        activities = new Collection<ActivityProcess>();
    if (auto existing = activities->find(id))
        return existing;
    auto created = activities->create(id);
    if (config) {
        created->type = TheSession().activityType;
        created->name = TheSession().activityName;
    }
    return created;
}

// A pure lookup, unlike GetActivityProcess: a missing tournament gives null and nothing is
// created. The collection remains the owner.
Tournament* Core::GetCurrentTournament()
{
    if (!tournaments || !config)
        return nullptr;
    return tournaments->find(TheSession().activityId).get();
}

void Core::PurgeActivityProcesses()
{
    if (!activities)
        return;
    const int current = TheSession().activityId;
    // Ids are gathered first, because removing during the loop would disturb the iteration. If 3
    // is listed, 5 is current and 7 is neither, only 7 is dropped.
    std::vector<int> drop;
    for (const auto& [id, record] : activities->records())
        if (record && !record->listed && id != current)
            drop.push_back(id);
    for (int id : drop)
        activities->remove(id);
}

// Made on first request and then reused, so each caller gets the same object. The destructor
// compares its address with the global modelHost.
ModelHost& Core::GetModelHost()
{
    if (!modelHost_)
        modelHost_ = std::make_unique<CoreModelHost>(*this);
    return *modelHost_;
}

// Created on first use like the model host, and owned by this object, so the reference must not
// outlive the Core.
CoreServices& Core::GetServices()
{
    if (!services_)
        services_ = std::make_unique<CoreProtocolServices>(*this);
    return *services_;
}

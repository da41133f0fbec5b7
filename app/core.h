#pragma once
// Core: the application object (global `core`), the first object of the
// program. Core::OnInit reads the command line, makes sure no other copy runs
// for this system user, creates the process-wide services in a fixed order
// (settings, translations, fonts, display scaling, images, collections,
// convention cards, game, user, machine identity, main window), shows the
// main window and hands control to it; Core::OnExit deletes the services in
// a fixed order, the settings store saving the settings on its way out.
//
// It owns the records every window shares (the logged-in user, the game, the
// tournaments and activities, the convention-card store) and is the debug
// printer (Print) behind the error reporter (Err).
//
// Seams for tests and the program:
//  - SetMainWindowFactory: the program registers how the main window is made
//    (see mainwindowhost.h); without one a plain empty frame is used.
//  - SetMessageBoxHandler: the start-up message boxes (usage, bad club,
//    broken installation) go through it (the program installs
//    MessageDialog::Show); every box is also logged, and with the
//    environment variable TOLVENMARK_BOXES_TO_LOG=1 it is only logged and
//    answered with OK (tests of the real program).
//  - SIGTERM and SIGINT close the main frame as a close that cannot be
//    vetoed, so the program ends through its normal shutdown (settings saved).
#include "app/mainwindowhost.h"

#include <wx/app.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ActivityProcess;
class ClientUser;
class ConventionCardDefaults;
class CoreServices;
class DebugFrame;
class Game;
class MachineId;
class ModelHost;
class Tournament;
class wxSingleInstanceChecker;
class wxWindow;
template <typename T>
class Collection;

// text, caption, parent, button flags (OK 4, Yes 2, No 8, Cancel 16),
// default-button flags -> the pressed button's flag.
using MessageBoxHandler =
    std::function<int(const wxString& text, const wxString& caption, wxWindow* parent, int buttons, int defaults)>;

class Core : public wxApp {
public:
    static constexpr int DEBUG_FRAME_ID = 10008;

    Core();
    ~Core() override;

    bool OnInit() override;
    int OnExit() override;

    // The debug printer: with "-log" the line goes to the log (info level),
    // and it is appended to the debug window whenever that exists.
    void Print(const wxString& text);
    // Shows (making it, and turning debug mode on, on first use) or hides
    // the debug window.
    void ShowDebugWindow(bool show);

    // The record of the current activity (made from the settings when
    // absent); never empty.
    std::shared_ptr<ActivityProcess> GetActivityProcess();
    // The tournament of the current activity, or null.
    Tournament* GetCurrentTournament();
    // Drops the activities that are neither listed nor current.
    void PurgeActivityProcesses();

    // What the protocol needs of the application object.
    CoreServices& GetServices();
    // What the model reaches of the application (installed as `modelHost`
    // at start-up).
    ModelHost& GetModelHost();
    // The main window; null before it is made and after it was destroyed.
    MainWindowHost* GetMainWindow() const { return mainWindow_; }
    // Closes the main frame as a close that cannot be vetoed.
    void RequestClose();

    // Owned records and switches (read directly by the other parts).
    ClientUser* clientUser = nullptr;
    Game* game = nullptr;
    MachineId* machineId = nullptr;
    ConventionCardDefaults* conventionCards = nullptr;
    Collection<Tournament>* tournaments = nullptr;
    Collection<ActivityProcess>* activities = nullptr;
    bool debug = false;
    bool log = false;
    DebugFrame* debugFrame = nullptr;
    wxSingleInstanceChecker* instanceChecker = nullptr;

    static void SetMainWindowFactory(MainWindowFactory factory);
    static void SetMessageBoxHandler(MessageBoxHandler handler);
    // A start-up message box through the seam; logged at message level.
    static int ShowMessageBox(const wxString& text, const wxString& caption, wxWindow* parent, int buttons,
                              int defaults);
    // The single-instance name of this system user: "Tolvenmark-<user id>".
    static wxString InstanceName();

private:
    bool Fail(const wxString& text);
    void MakeDebugFrame();
    void InstallTerminationWatch();

    MainWindowHost* mainWindow_ = nullptr;
    std::unique_ptr<CoreServices> services_;
    std::unique_ptr<ModelHost> modelHost_;
    // SIGTERM and SIGINT close the main frame (RequestClose) from the main
    // loop, which wakes for them alone.
    std::vector<unsigned> terminationSources_;
};

wxDECLARE_APP(Core);

extern Core* core;
